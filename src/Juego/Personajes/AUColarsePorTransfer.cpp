#include "Juego/Personajes/AUColarsePorTransfer.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosVentana.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t MEDIA_VUELTA = 0x80000000u;
constexpr int32_t APROXIMACION_PASO = 2;  // the handling point of a passage
constexpr int32_t EVENTO_SALIDA_VENTANA = 76;  // the passage learns who goes through it
constexpr int32_t CAPACIDAD_COLARSE = 328;

}  // namespace

AUColarsePorTransfer::~AUColarsePorTransfer() { ReiniciaCampos(); }

void AUColarsePorTransfer::ReiniciaCampos()
{
    estado = COLARSE_QUIETO;
    escenaAnterior = -1;
    puertaAbierta = 0;
    pasaje = nullptr;
}

void AUColarsePorTransfer::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUColarsePorTransfer::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUColarsePorTransfer::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUColarsePorTransfer::IsUsable() const { return pasaje != nullptr && GetSalidaVentanaPara(pasaje, bicho); }

bool AUColarsePorTransfer::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr || !IsCancelable()) return false;
    switch (orden->tipo) {
    case V_CUELATE_POR_TRANSFER: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        pasaje = p != nullptr ? p->bicho : nullptr;
        if (IsUsable()) {
            escenaAnterior = pasaje->GetEscenario();
            compor->IrAPuntoManejo(pasaje, orden->correr == 1, APROXIMACION_PASO);
            compor->SetEnAccion(true);
            estado = COLARSE_ANDANDO;
        } else {
            Finaliza(FIN_PROPIO);
        }
        return false;
    }
    case V_DEJA_DE_IR: {
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (estado == COLARSE_ANDANDO && (logico == nullptr || logico->GetEstado() == EL_NORMAL)) {
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            estado = COLARSE_PARANDO;
        } else {
            Finaliza(FIN_PROPIO);
        }
        return false;
    }
    default: return false;
    }
}

void AUColarsePorTransfer::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case COLARSE_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (!IsUsable()) {
                Finaliza(FIN_PROPIO);
                break;
            }
            compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
            estado = COLARSE_LEVANTANDOSE;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case COLARSE_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO && pasaje != nullptr) {
            compor->EncararAngulo(pasaje->GetAngulo() + MEDIA_VUELTA);
            estado = COLARSE_GIRANDO;
        } else if (movimiento == GM_FALLIDO || movimiento == GM_CONSEGUIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case COLARSE_GIRANDO:
        // A passage that is not usable now (someone else in it) is waited for.
        if (!IsUsable()) break;
        if (movimiento == GM_CONSEGUIDO) {
            if (Motor* motor = bicho->GetMotor()) motor->ColarsePorVentana(pasaje);
            AbrePuertaVentana(pasaje);
            pasaje->RecibeEvento(EVENTO_SALIDA_VENTANA, bicho);
            puertaAbierta = 1;
            estado = COLARSE_PASANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case COLARSE_PASANDO: {
        if (bicho->GetEscenario() != escenaAnterior) {
            escenaAnterior = bicho->GetEscenario();
            CamaraSigueBichoPorPaso(bicho, pasaje, false);
        }
        const int32_t m = EstadoDelMotor(bicho);
        if (m == MOV_TERMINADO || m == MOV_BLOQUEADO) Finaliza(FIN_PROPIO);
        break;
    }
    case COLARSE_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUColarsePorTransfer::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->DetieneMovimiento();
    estado = COLARSE_QUIETO;
    if (compor != nullptr) compor->SetEnAccion(false);
    if (puertaAbierta && pasaje != nullptr) CierraPuertaVentana(pasaje);
    puertaAbierta = 0;
    pasaje = nullptr;
}

int32_t AUColarsePorTransfer::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr && estado != COLARSE_PASANDO) parametros->PonCapacidad(CAPACIDAD_COLARSE);
    return 0;
}

int32_t AUColarsePorTransfer::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &escenaAnterior, flujo) != 0 ||
        GrabaCargaValor(direccion, &puertaAbierta, flujo) != 0)
        return 1;
    if (GrabaCargaBicho(direccion, &pasaje, flujo) != 0) {
        LimpiaEnlaces();
        return 1;
    }
    if (estado < COLARSE_QUIETO || estado > COLARSE_PARANDO) {
        ReiniciaCampos();
        return 1;
    }
    return 0;
}
