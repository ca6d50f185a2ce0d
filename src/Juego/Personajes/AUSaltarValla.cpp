#include "Juego/Personajes/AUSaltarValla.h"

#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t USO_VALLA = 0x100u;  // the fence use in the third uses word

}  // namespace

int32_t AUSaltarValla::Configura(const NodoDatos* nodo)
{
    estado = VALLA_INACTIVA;
    valla = nullptr;
    return AccionUsuario::Configura(nodo);
}

bool AUSaltarValla::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_DEJA_DE_IR:
        if (estado == VALLA_ANDANDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
                Finaliza(FIN_PROPIO);
            } else {
                estado = VALLA_PARANDO;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        }
        return true;
    case V_SALTA_VALLA: {
        const ParametrosValla* p = orden->Get<ParametrosValla>();
        if (p == nullptr || p->valla == nullptr) return true;
        compor->SetEnAccion(true);
        valla = p->valla;
        const bool correr = orden->correr == 1;
        const int32_t postura = compor->GetEstadoLogicoMarcha();
        int32_t resultado = 0;
        if (p->posA.poligono != nullptr && p->posB.poligono != nullptr) {
            // Either side will do: the walk takes the one it reaches.
            const PosMundo lados[2] = {p->posB, p->posA};
            int32_t indice = 0;
            resultado = compor->IrPorPuntos(lados, 2, correr, &indice, postura);
        } else if (p->posA.poligono != nullptr || p->posB.poligono != nullptr) {
            resultado = compor->IrAPunto(p->posA.poligono != nullptr ? p->posA : p->posB, correr, postura);
        } else {
            return true;
        }
        if (resultado == 0) {
            estado = VALLA_ANDANDO;
        } else {
            Finaliza(FIN_PROPIO);
        }
        return true;
    }
    default: return false;
    }
}

void AUSaltarValla::Salta()
{
    compor->DetieneMovimiento();
    if (Motor* motor = bicho->GetMotor()) motor->SaltaValla(valla);
    estado = VALLA_SALTANDO;
}

void AUSaltarValla::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case VALLA_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = VALLA_LEVANTANDOSE;
            } else {
                Salta();
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case VALLA_SALTANDO: {
        Motor* motor = bicho->GetMotor();
        const int32_t m = motor != nullptr ? motor->GetEstadoMovimiento() : MOV_BLOQUEADO;
        if (m == MOV_TERMINADO) {
            // The landing is heard.
            EmiteRuido(CodigoCuatroLetras("SAHI"), bicho->GetPosicion(), bicho->GetPoligono(), bicho);
            Finaliza(FIN_PROPIO);
        } else if (m == MOV_BLOQUEADO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case VALLA_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (valla == nullptr) {
                Finaliza(FIN_PROPIO);
            } else {
                Salta();
            }
        }
        break;
    case VALLA_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUSaltarValla::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        if (estado != VALLA_SALTANDO) compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    estado = VALLA_INACTIVA;
    valla = nullptr;
}

int32_t AUSaltarValla::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) parametros->accionesPosibles3 |= USO_VALLA;
    return 0;
}

int32_t AUSaltarValla::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        estado = VALLA_INACTIVA;
        valla = nullptr;
    }
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaBicho(direccion, &valla, flujo) != 0) {
        LimpiaEnlaces();
        return 1;
    }
    const bool valido = estado == VALLA_INACTIVA || estado == VALLA_ANDANDO || estado == VALLA_SALTANDO ||
                        estado == VALLA_LEVANTANDOSE || estado == VALLA_PARANDO;
    if (!valido) {
        estado = VALLA_INACTIVA;
        return 1;
    }
    return 0;
}
