// The application object's rolling record and playback: recording a mission's input, playing a
// recording back (and the rolling demo after a while without input), and the quick save and load
// that a recording carries.
#include "Main/Aplicacion/ComandoAplicacion.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/CapturaPantalla.h"
#include "platform/Plataforma.h"

namespace {

// Files of the rolling demo's quick save and load.
constexpr const char* kPartidaRolling = "QLOADROL.SAV";
constexpr const char* kCopiaRolling = "QLOAD.ROL";
constexpr const char* kEstadoRolling = "ROLSTAT.DAT";

// What the recording's header and the playback's caller ask of the mission it plays.
void AplicaCabeceraRolling(GestorAplicacion& app, const CabeceraRolling& cabecera, uint8_t modoTerminal,
                           bool cursorVisible)
{
    MisionAplicacion* mision = app.GetMision();
    mision->SetTerminalVisible(cabecera.terminalVisible);
    mision->SetTerminalModo(modoTerminal);
    mision->SetMarcoVisorActivo(cursorVisible);
    app.SetCursorVisible(cursorVisible);
    mision->SetFlagVisores(cabecera.visores);
    const ServiciosAplicacion& servicios = app.GetServicios();
    if (servicios.opciones && servicios.opciones->IsInfoVueltaEnRolling()) mision->AnadeNotificacion(0, Notificacion{});
}

}  // namespace

void GestorAplicacion::ActualizaRolling()
{
    if (grabaRapidaRolling) {
        GrabaRapidaRolling(kPartidaRolling, kCopiaRolling, kEstadoRolling);
        grabaRapidaRolling = false;
    }
    if (cargaRapidaRolling) {
        CargaRolling(kPartidaRolling, kCopiaRolling, kEstadoRolling);
        cargaRapidaRolling = false;
    }

    // After a while without input the front end plays the next demo of the options' list.
    RatonAplicacion* raton = servicios->raton;
    OpcionesAplicacion* opciones = servicios->opciones;
    if (!raton || !opciones || raton->GetModo() != RatonAplicacion::VIVO) return;
    if (raton->GetFramesSinEntrada() < servicios->GetParametro("TIMERLANZARROLLINGDEMO", INT32_MAX)) return;
    const std::vector<EntradaListaRolling>& lista = opciones->GetListaRolling();
    if (lista.empty()) return;
    if (siguienteRolling < 0 || siguienteRolling >= static_cast<int32_t>(lista.size())) siguienteRolling = 0;
    const EntradaListaRolling entrada = lista[static_cast<size_t>(siguienteRolling)];
    siguienteRolling = (siguienteRolling + 1) % static_cast<int32_t>(lista.size());
    ReproduceRolling(entrada.fichero.c_str(), kCarpetaCapturas, entrada.modoTerminal, entrada.cursor != 0, false, false,
                     1);
}

void GestorAplicacion::PasaAPantallaCompleta()
{
    VentanaAplicacion* ventana = servicios->ventana;
    if (!ventana || !servicios->opciones || servicios->opciones->IsRollingEnVentana()) return;
    if (ventana->IsPantallaCompleta()) return;
    cursor.OlvidaFondo();
    ventana->SetPantallaCompleta(true);
}

// Recording needs the input-event manager; without it nothing starts. An existing recording is
// overwritten only when the developer says so, and nothing is recorded when the mission did not
// start.
bool GestorAplicacion::GrabaRolling(const char* carpeta, const char* fichero, const char* ruta, uint8_t modoTerminal,
                                    bool traza)
{
    RatonAplicacion* raton = servicios->raton;
    if (!raton || !ruta) return false;
    if (plataforma::Atributos(ruta) != plataforma::ATR_NO_EXISTE) {
        SetPantallaCompleta(false);
        if (plataforma::MuestraMensaje(" \xBF El fichero ya existe sobreescribirlo ?", ruta, plataforma::MB_YESNO) !=
            plataforma::IDYES)
            return false;
    }
    SetPantallaCompleta(false);
    if (!IniciaMision(carpeta, fichero, false, false, false)) return false;
    raton->IniciaGrabacion(carpeta, fichero, ruta, servicios->GetParametro("SCROLLENMARGENES", 0), modoTerminal, traza);
    if (mision) mision->SetTerminalModo(modoTerminal);
    return true;
}

bool GestorAplicacion::ReproduceRolling(const char* fichero, const char* carpetaCapturas, uint8_t modoTerminal,
                                        bool cursorVisible, bool traza, bool lecturaDirecta, uint8_t reproduccion)
{
    RatonAplicacion* raton = servicios->raton;
    if (!raton || !fichero) return false;
    CabeceraRolling cabecera;
    if (raton->IniciaReproduccion(fichero, carpetaCapturas, traza, lecturaDirecta, cabecera) == 1) return false;
    valorReproduccion = reproduccion;
    PasaAPantallaCompleta();
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->PreparaReproduccion();
    IniciaMision(cabecera.carpetaMision.c_str(), cabecera.ficheroMision.c_str(), false, false, false);
    if (!mision) {
        raton->TerminaReproduccion();
        return false;
    }
    if (servicios->misiones)
        servicios->misiones->SetMisionSesion(cabecera.carpetaMision.c_str(), cabecera.ficheroMision.c_str());
    AplicaCabeceraRolling(*this, cabecera, modoTerminal, cursorVisible);
    return true;
}

// The mission is entered by the start command (the player session's own road: its profile, its
// difficulty, its mission), with the recording already playing: its first frame of input is the
// mission's first tick. Which mission the recording was made on is the caller's check.
bool GestorAplicacion::ReproduceRollingEnMision(ComandoAplicacion& inicio, const char* fichero,
                                                const char* carpetaCapturas, uint8_t modoTerminal, bool cursorVisible,
                                                bool traza)
{
    RatonAplicacion* raton = servicios->raton;
    if (!raton || !fichero) return false;
    CabeceraRolling cabecera;
    if (raton->IniciaReproduccion(fichero, carpetaCapturas, traza, false, cabecera) == 1) return false;
    valorReproduccion = 1;
    PasaAPantallaCompleta();
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->PreparaReproduccion();
    inicio.Ejecuta();
    if (!mision) {
        raton->TerminaReproduccion();
        return false;
    }
    AplicaCabeceraRolling(*this, cabecera, modoTerminal, cursorVisible);
    return true;
}

bool GestorAplicacion::CargaRolling(const char* partida, const char* copia, const char* estado)
{
    RatonAplicacion* raton = servicios->raton;
    if (!raton) return false;
    CabeceraRolling cabecera;
    if (raton->ReanudaGrabacion(copia, estado, cabecera) == 1) return false;
    PasaAPantallaCompleta();
    CargaPartidaFichero(partida);
    if (!mision) return false;
    mision->SetTerminalVisible(cabecera.terminalVisible);
    mision->SetFlagVisores(cabecera.visores);
    return true;
}

void GestorAplicacion::GrabaRapidaRolling(const char* partida, const char* copia, const char* estado)
{
    if (servicios->sonido) servicios->sonido->PausaTodo();
    SetEntradaActiva(false);
    if (mision) mision->GrabaPartida(partida);
    if (servicios->sonido) servicios->sonido->ReanudaTodo();
    SetEntradaActiva(true);
    if (mision && servicios->raton) servicios->raton->GuardaEstadoGrabacion(copia, estado, mision->GetFlagVisores());
}
