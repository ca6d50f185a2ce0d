#include "Juego/Personajes/AUCambiarPostura.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

int32_t AUCambiarPostura::Configura(const NodoDatos* nodo)
{
    estado = POSTURA_QUIETA;
    objetivo = EL_NORMAL;
    return AccionUsuario::Configura(nodo);
}

int32_t AUCambiarPostura::EstadoLogicoActual() const
{
    const EstadoLogico* logico = bicho != nullptr ? bicho->GetEstadoLogico() : nullptr;
    return logico != nullptr ? logico->GetEstado() : EL_NORMAL;
}

bool AUCambiarPostura::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_AGACHATE:
        if (estado != POSTURA_CAMBIANDO) Agachate();
        return true;
    case V_LEVANTATE:
        if (estado != POSTURA_CAMBIANDO) Levantate();
        return true;
    case V_AGACHA_LEVANTA:
        if (estado == POSTURA_CAMBIANDO) return true;
        if (bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO))
            Levantate();
        else
            Agachate();
        return true;
    default: return false;
    }
}

void AUCambiarPostura::CambiaA(int32_t estadoLogico)
{
    if (EstadoLogicoActual() == estadoLogico) return;
    const int32_t fisico = bicho->GetEstadoFisico();
    if (fisico == FST_ANDANDO || fisico == FST_AGACHADO || fisico == FST_PEGADO_PARED) {
        compor->CambiaEstadoLogico(estadoLogico, nullptr);
        compor->SetEnAccion(true);
        estado = POSTURA_CAMBIANDO;
    } else if (EstadoLogico* logico = bicho->GetEstadoLogico()) {
        logico->SetEstado(estadoLogico, nullptr);
    }
}

void AUCambiarPostura::Agachate()
{
    // The dress does not let her crouch: she takes it off first.
    if ((compor->GetFlags() & FL_VESTIDOMIRELDA) != 0) compor->PonTraje(nullptr);
    if (EstadoLogicoActual() != EL_AGACHADO) CambiaA(EL_AGACHADO);
    objetivo = EL_AGACHADO;
    bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
}

void AUCambiarPostura::Levantate()
{
    // Too low a place to stand: the order is taken and nothing happens.
    if (bicho->GetEstadoFisico() == FST_AGACHADO) {
        Motor* motor = bicho->GetMotor();
        if (motor == nullptr || !motor->PuedeEstarNormal()) return;
    }
    if (EstadoLogicoActual() != EL_NORMAL) CambiaA(EL_NORMAL);
    objetivo = EL_NORMAL;
    bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
}

void AUCambiarPostura::Paso()
{
    Limpia();
    if (estado != POSTURA_CAMBIANDO || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    if (movimiento == GM_CONSEGUIDO) {
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
    } else if (movimiento == GM_FALLIDO) {
        Finaliza(FIN_PROPIO);
    }
}

void AUCambiarPostura::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        if (compor->GetEstadoMovimiento() == GM_EN_CURSO) {
            compor->DetieneMovimiento();
            compor->ParaAnimacion();
            if (GestorMovimiento* gestor = compor->GetGestorMovimiento()) gestor->FijaEstadoLogico(objetivo, nullptr);
        }
        compor->SetEnAccion(false);
    }
    estado = POSTURA_QUIETA;
}

int32_t AUCambiarPostura::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t entregado = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->accionesPosibles5 |= BIT_POSTURA;
    return entregado;
}

int32_t AUCambiarPostura::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        estado = POSTURA_QUIETA;
        objetivo = EL_NORMAL;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &objetivo, flujo) != 0) return 1;
    if (estado < POSTURA_QUIETA || estado > POSTURA_CAMBIANDO || objetivo < 0 || objetivo >= NUM_ESTADOS_LOGICOS) {
        estado = POSTURA_QUIETA;
        objetivo = EL_NORMAL;
        return 1;
    }
    return 0;
}
