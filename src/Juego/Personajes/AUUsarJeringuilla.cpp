#include "Juego/Personajes/AUUsarJeringuilla.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/TablasBicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

AUUsarJeringuilla::~AUUsarJeringuilla()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUUsarJeringuilla::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUUsarJeringuilla::LimpiaCampos()
{
    estado = JERINGUILLA_INACTIVA;
    victima = nullptr;
    efectoAplicado = 0;
}

int32_t AUUsarJeringuilla::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

int32_t AUUsarJeringuilla::Animacion() const
{
    const bool abajo = IsAbajo(victima);
    if (IsAgachado(bicho)) return abajo ? ANIM_INYECTAR_EN_TIERRA_A_EN_TIERRA : ANIM_INYECTAR_EN_TIERRA;
    return abajo ? ANIM_INYECTAR_ENEMIGO_EN_TIERRA : ANIM_INYECTAR;
}

int32_t AUUsarJeringuilla::Dosis() const
{
    Bicho* jeringuilla = Portado(TPB_JERINGUILLA);
    return jeringuilla != nullptr ? GetPalabraObjeto(jeringuilla, 0) : 0;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUUsarJeringuilla::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_USA_JERINGUILLA && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_USA_JERINGUILLA) {
        Empieza(*orden);
    } else if (IsErguido()) {
        Frena();
        estado = JERINGUILLA_FRENANDO;
    } else {
        Termina();
    }
    return true;
}

bool AUUsarJeringuilla::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == MENSAJE_IGNORADO) return true;
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

void AUUsarJeringuilla::Empieza(const Orden& orden)
{
    // The injection under way lands on the victim held so far.
    if (estado == JERINGUILLA_INYECTANDO && !efectoAplicado && victima != nullptr) Inyecta();
    efectoAplicado = 0;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    victima = p != nullptr ? p->bicho : nullptr;
    if (estado != JERINGUILLA_INACTIVA) compor->ParaAnimacion();
    if (IsMuerto(victima) || Portado(TPB_JERINGUILLA) == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    SeleccionaObjetoDeTipo(bicho, TPB_JERINGUILLA, true);
    if (compor->IrAPuntoManejo(victima, orden.correr == 1, MANEJO_JERINGUILLA) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    compor->SetEnAccion(true);
    estado = JERINGUILLA_ACERCANDOSE;
}

void AUUsarJeringuilla::Inyecta()
{
    efectoAplicado = 1;
    if (victima->GetTipoCompor() == TPB_TRAMPA_FOSO) {
        const auto* datos = static_cast<const uint8_t*>(victima->GetDatosTipo());
        if (datos == nullptr || datos[1] == 0) victima->RecibeEvento(EVENTO_FOSO_INYECTADO, nullptr);
    } else {
        victima->RecibeEvento(EVENTO_INYECTADO, bicho);
    }
    if (Bicho* jeringuilla = Portado(TPB_JERINGUILLA))
        SetPalabraObjeto(jeringuilla, 0, GetPalabraObjeto(jeringuilla, 0) - 1);
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUUsarJeringuilla::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case JERINGUILLA_ACERCANDOSE:
        if (movimiento == GM_EN_CURSO) {
            if (IsMuerto(victima)) Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (IsMuerto(victima)) {
                Termina();
                break;
            }
            compor->EncararAngulo(AnguloHacia(victima));
            estado = JERINGUILLA_ENCARANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case JERINGUILLA_ENCARANDO:
        if (movimiento == GM_CONSEGUIDO) {
            if (IsMuerto(victima) || Portado(TPB_JERINGUILLA) == nullptr || Dosis() == 0) {
                Termina();
                break;
            }
            compor->PonAnimacion(Animacion());
            estado = JERINGUILLA_INYECTANDO;
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case JERINGUILLA_INYECTANDO:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_EN_CURSO || IsMuerto(victima)) {
            Termina();
        } else if (!efectoAplicado && bicho->AnimacionTerminada(Animacion())) {
            Inyecta();
        }
        break;
    case JERINGUILLA_FRENANDO:
        if (movimiento != GM_EN_CURSO) Termina();
        break;
    default: break;
    }
}

void AUUsarJeringuilla::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (estado == JERINGUILLA_INYECTANDO && !efectoAplicado && victima != nullptr) {
            Inyecta();
            compor->AplicaAnimacion(Animacion());
        }
        SeleccionaObjetoDeTipo(bicho, TPB_JERINGUILLA, true);
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        // A crouched character stays in action (the behaviour's rule).
        compor->SetEnAccion(false);
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUUsarJeringuilla::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros == nullptr || bicho == nullptr) return r;
    if (Portado(TPB_JERINGUILLA) != nullptr) {
        parametros->PonCapacidad(CAPACIDAD_JERINGUILLA);
        parametros->dosisJeringuilla = Dosis();
        parametros->numAmpollas = bicho->CuentaObjetosDeTipo(TPB_AMPOLLA);
    }
    return r;
}

// ---- Saving ------------------------------------------------------------------------------------

int32_t AUUsarJeringuilla::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien = GrabaCargaValor(direccion, &estado, flujo) == 0 &&
                      GrabaCargaBicho(direccion, &victima, flujo) == 0 &&
                      GrabaCargaValor(direccion, &efectoAplicado, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    if (!bien || estado < JERINGUILLA_INACTIVA || estado > JERINGUILLA_FRENANDO ||
        (estado != JERINGUILLA_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
