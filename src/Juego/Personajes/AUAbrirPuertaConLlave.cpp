#include "Juego/Personajes/AUAbrirPuertaConLlave.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/AUUsarTransfer.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_PUERTA = 3;
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;

}  // namespace

AUAbrirPuertaConLlave::~AUAbrirPuertaConLlave()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUAbrirPuertaConLlave::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUAbrirPuertaConLlave::LimpiaCampos()
{
    estado = LLAVE_INACTIVA;
    victima = nullptr;
    efectoAplicado = 0;
}

int32_t AUAbrirPuertaConLlave::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUAbrirPuertaConLlave::IsObjetivoValido(const Bicho* puerta) const
{
    const DatosPuerta* d = GetDatosPuertaDe(puerta);
    return d != nullptr && bicho != nullptr && Portado(TPB_LLAVE) != nullptr && d->candada != 0;
}

void AUAbrirPuertaConLlave::CruzaPuerta(Bicho* puerta)
{
    const DatosPuerta* d = GetDatosPuertaDe(puerta);
    Motor* motor = bicho != nullptr ? bicho->GetMotor() : nullptr;
    if (d == nullptr || motor == nullptr) return;
    Vector3D destino = d->posicionSalida;
    int32_t fisico = bicho->GetEstadoFisico();
    if (d->modoAlEntrar == AUUsarTransfer::PASO_BUCEANDO &&
        motor->PuedeSumergirse(&destino, d->escenarioSalida) != nullptr)
        fisico = FST_BUCEANDO;
    else if (d->modoAlEntrar == AUUsarTransfer::PASO_NADANDO &&
             motor->PuedeEmerger(&destino, d->escenarioSalida) != nullptr)
        fisico = FST_NADANDO;
    destino = d->posicionSalida;
    motor->IrAPosicionEscenario(d->poligonoSalida, &destino, d->anguloSalida, true, fisico);
    CamaraSigueBichoPorPaso(bicho, puerta, false);
}

void AUAbrirPuertaConLlave::Abre()
{
    if (IsObjetivoValido(victima)) {
        victima->RecibeEvento(EVENTO_QUITA_CANDADO, nullptr);
        efectoAplicado = 1;
        CruzaPuerta(victima);
    }
    SeleccionaObjetoDeTipo(bicho, TPB_LLAVE, false);
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUAbrirPuertaConLlave::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_ABRE_CON_LLAVE && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_ABRE_CON_LLAVE) {
        Empieza(*orden);
    } else if (estado == LLAVE_ANDANDO && IsErguido()) {
        Frena();
        estado = LLAVE_FRENANDO;
    } else {
        Termina();
    }
    return true;
}

void AUAbrirPuertaConLlave::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nueva = p != nullptr ? p->bicho : nullptr;
    if (!IsObjetivoValido(nueva)) return;
    // A door being unlocked is finished (and passed) before the new one is taken.
    if (estado == LLAVE_ABRIENDO && !efectoAplicado && victima != nullptr) {
        Abre();
        estado = LLAVE_INACTIVA;
    }
    victima = nueva;
    efectoAplicado = 0;
    SeleccionaObjetoDeTipo(bicho, TPB_LLAVE, true);
    if (compor->IrAPuntoManejo(victima, orden.correr == 1, APROXIMACION_PUERTA) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = LLAVE_ANDANDO;
    compor->SetEnAccion(true);
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUAbrirPuertaConLlave::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case LLAVE_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!IsObjetivoValido(victima)) {
                Termina();
                break;
            }
            compor->EncararAngulo(victima->GetAngulo() + MEDIA_VUELTA);
            estado = LLAVE_ENCARANDO;
        }
        break;
    }
    case LLAVE_FRENANDO:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) Termina();
        break;
    case LLAVE_ENCARANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            bicho->SetMotorEvitaBichos(0);
            estado = LLAVE_ABRIENDO;
        }
        break;
    }
    case LLAVE_ABRIENDO:
        // No animation of its own: the unlocking waits for whatever the character is playing. An
        // animation left stopped by the action before does not cancel it (the last action's end
        // always stops its animation), and an unlocking cut short is completed anyway.
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) {
            if (!IsObjetivoValido(victima)) Termina();
            break;
        }
        if (IsObjetivoValido(victima) && victima->GetTipoCompor() == TPB_PUERTA) Abre();
        Termina();
        break;
    default: break;
    }
}

void AUAbrirPuertaConLlave::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        if (!efectoAplicado && estado == LLAVE_ABRIENDO && victima != nullptr) Abre();
        SeleccionaObjetoDeTipo(bicho, TPB_LLAVE, false);
        bicho->SetMotorEvitaBichos(1);
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUAbrirPuertaConLlave::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && Portado(TPB_LLAVE) != nullptr) parametros->PonCapacidad(CAPACIDAD_LLAVE);
    return r;
}

int32_t AUAbrirPuertaConLlave::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaValor(direccion, &efectoAplicado, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < LLAVE_INACTIVA || estado > LLAVE_ABRIENDO || efectoAplicado > 1 ||
        (estado != LLAVE_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
