#include "Main/Aplicacion/GestorAplicacion.h"

#include <algorithm>
#include <cstdio>

#include "Main/Aplicacion/ComandoAplicacion.h"
#include "Main/Aplicacion/FuentesGlobales.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/Instalacion.h"
#include "Main/Arranque/PeticionesBucle.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "Main/Input/DispositivoInput.h"
#include "Main/Input/GestorRatonServicios.h"
#include "platform/Plataforma.h"
#include "utils/GEReservaChunk3k.h"

GestorAplicacion* g_GestorAplicacion = nullptr;

GEFuente* Fuente14 = nullptr;
GEFuente* Fuente26 = nullptr;
GEFuente* Fuente26B = nullptr;
GEFuente* Fuente8 = nullptr;
GEFuente* Fuente8Libreta = nullptr;
GEFuente* Fuente6 = nullptr;
GEFuente* Fuente12Color = nullptr;
GEFuente* Fuente19Color = nullptr;
GEFuente* FuenteChat = nullptr;

namespace {

// Screens are created in this order; a failure stops the creation of the rest.
constexpr int32_t kOrdenCreacion[NUM_TIPOS_PANTALLA] = {1, 2,  4,  5,  3,  6,  7,  15, 8, 16,
                                                        9, 10, 11, 13, 14, 12, 17, 18, 19};
constexpr float kRazonMinima = 1.0416666f;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifecycle
// ---------------------------------------------------------------------------------------------

GestorAplicacion::GestorAplicacion() : servicios(std::make_unique<ServiciosAplicacion>()) {}

GestorAplicacion::~GestorAplicacion() { Libera(); }

void GestorAplicacion::SetServicios(const ServiciosAplicacion& nuevos) { *servicios = nuevos; }

RelojAplicacion& GestorAplicacion::Reloj() const
{
    if (servicios->reloj) return *servicios->reloj;
    if (!relojPropio) relojPropio = std::make_unique<RelojPlataforma>();
    return *relojPropio;
}

void GestorAplicacion::Reinicia()
{
    interruptores = InterruptoresDesarrollo{};
    interruptores.opciones[3] = servicios->GetParametro("ACUBIERTO", 0) != 0;
    interfazConsolas = false;
    siguienteRolling = 0;
    pintar = true;
    cursor.Reinicia();
    versionDatos = 0;
    valorReproduccion = 1;
    tipoActual = tipoAnterior = 0;
    ritmo = RitmoFotogramas{};
    // Milliseconds per count from the low 32 bits of the frequency; a clock that reports no
    // frequency is taken as counting milliseconds rather than dividing by zero.
    const uint32_t frecuencia = static_cast<uint32_t>(Reloj().Frecuencia());
    ritmo.msPorCuenta = 1000.0f / static_cast<float>(frecuencia ? frecuencia : 1000u);
    ritmo.contadorEstadisticas = Reloj().Contador();
    // No frame has been drawn yet, so the pacing holds back nothing until the first has: counted
    // as if the last frame had started a second ago.
    ritmo.contadorInicioFotograma = ritmo.contadorEstadisticas - Reloj().Frecuencia();
    entradaActiva = true;
    grabaRapidaRolling = cargaRapidaRolling = false;
    modoEspecial = false;
}

int32_t GestorAplicacion::Inicializa()
{
    if (inicializado) LiberaTodo();
    Reinicia();
    // The blocks of the small sprites made at run time, for the graphics engine.
    if (GEReservaChunk3k& reserva = GetReservaChunk3k(); reserva.IsCreada())
        ServiciosGlobales::Publica<GEReservaBloques>(&reserva);

    interfazConsolas = servicios->GetParametro("INTERFAZ_CONSOLAS", 0) != 0;
    if (servicios->opciones && servicios->opciones->IsEspecial()) {
        modoEspecial = true;
        interruptores.opciones[2] = true;
    }
    versionDatos = servicios->GetParametro("VERSION_DATOS", 0);
    CargaFuentesGlobales(servicios->fuentes);
    campana.Carga(g_Instalacion != nullptr ? g_Instalacion->GetExtraMision() : nullptr);
    // The cursors and their lenses; the network mission list and the network game's own objects
    // join here as their subsystems arrive. None of them fails start-up.
    cursor.Crea(servicios->cursores, servicios->ventana ? servicios->ventana->GetDispositivo() : nullptr);

    int32_t resultado = 0;
    if (servicios->mapeado) {
        resultado = servicios->mapeado->Carga();
        mapeadoCargado = true;
    }
    for (int32_t i = 0; resultado == 0 && i < NUM_TIPOS_PANTALLA; ++i) {
        const int32_t tipo = kOrdenCreacion[i];
        pantallas[tipo] = CreaPantalla(tipo);
        if (!pantallas[tipo]) resultado = 1;
    }
    if (resultado != 0) {
        LiberaTodo();
        return resultado;
    }

    inicializado = true;
    if (servicios->ventana) servicios->ventana->SincronizaPosicionRaton();
    ritmo.tipoCpu = servicios->opciones ? servicios->opciones->GetTipoCpu() : 0;
    if (ritmo.tipoCpu != 0) {
        ritmo.estadoPrueba = PRUEBA_HECHA;
        CambiaPantalla(PANTALLA_MENU_PRINCIPAL);
    } else {
        PideComandoVacio();
    }

    const int32_t sinPintar = servicios->GetParametro("NUMEROMAXIMODERUNSINPINTAR", 24);
    const int32_t n = sinPintar < 2 ? 1 : sinPintar;
    ritmo.salto.razonMinima = std::max(1.0f + 1.0f / static_cast<float>(n), kRazonMinima);
    siguienteRolling = servicios->opciones ? servicios->opciones->GetRollingActual() : 0;
    return 0;
}

void GestorAplicacion::Libera()
{
    if (inicializado) LiberaTodo();
}

void GestorAplicacion::LiberaTodo()
{
    for (auto& pantalla : pantallas) pantalla.reset();
    mision.reset();
    if (mapeadoCargado && servicios->mapeado) servicios->mapeado->Libera();
    mapeadoCargado = false;
    cursor.Libera();
    LiberaFuentesGlobales(servicios->fuentes);
    pendiente.reset();
    campana.Libera();
    notificaciones.Vacia();
    ServiciosGlobales::Publica<GEReservaBloques>(nullptr);
    LiberaReservaChunk3k();
    inicializado = false;
}

void CargaFuentesGlobales(FuentesAplicacion* fuentes)
{
    if (!fuentes) return;
    if (!fuentes->IsIdiomaOriental()) {
        Fuente14 = fuentes->Carga("DATA\\FONTS\\Font_14.fnm", false);
        Fuente26 = fuentes->Carga("DATA\\FONTS\\Font_26.fnm", false);
        Fuente26B = fuentes->Carga("DATA\\FONTS\\Font_26.fnm", false);
        Fuente8 = fuentes->Carga("DATA\\FONTS\\Font_8.fnm", false);
        Fuente8Libreta = fuentes->Carga("DATA\\FONTS\\Font_8_Libreta.fnm", false);
        Fuente6 = fuentes->Carga("DATA\\FONTS\\Font_6.fnm", false);
        Fuente12Color = fuentes->Carga("DATA\\FONTS\\Font_12_Color.fnc", false);
        Fuente19Color = fuentes->Carga("DATA\\FONTS\\Font_19_Color.fnc", false);
        FuenteChat = fuentes->Carga("DATA\\FONTS\\Font_chat.fnm", false);
        return;
    }
    // Double-byte languages share one large and one small (half-size) font between most slots.
    GEFuente* grande = fuentes->Carga("DATA\\FONTS\\FONT.BFT", false);
    GEFuente* pequena = fuentes->Carga("DATA\\FONTS\\FONT.BFT", true);
    Fuente14 = Fuente8Libreta = Fuente12Color = FuenteChat = pequena;
    Fuente26 = Fuente26B = Fuente19Color = grande;
    Fuente8 = fuentes->Carga("DATA\\FONTS\\Font_8.fnm", false);
    Fuente6 = fuentes->Carga("DATA\\FONTS\\Font_6.fnm", false);
}

void LiberaFuentesGlobales(FuentesAplicacion* fuentes)
{
    GEFuente** ranuras[] = {&Fuente14, &Fuente26,      &Fuente26B,     &Fuente8,   &Fuente8Libreta,
                            &Fuente6,  &Fuente12Color, &Fuente19Color, &FuenteChat};
    std::vector<GEFuente*> liberadas;
    for (GEFuente** ranura : ranuras) {
        GEFuente* fuente = *ranura;
        *ranura = nullptr;
        if (!fuente || std::find(liberadas.begin(), liberadas.end(), fuente) != liberadas.end()) continue;
        liberadas.push_back(fuente);
        if (fuentes) fuentes->Libera(fuente);
    }
}

// ---------------------------------------------------------------------------------------------
// The update
// ---------------------------------------------------------------------------------------------

void GestorAplicacion::Actualiza()
{
    // Frames are skipped only while a mission is played on the mission screen with its main viewer
    // at normal speed, and only when the options ask for it.
    ritmo.DecideSalto(tipoActual == PANTALLA_MISION && !IsPruebaActiva() && mision && servicios->opciones &&
                          servicios->opciones->IsFrameadoAdaptativo() && mision->IsVisorNormal(),
                      GetTicksPorSegundo());
    EjecutaComandoPendiente();

    if (Pantalla* pantalla = GetPantallaActual()) pantalla->Actualiza();
    // The screen's update may itself have changed the screen (closing a game, for one).
    if (Pantalla* pantalla = GetPantallaActual()) cursor.Cambia(pantalla->GetCursor());

    ActualizaRolling();

    cursor.SigueAnimacion();

    if (servicios->ventana) servicios->ventana->SincronizaPosicionRaton();
    if (servicios->pintura) servicios->pintura->CuentaMensajeEstado();
}

// ---------------------------------------------------------------------------------------------
// Input
// ---------------------------------------------------------------------------------------------

bool GestorAplicacion::IsPartidaRed() const { return servicios->red && servicios->red->IsPartidaRed(); }

int32_t GestorAplicacion::GetModoRaton() const
{
    return servicios->raton ? servicios->raton->GetModo() : static_cast<int32_t>(RatonAplicacion::VIVO);
}

uint8_t GestorAplicacion::ProcesaEvento(const EventoInput& evento)
{
    if (evento.tipo == EVT_RATON_MOVIDO) {
        cursor.EntraRaton(evento.param1, evento.param2);
    }
    // The lens cursors draw at the point where the left button went down last.
    if (evento.tipo == EVT_IZQUIERDO_PULSADO || evento.tipo == EVT_IZQUIERDO_DOBLE)
        cursor.Pulsa(evento.param1, evento.param2);
    if (RatonAplicacion* raton = servicios->raton; raton && raton->IsTrazaActiva()) {
        char linea[5000];
        if (evento.tipo & EVT_GRUPO_RATON)
            std::snprintf(linea, sizeof linea, "Mouse %d (%d %d)\r\n", evento.tipo, evento.param1, evento.param2);
        else
            std::snprintf(linea, sizeof linea, "KeyBoard (%d %s)\r\n", evento.param1,
                          (evento.param2 & 0xFF) != 0 ? "REP" : "");
        raton->EscribeTraza(linea);
    }
    // Print Screen asks for a screenshot of the next drawn frame, on its release as Windows reports
    // that key; the screens see the key as well.
    if (evento.tipo == EVT_TECLA_SOLTADA && evento.param1 == plataforma::vk::SNAPSHOT) PideCaptura();
    if (IsPruebaActiva() || !entradaActiva) return 0;
    Pantalla* pantalla = GetPantallaActual();
    return pantalla ? pantalla->ProcesaEvento(evento) : 0;
}

void GestorAplicacion::SaleRaton()
{
    cursor.SaleRaton();
    if (!entradaActiva) return;
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->SaleRaton();
}

void GestorAplicacion::PierdeCaptura()
{
    if (!entradaActiva) return;
    if (Pantalla* pantalla = GetPantallaActual()) pantalla->PierdeCaptura();
}

void GestorAplicacion::IniciaFotogramaEntrada()
{
    if (servicios->mapeado && mapeadoCargado) servicios->mapeado->IniciaFotograma();
}

void GestorAplicacion::SetEntradaActiva(bool activa)
{
    entradaActiva = activa;
    if (servicios->ventana) servicios->ventana->PermiteCierre(activa);
}

void GestorAplicacion::CapturaRaton()
{
    if (servicios->ventana) servicios->ventana->CapturaRaton();
}

void GestorAplicacion::LiberaCapturaRaton()
{
    if (servicios->ventana) servicios->ventana->LiberaCapturaRaton();
}

// ---------------------------------------------------------------------------------------------
// Display
// ---------------------------------------------------------------------------------------------

// The saved screen under the cursor is forgotten before any change of display mode, so that no
// stale background is ever put back.
void GestorAplicacion::SetPantallaCompleta(bool completa)
{
    VentanaAplicacion* ventana = servicios->ventana;
    if (!ventana || ventana->IsPantallaCompleta() == completa) return;
    cursor.OlvidaFondo();
    ventana->SetPantallaCompleta(completa);
}

void GestorAplicacion::AlternaPantallaCompleta()
{
    if (servicios->ventana) SetPantallaCompleta(!servicios->ventana->IsPantallaCompleta());
}

void GestorAplicacion::CambiaModoVideo(int32_t ancho, int32_t alto)
{
    cursor.OlvidaFondo();
    if (mision) mision->CambiaModoVideo(ancho, alto);
}

void GestorAplicacion::CambiaResolucion(ResolucionEntrada resolucion)
{
    VentanaAplicacion* ventana = servicios->ventana;
    if (!ventana) return;
    if (resolucion == ResolucionEntrada::Diseno) {
        ventana->CambiaTamanoVentana(ANCHO_DISENO, ALTO_DISENO);
    } else if (resolucion == ResolucionEntrada::Opciones && servicios->opciones) {
        int32_t ancho = 0, alto = 0;
        servicios->opciones->GetModoPantalla(ancho, alto);
        if (ancho > 0 && alto > 0) ventana->CambiaTamanoVentana(ancho, alto);
    }
}

bool GestorAplicacion::GetOpcionesPantalla(OpcionesPantalla& registro) const
{
    registro.ancho = registro.alto = 0;
    if (servicios->ventana) servicios->ventana->GetModoVideo(registro.ancho, registro.alto);
    for (int i = 0; i < 5; ++i) registro.opciones[i] = interruptores.opciones[i] ? 1 : 0;
    return true;
}

void GestorAplicacion::SetOpcionesPantalla(const OpcionesPantalla& registro)
{
    if (servicios->ventana) servicios->ventana->CambiaTamanoVentana(registro.ancho, registro.alto);
    for (int i = 0; i < 5; ++i) interruptores.opciones[i] = registro.opciones[i] != 0;
}

// ---------------------------------------------------------------------------------------------
// Developer switches and small queries
// ---------------------------------------------------------------------------------------------

// In a network game every player must agree, so the network game makes the change.
void GestorAplicacion::AlternaOpcion1()
{
    if (IsPartidaRed())
        servicios->red->PideOpcion(2);
    else
        interruptores.opciones[2] = !interruptores.opciones[2];
}

void GestorAplicacion::AlternaOpcion2()
{
    if (IsPartidaRed())
        servicios->red->PideOpcion(3);
    else
        interruptores.opciones[4] = !interruptores.opciones[4];
}

const EstadoJoystick* GestorAplicacion::GetEstadoJoystick(EstadoJoystick* estado) const
{
    const EstadoJoystick* dispositivo = g_DispositivoInput != nullptr ? g_DispositivoInput->GetEstado() : nullptr;
    if (dispositivo == nullptr || estado == nullptr) return nullptr;
    *estado = *dispositivo;
    return estado;
}

bool GestorAplicacion::DescuentaPausa()
{
    if (!interruptores.cuentaPausa) return true;
    if (interruptores.contadorPausa == 0) return false;
    --interruptores.contadorPausa;
    return true;
}

void GestorAplicacion::RecargaMapeado()
{
    MapeadoAplicacion* mapeado = servicios->mapeado;
    if (!mapeado) return;
    if (mapeadoCargado) mapeado->Libera();
    mapeado->Carga();
    mapeadoCargado = true;
}

void GestorAplicacion::PideRestartRed()
{
    if (IsPartidaRed()) servicios->red->PideRestart();
}

void GestorAplicacion::PidePausaRed()
{
    if (IsPartidaRed()) servicios->red->PidePausa();
}

bool GestorAplicacion::IsListoRed() const { return IsPartidaRed() ? servicios->red->IsListo() : true; }

const char* GestorAplicacion::GetTextoVersion() { return "\t900 [v1.0] Sep  7 2001 02:14:28 "; }

// ---------------------------------------------------------------------------------------------
// Cursor
// ---------------------------------------------------------------------------------------------

// Between frames: the overlay puts the cursor at the mouse at once. Not while the start-up
// benchmark runs unseen.
void GestorAplicacion::MueveCursor(int32_t x, int32_t y)
{
    if (!IsPruebaActiva()) cursor.Mueve(x, y);
}

void GestorAplicacion::PintaCursor(GELienzo& lienzo) { cursor.Pinta(lienzo); }
void GestorAplicacion::PintaLenteCursor(GELienzo& lienzo) { cursor.PintaLente(lienzo); }
