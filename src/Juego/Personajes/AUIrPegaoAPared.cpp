#include "Juego/Personajes/AUIrPegaoAPared.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

void AUIrPegaoAPared::LimpiaCampos()
{
    tramo = nullptr;
    puntoPared = PosMundo{};
    estado = PARED_INACTIVA;
    correr = 0;
}

int32_t AUIrPegaoAPared::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo) == 0 ? 0 : 1;
}

int32_t AUIrPegaoAPared::Engancha(Bicho* nuevoBicho, ComporUsuario* nuevoCompor)
{
    LimpiaCampos();
    return AccionUsuario::Engancha(nuevoBicho, nuevoCompor) == 0 ? 0 : 1;
}

bool AUIrPegaoAPared::IsMotorEnMarcha() const
{
    Motor* m = bicho != nullptr ? bicho->GetMotor() : nullptr;
    return m != nullptr && m->GetEstadoMovimiento() == MOV_EN_CURSO;
}

// The wall parameter of an order of kind 8: false without an edge.
bool AUIrPegaoAPared::CopiaPared(const Orden& orden)
{
    const ParametrosPared* p = orden.Get<ParametrosPared>();
    if (p == nullptr || p->tramo == nullptr) return false;
    tramo = p->tramo;
    puntoPared = p->pos;
    return true;
}

bool AUIrPegaoAPared::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    Motor* motor = bicho->GetMotor();
    const int32_t postura = compor->GetEstadoLogicoMarcha();
    switch (orden->tipo) {
    case V_DEJA_DE_IR: Finaliza(FIN_PROPIO); return false;
    case V_PEGATE_A_PARED: {
        const ParametrosPared* p = orden->Get<ParametrosPared>();
        if (p == nullptr || p->tramo == nullptr) return false;
        compor->SetEnAccion(true);
        CopiaPared(*orden);
        if (compor->IrAPunto(puntoPared, orden->correr == 1, postura) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            return false;
        }
        AceptaOrden(bicho, VOZ_EMPEZAR);
        // A crouched character walks there, but the action stays idle.
        if (bicho->GetEstadoFisico() == FST_AGACHADO) return false;
        estado = PARED_ANDANDO;
        return true;
    }
    case V_VES_SOBRE_PARED: {
        const ParametrosPared* p = orden->Get<ParametrosPared>();
        if (p == nullptr || p->tramo == nullptr) return false;
        compor->SetEnAccion(true);
        CopiaPared(*orden);
        const Vector3D objetivo{puntoPared.x, puntoPared.y, puntoPared.z};
        if (motor != nullptr) motor->IrPegadoAPared(&objetivo);
        estado = PARED_MOVIENDO;
        AceptaOrden(bicho, VOZ_EMPEZAR);
        return true;
    }
    case V_CAMBIA_DE_PARED: {
        const ParametrosPared* p = orden->Get<ParametrosPared>();
        if (p == nullptr || p->tramo == nullptr) return false;
        compor->SetEnAccion(true);
        AceptaOrden(bicho, VOZ_EMPEZAR);
        CopiaPared(*orden);
        correr = orden->correr == 1 ? 1 : 0;
        if (estado == PARED_ANDANDO) {
            if (motor != nullptr) motor->Para();
            if (compor->IrAPunto(puntoPared, correr != 0, postura) != 0) Finaliza(FIN_PROPIO);
        } else {
            if (motor != nullptr) motor->DespegarseDePared();
            estado = PARED_DESPEGANDOSE_A_PARED;
        }
        return true;
    }
    case V_DESPEGATE_DE_PARED: {
        compor->SetEnAccion(true);
        AceptaOrden(bicho, VOZ_EMPEZAR);
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        if (p == nullptr || p->pos.poligono == nullptr) {
            if (motor != nullptr) motor->DespegarseDePared();
            estado = PARED_DESPEGANDOSE;
            return true;
        }
        puntoPared = p->pos;
        correr = orden->correr == 1 ? 1 : 0;
        if (estado == PARED_ANDANDO_A_PUNTO) {
            if (motor != nullptr) motor->Para();
            if (compor->IrAPunto(puntoPared, correr != 0, postura) != 0) {
                Finaliza(FIN_PROPIO);
            } else {
                tramo = nullptr;
            }
        } else {
            if (motor != nullptr) motor->DespegarseDePared();
            estado = PARED_DESPEGANDOSE_A_PUNTO;
        }
        return true;
    }
    default: return false;
    }
}

void AUIrPegaoAPared::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case PARED_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            if (Motor* motor = bicho->GetMotor()) motor->PegarseAPared(tramo);
            estado = PARED_PEGANDOSE;
        } else if (movimiento == GM_FALLIDO) {
            tramo = nullptr;
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case PARED_MOVIENDO:
    case PARED_PEGANDOSE:
        // The character stays against the wall; a new order starts the action again.
        if (!IsMotorEnMarcha()) Finaliza(FIN_PROPIO);
        break;
    case PARED_DESPEGANDOSE:
    case PARED_DESPEGANDOSE_A_PUNTO:
    case PARED_DESPEGANDOSE_A_PARED: {
        if (IsMotorEnMarcha()) break;
        if (estado != PARED_DESPEGANDOSE &&
            compor->IrAPunto(puntoPared, correr != 0, compor->GetEstadoLogicoMarcha()) == 0) {
            if (estado == PARED_DESPEGANDOSE_A_PUNTO) {
                tramo = nullptr;
                estado = PARED_ANDANDO_A_PUNTO;
            } else {
                estado = PARED_ANDANDO;
            }
            break;
        }
        tramo = nullptr;
        Finaliza(FIN_PROPIO);
        break;
    }
    case PARED_ANDANDO_A_PUNTO:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUIrPegaoAPared::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        if (estado == PARED_ANDANDO || estado == PARED_ANDANDO_A_PUNTO) {
            compor->DetieneMovimiento();
        } else if (Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr) {
            motor->Para();
        }
    }
    puntoPared = PosMundo{};
    estado = PARED_INACTIVA;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUIrPegaoAPared::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->tramoPared = tramo;
    return r;
}

int32_t AUIrPegaoAPared::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    Vector3D punto{puntoPared.x, puntoPared.y, puntoPared.z};
    if (GrabaCargaTramo(direccion, &tramo, flujo) != 0 ||
        GrabaCargaPosMundo(direccion, &punto, &puntoPared.poligono, flujo) != 0) {
        tramo = nullptr;
        LimpiaEnlaces();
        return 1;
    }
    puntoPared.x = punto.x;
    puntoPared.y = punto.y;
    puntoPared.z = punto.z;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &correr, flujo) != 0) return 1;
    if (estado < PARED_INACTIVA || estado > PARED_ANDANDO_A_PUNTO || correr > 1) {
        LimpiaCampos();
        return 1;
    }
    return 0;
}
