#include "Juego/Personajes/AUEscalar.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUEscalar::~AUEscalar()
{
    if (IsConfigurada()) tramo = nullptr;
}

void AUEscalar::Aborta()
{
    if (IsConfigurada()) tramo = nullptr;
    AccionUsuario::Aborta();
}

int32_t AUEscalar::Configura(const NodoDatos* nodo)
{
    tramo = nullptr;
    estado = ESCALAR_INACTIVA;
    return AccionUsuario::Configura(nodo) == 0 ? 0 : 1;
}

bool AUEscalar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_ESCALA_MURO) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    const ParametrosDosPuntos* p = orden->Get<ParametrosDosPuntos>();
    if (p == nullptr) return true;
    compor->SetEnAccion(true);
    const PosMundo puntos[2] = {p->posA, p->posB};
    int32_t indice = 0;
    const bool aceptada =
        compor->IrPorPuntos(puntos, 2, orden->correr == 1, &indice, compor->GetEstadoLogicoMarcha()) == 0;
    if (aceptada) {
        tramo = nullptr;
        estado = ESCALAR_ANDANDO;
        // The wall is the edge between the chosen side and the other.
        const PosMundo& elegido = puntos[indice == 1 ? 1 : 0];
        const PosMundo& otro = puntos[indice == 1 ? 0 : 1];
        if (elegido.poligono != nullptr) tramo = elegido.poligono->BuscaTramoVecino(otro.poligono);
    }
    if (aceptada && tramo != nullptr) {
        AceptaOrden(bicho, VOZ_EMPEZAR);
    } else {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
    }
    return true;
}

bool AUEscalar::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != EVENTO_SIN_AGARRE) return AccionUsuario::ProcesaMensaje(codigo, datos);
    if (estado == ESCALAR_EN_MURO) {
        if (Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr) motor->AbandonaSoporte();
        estado = ESCALAR_SOLTANDOSE;
    }
    return true;
}

void AUEscalar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    Motor* motor = bicho->GetMotor();
    const int32_t m = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
    switch (estado) {
    case ESCALAR_ANDANDO: {
        if (tramo == nullptr) {
            Finaliza(FIN_PROPIO);
            return;
        }
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            if (auto* peaton = dynamic_cast<MotorPeaton*>(motor)) peaton->EscalaMuro(tramo);
            estado = ESCALAR_EN_MURO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case ESCALAR_EN_MURO: {
        // Hanging on the wall (either climbing state) the action waits; off it, or refused, it is over.
        const int32_t fisico = bicho->GetEstadoFisico();
        if ((m == MOV_TERMINADO && fisico != FST_ESCALANDO && fisico != FST_ESCALANDO_MURO) || m == MOV_BLOQUEADO)
            Finaliza(FIN_PROPIO);
        break;
    }
    case ESCALAR_SOLTANDOSE:
        if (m != MOV_EN_CURSO) {
            compor->SetEnAccion(false);
            Finaliza(FIN_PROPIO);
        }
        break;
    default: break;
    }
}

void AUEscalar::Finaliza(int32_t motivo)
{
    if (motivo != FIN_PROPIO && estado == ESCALAR_EN_MURO && bicho != nullptr) {
        if (Motor* motor = bicho->GetMotor()) motor->ParaEnEscala();
    }
    if (compor != nullptr) compor->DetieneMovimiento();
    estado = ESCALAR_INACTIVA;
    tramo = nullptr;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUEscalar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) {
        parametros->accionesPosibles3 |= mascara;
        if (estado == ESCALAR_EN_MURO) parametros->escalandoMuro = 1;
    }
    return r;
}

int32_t AUEscalar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        tramo = nullptr;
        estado = ESCALAR_INACTIVA;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &mascara, flujo) != 0) return 1;
    if (GrabaCargaTramo(direccion, &tramo, flujo) != 0) {
        tramo = nullptr;
        LimpiaEnlaces();
        return 1;
    }
    if (estado != ESCALAR_INACTIVA && estado != ESCALAR_ANDANDO && estado != ESCALAR_EN_MURO &&
        estado != ESCALAR_SOLTANDOSE) {
        estado = ESCALAR_INACTIVA;
        return 1;
    }
    return 0;
}
