#include "Juego/Personajes/AUDesactivarDetonador.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_MANEJO = 2;
constexpr int32_t GRADOS_ENCARADO = 5;

}  // namespace

bool AUDesactivarDetonador::IsArmado(const Bicho* detonador)
{
    return detonador != nullptr && detonador->IsEstado(PALABRA_ARMADO, ARMADO);
}

AUDesactivarDetonador::~AUDesactivarDetonador() { LimpiaCampos(); }

void AUDesactivarDetonador::LimpiaCampos()
{
    estado = DETONADOR_QUIETO;
    avisado = 0;
    objeto = nullptr;
}

void AUDesactivarDetonador::Aborta()
{
    if (IsConfigurada()) LimpiaCampos();
    AccionUsuario::Aborta();
}

int32_t AUDesactivarDetonador::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUDesactivarDetonador::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || (orden->tipo != V_DEJA_DE_IR && orden->tipo != V_DESACTIVA_DETONADOR)) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_DESACTIVA_DETONADOR) {
        Empieza(*orden);
        return true;
    }
    const EstadoLogico* logico = bicho->GetEstadoLogico();
    if (estado == DETONADOR_ANDANDO && (logico == nullptr || logico->GetEstado() == EL_NORMAL)) {
        compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        estado = DETONADOR_FRENANDO;
    } else {
        Termina();
    }
    return true;
}

void AUDesactivarDetonador::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* detonador = p != nullptr ? p->bicho : nullptr;
    if (detonador == nullptr) return;
    compor->SetEnAccion(true);
    objeto = detonador;
    if (IsArmado(detonador) && compor->IrAPuntoManejo(detonador, orden.correr == 1, APROXIMACION_MANEJO) == 0) {
        estado = DETONADOR_ANDANDO;
        AceptaOrden(bicho, VOZ_EMPEZAR);
    } else {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
    }
}

void AUDesactivarDetonador::Corta()
{
    compor->PonAnimacion(ANIM_DESACTIVAR_EXPLOSIVO);
    estado = DETONADOR_CORTANDO;
}

void AUDesactivarDetonador::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr || estado == DETONADOR_QUIETO) return;
    if (estado != DETONADOR_FRENANDO && !IsArmado(objeto)) {
        Termina();
        return;
    }
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case DETONADOR_ANDANDO:
        if (movimiento == GM_CONSEGUIDO) {
            bicho->SetMotorEvitaBichos(0);
            if (AnguloABicho(bicho, objeto, GRADOS_ENCARADO)) {
                Corta();
            } else {
                compor->EncararPunto(objeto->GetPosicion());
                estado = DETONADOR_GIRANDO;
            }
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case DETONADOR_GIRANDO:
        if (movimiento == GM_CONSEGUIDO) Corta();
        break;
    case DETONADOR_CORTANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        objeto->RecibeEvento(EVENTO_CORTADO, nullptr);
        avisado = 1;
        NotificaMundo(bicho, VOZ_HECHO);
        Termina();
        break;
    case DETONADOR_FRENANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    default: break;
    }
}

void AUDesactivarDetonador::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
    }
    if (avisado == 0 && estado == DETONADOR_CORTANDO && IsArmado(objeto) && bicho != nullptr) {
        // A cut interrupted during the animation still counts.
        if (compor != nullptr) compor->AplicaAnimacion(ANIM_DESACTIVAR_EXPLOSIVO);
        objeto->RecibeEvento(EVENTO_CORTADO, nullptr);
        NotificaMundo(bicho, VOZ_HECHO);
    }
    if (bicho != nullptr) bicho->SetMotorEvitaBichos(1);
    LimpiaCampos();
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUDesactivarDetonador::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_DETONADORES);
    return r;
}

int32_t AUDesactivarDetonador::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0 || GrabaCargaValor(direccion, &avisado, flujo) != 0 ||
        GrabaCargaBicho(direccion, &objeto, flujo) != 0 ||
        (direccion == CARGA && (estado < DETONADOR_QUIETO || estado > DETONADOR_FRENANDO))) {
        LimpiaCampos();
        Aborta();
        return 1;
    }
    return 0;
}
