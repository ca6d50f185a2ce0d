// The application object's frame: drawing with adaptive frame skip, the pacing of frames to the
// game's tick rate, the frame statistics, and the performance test of the first run.
#include <algorithm>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "platform/Plataforma.h"

namespace {

constexpr float kTicksSinMision = 25.0f;
constexpr int32_t kFotogramasRecalculo = 25;
constexpr int32_t kFotogramasPrueba = 500;
constexpr int32_t kFotogramasPruebaDescartados = 50;
constexpr float kInversaFotogramasPrueba = 0.0022222223f;  // 1 / 450

}  // namespace

// ---------------------------------------------------------------------------------------------
// The platform's clock
// ---------------------------------------------------------------------------------------------

int64_t RelojPlataforma::Contador() { return plataforma::Contador(); }

int64_t RelojPlataforma::Frecuencia() { return plataforma::FrecuenciaContador(); }

void RelojPlataforma::EsperaMs(float milisegundos)
{
    const int64_t frecuencia = Frecuencia();
    if (frecuencia <= 0 || !(milisegundos > 0.0f)) return;
    const int64_t fin = Contador() + static_cast<int64_t>(static_cast<double>(milisegundos) * frecuencia / 1000.0);
    // A clock that does not move (a driven clock nobody advances) must not hang the loop.
    int64_t ultimo = Contador();
    int32_t lecturasIguales = 0;
    while (ultimo < fin) {
        const int64_t ahora = Contador();
        if (ahora == ultimo) {
            if (++lecturasIguales > 1000000) return;
        } else {
            lecturasIguales = 0;
            ultimo = ahora;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Frame skip and pacing
// ---------------------------------------------------------------------------------------------

// While the test runs the program shows nothing and no input reaches the screens.
bool GestorAplicacion::IsPruebaActiva() const
{
    return ritmo.estadoPrueba == PRUEBA_EN_CURSO || ritmo.estadoPrueba == PRUEBA_TERMINADA;
}

float GestorAplicacion::GetTicksPorSegundo() const
{
    const float ticks = mision ? mision->GetTicksPorSegundo() : kTicksSinMision;
    return ticks > 0.0f ? ticks : kTicksSinMision;
}

float GestorAplicacion::GetMsUltimoFotograma() const
{
    const int64_t frecuencia = Reloj().Frecuencia();
    if (frecuencia <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(ritmo.duracionFotograma) * 1000.0 / static_cast<double>(frecuencia));
}

// Frames are skipped only while a mission is played on the mission screen with its main viewer at
// normal speed, and only when the options ask for it.
void GestorAplicacion::DecideSaltoAdaptativo()
{
    const bool antes = ritmo.salto.activo;
    ritmo.salto.activo = tipoActual == PANTALLA_MISION && !IsPruebaActiva() && mision && servicios->opciones &&
                         servicios->opciones->IsFrameadoAdaptativo() && mision->IsVisorNormal();
    if (ritmo.salto.activo && !antes) {
        const float ticks = GetTicksPorSegundo();
        ritmo.salto.fotogramas = 0;
        ritmo.salto.pintadasSostenibles = ritmo.salto.razon = ritmo.salto.siguienteSalto = ticks;
    }
}

// During fast playback only one frame in 25 is drawn; the counter is shared with the input player.
bool GestorAplicacion::PuedePintarReproduccion()
{
    RatonAplicacion* raton = servicios->raton;
    if (!raton || raton->GetModo() != RatonAplicacion::REPRODUCCION) return true;
    bool puede = true;
    int32_t& contador = raton->Contador25();
    if (raton->IsReproduccionRapida()) {
        puede = contador == 25;
        if (puede) contador = 0;
    }
    ++contador;
    return puede;
}

void GestorAplicacion::Pinta(GELienzo& lienzo)
{
    RelojAplicacion& reloj = Reloj();
    if (Pantalla* pantalla = GetPantallaActual()) {
        const bool puedePintar = PuedePintarReproduccion();
        ritmo.fotogramaPintado = true;
        bool saltado = false;
        if (ritmo.salto.activo && ritmo.salto.razon < GetTicksPorSegundo()) {
            ++ritmo.salto.fotogramas;
            if (ritmo.salto.fotogramas == static_cast<int32_t>(ritmo.salto.siguienteSalto)) {
                ritmo.salto.siguienteSalto += ritmo.salto.razon;
                ritmo.fotogramaPintado = false;
                saltado = true;
            }
        }
        if (!saltado) {
            const int64_t inicio = reloj.Contador();
            if (puedePintar && pintar) pantalla->Pinta(lienzo);
            const int64_t cuentas = reloj.Contador() - inicio;
            ritmo.salto.msPintadoActual = static_cast<float>(cuentas + ritmo.tiempoVolcado) * ritmo.msPorCuenta;
            ritmo.salto.msPintadoMedio = ritmo.salto.msPintadoMedio == 0.0f
                                             ? ritmo.salto.msPintadoActual
                                             : (ritmo.salto.msPintadoMedio + ritmo.salto.msPintadoActual) * 0.5f;
        }
    } else if (servicios->pintura && servicios->ventana) {
        int32_t ancho = 0, alto = 0;
        servicios->ventana->GetModoVideo(ancho, alto);
        servicios->pintura->RellenaNegro(lienzo, ancho, alto);
    }

    if (PinturaAplicacion* pintura = servicios->pintura) {
        const bool reproduciendo = GetModoRaton() == RatonAplicacion::REPRODUCCION;
        const char* mensaje = pintura->GetMensajeEstado();
        if (!reproduciendo && servicios->opciones && servicios->opciones->IsMensajeMomentaneo() && mensaje != nullptr &&
            mensaje[0] != '\0') {
            int32_t ancho = 0, alto = 0;
            if (servicios->ventana) servicios->ventana->GetModoVideo(ancho, alto);
            pintura->PintaTexto(lienzo, 10, alto - 40, mensaje);
        }
        if (reproduciendo) pintura->PintaReproductor(lienzo);
    }

    if (++ritmo.salto.contadorRecalculo >= kFotogramasRecalculo) {
        ritmo.salto.contadorRecalculo = 0;
        RecalculaSalto();
    }
    // The cursor goes on top of the finished frame, which also forgets the background it had
    // saved: the back buffer under it was drawn anew.
    if (!IsPruebaActiva() && ritmo.fotogramaPintado) cursor.Vuelca();
    LimitaFrecuencia();
    MideTiempos();
}

// How many frames a second fit, from the average update and draw times; one frame in `razon` is
// skipped so that the updates keep the tick rate. The minimum ratio bounds how many frames in a
// row may go undrawn.
void GestorAplicacion::RecalculaSalto()
{
    if (ritmo.salto.activo) {
        const float u = std::max(ritmo.salto.msActualizaMedio, 1.0f);
        const float d = std::max(ritmo.salto.msPintadoMedio, 1.0f);
        const float r = GetTicksPorSegundo();
        ritmo.salto.pintadasSostenibles = ((1000.0f / r) * r - u * r) / d;
        if (r - ritmo.salto.pintadasSostenibles >= 1.0f)
            ritmo.salto.razon = std::max(r / (r - ritmo.salto.pintadasSostenibles), ritmo.salto.razonMinima);
        else
            ritmo.salto.razon = r;
        ritmo.salto.fotogramas = 0;
        ritmo.salto.siguienteSalto = ritmo.salto.razon;
    }
    ritmo.salto.recalculado = true;
}

void GestorAplicacion::MideTiempos()
{
    const int64_t ahora = Reloj().Contador();
    ritmo.duracionFotograma = static_cast<uint64_t>(ahora - ritmo.contadorEstadisticas);
    const float cuentasPorSegundo = 1000.0f / ritmo.msPorCuenta;
    if (ritmo.salto.activo) {
        if (ritmo.fotogramaPintado) {
            float msActualiza =
                static_cast<float>(ritmo.duracionFotograma) * ritmo.msPorCuenta - ritmo.salto.msPintadoActual;
            if (!(msActualiza > 0.0f)) msActualiza = 0.0f;
            ritmo.salto.msActualizaMedio = ritmo.salto.msActualizaMedio == 0.0f
                                               ? msActualiza
                                               : (ritmo.salto.msActualizaMedio + msActualiza) * 0.5f;
        }
        if (!ritmo.salto.recalculado) {
            ++ritmo.salto.fotogramasEstadisticas;
            ritmo.salto.sumaEstadisticas += static_cast<float>(static_cast<uint32_t>(ritmo.duracionFotograma));
        } else {
            if (ritmo.salto.fotogramasEstadisticas > 0 && ritmo.salto.sumaEstadisticas > 0.0f)
                ritmo.fps = cuentasPorSegundo /
                            (ritmo.salto.sumaEstadisticas / static_cast<float>(ritmo.salto.fotogramasEstadisticas));
            ritmo.salto.fotogramasEstadisticas = 1;
            ritmo.salto.sumaEstadisticas = static_cast<float>(ritmo.duracionFotograma);
        }
        ritmo.contadorEstadisticas = ahora;
        ritmo.salto.recalculado = false;
        return;
    }
    ritmo.contadorEstadisticas = ahora;
    if (ritmo.duracionFotograma > 0) ritmo.fps = cuentasPorSegundo / static_cast<float>(ritmo.duracionFotograma);
}

// Keeps frames from running faster than the tick rate, by a busy wait at the end of the draw;
// while the performance test runs, it also measures the test's frames.
void GestorAplicacion::LimitaFrecuencia()
{
    RelojAplicacion& reloj = Reloj();
    const float ticks = GetTicksPorSegundo();
    const float msPorTick = 1000.0f / ticks;

    if (ritmo.salto.activo) {
        if (!ritmo.fotogramaPintado || ritmo.salto.razon < ticks) return;
    } else if (RatonAplicacion* raton = servicios->raton;
               raton && raton->GetModo() == RatonAplicacion::REPRODUCCION && raton->IsReproduccionRapida()) {
        int32_t& contador = raton->Contador25();
        const bool toca = contador == 25;
        if (toca) contador = 0;
        ++contador;
        if (!toca) return;
    }

    const float transcurrido = static_cast<float>(reloj.Contador() - ritmo.contadorInicioFotograma) * ritmo.msPorCuenta;
    if (!ritmo.salto.activo && ritmo.estadoPrueba == PRUEBA_EN_CURSO) MideFotogramaPrueba(transcurrido);
    if (ritmo.limiteFrecuencia && transcurrido < msPorTick) reloj.EsperaMs(msPorTick - transcurrido);
    ritmo.contadorInicioFotograma = reloj.Contador();
}

// ---------------------------------------------------------------------------------------------
// The performance test
// ---------------------------------------------------------------------------------------------

// The test mission runs and draws unseen for 500 frames. When it cannot be played the test ends
// at once as failed: no processor tier is written, and the program goes on to the main screen.
void GestorAplicacion::IniciaPruebaRendimiento()
{
    ritmo.estadoPrueba = PRUEBA_EN_CURSO;
    ritmo.sumaPrueba = 0.0f;
    ritmo.fotogramasPrueba = 0;
    ritmo.tipoCpu = 0;
    if (!IniciaMision("IS", "IS", false, false, false)) ritmo.estadoPrueba = PRUEBA_HECHA;
}

// The first frames are left out while the test mission settles; the average of the rest picks the
// processor tier and the detail level, written to the options.
void GestorAplicacion::MideFotogramaPrueba(float transcurridoMs)
{
    if (ritmo.fotogramasPrueba > kFotogramasPruebaDescartados) ritmo.sumaPrueba += transcurridoMs;
    if (++ritmo.fotogramasPrueba < kFotogramasPrueba) return;
    const float media = ritmo.sumaPrueba * kInversaFotogramasPrueba;
    ritmo.estadoPrueba = PRUEBA_TERMINADA;
    int32_t nivel;
    if (media < 39.0f) {
        ritmo.tipoCpu = 3;
        nivel = 2;
    } else if (media < 49.0f) {
        ritmo.tipoCpu = 2;
        nivel = 1;
    } else {
        ritmo.tipoCpu = 1;
        nivel = 0;
    }
    if (OpcionesAplicacion* opciones = servicios->opciones) {
        opciones->SetNivelCalidad(nivel);
        opciones->SetTipoCpu(ritmo.tipoCpu);
        opciones->Graba();
    }
    PideCambioPantalla(PANTALLA_MENU_PRINCIPAL);
}
