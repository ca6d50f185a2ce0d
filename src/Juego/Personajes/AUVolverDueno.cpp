#include "Juego/Personajes/AUVolverDueno.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUVolverDueno::~AUVolverDueno()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUVolverDueno::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

int32_t AUVolverDueno::Configura(const NodoDatos* nodo)
{
    estado = VOLVER_INACTIVO;
    return AccionUsuario::Configura(nodo);
}

void AUVolverDueno::VuelveCon(Bicho* amo)
{
    if (amo == nullptr || amo->GetPoligono() == nullptr || bicho == nullptr || compor == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    if (compor->SigueListaPuntos(amo, true, EL_NORMAL, APROXIMACION) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = VOLVER_CORRIENDO;
}

bool AUVolverDueno::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_VUELVE_CON_DUENO) return false;
    const ParametrosBicho* p = orden->Get<ParametrosBicho>();
    VuelveCon(p != nullptr ? p->bicho : nullptr);
    return true;
}

bool AUVolverDueno::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo != MENSAJE_LLAMADA) return AccionUsuario::ProcesaMensaje(codigo, datos);
    VuelveCon(static_cast<Bicho*>(datos));
    return true;
}

void AUVolverDueno::Paso()
{
    if (estado == VOLVER_CORRIENDO && compor != nullptr && compor->GetEstadoMovimiento() != GM_EN_CURSO)
        Finaliza(FIN_PROPIO);
    AccionUsuario::Paso();
}

void AUVolverDueno::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->DetieneMovimiento();
    estado = VOLVER_INACTIVO;
}

int32_t AUVolverDueno::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr && compor != nullptr) parametros->amo = compor->GetDuenoPersonaje();
    return 0;
}

int32_t AUVolverDueno::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) estado = VOLVER_INACTIVO;
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < VOLVER_INACTIVO || estado > VOLVER_CORRIENDO) {
        estado = VOLVER_INACTIVO;
        Reinicia();
        return 1;
    }
    return 0;
}
