#include "Main/BuclePrincipal.h"

#include <cstdio>
#include <cstring>

#include "EngineGrafico/GEDispositivoGrafico.h"
#include "EngineGrafico/GELienzo.h"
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

// Step 5: the per-frame steps, in order. The input device, the pointer, the mouse manager, the
// application object and the tool windows take their turns here as they join the program.
void ActualizaFotograma()
{
    if (g_VentanaPrincipal != nullptr)
        g_VentanaPrincipal->Actualiza();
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
// the application draws (its drawing ends with the frame pacing) and from which the screenshot and
// the recorded frame are written; then the frame is presented when the application drew it. The
// application's drawing, the two picture writers and the presentation join here with the
// application object, the file system and the picture files.
void PintaFotograma()
{
    if (g_VentanaPrincipal == nullptr)
        return;
    GEDispositivoGrafico& dispositivo = g_VentanaPrincipal->GetDispositivo();
    if (dispositivo.GetModo().bits == 0)
        return;
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&dispositivo.GetBackBuffer());
    GEVistaSuperficie* vista = nullptr;
    dispositivo.BloqueaPantalla(vista);
    dispositivo.DesbloqueaPantalla(vista);
    s_saltaVolcado = false;
    lienzo.superficie = nullptr;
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
        PintaFotograma();
        if (opciones.headless) {
            // Headless nothing draws and nothing paces the frames: a short sleep keeps the loop
            // from burning a whole core while it only waits for input and signals.
            plataforma::Duerme(1);
        }
        if (s_salidaPedida)
            plataforma::PostSalida();
    } while (!s_finBucle);
}
