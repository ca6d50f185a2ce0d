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

// Each time skipping starts (a mission is played again on the mission screen), it starts from
// nothing: the times measured and the recomputation's count of what was drawn before (the menus,
// another mission, the game a load replaces) would decide which frames of this one are not drawn,
// and what is drawn is what the animators of the world advance by. A game loaded after the front
// end has run then goes on as the same game loaded in a fresh program.
void RitmoFotogramas::DecideSalto(bool activo, float ticksPorSegundo)
{
    const bool antes = salto.activo;
    salto.activo = activo;
    if (salto.activo && !antes) {
        salto.fotogramas = 0;
        salto.pintadasSostenibles = salto.razon = salto.siguienteSalto = ticksPorSegundo;
        salto.msPintadoActual = salto.msPintadoMedio = salto.msActualizaMedio = 0.0f;
        salto.contadorRecalculo = 0;
    }
}

namespace {

// During fast playback only one frame in 25 is drawn; the counter is shared with the input player.
bool PuedePintarReproduccion(RatonAplicacion* raton)
{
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

}  // namespace

void GestorAplicacion::Pinta(GELienzo& lienzo)
{
    RelojAplicacion& reloj = Reloj();
    if (Pantalla* pantalla = GetPantallaActual()) {
        const bool puedePintar = PuedePintarReproduccion(servicios->raton);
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
        ritmo.RecalculaSalto(GetTicksPorSegundo());
    }
    // The cursor goes on top of the finished frame, which also forgets the background it had
    // saved: the back buffer under it was drawn anew.
    if (!IsPruebaActiva() && ritmo.fotogramaPintado) cursor.Vuelca();
    LimitaFrecuencia();
    ritmo.MideTiempos(reloj.Contador());
}

void RitmoFotogramas::RecalculaSalto(float ticksPorSegundo)
{
    if (salto.activo) {
        const float u = std::max(salto.msActualizaMedio, 1.0f);
        const float d = std::max(salto.msPintadoMedio, 1.0f);
        const float r = ticksPorSegundo;
        salto.pintadasSostenibles = ((1000.0f / r) * r - u * r) / d;
        if (r - salto.pintadasSostenibles >= 1.0f)
            salto.razon = std::max(r / (r - salto.pintadasSostenibles), salto.razonMinima);
        else
            salto.razon = r;
        salto.fotogramas = 0;
        salto.siguienteSalto = salto.razon;
    }
    salto.recalculado = true;
}

void RitmoFotogramas::MideTiempos(int64_t ahora)
{
    duracionFotograma = static_cast<uint64_t>(ahora - contadorEstadisticas);
    const float cuentasPorSegundo = 1000.0f / msPorCuenta;
    if (salto.activo) {
        if (fotogramaPintado) {
            float msActualiza = static_cast<float>(duracionFotograma) * msPorCuenta - salto.msPintadoActual;
            if (!(msActualiza > 0.0f)) msActualiza = 0.0f;
            salto.msActualizaMedio =
                salto.msActualizaMedio == 0.0f ? msActualiza : (salto.msActualizaMedio + msActualiza) * 0.5f;
        }
        if (!salto.recalculado) {
            ++salto.fotogramasEstadisticas;
            salto.sumaEstadisticas += static_cast<float>(static_cast<uint32_t>(duracionFotograma));
        } else {
            if (salto.fotogramasEstadisticas > 0 && salto.sumaEstadisticas > 0.0f)
                fps = cuentasPorSegundo / (salto.sumaEstadisticas / static_cast<float>(salto.fotogramasEstadisticas));
            salto.fotogramasEstadisticas = 1;
            salto.sumaEstadisticas = static_cast<float>(duracionFotograma);
        }
        contadorEstadisticas = ahora;
        salto.recalculado = false;
        return;
    }
    contadorEstadisticas = ahora;
    if (duracionFotograma > 0) fps = cuentasPorSegundo / static_cast<float>(duracionFotograma);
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
    int32_t nivel = 0;
    if (!ritmo.salto.activo && ritmo.estadoPrueba == PRUEBA_EN_CURSO &&
        ritmo.CuentaFotogramaPrueba(transcurrido, nivel))
        TerminaPruebaRendimiento(nivel);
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
// processor tier and the detail level.
bool RitmoFotogramas::CuentaFotogramaPrueba(float transcurridoMs, int32_t& nivel)
{
    if (fotogramasPrueba > kFotogramasPruebaDescartados) sumaPrueba += transcurridoMs;
    if (++fotogramasPrueba < kFotogramasPrueba) return false;
    const float media = sumaPrueba * kInversaFotogramasPrueba;
    estadoPrueba = PRUEBA_TERMINADA;
    if (media < 39.0f) {
        tipoCpu = 3;
        nivel = 2;
    } else if (media < 49.0f) {
        tipoCpu = 2;
        nivel = 1;
    } else {
        tipoCpu = 1;
        nivel = 0;
    }
    return true;
}

// The test's result is written to the options, and the program goes on to the main screen.
void GestorAplicacion::TerminaPruebaRendimiento(int32_t nivel)
{
    if (OpcionesAplicacion* opciones = servicios->opciones) {
        opciones->SetNivelCalidad(nivel);
        opciones->SetTipoCpu(ritmo.tipoCpu);
        opciones->Graba();
    }
    PideCambioPantalla(PANTALLA_MENU_PRINCIPAL);
}
