#include "Juego/Motores/SeguidorManiobras.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/PeticionRuta.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

Motor* SeguidorManiobras::GetMotor() const { return vehiculo != nullptr ? vehiculo->GetMotor() : nullptr; }

int32_t SeguidorManiobras::SetVehiculo(Bicho* nuevo)
{
    if (nuevo == nullptr || nuevo->GetMotor() == nullptr) return 1;
    vehiculo = nuevo;
    return 0;
}

bool SeguidorManiobras::DaOrden()
{
    Motor* motor = GetMotor();
    const int32_t numAristas = peticion->GetNumAristas();
    if (paso < numAristas - 1) {
        ++paso;
        NodoManiobras* nodo =
            peticion->grafo != nullptr ? peticion->grafo->BuscaNodo(peticion->nodos[size_t(paso)]) : nullptr;
        motor->CambiaDeArista(nodo, peticion->GetArista(paso), int32_t(velocidad));
        return true;
    }
    if (paso == numAristas - 1) {
        ++paso;
        motor->IrAParametroArista(peticion->parametroDestino, int32_t(velocidad));
        return true;
    }
    return false;
}

int32_t SeguidorManiobras::Inicia()
{
    Motor* motor = GetMotor();
    if (motor == nullptr || peticion == nullptr || peticion->GetNumAristas() == 0 ||
        peticion->GetNumNodos() != peticion->GetNumAristas() + 1)
        return 1;
    paso = 0;
    estado = CONDUCIENDO;
    DaOrden();
    Actualiza();
    return 0;
}

void SeguidorManiobras::Actualiza()
{
    Motor* motor = GetMotor();
    if (motor == nullptr || peticion == nullptr || estado != CONDUCIENDO) return;
    // A motor that arrives at once gets the next order in the same tick.
    for (int32_t vueltas = 0; vueltas <= peticion->GetNumAristas(); ++vueltas) {
        const int32_t movimiento = motor->GetEstadoMovimiento();
        if (movimiento == MOV_BLOQUEADO) {
            estado = BLOQUEADO;
            return;
        }
        if (movimiento != MOV_TERMINADO) return;
        if (!DaOrden()) {
            estado = LLEGADO;
            return;
        }
    }
}

void SeguidorManiobras::Para()
{
    if (Motor* motor = GetMotor(); motor != nullptr && estado != PARADO) motor->Para();
    estado = PARADO;
}

void SeguidorManiobras::Pausa()
{
    if (estado != CONDUCIENDO) return;
    if (Motor* motor = GetMotor()) motor->Pausa();
    estado = PAUSADO;
}

void SeguidorManiobras::Reanuda()
{
    if (estado != PAUSADO) return;
    if (Motor* motor = GetMotor()) motor->Reanuda();
    estado = CONDUCIENDO;
}

int32_t SeguidorManiobras::GrabaEstado(int32_t d, FlujoGrabaCarga* f)
{
    bool activo = vehiculo != nullptr;
    if (GrabaCargaValor(d, &activo, f)) return 1;
    if (d == CARGA) {
        vehiculo = nullptr;
        estado = PARADO;
        paso = 0;
        velocidad = 1.0f;
    }
    if (!activo) return 0;
    if (GrabaCargaBicho(d, &vehiculo, f) == 0 && GrabaCargaValor(d, &estado, f) == 0 &&
        GrabaCargaValor(d, &paso, f) == 0 && GrabaCargaValor(d, &velocidad, f) == 0 &&
        (d == GRABA || (estado >= PARADO && estado <= BLOQUEADO && paso >= 0)))
        return 0;
    vehiculo = nullptr;
    estado = PARADO;
    paso = 0;
    return 1;
}
