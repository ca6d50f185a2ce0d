// The application object's deferred requests: each stores one command, replacing the one still
// pending, and the command runs at the start of the next update.
#include "Main/Aplicacion/ComandoAplicacion.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/CapturaPantalla.h"
#include "Main/Pantallas/PantallaOtras.h"

// The pending command a request replaces is deleted without running. A command that is running
// is no longer in the slot (see `EjecutaComandoPendiente`), so a request made from inside it is
// kept for the next update instead of freeing the command under its own feet.
void GestorAplicacion::PideComando(std::unique_ptr<ComandoAplicacion> comando) { pendiente = std::move(comando); }

void GestorAplicacion::PideCambioPantalla(int32_t tipo)
{
    PideComando(std::make_unique<ComandoCambioPantalla>(*this, tipo));
}

void GestorAplicacion::PideCambioPantallaTres() { PideCambioPantalla(PANTALLA_MENU_PRINCIPAL); }
void GestorAplicacion::PideCambioPantallaSeis() { PideCambioPantalla(PANTALLA_PRUEBA); }
void GestorAplicacion::PideCambioPantallaDiecisiete() { PideCambioPantalla(PANTALLA_AYUDA); }
void GestorAplicacion::PideCambioPantallaDiecinueve() { PideCambioPantalla(PANTALLA_COLECCIONARIO); }

void GestorAplicacion::PideCambioPantallaCinco()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_MENU_JUEGO_RED : PANTALLA_MENU_JUEGO);
}

void GestorAplicacion::PideCambioPantallaSiete()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_INVENTARIO_RED : PANTALLA_INVENTARIO);
}

void GestorAplicacion::PideCambioPantallaMenu()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_VENTANAS_JUEGO_RED : PANTALLA_VENTANAS_JUEGO);
}

void GestorAplicacion::PideCambioPantallaJuego()
{
    PideCambioPantalla(IsPartidaRed() ? PANTALLA_MISION_RED : PANTALLA_MISION);
}

void GestorAplicacion::PideCambioPantallaTexto(const char* texto)
{
    if (auto* objeto = dynamic_cast<PantallaObjetoEspecial*>(GetPantalla(PANTALLA_OBJETO_ESPECIAL)))
        objeto->SetFichero(texto);
    PideCambioPantalla(PANTALLA_OBJETO_ESPECIAL);
}

// A mission with a rolling demo of its own plays that demo instead, unless only its briefing is
// asked for.
void GestorAplicacion::PideIniciarMision(const char* carpeta, const char* fichero, bool soloBriefing)
{
    std::string rolling;
    if (servicios->misiones && carpeta && fichero) rolling = servicios->misiones->BuscaRolling(carpeta, fichero);
    if (rolling.empty() || soloBriefing) {
        PideComando(std::make_unique<ComandoIniciaMision>(*this, carpeta, fichero, soloBriefing ? 1 : 0));
        return;
    }
    PideComando(std::make_unique<ComandoReproduceRolling>(*this, rolling.c_str(), kCarpetaCapturas, 0, 1, 0, 0, 1));
}

// The player session's network start of its mission.
void GestorAplicacion::PideComandoDosTextos(const char* carpeta, const char* fichero)
{
    PideComando(std::make_unique<ComandoIniciaMisionRed>(*this, carpeta, fichero));
}

void GestorAplicacion::PideRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                                   uint8_t cursorVisible, uint8_t traza, uint8_t lecturaDirecta, uint8_t reproduccion)
{
    PideComando(std::make_unique<ComandoReproduceRolling>(*this, fichero, carpetaCapturas, modoTerminal, cursorVisible,
                                                          traza, lecturaDirecta, reproduccion));
}

bool GestorAplicacion::PideRollingEnMision(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                                           uint8_t cursorVisible, uint8_t traza)
{
    if (!fichero || !dynamic_cast<ComandoIniciaMision*>(pendiente.get())) return false;
    PideComando(std::make_unique<ComandoReproduceEnMision>(*this, std::move(pendiente), fichero, carpetaCapturas,
                                                           modoTerminal, cursorVisible, traza));
    return true;
}

void GestorAplicacion::PidePantallaConFichero(const char* fichero, int32_t tipoSiguiente)
{
    PideComando(std::make_unique<ComandoPantallaBriefing>(*this, fichero, tipoSiguiente));
}

// The end of a mission with its result and text.
void GestorAplicacion::PideComandoTexto(int32_t resultado, const char* texto)
{
    PideComando(std::make_unique<ComandoFinMision>(*this, resultado, texto));
}

// The end of a mission with its result, text and nine score values.
void GestorAplicacion::PideComandoGeneral(int32_t resultado, const char* texto, const int32_t valores[9])
{
    PideComando(std::make_unique<ComandoFinMisionPuntuacion>(*this, resultado, texto, valores));
}

// An interlude with its file and the pair of values it plays with.
void GestorAplicacion::PideComandoTextoPuntero(const char* fichero, int32_t par0, int32_t par1)
{
    PideComando(std::make_unique<ComandoInterludio>(*this, fichero, par0, par1));
}

void GestorAplicacion::PideCargarPartida(const char* fichero)
{
    if (IsPartidaRed())
        PideComando(std::make_unique<ComandoCargaPartidaRed>(*this));
    else
        PideComando(std::make_unique<ComandoCargaPartida>(*this, fichero));
}

void GestorAplicacion::PideGrabarPartida(const char* fichero)
{
    if (IsPartidaRed())
        PideComando(std::make_unique<ComandoGrabaPartidaRed>(*this));
    else
        PideComando(std::make_unique<ComandoGrabaPartida>(*this, fichero));
}

// A network game cannot stop for one player: it raises the network game's pause request instead.
void GestorAplicacion::PidePantallaPausa()
{
    if (IsPartidaRed())
        servicios->red->PidePausa();
    else
        PideComando(std::make_unique<ComandoPausa>(*this));
}

// The player session's start of its mission while the input is recorded into the file named. The
// trace flag is a byte of the command; any non-zero value turns the trace on.
void GestorAplicacion::PideComandoTresTextos(const char* carpeta, const char* fichero, const char* ruta,
                                             int32_t modoTerminal, int32_t traza)
{
    PideComando(std::make_unique<ComandoGrabaRolling>(*this, carpeta, fichero, ruta, static_cast<uint8_t>(modoTerminal),
                                                      traza != 0 ? 1 : 0));
}

void GestorAplicacion::PideComandoVacio() { PideComando(std::make_unique<ComandoPruebaRendimiento>(*this)); }

void GestorAplicacion::EjecutaComandoPendiente()
{
    if (!pendiente) return;
    if (ritmo.estadoPrueba == PRUEBA_TERMINADA) ritmo.estadoPrueba = PRUEBA_HECHA;
    std::unique_ptr<ComandoAplicacion> comando = std::move(pendiente);
    comando->Ejecuta();
}
