// Stopping a pedestrian: at once, with a running stop or a swimmer's glide, by clearing the motion,
// by pausing and resuming, and by freezing the character so that no movement request acts on it.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"

namespace {

constexpr float VELOCIDAD_FRENADA_AGUA2 = 9.0f;  // a swimmer glides from 3 units a tick
constexpr float VELOCIDAD_FRENADA_TIERRA2 = 30.25f;  // a runner brakes from 5.5 units a tick
constexpr float PASO_FRENADA_CARRERA = 4.27f;
constexpr float PASO_FRENADO_AGUA = 3.0f;
constexpr int32_t TICKS_FRENADA = 20;
constexpr uint32_t MAX_GIRO_FRENADA = 30 * GRADO_BINARIO;
constexpr uint32_t POLIGONO_SIN_FRENADA = 0x200;
constexpr int32_t COMPOR_GLOBO_AEROSTATICO = 114;

// The unit vector of (x, y); zero for a zero vector.
Punto2D Unitario(float x, float y)
{
    const float largo = std::sqrt(x * x + y * y);
    return largo > 0.0f ? Punto2D{x / largo, y / largo} : Punto2D{};
}

}  // namespace

void MotorPeaton::Para()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    if (TerminaActividad()) estado = MOV_TERMINADO;
    peticion.Aplica();
}

void MotorPeaton::Frena()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SalDeEstado();
    if (actividad != ACT_LIBRE || bicho == nullptr) return;
    Desplazamiento paso;
    paso.angulo = bicho->GetAngulo();
    paso.destino = bicho->GetPosicion();
    paso.poligono = bicho->GetPoligono();
    paso.dx = velocidad.x;
    paso.dy = velocidad.y;
    if (!IsFrenadaPosibleSinRuta(paso)) {
        if (TerminaActividad()) estado = MOV_TERMINADO;
        return;
    }
    PosMundo parada{paso.destino.x, paso.destino.y, paso.destino.z, paso.poligono};
    AjustaDireccion(&parada);
    puntoParada = Vector3D{parada.x, parada.y, parada.z};
    poligonoParada = parada.poligono;
    if (modoSuelo == SUELO_AGUA) {
        SetEstado(EP_FRENADO);
        direccionFrenada = Unitario(velocidad.x, velocidad.y);
        destino.dx = PASO_FRENADO_AGUA * direccionFrenada.x;
        destino.dy = PASO_FRENADO_AGUA * direccionFrenada.y;
        cuentaFrenada = TICKS_FRENADA;
    } else if (modoSuelo == SUELO_TIERRA) {
        IniciaFrenadaCarrera();
    }
    estado = MOV_EN_CURSO;
}

bool MotorPeaton::IsFrenadaPosibleSinRuta(const Desplazamiento& paso) const
{
    const float largo2 = paso.dx * paso.dx + paso.dy * paso.dy;
    if (modoSuelo == SUELO_AGUA)
        return largo2 >= VELOCIDAD_FRENADA_AGUA2 && marcasMarcha[2] == 0 && paso.poligono != nullptr;
    if (modoSuelo != SUELO_TIERRA) return false;
    return variacionAndar == 0 && corriendo && (capacidades & CAP_CORRER_FRENADA) &&
           largo2 >= VELOCIDAD_FRENADA_TIERRA2 && marcasMarcha[2] == 0 && paso.poligono != nullptr &&
           (paso.poligono->flags & POLIGONO_SIN_FRENADA) == 0 &&
           DiferenciaAngulos(paso.angulo, anguloDestino) < MAX_GIRO_FRENADA && indicadorPuerta == 0;
}

bool MotorPeaton::IsFrenadaPosible(const Desplazamiento& paso) const
{
    return encadenado == 0 && IsFrenadaPosibleSinRuta(paso);
}

void MotorPeaton::IniciaFrenadaCarrera()
{
    SetEstado(EP_FRENANDO);
    peticion.PonCapa2(0);
    PideReposoEnTierra();
    direccionFrenada = Unitario(velocidad.x, velocidad.y);
    velocidad = Punto2D{PASO_FRENADA_CARRERA * direccionFrenada.x, PASO_FRENADA_CARRERA * direccionFrenada.y};
    PonAnimacionMotor(ANIM_CORRER_FRENADA, 0);
    cuentaFrenada = TICKS_FRENADA;
}

void MotorPeaton::DetieneDeslizando()
{
    // Nobody chose where this slide stops: it ends wherever it comes to rest, never at a stop
    // point left over from an earlier brake.
    poligonoParada = nullptr;
    if (modoSuelo == SUELO_AGUA) {
        IniciaFinFrenada();
    } else if (modoSuelo == SUELO_TIERRA) {
        IniciaFrenadaCarrera();
    }
}

void MotorPeaton::Pausa()
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (estadoPeaton == EP_PAUSADO || actividad == ACT_AIRE) return;
    estadoPausado = estadoPeaton;
    movimientoLibrePausado = movimientoLibre;
    PonPausado();
}

void MotorPeaton::Reanuda()
{
    if (inmovilizado) return;
    finPendiente = 0;
    if (estadoPeaton != EP_PAUSADO) return;
    movimientoLibre = movimientoLibrePausado;
    // The kept state is entered again through its row, so that its handler runs once more; the
    // activity is the one the pause kept.
    const int32_t actividadPausada = actividad;
    // A rise asks for its diving layers again.
    if (estadoPausado == EP_EMERGIENDO) {
        EmpiezaEmerger();
    } else {
        SetEstado(estadoPausado);
    }
    actividad = actividadPausada;
}

bool MotorPeaton::TerminaControlManual()
{
    if (inmovilizado) return false;
    finPendiente = 0;
    const bool estaba = Motor::TerminaControlManual();
    controlManual = 0;
    return estaba;
}

void MotorPeaton::Detiene()
{
    if (inmovilizado) return;
    finPendiente = 0;
    SetVelocidad(0.0f);
    velocidad = Punto2D{};
    PonEstadoNormal();
    estado = MOV_PARADO;
}

void MotorPeaton::Inmoviliza()
{
    if (inmovilizado) return;
    finPendiente = 0;
    inmovilizado = 1;
    switch (actividad) {
    case ACT_AIRE:
        flags |= PEATON_CAIDO;
        estado = MOV_EN_CURSO;
        break;
    case ACT_MONTADO:
    case ACT_HABITACULO:
        SetEstado(EP_MUERTO);
        movimientoLibre = 0;
        inmovilizadoFijo = 1;
        flags |= PEATON_CAIDO;
        estado = MOV_TERMINADO;
        break;
    default:
        DetieneDeslizando();
        estado = MOV_EN_CURSO;
        break;
    }
    Bicho* portador = bicho != nullptr ? bicho->GetPortador() : nullptr;
    if (portador != nullptr && portador->GetTipoCompor() == COMPOR_GLOBO_AEROSTATICO) Muere();
}

int32_t MotorPeaton::Muere()
{
    SetEstado(EP_CADAVER_CAYENDO);
    QuedaCaido();
    inmovilizadoFijo = 1;
    estado = MOV_TERMINADO;
    return 1;
}

void MotorPeaton::Desinmoviliza()
{
    if (!inmovilizado) {
        FinalizaMovimiento();
        return;
    }
    inmovilizado = 0;
    velocidadMarcha = 0.0f;
    flags &= ~PEATON_CAIDO;
    PonEstadoNormal();
    Recoloca();
}
