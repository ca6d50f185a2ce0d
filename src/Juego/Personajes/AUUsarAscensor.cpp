#include "Juego/Personajes/AUUsarAscensor.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_ASCENSOR = 0;  // the lift's boarding point
constexpr int32_t EVENTO_ASCENSOR_SUBE = 27;
constexpr int32_t EVENTO_ASCENSOR_BAJA = 28;
constexpr int32_t GRADOS_ENCARADO = 2;
constexpr int32_t PLAZA_AGACHADO = 0;
constexpr int32_t PLAZA_DE_PIE = 1;
constexpr int32_t CAMBIO_BAJANDO = 1;

bool IsAscensorMarcado(const Bicho* b) { return b != nullptr && b->GetTipoCompor() == TPB_ASCENSOR_INTERESCENARIOS; }

}  // namespace

AUUsarAscensor::~AUUsarAscensor() { ReiniciaCampos(); }

void AUUsarAscensor::ReiniciaCampos()
{
    estado = ASCENSOR_QUIETO;
    ascensor = nullptr;
}

void AUUsarAscensor::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUUsarAscensor::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUUsarAscensor::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUUsarAscensor::IsAscensorOcupado() const
{
    if (ascensor == nullptr) return true;
    Motor* motor = ascensor->GetMotor();
    return motor != nullptr && motor->IsMoviendose();
}

bool AUUsarAscensor::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_USA_ASCENSOR: {
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        if (p == nullptr || p->bicho == nullptr) return true;
        if (estado == ASCENSOR_A_BORDO || estado == ASCENSOR_VIAJANDO) return true;
        compor->SetEnAccion(true);
        ascensor = p->bicho;
        if (compor->IrAPuntoManejo(ascensor, orden->correr == 1, APROXIMACION_ASCENSOR) != 0) {
            RechazaOrden(bicho, VOZ_RECHAZO);
        } else {
            AceptaOrden(bicho, VOZ_EMPEZAR);
            estado = ASCENSOR_ANDANDO;
        }
        return true;
    }
    case V_SUBE_ASCENSOR:
    case V_BAJA_ASCENSOR:
        // Before boarding the order is consumed and does nothing.
        if (estado == ASCENSOR_A_BORDO && ascensor != nullptr) {
            AceptaOrden(bicho, VOZ_EMPEZAR);
            ascensor->RecibeEvento(orden->tipo == V_SUBE_ASCENSOR ? EVENTO_ASCENSOR_SUBE : EVENTO_ASCENSOR_BAJA,
                                   nullptr);
            estado = ASCENSOR_VIAJANDO;
        }
        return true;
    case V_SAL_DE_VEHICULO:
        if (estado == ASCENSOR_A_BORDO) Baja();
        return true;
    case V_DEJA_DE_IR:
        if (estado == ASCENSOR_ANDANDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico == nullptr || logico->GetEstado() == EL_NORMAL) {
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
                estado = ASCENSOR_PARANDO;
            } else {
                Finaliza(FIN_PROPIO);
            }
        }
        return true;
    default: return false;
    }
}

void AUUsarAscensor::Sube()
{
    if (bicho->GetPasajero() == nullptr || !GetServiciosPasajeros().SubeA(bicho->GetPasajero(), ascensor, 0)) {
        Finaliza(FIN_PROPIO);
        return;
    }
    if (IsAscensorMarcado(ascensor)) GetServiciosPersonajes().MarcaPersonaje(bicho);
    estado = ASCENSOR_A_BORDO;
}

void AUUsarAscensor::Baja()
{
    if (IsAscensorMarcado(bicho->GetPortador())) GetServiciosPersonajes().DesmarcaPersonaje(bicho);
    const int32_t plaza = bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO) ? PLAZA_AGACHADO : PLAZA_DE_PIE;
    if (bicho->GetPasajero() != nullptr &&
        GetServiciosPasajeros().CambiaAsiento(bicho->GetPasajero(), plaza, CAMBIO_BAJANDO)) {
        NotificaMundo(bicho, VOZ_HECHO);
        Finaliza(FIN_PROPIO);
    } else {
        RechazaOrden(bicho, VOZ_RECHAZO);
    }
}

void AUUsarAscensor::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case ASCENSOR_ANDANDO:
        if (IsAscensorOcupado() || movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            if (AnguloABicho(bicho, ascensor, GRADOS_ENCARADO)) {
                Sube();
            } else {
                compor->EncararPunto(ascensor->GetPosicion());
                estado = ASCENSOR_GIRANDO;
            }
        }
        break;
    case ASCENSOR_GIRANDO:
        if (movimiento != GM_CONSEGUIDO) break;
        if (IsAscensorOcupado()) {
            Finaliza(FIN_PROPIO);
        } else {
            Sube();
        }
        break;
    case ASCENSOR_VIAJANDO: {
        Bicho* portador = bicho->GetPortador();
        Motor* motor = portador != nullptr ? portador->GetMotor() : nullptr;
        if (motor == nullptr || !motor->IsMoviendose()) estado = ASCENSOR_A_BORDO;
        break;
    }
    case ASCENSOR_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUUsarAscensor::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->DetieneMovimiento();
    if (estado == ASCENSOR_A_BORDO && IsAscensorMarcado(ascensor) && bicho != nullptr)
        GetServiciosPersonajes().DesmarcaPersonaje(bicho);
    estado = ASCENSOR_QUIETO;
    ascensor = nullptr;
    if (compor != nullptr) {
        compor->SetEnAccion(false);
        compor->ParaAnimacion();
    }
}

int32_t AUUsarAscensor::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaBicho(direccion, &ascensor, flujo) != 0) {
        LimpiaEnlaces();
        return 1;
    }
    if (estado < ASCENSOR_QUIETO || estado > ASCENSOR_PARANDO) {
        ReiniciaCampos();
        return 1;
    }
    return 0;
}
