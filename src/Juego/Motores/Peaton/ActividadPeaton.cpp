// Ending the current activity: before a new movement starts, or when one is stopped or refused,
// the character leaves what it was doing in a consistent state, or answers that it cannot now.
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

static_assert(EP_BARRA_HACIA_EXTREMO == 97 && EP_BARRA_HACIA_PUNTO == 98, "the stops on a bar");

namespace {

constexpr int32_t CODIGO_PEGADO_PARED = 6;
constexpr int32_t CODIGO_PALO_QUIETO = 31;
constexpr int32_t CODIGO_BARRA_QUIETO = 14;
constexpr int32_t CODIGO_SUJETANDO_GANCHO = 32;
constexpr int32_t CODIGO_NADAR_LENTO = 41;
constexpr int32_t CODIGO_NADAR = 42;
constexpr int32_t CODIGO_BUCEAR_LENTO = 43;
constexpr int32_t CODIGO_BUCEAR = 44;
constexpr int32_t CUENTA_PALO_QUIETO = 5;

}  // namespace

void MotorPeaton::DetieneMarcha()
{
    velocidadMarcha = 0.0f;
    velocidad = Punto2D{};
    destino.dx = destino.dy = 0.0f;
}

bool MotorPeaton::TerminaActividad()
{
    const int32_t estadoInicial = estadoPeaton;
    bool terminada = false;
    switch (actividad) {
    case ACT_LIBRE: {
        DetieneMarcha();
        velocidadVertical = 0.0f;
        giroActual = 0;
        PonEstadoNormal();
        const int32_t capa3 = peticion.GetUltimaCapa2();
        // A swimmer stops into its floating idle.
        if ((capa3 == CODIGO_NADAR_LENTO || capa3 == CODIGO_NADAR) && tieneNadoQuieto && !inmovilizado)
            PonAnimacionMotor(ANIM_NADAR_A_QUIETO_NADAR, 0);
        terminada = true;
        break;
    }
    case ACT_DE_LADO:
        DetieneMarcha();
        PonEstadoNormal();
        terminada = true;
        break;
    case ACT_MONTADO:
        PonEstadoNormal();
        terminada = true;
        break;
    case ACT_POSTURA_ESTATICA: terminada = true; break;
    case ACT_BARRA:
        if (estadoInicial == EP_BARRA_HACIA_EXTREMO || estadoInicial == EP_BARRA_HACIA_PUNTO) {
            SetEstado(EP_BARRA_QUIETO);
            movimientoLibre = 0;
            peticion.PonCapa2(0);
            peticion.PonBase(CODIGO_BARRA_QUIETO);
            PonAnimacionMotor(ANIM_PARAR_EN_BARRA, -1);
            if (bicho != nullptr) bicho->SetEstadoFisico(FST_PASANDO_CABLE);
            terminada = true;
        }
        break;
    case ACT_PARED:
        SetEstado(EP_PEGADO_PARED);
        movimientoLibre = 0;
        peticion.PonCapa2(0);
        peticion.PonBase(CODIGO_PEGADO_PARED);
        if (bicho != nullptr) bicho->SetEstadoFisico(FST_PEGADO_PARED);
        terminada = true;
        break;
    case ACT_PALO:
        SetEstado(EP_PALO_QUIETO);
        if (bicho != nullptr) bicho->SetEstadoFisico(FST_TREPANDO);
        peticion.PonCapa2(0);
        peticion.PonBase(CODIGO_PALO_QUIETO);
        movimientoLibre = 0;
        cuentaAnimacion = CUENTA_PALO_QUIETO;
        terminada = true;
        break;
    case ACT_BUCEO:
        SetEstado(EP_BUCEANDO);
        peticion.PonGiro(0, 0);
        if (bicho != nullptr) bicho->PosePonModo(0);
        peticion.PonBase(0);
        if (tipoBuceo == 1)
            peticion.PonCapa2(GetModuloVelocidad() > velocidadManualAvance ? CODIGO_BUCEAR : CODIGO_BUCEAR_LENTO);
        terminada = true;
        break;
    case ACT_CAMBIO_POSTURA:
        AplicaPostura();
        PonEstadoNormal();
        terminada = true;
        break;
    case ACT_SUJETANDO_GANCHO:
        DetieneMarcha();
        giroActual = 0;
        if (!inmovilizado) peticion.CancelaUnaVez();
        SetEstado(EP_FINALIZANDO);
        velocidadVertical = 0.0f;
        estado = MOV_TERMINADO;
        peticion.PonBase(CODIGO_SUJETANDO_GANCHO);
        modoSuelo = SUELO_TIERRA;
        peticion.Aplica();
        PonEstadoNormal();
        terminada = true;
        break;
    default:
        // Ladders, hook ropes and facades are let go by their own families; until they are
        // built the activity cannot be ended here, like every activity that never can.
        break;
    }
    if (!terminada) return false;
    if ((TablaEstadosPeaton[estadoInicial].flags & EPF_ANIMACION_PROPIA) && !inmovilizado) peticion.CancelaUnaVez();
    return true;
}
