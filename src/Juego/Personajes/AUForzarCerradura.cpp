#include "Juego/Personajes/AUForzarCerradura.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/Interacciones.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/AUAbrirPuertaInterior.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/AngulosBinarios.h"
#include "data/GrabaCarga.h"

namespace {

// The approach kinds of the handling points: a door's, and a box's.
constexpr int32_t APROXIMACION_PUERTA = 3;
constexpr int32_t APROXIMACION_CAJA = 2;
constexpr uint32_t MEDIA_VUELTA = 0x80000000u;

}  // namespace

AUForzarCerradura::~AUForzarCerradura()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUForzarCerradura::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUForzarCerradura::LimpiaCampos()
{
    estado = FORZAR_INACTIVA;
    victima = nullptr;
    efectoAplicado = 0;
    conGanzua = 0;
}

int32_t AUForzarCerradura::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUForzarCerradura::IsObjetivoValido(const Bicho* objetivo) const
{
    if (objetivo == nullptr || bicho == nullptr) return false;
    if (Portado(TPB_GANZUA) == nullptr && Portado(TPB_LLAVE) == nullptr) return false;
    switch (objetivo->GetTipoCompor()) {
    case TPB_PUERTA: {
        // A padlock is not a lock to pick: only a door locked with a key that can be forced.
        const DatosPuerta* d = GetDatosPuertaDe(objetivo);
        return d != nullptr && d->cerradaConLlave != 0 && d->forzable != 0;
    }
    case TPB_CAJA: {
        const void* datos = objetivo->GetDatosTipo();
        return datos != nullptr && *static_cast<const uint8_t*>(datos) != 0;
    }
    case TPB_PUERTASECTOR: {
        const DatosPuertaSector* d = GetDatosPuertaSectorDe(objetivo);
        return d != nullptr && (d->bloqueada != 0 || d->cerradaPorEvento != 0);
    }
    default: return false;
    }
}

void AUForzarCerradura::AvisaForzada(bool conSector)
{
    if (!IsObjetivoValido(victima)) return;
    switch (victima->GetTipoCompor()) {
    case TPB_PUERTA: victima->RecibeEvento(EVENTO_PUERTA_FORZADA, nullptr); break;
    case TPB_CAJA: victima->RecibeEvento(EVENTO_CAJA_FORZADA, nullptr); break;
    case TPB_PUERTASECTOR:
        if (conSector) victima->RecibeEvento(EVENTO_PUERTA_FORZADA, nullptr);
        break;
    default: break;
    }
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUForzarCerradura::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_FUERZA_CERRADURA && orden->tipo != V_FUERZA_CAJA && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo != V_DEJA_DE_IR) {
        Empieza(*orden);
    } else if (estado == FORZAR_ANDANDO && IsErguido()) {
        Frena();
        estado = FORZAR_FRENANDO;
    } else {
        Termina();
    }
    return true;
}

void AUForzarCerradura::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nuevo = p != nullptr ? p->bicho : nullptr;
    if (!IsObjetivoValido(nuevo)) return;
    // A lock being worked on is finished before the new one is taken.
    if (estado == FORZAR_FORZANDO && !efectoAplicado && victima != nullptr) {
        compor->ParaAnimacion();
        compor->AplicaAnimacion(ANIM_FORZAR);
        AvisaForzada(false);
        SeleccionaObjetoDeTipo(bicho, TPB_GANZUA, false);
        efectoAplicado = 1;
        estado = FORZAR_INACTIVA;
    }
    victima = nuevo;
    conGanzua = 1;
    SeleccionaObjetoDeTipo(bicho, TPB_GANZUA, true);
    const bool correr = orden.correr == 1;
    int32_t resultado = 1;
    switch (victima->GetTipoCompor()) {
    case TPB_PUERTA: resultado = compor->IrAPuntoManejo(victima, correr, APROXIMACION_PUERTA); break;
    case TPB_CAJA: resultado = compor->IrAPuntoManejo(victima, correr, APROXIMACION_CAJA); break;
    default: {
        PosMundo puntos[2];
        int32_t indice = 0;
        if (AUAbrirPuertaInterior::PuntosAcceso(victima, bicho, puntos))
            resultado = compor->IrPorPuntos(puntos, 2, correr, &indice, Postura());
        break;
    }
    }
    if (resultado != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    efectoAplicado = 0;
    estado = FORZAR_ANDANDO;
    compor->SetEnAccion(true);
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUForzarCerradura::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case FORZAR_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!IsObjetivoValido(victima)) {
                Termina();
                break;
            }
            switch (victima->GetTipoCompor()) {
            case TPB_PUERTA: compor->EncararAngulo(victima->GetAngulo() + MEDIA_VUELTA); break;
            case TPB_CAJA: compor->EncararPunto(victima->GetPosicion()); break;
            default: compor->EncararAngulo(AUAbrirPuertaInterior::AnguloHaciaHoja(victima, bicho)); break;
            }
            estado = FORZAR_ENCARANDO;
        }
        break;
    }
    case FORZAR_FRENANDO:
        if (compor->GetEstadoMovimiento() != GM_EN_CURSO) Termina();
        break;
    case FORZAR_ENCARANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_FALLIDO) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (!IsObjetivoValido(victima)) {
                Termina();
                break;
            }
            compor->PonAnimacion(ANIM_FORZAR);
            bicho->SetMotorEvitaBichos(0);
            estado = FORZAR_FORZANDO;
        }
        break;
    }
    case FORZAR_FORZANDO:
        switch (compor->GetEstadoAnimacion()) {
        case REPRODUCTOR_EN_CURSO:
            if (!IsObjetivoValido(victima)) Termina();
            break;
        case REPRODUCTOR_TERMINADO:
            AvisaForzada(true);
            efectoAplicado = 1;
            Termina();
            break;
        default: Termina(); break;
        }
        break;
    default: break;
    }
}

void AUForzarCerradura::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        if (!efectoAplicado && estado == FORZAR_FORZANDO && victima != nullptr) {
            compor->AplicaAnimacion(ANIM_FORZAR);
            AvisaForzada(false);
        }
        SeleccionaObjetoDeTipo(bicho, TPB_GANZUA, false);
        bicho->SetMotorEvitaBichos(1);
        compor->DetieneMovimiento();
        compor->SetEnAccion(false);
    }
    LimpiaCampos();
}

int32_t AUForzarCerradura::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (Portado(TPB_GANZUA) != nullptr) {
        parametros->PonCapacidad(CAPACIDAD_GANZUA);
        parametros->PonCapacidad(CAPACIDAD_GANZUA_CAJAS);
    }
    if (Portado(TPB_LLAVE) != nullptr) parametros->PonCapacidad(CAPACIDAD_LLAVE);
    return r;
}

int32_t AUForzarCerradura::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &efectoAplicado, flujo) == 0 &&
        GrabaCargaValor(direccion, &conGanzua, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    // A state outside the table, or a running forcing whose target is not in this world, is a
    // damaged save.
    if (!bien || estado < FORZAR_INACTIVA || estado > FORZAR_FORZANDO || efectoAplicado > 1 || conGanzua > 1 ||
        (estado != FORZAR_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
