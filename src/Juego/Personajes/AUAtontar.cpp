#include "Juego/Personajes/AUAtontar.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

constexpr uint32_t RUIDO_ATONTAR = CodigoCuatro("ATNT");

}  // namespace

AUAtontar::~AUAtontar()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUAtontar::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUAtontar::LimpiaCampos()
{
    estado = ATONTAR_INACTIVA;
    victima = nullptr;
    efectoAplicado = 0;
    ordenIniciada = 0;
    tipoObjeto = 0;
}

int32_t AUAtontar::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    const int32_t r = AccionUsuario::Configura(nodo);
    empuja = nodo != nullptr && nodo->GetBool("EMPUJA", false) ? 1 : 0;
    usaBotellas = nodo != nullptr && nodo->GetBool("USANDO_BOTELLAS", false) ? 1 : 0;
    return r;
}

int32_t AUAtontar::Animacion() const
{
    const bool agachado = IsAgachado(bicho);
    const bool abajo = IsAbajo(victima);
    if (empuja) {
        if (agachado) return abajo ? ANIM_EMPUJAR_EN_TIERRA_A_EN_TIERRA : ANIM_EMPUJAR_EN_TIERRA;
        return abajo ? ANIM_EMPUJAR_ENEMIGO_EN_TIERRA : ANIM_EMPUJAR;
    }
    if (agachado) return abajo ? ANIM_ATONTAR_EN_TIERRA_A_EN_TIERRA : ANIM_ATONTAR_EN_TIERRA;
    return abajo ? ANIM_ATONTAR_ENEMIGO_EN_TIERRA : ANIM_ATONTAR;
}

bool AUAtontar::CompruebaObjeto()
{
    if (tipoObjeto == 0 || Portado(tipoObjeto) != nullptr) return true;
    if (tipoObjeto == TPB_BOTELLA && Portado(TPB_BOTELLA_NARCOTIZADA) != nullptr) {
        tipoObjeto = TPB_BOTELLA_NARCOTIZADA;
        return true;
    }
    return false;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUAtontar::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_ATONTA && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_ATONTA) {
        Empieza(*orden);
    } else if (estado == ATONTAR_ACERCANDOSE) {
        if (IsErguido()) {
            estado = ATONTAR_FRENANDO;
            Frena();
        } else {
            Termina();
        }
    }
    return true;
}

void AUAtontar::Empieza(const Orden& orden)
{
    tipoObjeto = usaBotellas ? TPB_BOTELLA : 0;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* nueva = p != nullptr ? p->bicho : nullptr;
    if (estado == ATONTAR_GOLPEANDO && nueva == victima) return;
    compor->ParaAnimacion();
    // The blow under way lands on the old victim before the new approach.
    if (victima != nullptr && estado == ATONTAR_GOLPEANDO && !efectoAplicado) {
        compor->AplicaAnimacion(Animacion());
        AplicaGolpe();
        estado = ATONTAR_INACTIVA;
    }
    victima = nueva;
    if (victima == nullptr || !CompruebaObjeto()) {
        Termina();
        return;
    }
    if (compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_ATONTAR) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    if (tipoObjeto != 0) SeleccionaObjetoDeTipo(bicho, tipoObjeto, true);
    compor->SetEnAccion(true);
    efectoAplicado = 0;
    estado = ATONTAR_ACERCANDOSE;
    AceptaOrden(bicho, VOZ_EMPEZAR);
    ordenIniciada = 1;
}

// ---- The blow ----------------------------------------------------------------------------------

void AUAtontar::AplicaGolpe()
{
    EmiteRuidoYSonido(RUIDO_ATONTAR, victima->GetPosicion(), bicho->GetPoligono(), bicho, 1.0f);
    int32_t valor = GetValorEventoAliado(bicho);
    victima->RecibeEvento(EVENTO_ATONTADO, &valor);
    if (usaBotellas && !IsInvulnerable()) {
        // The bottle breaks.
        if (Bicho* botella = Portado(tipoObjeto)) {
            bicho->DejaObjetoEnSuelo(botella);
            botella->SetVisible(0);
            BorraBichoMundo(botella);
        }
    }
    efectoAplicado = 1;
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUAtontar::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case ATONTAR_ACERCANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (victima != nullptr && CompruebaObjeto()) {
                compor->EncararAngulo(AnguloHacia(victima));
                estado = ATONTAR_ENCARANDO;
            } else {
                Termina();
            }
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case ATONTAR_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (victima != nullptr && CompruebaObjeto()) {
                compor->PonAnimacion(Animacion());
                estado = ATONTAR_GOLPEANDO;
            } else {
                Termina();
            }
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case ATONTAR_GOLPEANDO: PasoGolpe(); break;
    case ATONTAR_FRENANDO:
        if (movimiento != GM_EN_CURSO) Termina();
        break;
    default: break;
    }
}

void AUAtontar::PasoGolpe()
{
    const int32_t animacion = Animacion();
    const bool laTiene = bicho->TieneAnimacion(animacion);
    if (!efectoAplicado && victima != nullptr) {
        if (TieneMarcas(animacion)) {
            if (EnPrimeraMarca(animacion)) {
                AplicaGolpe();
                return;
            }
        } else if (!laTiene || compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) {
            AplicaGolpe();
            return;
        }
    }
    if (laTiene && compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) return;
    Termina();
}

void AUAtontar::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->ParaAnimacion();
    if (bicho != nullptr && compor != nullptr && victima != nullptr && estado == ATONTAR_GOLPEANDO && !efectoAplicado) {
        compor->AplicaAnimacion(Animacion());
        AplicaGolpe();
    }
    if (compor != nullptr) {
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUAtontar::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    parametros->PonCapacidad(CAPACIDAD_ATONTAR);
    if (usaBotellas) {
        parametros->PonCapacidad(CAPACIDAD_BOTELLAS);
        parametros->numBotellas = bicho->CuentaObjetosDeTipo(TPB_BOTELLA);
        parametros->numBotellasNarcotizadas = bicho->CuentaObjetosDeTipo(TPB_BOTELLA_NARCOTIZADA);
    }
    if (ordenIniciada) parametros->PonCapacidad(CAPACIDAD_ORDEN_EN_CURSO);
    return r;
}

// ---- Saving ------------------------------------------------------------------------------------

int32_t AUAtontar::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &efectoAplicado, flujo) == 0 &&
        GrabaCargaBicho(direccion, &victima, flujo) == 0 && GrabaCargaValor(direccion, &tipoObjeto, flujo) == 0 &&
        GrabaCargaValor(direccion, &empuja, flujo) == 0 && GrabaCargaValor(direccion, &usaBotellas, flujo) == 0 &&
        GrabaCargaValor(direccion, &ordenIniciada, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < ATONTAR_INACTIVA || estado > ATONTAR_FRENANDO ||
        (tipoObjeto != 0 && tipoObjeto != TPB_BOTELLA && tipoObjeto != TPB_BOTELLA_NARCOTIZADA) ||
        (estado != ATONTAR_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
