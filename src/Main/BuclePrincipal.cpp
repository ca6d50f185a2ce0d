#include "Main/BuclePrincipal.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/Grafico2D/GEDispositivoGrafico.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/CapturaPantalla.h"
#include "Main/GestorAplicacion.h"
#include "Main/GestorRaton.h"
#include "Main/GestorRatonArranque.h"
#include "Main/MensajeVentana.h"
#include "Main/SonidoPrograma.h"
#include "Main/VentanaPrincipal.h"
#include "platform/Plataforma.h"

namespace {

bool s_salidaPedida = false;
bool s_capturaPedida = false;
// Set when a quit message has been taken, by the loop's pump or by `BombeaMensajes`.
bool s_finBucle = false;
bool s_saltaVolcado = false;
EstadoGrabacionFotogramas s_grabacion;
EstadisticasBucle s_estadisticas;

// Steps 1 to 4 of a turn: every waiting message goes to the window procedure; the quit message
// marks the loop to end and stops the draining, the rest of the turn still runs.
void DrenaMensajes()
{
    plataforma::EventoPlataforma evento;
    while (plataforma::SacaEvento(evento)) {
        MensajeVentana mensaje;
        if (!TraduceEvento(evento, mensaje)) continue;
        if (mensaje.mensaje == wm::QUIT) {
            s_finBucle = true;
            return;
        }
        ProcedimientoVentana(mensaje);
    }
}

// Step 5: the per-frame steps, in order: the window, the input device, the pointer and the mouse
// manager (which dispatches the turn's events), then the application. The tool windows take their
// turn after it once they join the program.
void ActualizaFotograma()
{
    if (g_VentanaPrincipal != nullptr) g_VentanaPrincipal->Actualiza();
    ActualizaEntrada();
    if (g_GestorAplicacion != nullptr) g_GestorAplicacion->Actualiza();
}

// The presenting time is kept as a running average in the application: the new value alone at
// first, then the halved sum (taken in 64 bits so that it cannot wrap).
void PresentaFotograma(GEDispositivoGrafico& dispositivo)
{
    const int64_t antes = plataforma::Contador();
    dispositivo.Vuelca(0);
    const uint32_t cuentas = static_cast<uint32_t>(plataforma::Contador() - antes);
    const uint32_t previo = g_GestorAplicacion->GetTiempoVolcado();
    g_GestorAplicacion->SetTiempoVolcado(
        previo == 0 ? cuentas : static_cast<uint32_t>((uint64_t{previo} + uint64_t{cuentas}) >> 1));
}

// A quit signal arrives as one close request. While closing is not allowed (a game loads) the
// window refuses it, so the request is offered again every turn until it is taken.
void ReofreceCierrePorSenal()
{
    if (s_salidaPedida || !plataforma::SalidaSolicitadaPorSenal()) return;
    if (g_VentanaPrincipal == nullptr) {
        PedirSalida();
        return;
    }
    MensajeVentana cierre;
    cierre.mensaje = wm::CLOSE;
    ProcedimientoVentana(cierre);
}

// Steps 6.4 and 6.5: the screenshot asked for and the recorded frame, from the locked back buffer.
// A screenshot that cannot be written is not asked again: the request is for this frame.
void EscribeFotogramas(const GEVistaSuperficie* vista)
{
    if (vista == nullptr) return;
    if (s_capturaPedida) {
        EscribeCaptura(*vista);
        s_capturaPedida = false;
    }
    if (s_grabacion.activa) {
        EscribeFotogramaGrabado(*vista, s_grabacion.prefijo, s_grabacion.numero, s_grabacion.fotograma);
        ++s_grabacion.fotograma;
    }
}

// The application draws a screen this turn: counted, with the screen's kind.
void CuentaPantallaPintada()
{
    if (g_GestorAplicacion->GetPantallaActual() == nullptr) return;
    ++s_estadisticas.turnosConPantalla;
    s_estadisticas.ultimaPantalla = g_GestorAplicacion->GetTipoActual();
}

// Step 6, while the display has a mode in force: a canvas over the locked back buffer, in which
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
    EscribeFotogramas(vista);
    dispositivo.DesbloqueaPantalla(vista);
    if (!s_saltaVolcado && g_GestorAplicacion != nullptr && !g_GestorAplicacion->IsPruebaActiva() &&
        g_GestorAplicacion->IsFotogramaPintado())
        PresentaFotograma(dispositivo);
    s_saltaVolcado = false;
    ActualizaSonido();
    lienzo.superficie = nullptr;
    return pintado && g_GestorAplicacion->IsLimiteFrecuencia();
}

}  // namespace

void SaltaSiguienteVolcado() { s_saltaVolcado = true; }

void PedirSalida() { s_salidaPedida = true; }
bool IsSalidaPedida() { return s_salidaPedida; }

void PideCaptura() { s_capturaPedida = true; }
bool IsCapturaPedida() { return s_capturaPedida; }

void ActivaGrabacionFotogramas(bool activa, const char* prefijo)
{
    s_grabacion.activa = activa;
    std::snprintf(s_grabacion.prefijo, sizeof s_grabacion.prefijo, "%s", prefijo != nullptr ? prefijo : "");
    s_grabacion.fotograma = 0;
    // The first recording number whose frame 0 is not on disk; the search ends, since only
    // finitely many files exist. Searched where the frames will be written.
    for (int32_t n = 1;; ++n) {
        if (plataforma::Atributos(RutaFotogramaGrabado(s_grabacion.prefijo, n, 0)) == plataforma::ATR_NO_EXISTE) {
            s_grabacion.numero = n;
            break;
        }
    }
}

const EstadoGrabacionFotogramas& GetGrabacionFotogramas() { return s_grabacion; }

const EstadisticasBucle& GetEstadisticasBucle() { return s_estadisticas; }

void ReiniciaEstadoBucle()
{
    s_salidaPedida = false;
    s_capturaPedida = false;
    s_finBucle = false;
    s_saltaVolcado = false;
    s_grabacion = EstadoGrabacionFotogramas{};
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
    if (opciones.headless && !pausado) {
        // Headless, when no application drawing paced the frame (none exists, "PruebasPellam"
        // or "NoLimitedFps"), a short sleep keeps the loop from burning a whole core while it
        // only waits for input and signals.
        plataforma::Duerme(1);
    }
    if (s_salidaPedida) plataforma::PostSalida();
    return !s_finBucle;
}

void EjecutaBuclePrincipal(const OpcionesBucle& opciones)
{
    // A quit message already taken by `BombeaMensajes` during start-up ends the loop after one turn.
    while (EjecutaTurno(opciones)) {}
}
