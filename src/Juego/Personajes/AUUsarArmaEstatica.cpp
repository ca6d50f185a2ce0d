#include "Juego/Personajes/AUUsarArmaEstatica.h"

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EntradasAcciones.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/GestorPasajeros.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "data/GrabaCarga.h"

namespace {

int32_t EstadoLogicoDe(const Bicho* b)
{
    const EstadoLogico* e = b != nullptr ? b->GetEstadoLogico() : nullptr;
    return e != nullptr ? e->GetEstado() : EL_NORMAL;
}

}  // namespace

AUUsarArmaEstatica::~AUUsarArmaEstatica()
{
    if (IsConfigurada()) LimpiaEnlaces();
}

void AUUsarArmaEstatica::LimpiaCampos()
{
    estado = ARMA_QUIETO;
    arma = nullptr;
    disparando = 0;
}

int32_t AUUsarArmaEstatica::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return IsConfigurada() ? 0 : 1;
}

bool AUUsarArmaEstatica::IsArmaUsable() const
{
    return arma != nullptr && !arma->IsEstado(PALABRA_ENTIDAD, ESTADO_DESTRUIDA);
}

bool AUUsarArmaEstatica::PuedeDispararA(const Vector3D& punto) const
{
    if (arma == nullptr || arma->GetDatosTipo() == nullptr || bicho == nullptr) return false;
    const int32_t parametro = GetParamAccionAliado(GetIdentidadBicho(bicho));
    switch (GetPalabraObjeto(arma, 0)) {
    case 8: return PuedeAccion41SobrePunto(bicho, &punto, parametro, 0, 1.0f);
    case 9: return PuedeAccion42SobrePunto(bicho, &punto, parametro, 0, 1.0f);
    case 10:
    case 15: return PuedeAccion43SobrePunto(bicho, &punto, parametro, 0, 1.0f);
    case 11: return PuedeAccion35SobrePunto(bicho, &punto, parametro, 0, 1.0f);
    default: return false;
    }
}

// ---- Orders ------------------------------------------------------------------------------------

bool AUUsarArmaEstatica::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_USA_ARMA_ESTATICA:
        if (estado != ARMA_A_BORDO) Empieza(*orden);
        return true;
    case V_ARMA_ESTATICA_DISPARA_BICHO: {
        if (arma == nullptr) {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Termina();
            return true;
        }
        const ParametrosBicho* p = orden->Get<ParametrosBicho>();
        Bicho* blanco = p != nullptr ? p->bicho : nullptr;
        if (blanco == nullptr) return true;
        Vector3D punto = blanco->GetPosicion();
        if (PuedeDispararA(punto)) {
            AceptaOrden(bicho, VOZ_EMPEZAR);
            arma->RecibeEvento(EVENTO_DISPARA, &punto);
            disparando = 1;
        }
        return true;
    }
    case V_ARMA_ESTATICA_DISPARA_POSICION: {
        const ParametrosPunto* p = orden->Get<ParametrosPunto>();
        Vector3D punto = p != nullptr ? Vector3D{p->pos.x, p->pos.y, p->pos.z} : Vector3D{};
        if (arma != nullptr && p != nullptr && PuedeDispararA(punto)) {
            arma->RecibeEvento(EVENTO_DISPARA, &punto);
        } else {
            RechazaOrden(bicho, VOZ_RECHAZO);
            Termina();
        }
        return true;
    }
    case V_DEJA_DE_IR:
        if (estado == ARMA_ANDANDO) {
            if (EstadoLogicoDe(bicho) != EL_NORMAL) {
                Termina();
            } else {
                estado = ARMA_PARANDO;
                compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
            }
        } else if (estado == ARMA_A_BORDO) {
            if (disparando != 0) {
                if (arma != nullptr) arma->RecibeEvento(EVENTO_ALTO_EL_FUEGO, nullptr);
            } else {
                Termina();
            }
        }
        return true;
    case V_SAL_DE_VEHICULO: Termina(); return true;
    default: return false;
    }
}

void AUUsarArmaEstatica::Empieza(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    arma = p != nullptr ? p->bicho : nullptr;
    if (arma == nullptr) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    if (compor->SigueListaPuntos(arma, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_ARMA) != 0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Termina();
        return;
    }
    estado = ARMA_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

bool AUUsarArmaEstatica::ProcesaMensaje(int32_t codigo, void* datos)
{
    if (codigo == EVENTO_FIN_SEGUIMIENTO) disparando = 0;
    return AccionUsuario::ProcesaMensaje(codigo, datos);
}

// ---- Per tick ----------------------------------------------------------------------------------

void AUUsarArmaEstatica::Sube()
{
    PasajeroBicho* pasajero = bicho->GetPasajero();
    if (pasajero != nullptr && GetServiciosPasajeros().SubeA(pasajero, arma, 0)) {
        compor->DetieneMovimiento();
        estado = ARMA_A_BORDO;
    } else {
        Termina();
    }
}

void AUUsarArmaEstatica::Paso()
{
    Limpia();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case ARMA_ANDANDO:
        if (!IsArmaUsable()) {
            Termina();
        } else if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = ARMA_LEVANTANDOSE;
            } else {
                Sube();
            }
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case ARMA_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (IsArmaUsable())
                Sube();
            else
                Termina();
        }
        break;
    case ARMA_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    default: break;
    }
    Limpia();
}

void AUUsarArmaEstatica::Finaliza(int32_t /*motivo*/)
{
    if (estado == ARMA_A_BORDO && arma != nullptr && bicho != nullptr) {
        const int32_t plaza = bicho->IsEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO) ? PLAZA_AGACHADO : PLAZA_DE_PIE;
        if (PasajeroBicho* pasajero = bicho->GetPasajero()) GetServiciosPasajeros().CambiaAsiento(pasajero, plaza, 1);
    }
    if (compor != nullptr) compor->SetEnAccion(false);
    estado = ARMA_QUIETO;
    arma = nullptr;
}

int32_t AUUsarArmaEstatica::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && estado != ARMA_A_BORDO) {
        parametros->accionesPosibles3 |= PUEDE_USAR_ARMA_3;
        parametros->accionesPosibles4 |= PUEDE_USAR_ARMA_4;
    }
    return r;
}

int32_t AUUsarArmaEstatica::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaBicho(direccion, &arma, flujo) != 0) {
        LimpiaCampos();
        return 1;
    }
    if (GrabaCargaValor(direccion, &disparando, flujo) != 0 || estado < ARMA_QUIETO || estado > ARMA_PARANDO ||
        (estado != ARMA_QUIETO && arma == nullptr)) {
        if (direccion == CARGA) LimpiaCampos();
        return 1;
    }
    return 0;
}
