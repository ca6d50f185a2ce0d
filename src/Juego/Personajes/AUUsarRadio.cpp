#include "Juego/Personajes/AUUsarRadio.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUUsarRadio::~AUUsarRadio()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUUsarRadio::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUUsarRadio::LimpiaCampos()
{
    estado = RADIO_INACTIVA;
    victima = nullptr;
}

int32_t AUUsarRadio::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUUsarRadio::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || (orden->tipo != V_USA_RADIO && orden->tipo != V_DEJA_DE_IR)) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_USA_RADIO) {
        Empieza(*orden);
    } else if (estado == RADIO_ACERCANDOSE) {
        if (IsErguido()) {
            estado = RADIO_FRENANDO;
            Frena();
        } else {
            Termina();
        }
    }
    return true;
}

void AUUsarRadio::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* radio = p != nullptr ? p->bicho : nullptr;
    if (radio == nullptr) return;
    victima = radio;
    compor->SetEnAccion(true);
    if (compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_RADIO) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = RADIO_ACERCANDOSE;
}

void AUUsarRadio::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case RADIO_ACERCANDOSE:
        if (movimiento == GM_CONSEGUIDO && victima != nullptr) {
            if (AnguloABicho(bicho, victima, GRADOS_ENCARADO)) {
                victima->RecibeEvento(EVENTO_USADA, bicho);
                Termina();
            } else {
                compor->EncararPunto(victima->GetPosicion());
                estado = RADIO_ENCARANDO;
            }
        } else if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case RADIO_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO && victima != nullptr) {
            victima->RecibeEvento(EVENTO_USADA, bicho);
            NotificaMundo(bicho, VOZ_HECHO);
            Termina();
        } else if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case RADIO_FRENANDO:
        if (movimiento != GM_EN_CURSO) Termina();
        break;
    default: break;
    }
}

void AUUsarRadio::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUUsarRadio::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_RADIO);
    return r;
}

int32_t AUUsarRadio::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < RADIO_INACTIVA || estado > RADIO_FRENANDO || (IsActiva() && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
