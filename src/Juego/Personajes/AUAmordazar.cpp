#include "Juego/Personajes/AUAmordazar.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUAmordazar::~AUAmordazar()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUAmordazar::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUAmordazar::LimpiaCampos()
{
    estado = AMORDAZAR_INACTIVA;
    victima = nullptr;
    ordenIniciada = 0;
}

int32_t AUAmordazar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUAmordazar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_AMORDAZA && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_AMORDAZA)
        Empieza(*orden);
    else
        Termina();
    return true;
}

void AUAmordazar::Empieza(const Orden& orden)
{
    if (estado == AMORDAZAR_AMORDAZANDO) {
        compor->ParaAnimacion();
        compor->AplicaAnimacion(ANIM_AMORDAZAR);
        estado = AMORDAZAR_INACTIVA;
    }
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    if (IsAtontado(victima) && compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_AMORDAZAR) == 0) {
        compor->SetEnAccion(true);
        estado = AMORDAZAR_ACERCANDOSE;
        ordenIniciada = 1;
        return;
    }
    RechazaOrden(bicho, VOZ_RECHAZO);
    Termina();
}

void AUAmordazar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case AMORDAZAR_ACERCANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (!IsAtontado(victima)) {
                Termina();
                break;
            }
            compor->EncararAngulo(AnguloHacia(victima));
            estado = AMORDAZAR_ENCARANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case AMORDAZAR_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (!IsAtontado(victima)) {
                RechazaOrden(bicho, VOZ_RECHAZO);
                Termina();
                break;
            }
            victima->RecibeEvento(EVENTO_AMORDAZADO, nullptr);
            compor->PonAnimacion(ANIM_AMORDAZAR);
            estado = AMORDAZAR_AMORDAZANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case AMORDAZAR_AMORDAZANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        NotificaMundo(bicho, VOZ_HECHO);
        Termina();
        break;
    default: break;
    }
}

void AUAmordazar::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUAmordazar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr) return r;
    parametros->PonCapacidad(CAPACIDAD_AMORDAZAR);
    if (ordenIniciada) parametros->PonCapacidad(CAPACIDAD_ORDEN_EN_CURSO);
    return r;
}

int32_t AUAmordazar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaValor(direccion, &ordenIniciada, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < AMORDAZAR_INACTIVA || estado > AMORDAZAR_AMORDAZANDO ||
        (estado != AMORDAZAR_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
