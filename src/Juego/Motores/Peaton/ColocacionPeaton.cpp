// Placing a character at once instead of walking it there: at a position of any scene in a chosen
// posture (`IrAPosicionEscenario`), moved directly keeping its posture (`SituaEnPosicion`, the
// motor's side of `Bicho::Desplaza`), and carried from a scene-transfer polygon to the linked place
// of the other scene (`UsaAutoTransfer`). A position on a scene-transfer polygon is taken to the
// transfer's target by the first two as well.
#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/Cable.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"

namespace {

// A placement at most this far above the floor surface lands on it; higher, the character falls.
constexpr float ALTURA_MAX_SOBRE_SUELO = 3.0f;

// The terrain kinds of deep water.
bool IsAguaProfunda(const PoligonoMapa* p) { return p->tipoTerreno == 2 || p->tipoTerreno == 4; }

}  // namespace

void MotorPeaton::FijaDestinoColocacion(PoligonoMapa* poligono, const Vector3D& posicion, uint32_t angulo)
{
    DestinoTransferMundo transfer;
    if (poligono != nullptr && (poligono->flags & POLIGONO_AUTOTRANSFER_PEATONES) != 0 &&
        GetDestinoTransferMundo(poligono, transfer)) {
        destino.destino = transfer.posicion;
        destino.poligono = transfer.poligono;
        destino.angulo = transfer.angulo;
        return;
    }
    destino.destino = posicion;
    destino.poligono = poligono;
    destino.angulo = angulo;
}

bool MotorPeaton::IsSueloColocacion(PoligonoMapa* p, int32_t tipo, bool comprueba)
{
    switch (tipo) {
    case COLOCA_DE_PIE:
        return !comprueba || (p->IsTransitable() && !IsAguaProfunda(p) &&
                              (p->flags & (POLIGONO_SOLOAGACHADO | POLIGONO_ALAMBRADA)) == 0);
    case COLOCA_AGACHADO:
        return !comprueba || (p->IsTransitable() && !IsAguaProfunda(p) && (p->flags & POLIGONO_ALAMBRADA) == 0);
    case COLOCA_BUCEANDO:
        return !comprueba || (p->IsTransitable() && (IsAguaProfunda(p) || p->tipoTerreno == TERRENO_ORILLA));
    default: return !comprueba || IsDestinoValido(&destino);
    }
}

void MotorPeaton::ColocaSombraBuceo()
{
    if (bicho->GetEstadoFisico() != FST_BUCEANDO) return;
    if (GetIndiceEscenarioPoligono(destino.poligono) == bicho->GetEscenario()) {
        const Vector3D& p = bicho->GetPosicion();
        const PoligonoMapa* suelo = bicho->GetPoligono();
        bicho->SetPosSombra(p.x, p.y, suelo != nullptr ? suelo->GetAlturaEn(p.x, p.y) : p.z);
    } else {
        AnulaInclinacion();
    }
}

void MotorPeaton::SueltaCableEnUso(int32_t actividadInicial)
{
    if (actividadInicial != ACT_BARRA && actividadInicial != ACT_CANALON) return;
    Cable* cable = actividadInicial == ACT_CANALON ? CanalonEnUso() : cableEnUso;
    if (cable != nullptr) cable->QuitaBicho(bicho);
}

void MotorPeaton::CaeDesdeColocacion()
{
    PonAnimacionMotor(ANIM_SALTO_BARANDA_T3, 0);
    velocidadVertical = -1.0f;
    SetBloqueo(false);
    EmpiezaCaida();
}

