#include "Juego/Personajes/AUUsarComidaPeces.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUUsarComidaPeces::~AUUsarComidaPeces() { LimpiaCampos(); }

void AUUsarComidaPeces::LimpiaCampos()
{
    estado = PECES_QUIETO;
    objetivo = nullptr;
}

void AUUsarComidaPeces::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUUsarComidaPeces::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

Bicho* AUUsarComidaPeces::ComidaConRaciones()
{
    Bicho* comida = bicho != nullptr ? bicho->BuscaObjetoDeTipo(TIPO_COMIDA_PECES) : nullptr;
    return comida != nullptr && GetPalabraObjeto(comida, PALABRA_RACIONES) != 0 ? comida : nullptr;
}

bool AUUsarComidaPeces::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    switch (orden->tipo) {
    case V_DEJA_DE_IR: Finaliza(FIN_PROPIO); return true;
    case V_USARCOMIDAPECES: Empieza(*orden); return true;
    default: return false;
    }
}

void AUUsarComidaPeces::Comienza(const Orden* orden)
{
    if (orden != nullptr) Empieza(*orden);
}

void AUUsarComidaPeces::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    objetivo = p != nullptr ? p->bicho : nullptr;
    if (objetivo != nullptr && ComidaConRaciones() != nullptr) {
        estado = PECES_ECHANDO;
    } else {
        Finaliza(FIN_PROPIO);
    }
}

void AUUsarComidaPeces::Paso()
{
    AccionUsuario::Paso();
    if (estado != PECES_ECHANDO || bicho == nullptr || compor == nullptr) return;
    Bicho* comida = ComidaConRaciones();
    if (objetivo == nullptr || comida == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    comida->RecibeEvento(EVENTO_USA_RACION, nullptr);
    compor->SetEnAccion(true);
    if (GetPalabraObjeto(comida, PALABRA_RACIONES) == 0) {
        bicho->SueltaYOculta(comida);
        if (g_Mundo != nullptr) g_Mundo->BorraBicho(comida);
    }
    objetivo->RecibeEvento(EVENTO_COMIDA, bicho);
    Finaliza(FIN_PROPIO);
}

void AUUsarComidaPeces::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUUsarComidaPeces::EntregaResultado(ParametrosPersonaje* parametros)
{
    // The food publishes only its capability: an order's result is never handed from here.
    if (parametros != nullptr && bicho != nullptr && bicho->TieneObjetoDeTipo(TIPO_COMIDA_PECES))
        parametros->PonCapacidad(CAPACIDAD_COMIDA_PECES);
    return 0;
}

int32_t AUUsarComidaPeces::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &objetivo, flujo) != 0 ||
        (direccion == CARGA && estado != PECES_QUIETO && estado != PECES_ECHANDO)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
