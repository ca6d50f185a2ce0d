#include "Juego/Personajes/AUGoTo.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

int32_t AUGoTo::Configura(const NodoDatos* nodo)
{
    estado = GOTO_QUIETO;
    ticPad = 0;
    return AccionUsuario::Configura(nodo);
}

int32_t AUGoTo::Engancha(Bicho* personaje, ComporUsuario* comporUsuario)
{
    estado = GOTO_QUIETO;
    ticPad = 0;
    return AccionUsuario::Engancha(personaje, comporUsuario);
}

bool AUGoTo::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_VETE_A_PUNTO: VeAPunto(*orden); return true;
    case V_DEJA_DE_IR: DejaDeIr(); return true;
    case V_AVANZA_SEGUN_PAD: AvanzaSegunPad(*orden); return true;
    default: return false;
    }
}

void AUGoTo::VeAPunto(const Orden& orden)
{
    compor->SetEnAccion(true);
    const bool correr = orden.correr == 1;
    const ParametrosPunto* punto = orden.Get<ParametrosPunto>();
    if (punto != nullptr && punto->pos.poligono != nullptr) {
        const int32_t estadoLogico = compor->GetEstadoLogicoMarcha();
        PosMundo destino = punto->pos;
        bool valido = IsPoligonoValidoParaBicho(destino.poligono, bicho, 0, 0);
        if (!valido) {
            // A point near the target that the character may stand on.
            PoligonoMapa* poligono = nullptr;
            Vector3D cerca;
            valido = BuscaPosicionValidaBicho({destino.x, destino.y, destino.z}, destino.poligono, bicho, &poligono,
                                              &cerca, 0, 0) &&
                     poligono != nullptr;
            if (valido) destino = {cerca.x, cerca.y, cerca.z, poligono};
        }
        // A new target during a walk: the command in progress is cancelled first. Started over a
        // moving walker, the new command's first leg is refused by the motor and the walk is lost.
        if (valido && (estado == GOTO_ANDANDO || estado == GOTO_PARANDO)) compor->DetieneMovimiento();
        if (valido && compor->IrAPunto(destino, correr, estadoLogico) == 0) {
            estado = GOTO_ANDANDO;
            AceptaOrden(bicho, VOZ_MOVER);
            return;
        }
    }
    // No polygon, no valid point near it, or the walk failed at once: a walk in progress ends.
    if (estado != GOTO_QUIETO) Finaliza(FIN_PROPIO);
    RechazaOrden(bicho, VOZ_RECHAZO);
}

void AUGoTo::DejaDeIr()
{
    if (estado != GOTO_ANDANDO) return;
    const EstadoLogico* logico = bicho->GetEstadoLogico();
    if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
    estado = GOTO_PARANDO;
}

void AUGoTo::AvanzaSegunPad(const Orden& orden)
{
    if (estado == GOTO_ANDANDO || estado == GOTO_PARANDO) compor->DetieneMovimiento();
    compor->SetEnAccion(true);
    const bool correr = orden.correr == 1;
    const float velocidad = GetVelocidadSegunEstado(bicho, correr);
    const ParametrosDireccion* direccion = orden.Get<ParametrosDireccion>();
    if (Motor* motor = bicho->GetMotor())
        motor->MueveEnDireccion(direccion != nullptr ? uint32_t(direccion->valor) : bicho->GetAngulo(), velocidad,
                                correr);
    ticPad = 1;
    estado = GOTO_PAD;
}

void AUGoTo::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case GOTO_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            // Arrived on a scene-transfer polygon: on into the linked scene, the camera following.
            PoligonoMapa* suelo = bicho->GetPoligono();
            if (suelo != nullptr && (suelo->flags & POLIGONO_AUTOTRANSFER_PEATONES) != 0) {
                bicho->SetApoyoSuelo(suelo);
                if (Motor* motor = bicho->GetMotor()) motor->UsaAutoTransfer();
                const Vector3D p = bicho->GetPosicion();
                const float objetivo[3] = {p.x, p.y, p.z};
                CamaraSigueBicho(bicho, objetivo, GetAnguloCamaraVisor());
            }
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case GOTO_PARANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) Finaliza(FIN_PROPIO);
        break;
    }
    case GOTO_PAD:
        // A pad held down sends an order every tick: a tick without one ends the move.
        if (ticPad != 0)
            ticPad = 0;
        else
            Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUGoTo::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    estado = GOTO_QUIETO;
    ticPad = 0;
}

int32_t AUGoTo::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        estado = GOTO_QUIETO;
        ticPad = 0;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &ticPad, flujo) != 0) return 1;
    if (estado < GOTO_QUIETO || estado > GOTO_PAD) {
        estado = GOTO_QUIETO;
        return 1;
    }
    return 0;
}