bool MotorPeaton::IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo,
                                       bool comprueba, int32_t tipo)
{
    if (inmovilizado || bicho == nullptr) return false;
    finPendiente = 0;
    const int32_t actividadInicial = actividad;
    FijaDestinoColocacion(poligono, posicion != nullptr ? *posicion : Vector3D{}, angulo);
    PoligonoMapa* p = destino.poligono;
    if (p == nullptr || posicion == nullptr || (comprueba && HayObstaculoEnDestino(&destino))) {
        FinalizaMovimiento();
        return false;
    }
    if (!IsSueloColocacion(p, tipo, comprueba)) return false;
    const Vector3D punto = destino.destino;
    ColocaSombraBuceo();
    // The one-shot of the state left is cut before the placement asks for its own.
    if ((FlagsEstado() & EPF_ANIMACION_PROPIA) != 0) QuitaAnimacionMotor();
    if (tipo == COLOCA_DE_PIE) {
        PonDePieEnPoligono(punto, p, destino.angulo);
    } else if (tipo == COLOCA_AGACHADO) {
        PonAgachadoEnPoligono(punto, p, destino.angulo);
    } else if (tipo == COLOCA_BUCEANDO) {
        PonBuceandoEnPoligono(punto, p, destino.angulo, 0.0f);
        peticion.Aplica();
    } else {
        const float h = p->GetAlturaEn(punto.x, punto.y);
        if (h + ALTURA_MAX_SOBRE_SUELO >= punto.z) {
            bicho->SetPosicion({punto.x, punto.y, h}, p, destino.angulo);
        } else {
            bicho->SetPosicion(punto, p, destino.angulo);
            CaeDesdeColocacion();
        }
    }
    bicho->QuitaPosAnimMotor();
    bicho->QuitaPosAnimForzada();
    pasoSuavizado = 0;
    velocidad = Punto2D{};
    destino.dx = destino.dy = 0.0f;
    SueltaCableEnUso(actividadInicial);
    estado = MOV_TERMINADO;
    return true;
}

bool MotorPeaton::SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba)
{
    if (bicho == nullptr || posicion == nullptr) return false;
    // An immobilised character is moved too.
    finPendiente = 0;
    FijaDestinoColocacion(poligono, *posicion, angulo);
    PoligonoMapa* p = destino.poligono;
    if (comprueba) {
        if (p == nullptr || !p->IsTransitable()) return false;
        if ((p->flags & POLIGONO_ALAMBRADA) != 0 && (flags & PEATON_ATRAVIESA_ALAMBRADAS) == 0) return false;
        if (!IsSueloPermitido(p) || HayObstaculoEnDestino(&destino)) return false;
    }
    pasoSuavizado = 0;
    velocidad = Punto2D{};
    destino.dx = destino.dy = 0.0f;
    if (!inmovilizado) {
        ColocaSombraBuceo();
        SueltaCableEnUso(actividad);
        if ((FlagsEstado() & EPF_ANIMACION_PROPIA) != 0) QuitaAnimacionMotor();
    }
    bicho->SetPosicion(destino.destino, p, destino.angulo);
    if (!inmovilizado) {
        if (actividad == ACT_CAMBIO_POSTURA) AplicaPostura();
        if (bicho->GetVehiculo() == nullptr) ActualizaTipoSuelo();
        if (actividad == ACT_LIBRE) {
            corriendo = 0;
            PonEstadoNormal();
        }
    }
    estado = MOV_TERMINADO;
    peticion.Aplica();
    if (Animador* animador = bicho->GetAnimador()) animador->QuitaPosicionForzada();
    bicho->QuitaPosAnimForzada();
    return true;
}

bool MotorPeaton::UsaAutoTransfer()
{
    if (inmovilizado || bicho == nullptr) return false;
    finPendiente = 0;
    DestinoTransferMundo transfer;
    PoligonoMapa* suelo = bicho->GetPoligono();
    if (suelo == nullptr || (suelo->flags & POLIGONO_AUTOTRANSFER_PEATONES) == 0 ||
        !GetDestinoTransferMundo(suelo, transfer)) {
        FinalizaMovimiento();
        return false;
    }
    destino.poligono = transfer.poligono;
    destino.destino = transfer.posicion;
    destino.angulo = transfer.angulo;
    bicho->SetPosicion(destino.destino, destino.poligono, destino.angulo);
    TerminaActividad();
    estado = MOV_TERMINADO;
    marcaCambioEscenario |= 1;
    ticksCambioEscenario = 2;
    poligonoCambioEscenario = bicho->GetPoligono();
    return true;
}
