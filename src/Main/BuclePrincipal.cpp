#include "Main/BuclePrincipal.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/GEDispositivoGrafico.h"
#include "EngineGrafico/GELienzo.h"
#include "Main/GestorAplicacion.h"
#include "Main/MensajeVentana.h"
#include "Main/VentanaPrincipal.h"
#include "platform/Plataforma.h"

namespace {

bool s_salidaPedida = false;
bool s_capturaPedida = false;
// Set when a quit message has been taken, by the loop's pump or by `BombeaMensajes`.
bool s_finBucle = false;
bool s_saltaVolcado = false;
EstadoGrabacionFotogramas s_grabacion;

// Steps 1 to 4 of a turn: every waiting message goes to the window procedure; the quit message
// marks the loop to end and stops the draining, the rest of the turn still runs.
void DrenaMensajes()
{
    plataforma::EventoPlataforma evento;
    while (plataforma::SacaEvento(evento)) {
        MensajeVentana mensaje;
        if (!TraduceEvento(evento, mensaje))
            continue;
        if (mensaje.mensaje == wm::QUIT) {
            s_finBucle = true;
            return;
        }
        ProcedimientoVentana(mensaje);
    }
}

// Step 5: the per-frame steps, in order. The input device, the pointer and the mouse manager take
// their turns before the application, and the tool windows after it, as they join the program.
void ActualizaFotograma()
{
    if (g_VentanaPrincipal != nullptr)
        g_VentanaPrincipal->Actualiza();
    if (g_GestorAplicacion != nullptr)
        g_GestorAplicacion->Actualiza();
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
    if (s_salidaPedida || !plataforma::SalidaSolicitadaPorSenal())
        return;
    if (g_VentanaPrincipal == nullptr) {
        PedirSalida();
        return;
    }
    MensajeVentana cierre;
    cierre.mensaje = wm::CLOSE;
    ProcedimientoVentana(cierre);
}

// Step 6, while the display has a mode in force: a canvas over the locked back buffer, in which
// the application draws (its drawing ends with the frame pacing); the screenshot and the recorded
// frame are written from it once the file system and the picture writer join the program; then
// the frame is presented when the application drew it, no viewer asked to skip it and the start-up
// benchmark is not running. Answers whether the application's drawing paced the frame.
bool PintaFotograma(const OpcionesBucle& opciones)
{
    if (g_VentanaPrincipal == nullptr)
        return false;
    GEDispositivoGrafico& dispositivo = g_VentanaPrincipal->GetDispositivo();
    if (dispositivo.GetModo().bits == 0)
        return false;
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&dispositivo.GetBackBuffer());
    GEVistaSuperficie* vista = nullptr;
    dispositivo.BloqueaPantalla(vista);
    bool pintado = false;
    if (!opciones.pruebasPellam && g_GestorAplicacion != nullptr) {
        g_GestorAplicacion->Pinta(lienzo);
        pintado = true;
    }
    dispositivo.DesbloqueaPantalla(vista);
    if (!s_saltaVolcado && g_GestorAplicacion != nullptr && !g_GestorAplicacion->IsPruebaActiva() &&
        g_GestorAplicacion->IsFotogramaPintado())
        PresentaFotograma(dispositivo);
    s_saltaVolcado = false;
    // The music and the static sounds are refilled here once the sound subsystem exists.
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
    // finitely many files exist.
    char nombre[512];
    for (int32_t n = 1;; ++n) {
        std::snprintf(nombre, sizeof nombre, "%sRD%02d%04d.BMP", s_grabacion.prefijo, n, 0);
        if (plataforma::Atributos(nombre) == plataforma::ATR_NO_EXISTE) {
            s_grabacion.numero = n;
            break;
        }
    }
}

const EstadoGrabacionFotogramas& GetGrabacionFotogramas() { return s_grabacion; }

int32_t BombeaMensajes()
{
    DrenaMensajes();
    // The mouse manager's per-frame step runs here once it exists (live mode only); until then
    // the program is always live.
    return 0;
}

void EjecutaBuclePrincipal(const OpcionesBucle& opciones)
{
    // A quit message already taken by `BombeaMensajes` during start-up ends the loop after one turn.
    do {
        DrenaMensajes();
        ReofreceCierrePorSenal();
        if (!opciones.pruebasPellam)
            ActualizaFotograma();
        const bool pausado = PintaFotograma(opciones);
        if (opciones.headless && !pausado) {
            // Headless, when no application drawing paced the frame (none exists, "PruebasPellam"
            // or "NoLimitedFps"), a short sleep keeps the loop from burning a whole core while it
            // only waits for input and signals.
            plataforma::Duerme(1);
        }
        if (s_salidaPedida)
            plataforma::PostSalida();
    } while (!s_finBucle);
}
