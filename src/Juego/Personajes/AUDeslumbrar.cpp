#include "Juego/Personajes/AUDeslumbrar.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUDeslumbrar::~AUDeslumbrar()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUDeslumbrar::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUDeslumbrar::LimpiaCampos()
{
    estado = DESLUMBRAR_INACTIVA;
    victima = nullptr;
}

int32_t AUDeslumbrar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUDeslumbrar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_DESLUMBRA_BICHO) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    const ParametrosBicho* p = orden->Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    if (victima == nullptr) {
        Termina();
        return true;
    }
    compor->SetEnAccion(true);
    compor->EncararPunto(victima->GetPosicion());
    estado = DESLUMBRAR_GIRANDO;
    return true;
}

void AUDeslumbrar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr || estado != DESLUMBRAR_GIRANDO) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    if (movimiento == GM_EN_CURSO) return;
    Bicho* espejo = Portado(TPB_ESPEJO);
    if (movimiento == GM_CONSEGUIDO && espejo != nullptr && espejo->GetDatosTipo() != nullptr && victima != nullptr) {
        int32_t valor = *static_cast<const int32_t*>(espejo->GetDatosTipo());
        victima->RecibeEvento(EVENTO_DESLUMBRADO, &valor);
    }
    Termina();
}

void AUDeslumbrar::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->SetEnAccion(false);
    LimpiaCampos();
}

int32_t AUDeslumbrar::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr && Portado(TPB_ESPEJO) != nullptr) parametros->PonCapacidad(CAPACIDAD_ESPEJO);
    return 0;
}

int32_t AUDeslumbrar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < DESLUMBRAR_INACTIVA || estado > DESLUMBRAR_GIRANDO ||
        (estado != DESLUMBRAR_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
