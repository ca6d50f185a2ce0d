#include "Juego/Personajes/AUDesactivarMinaMarina.h"

#include <cmath>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_MANEJO = 2;
constexpr double PI = 3.14159265358979323846;

}  // namespace

AUDesactivarMinaMarina::~AUDesactivarMinaMarina() { LimpiaCampos(); }

void AUDesactivarMinaMarina::LimpiaCampos()
{
    estado = MINA_MARINA_QUIETO;
    objeto = nullptr;
    avisado = 0;
}

void AUDesactivarMinaMarina::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUDesactivarMinaMarina::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUDesactivarMinaMarina::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo == V_NULO || orden->tipo == V_BUCEA_SEGUN_TECLADO) return true;
    if (orden->tipo != V_DEJA_DE_IR && orden->tipo != V_PARA_BUCEAR && orden->tipo != V_DESACTIVA_MINA_MARINA)
        return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_DESACTIVA_MINA_MARINA)
        Empieza(*orden);
    else
        Termina();
    return true;
}

void AUDesactivarMinaMarina::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* mina = p != nullptr ? p->bicho : nullptr;
    if (!MinaSubmarinaIntacta(mina)) {
        Termina();
        return;
    }
    if (estado == MINA_MARINA_DESACTIVANDO && objeto != nullptr) {
        if (mina == objeto) return;
        compor->ParaAnimacion();
    }
    if (objeto != nullptr && objeto != mina) {
        // The first mine is left before its defuse ended: it hears that it is no longer being
        // defused, and the new target is told only of its own defuse.
        if (avisado != 0) objeto->RecibeEvento(EVENTO_YA_NO_DESACTIVANDO, bicho);
        objeto = nullptr;
        avisado = 0;
        estado = MINA_MARINA_QUIETO;
    }
    if (compor->IrAPuntoManejo(mina, orden.correr == 1, APROXIMACION_MANEJO) != 0) {
        Termina();
        return;
    }
    objeto = mina;
    mina->RecibeEvento(EVENTO_DESACTIVANDO, bicho);
    compor->SetEnAccion(true);
    avisado = 1;
    estado = MINA_MARINA_ANDANDO;
}

void AUDesactivarMinaMarina::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case MINA_MARINA_ANDANDO:
        if (movimiento == GM_EN_CURSO) {
            if (!MinaSubmarinaIntacta(objeto)) Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!MinaSubmarinaIntacta(objeto)) {
                Termina();
                break;
            }
            const Vector3D& c = bicho->GetPosicion();
            const Vector3D& m = objeto->GetPosicion();
            const double rumbo = std::atan2(double(m.y - c.y), double(m.x - c.x));
            compor->EncararAngulo(uint32_t(int64_t(std::llround(rumbo * (4294967296.0 / (2.0 * PI))))));
            estado = MINA_MARINA_GIRANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case MINA_MARINA_GIRANDO:
        if (movimiento == GM_EN_CURSO) break;
        if (MinaSubmarinaIntacta(objeto)) {
            compor->PonAnimacion(ANIM_DESACTIVAR_MINA_SUBMARINA);
            estado = MINA_MARINA_DESACTIVANDO;
        } else {
            Termina();
        }
        break;
    case MINA_MARINA_DESACTIVANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO || !MinaSubmarinaIntacta(objeto)) Termina();
        break;
    default: break;
    }
}

void AUDesactivarMinaMarina::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        if (motivo == FIN_ORDEN) {
            compor->AplicaAnimacion(ANIM_DESACTIVAR_MINA_SUBMARINA);
        } else if (motivo != FIN_MUERTE) {
            compor->ParaAnimacion();
            compor->DetieneMovimiento();
        }
    }
    if (objeto != nullptr) {
        if (estado == MINA_MARINA_DESACTIVANDO)
            objeto->RecibeEvento(EVENTO_DESACTIVADA, bicho);
        else if (avisado != 0)
            objeto->RecibeEvento(EVENTO_YA_NO_DESACTIVANDO, bicho);
    }
    if (compor != nullptr) compor->SetEnAccion(false);
    LimpiaCampos();
}

int32_t AUDesactivarMinaMarina::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr && bicho != nullptr && bicho->GetEstadoFisico() == FST_BUCEANDO)
        parametros->PonCapacidad(CAPACIDAD_BUCEANDO);
    return 0;
}

int32_t AUDesactivarMinaMarina::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaBicho(direccion, &objeto, flujo) != 0 ||
        GrabaCargaValor(direccion, &avisado, flujo) != 0 ||
        (direccion == CARGA && (estado < MINA_MARINA_QUIETO || estado > MINA_MARINA_DESACTIVANDO))) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    return 0;
}
