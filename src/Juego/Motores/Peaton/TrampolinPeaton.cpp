// The jump off a springboard: a fixed arc out along the character's heading that goes through
// whatever stands in the way, then a head-first fall.
#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Motores/Peaton/MedidasPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/SaltoPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "base/AngulosBinarios.h"

namespace {

constexpr uint32_t TOLERANCIA_RUMBO = medidas_peaton::Grados(5.0);
constexpr float AVANCE_TRAMPOLIN = 70.0f;
constexpr float CAIDA_TRAMPOLIN = -20.0f;  // the arc ends this much lower than it starts
constexpr float CIMA_TRAMPOLIN = 60.0f;
constexpr int32_t SALTO_ESPECIAL_TRAMPOLIN = 3;

// The springboard's direction, the first word of what it publishes; false for anything else.
bool DireccionTrampolin(const Bicho* trampolin, uint32_t& direccion)
{
    if (trampolin == nullptr || trampolin->GetTipoCompor() != TPB_TRAMPOLIN || trampolin->GetDatosTipo() == nullptr)
        return false;
    direccion = *static_cast<const uint32_t*>(trampolin->GetDatosTipo());
    return true;
}

}  // namespace

void MotorPeaton::SaltaMuroPorValla(Bicho* trampolin)
{
    if (inmovilizado) return;
    finPendiente = 0;
    uint32_t direccion = 0;
    const int32_t n = bicho != nullptr ? bicho->GetFramesAnimacion(ANIM_SAL_MURO_POR_VALLA) : 0;
    if (bicho == nullptr || actividad != ACT_LIBRE || !DireccionTrampolin(trampolin, direccion) ||
        DiferenciaAngulos(bicho->GetAngulo(), direccion) >= TOLERANCIA_RUMBO || n <= 0) {
        FinalizaMovimiento();
        return;
    }
    SetEstado(EP_SALTANDO_TRAMPOLIN);
    tipoEspecial = SALTO_ESPECIAL_TRAMPOLIN;
    bicho->SetEstadoFisico(FST_SALTANDO_VALLA);
    PonAnimacionMotor(ANIM_SAL_MURO_POR_VALLA, n);
    cuentaAnimacion = n;
    const float a = UnidadesARadianes(static_cast<int32_t>(bicho->GetAngulo()));
    const float porTick = AVANCE_TRAMPOLIN / static_cast<float>(n);
    pasoSalto = Punto2D{std::cos(a) * porTick, std::sin(a) * porTick};
    zInicioSalto = bicho->GetPosicion().z;
    CalculaParabola(AVANCE_TRAMPOLIN, CAIDA_TRAMPOLIN, CIMA_TRAMPOLIN, &coefSaltoA, &coefSaltoB);
    estado = MOV_EN_CURSO;
}

void MotorPeaton::PasoSaltandoTrampolin()
{
    if (bicho == nullptr) return;
    const int32_t n = bicho->GetFramesAnimacion(ANIM_SAL_MURO_POR_VALLA);
    SaltoPeaton::PasoParabola(*this, n);
    if (destino.poligono == nullptr) {
        // No floor reached ahead: the character rises and sinks where it is.
        const Vector3D& p = bicho->GetPosicion();
        destino.destino = Vector3D{p.x, p.y, destino.destino.z};
        destino.dx = destino.dy = 0.0f;
        destino.poligono = bicho->GetPoligono();
    }
    --cuentaAnimacion;
    SaltoPeaton::Aplica(*this);
    if (cuentaAnimacion > 0) return;
    PonAnimacionMotor(ANIM_CAIDA_DE_CABEZA, 0);
    EmpiezaCaidaDeCabeza();
}

void MotorPeaton::EmpiezaCaidaDeCabeza()
{
    SetEstado(EP_CAYENDO_DE_CABEZA);
    caidaDeCabeza = 1;
    tipoEspecial = 1;
    peticion.PonCapa2(0);
    if (bicho == nullptr) return;
    bicho->SetEstadoFisico(FST_CAYENDO);
    escenarioInicioCaida = bicho->GetEscenario();
    zInicioCaida = bicho->GetPosicion().z;
}
