#include "Juego/Personajes/AUEmpujar.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_MANEJO = 2;  // the entity's handling point

}  // namespace

bool AUEmpujar::IsEmpujable(const Bicho* b) { return b != nullptr && b->IsEstado(PALABRA_EMPUJABLE, EMPUJABLE); }

AUEmpujar::~AUEmpujar() { ReiniciaCampos(); }

void AUEmpujar::ReiniciaCampos()
{
    estado = EMPUJAR_INACTIVA;
    objetivo = nullptr;
}

void AUEmpujar::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUEmpujar::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUEmpujar::Engancha(Bicho* personaje, ComporUsuario* comportamiento)
{
    ReiniciaCampos();
    return AccionUsuario::Engancha(personaje, comportamiento);
}

bool AUEmpujar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_EMPUJA && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_EMPUJA)
        Empuja(*orden);
    else
        Finaliza(FIN_PROPIO);
    return true;
}

void AUEmpujar::Empuja(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* entidad = p != nullptr ? p->bicho : nullptr;
    // An entity that was never told of the push is not told that it ended.
    if (!IsEmpujable(entidad)) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    if (compor->IrAPuntoManejo(entidad, orden.correr == 1, APROXIMACION_MANEJO) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    objetivo = entidad;
    compor->SetEnAccion(true);
    estado = EMPUJAR_ANDANDO;
    objetivo->RecibeEvento(EVENTO_ANUNCIO, nullptr);
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUEmpujar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case EMPUJAR_ANDANDO:
        if (!IsEmpujable(objetivo)) {
            Finaliza(FIN_PROPIO);
        } else if (movimiento == GM_CONSEGUIDO) {
            compor->EncararPunto(objetivo->GetPosicion());
            estado = EMPUJAR_GIRANDO;
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case EMPUJAR_GIRANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (IsEmpujable(objetivo)) {
                compor->PonAnimacion(ANIM_EMPUJAR);
                objetivo->RecibeEvento(EVENTO_EMPUJE, nullptr);
                estado = EMPUJAR_EMPUJANDO;
            } else {
                Finaliza(FIN_PROPIO);
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case EMPUJAR_EMPUJANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        estado = EMPUJAR_INACTIVA;
        Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUEmpujar::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->ParaAnimacion();
    if (objetivo != nullptr) objetivo->RecibeEvento(EVENTO_FIN, nullptr);
    if (compor != nullptr) {
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    ReiniciaCampos();
}

int32_t AUEmpujar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_EMPUJAR);
    return r;
}

int32_t AUEmpujar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaPunteroBicho(direccion, &objetivo, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= EMPUJAR_INACTIVA && estado <= EMPUJAR_EMPUJANDO;
    if (!ok) {
        // A load that fails leaves nothing half read.
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
