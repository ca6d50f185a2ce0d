#include "Juego/Personajes/AUDerribarPuerta.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "Juego/Bichos/TablasAliados.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr uint32_t RUIDO_GOLPE_PUERTA = CodigoCuatro("DPIN");

}  // namespace

AUDerribarPuerta::~AUDerribarPuerta()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUDerribarPuerta::Aborta()
{
    if (IsConfigurada()) AccionUsuario::Aborta();
}

void AUDerribarPuerta::LimpiaCampos()
{
    estado = DERRIBAR_INACTIVA;
    victima = nullptr;
    registrado = 0;
    camaraSeguida = 0;
}

int32_t AUDerribarPuerta::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    return AccionUsuario::Configura(nodo);
}

bool AUDerribarPuerta::IsPuertaValida(const Bicho* puerta)
{
    const DatosPuerta* d = GetDatosPuertaDe(puerta);
    return d != nullptr && d->cerradaConLlave != 0 && d->derribada == 0;
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUDerribarPuerta::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr) return true;
    if (orden->tipo != V_DERRIBAR_PUERTA && orden->tipo != V_DEJA_DE_IR) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_DERRIBAR_PUERTA)
        Empieza(*orden);
    else
        Termina();
    return true;
}

void AUDerribarPuerta::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    Bicho* puerta = p != nullptr ? p->bicho : nullptr;
    if (!IsPuertaValida(puerta)) return;
    victima = puerta;
    const Vector3D& pos = puerta->GetPosicion();
    if (compor->IrAPunto({pos.x, pos.y, pos.z, puerta->GetPoligono()}, orden.correr == 1, Postura()) != 0) {
        Termina();
        return;
    }
    if (orden.correr == 1) {
        registrado = 1;
        bicho->SetObjetoManipulado(puerta, MANIPULACION_DERRIBO);
        estado = DERRIBAR_CARGANDO;
    } else {
        registrado = 0;
        estado = DERRIBAR_ANDANDO;
    }
    // The door heard the charge: it may have gone already.
    if (!IsPuertaValida(victima)) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUDerribarPuerta::Golpea()
{
    compor->ParaAnimacion();
    compor->SetEnAccion(false);
    bicho->QuitaObjetoManipulado();
    compor->DetieneMovimiento();
    compor->PonAnimacion(ANIM_GOLPEAR_PUERTA);
    EmiteRuido(RUIDO_GOLPE_PUERTA, bicho->GetPosicion(), bicho->GetPoligono(), bicho);
    estado = DERRIBAR_GOLPEANDO;
}

void AUDerribarPuerta::PasoCarga()
{
    const DatosPuerta* d = GetDatosPuertaDe(victima);
    if (d == nullptr) {
        Termina();
        return;
    }
    switch (EstadoDelMotor(bicho)) {
    case MOV_EN_CURSO:
        if (!camaraSeguida && bicho->GetEscenario() == d->escenarioSalida) {
            CamaraSigueBichoPorPaso(bicho, victima, false);
            camaraSeguida = 1;
        }
        break;
    case MOV_TERMINADO:
    case MOV_BLOQUEADO: Termina(); break;
    default: break;
    }
}

void AUDerribarPuerta::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case DERRIBAR_ANDANDO:
        if (!IsPuertaValida(victima))
            Termina();
        else if (compor->GetEstadoMovimiento() != GM_EN_CURSO)
            Golpea();
        break;
    case DERRIBAR_GOLPEANDO:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_EN_CURSO) break;
        if (IsPuertaValida(victima))
            estado = DERRIBAR_HECHO;
        else
            Termina();
        break;
    case DERRIBAR_CARGANDO: PasoCarga(); break;
    case DERRIBAR_HECHO: Termina(); break;
    default: break;
    }
}

void AUDerribarPuerta::Finaliza(int32_t motivo)
{
    if (bicho != nullptr && compor != nullptr) {
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        if (!IsAgachado(bicho)) compor->SetEnAccion(false);
        if (registrado) bicho->QuitaObjetoManipulado();
        compor->DetieneMovimiento();
    }
    LimpiaCampos();
}

int32_t AUDerribarPuerta::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) parametros->PonCapacidad(CAPACIDAD_DERRIBAR);
    return 0;
}

int32_t AUDerribarPuerta::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &victima, flujo) == 0 &&
        GrabaCargaValor(direccion, &registrado, flujo) == 0 && GrabaCargaValor(direccion, &camaraSeguida, flujo) == 0;
    if (direccion == GRABA) return bien ? 0 : 1;
    const bool estadoConocido =
        (estado >= DERRIBAR_INACTIVA && estado <= DERRIBAR_CARGANDO) || estado == DERRIBAR_HECHO;
    if (!bien || !estadoConocido || registrado > 1 || camaraSeguida > 1 ||
        (estado != DERRIBAR_INACTIVA && victima == nullptr)) {
        LimpiaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
