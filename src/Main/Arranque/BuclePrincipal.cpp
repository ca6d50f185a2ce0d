#include "Main/Arranque/BuclePrincipal.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Arranque/AvisosArranque.h"
#include "Main/Arranque/CapturaPantalla.h"
#include "Main/Arranque/PruebaMision.h"
#include "Main/Arranque/RedPrograma.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/GestorRatonArranque.h"
#include "Main/Arranque/SonidoPrograma.h"
#include "Main/Arranque/VentanaPrincipal.h"
#include "platform/Plataforma.h"

namespace {

// Set when a quit message has been taken, by the loop's pump or by `BombeaMensajes`.
bool s_finBucle = false;
EstadisticasBucle s_estadisticas;

// Every waiting platform event goes to the main window; the quit event marks the loop to end and
// stops the draining, the rest of the turn still runs.
void DrenaMensajes()
{
    plataforma::EventoPlataforma evento;
    while (plataforma::SacaEvento(evento)) {
        if (evento.tipo == plataforma::TipoEvento::Salida) {
            s_finBucle = true;
            return;
        }
        ProcedimientoVentana(evento);
    }
}

// The frame's updates, in order: the window, the input device, the pointer and the mouse manager
// (which dispatches the turn's events), then the application. The tool windows take their
// turn after it once they join the program.
void ActualizaFotograma()
{
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->Actualiza();
    ActualizaEntrada();
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->Actualiza();
    ActualizaVigilanciaWarp();
    ActualizaPruebaMision();
    ActualizaPruebaRed();
}

// The presenting time is kept as a running average in the application: the new value alone at
// first, then the halved sum (taken in 64 bits so that it cannot wrap).
void PresentaFotograma(GEDispositivoGrafico& dispositivo)
{
    const int64_t antes = plataforma::Contador();
    dispositivo.Vuelca(0);
    const uint32_t cuentas = static_cast<uint32_t>(plataforma::Contador() - antes);
    const uint32_t previo = g_GestorAplicacion->GetRitmo().tiempoVolcado;
    g_GestorAplicacion->GetRitmo().tiempoVolcado =
        (previo == 0 ? cuentas : static_cast<uint32_t>((uint64_t{previo} + uint64_t{cuentas}) >> 1));
}

// A quit signal arrives as one close request. While closing is not allowed (a game loads) the
// window refuses it, so the request is offered again every turn until it is taken.
void ReofreceCierrePorSenal()
{
    if (IsSalidaPedida() || !plataforma::SalidaSolicitadaPorSenal()) return;
    if (g_VentanaPrincipal == nullptr) {
        PedirSalida();
        return;
    }
    plataforma::EventoPlataforma cierre;
    cierre.tipo = plataforma::TipoEvento::Cierre;
    ProcedimientoVentana(cierre);
}

// The screenshot asked for and the recorded frame, from the locked back buffer.
// A screenshot is a picture of the turn that writes it: a turn whose drawing the application
// skipped still holds an older frame in the back buffer, so the request waits for the next turn
// that draws. A screenshot that cannot be written is not asked again: the request is for this
// frame.
void EscribeFotogramas(const GEVistaSuperficie* vista, bool dibujado)
{
    if (vista == nullptr) return;
    if (IsCapturaPedida() && dibujado) {
        EscribeCaptura(*vista);
        OlvidaCaptura();
    }
    const EstadoGrabacionFotogramas& grabacion = GetGrabacionFotogramas();
    if (grabacion.activa) {
        EscribeFotogramaGrabado(*vista, grabacion.prefijo, grabacion.numero, grabacion.fotograma);
        CuentaFotogramaGrabado();
    }
}

// The application draws a screen this turn: counted, with the screen's kind.
void CuentaPantallaPintada()
{
    if (g_GestorAplicacion->GetPantallaActual() == nullptr) return;
    ++s_estadisticas.turnosConPantalla;
    s_estadisticas.ultimaPantalla = g_GestorAplicacion->GetTipoActual();
}

// The drawing of a turn, while the display has a mode in force: a canvas over the locked back buffer, in which
// the application draws (its drawing ends with the frame pacing); the screenshot and the recorded
// frame are written from it; then the frame is presented when the application drew it, no viewer
// asked to skip it and the start-up benchmark is not running. Answers whether the application's
// drawing paced the frame.
bool PintaFotograma(const OpcionesBucle& opciones)
{
    if (g_VentanaPrincipal == nullptr) return false;
    GEDispositivoGrafico& dispositivo = g_VentanaPrincipal->GetDispositivo();
    if (dispositivo.GetModo().bits == 0) return false;
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&dispositivo.GetBackBuffer());
    GEVistaSuperficie* vista = nullptr;
    if (dispositivo.BloqueaPantalla(vista) != 0) vista = nullptr;
    bool pintado = false;
    if (!opciones.pruebasPellam && g_GestorAplicacion != nullptr) {
        CuentaPantallaPintada();
        g_GestorAplicacion->Pinta(lienzo);
        pintado = true;
    }
    const bool dibujado = g_GestorAplicacion == nullptr || g_GestorAplicacion->GetRitmo().fotogramaPintado;
    EscribeFotogramas(vista, dibujado);
    dispositivo.DesbloqueaPantalla(vista);
    if (!IsVolcadoSaltado() && g_GestorAplicacion != nullptr && !g_GestorAplicacion->IsPruebaActiva() && dibujado)
        PresentaFotograma(dispositivo);
    OlvidaSaltoVolcado();
    ActualizaSonido();
    lienzo.superficie = nullptr;
    return pintado && g_GestorAplicacion->GetRitmo().limiteFrecuencia;
}

}  // namespace

const EstadisticasBucle& GetEstadisticasBucle() { return s_estadisticas; }

void ReiniciaEstadoBucle()
{
    ReiniciaPeticionesBucle();
    s_finBucle = false;
    s_estadisticas = EstadisticasBucle{};
}

int32_t BombeaMensajes()
{
    DrenaMensajes();
    // While input is recorded or played back, its frames belong to the loop alone: a pump during a
    // long operation would add frames the recording does not have.
    if (g_GestorRaton == nullptr) return 0;
    if (g_GestorRaton->GetModo() != GestorRaton::MODO_VIVO) return g_GestorRaton->GetModo();
    g_GestorRaton->Actualiza();
    return 0;  // the mouse manager's step has no result of its own
}

bool EjecutaTurno(const OpcionesBucle& opciones)
{
    ++s_estadisticas.turnos;
    DrenaMensajes();
    ReofreceCierrePorSenal();
    if (!opciones.pruebasPellam) ActualizaFotograma();
    const bool pausado = PintaFotograma(opciones);
    if (opciones.headless && !pausado && !IsRelojPruebaConducido()) {
        // Headless, when no application drawing paced the frame (none exists, "PruebasPellam"
        // or "NoLimitedFps"), a short sleep keeps the loop from burning a whole core while it
        // only waits for input and signals. A developer run's driven clock moves one tick's time
        // a turn, and no more: a turn then mixes a whole number of sound frames, so that where a
        // sound plays at a tick does not depend on how many turns the program ran before.
        plataforma::Duerme(1);
    }
    if (IsSalidaPedida()) plataforma::PostSalida();
    return !s_finBucle;
}

void EjecutaBuclePrincipal(const OpcionesBucle& opciones)
{
    // A quit message already taken by `BombeaMensajes` during start-up ends the loop after one turn.
    while (EjecutaTurno(opciones)) {}
}
