#include "Juego/Personajes/AUTirarseDeCabeza.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

constexpr int32_t APROXIMACION_TRAMPOLIN = 2;

}  // namespace

AUTirarseDeCabeza::~AUTirarseDeCabeza() { ReiniciaCampos(); }

void AUTirarseDeCabeza::ReiniciaCampos()
{
    estado = TRAMPOLIN_INACTIVA;
    trampolin = nullptr;
    cuentaBuceo = 0;
}

void AUTirarseDeCabeza::Aborta()
{
    if (IsConfigurada()) ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUTirarseDeCabeza::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

void AUTirarseDeCabeza::UsaTrampolin(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    compor->SetEnAccion(true);
    trampolin = p->bicho;
    if (compor->SigueListaPuntos(trampolin, orden.correr == 1, compor->GetEstadoLogicoMarcha(),
                                 APROXIMACION_TRAMPOLIN) != 0) {
        Finaliza(FIN_PROPIO);
        return;
    }
    estado = TRAMPOLIN_ANDANDO;
}

// The springboard's published data begin with its jump direction.
uint32_t AUTirarseDeCabeza::Direccion() const
{
    const void* datos = trampolin->GetDatosTipo();
    return datos != nullptr ? *static_cast<const uint32_t*>(datos) : 0;
}

void AUTirarseDeCabeza::Tirate()
{
    if (Motor* motor = MotorDe(bicho)) {
        const Vector3D punto = trampolin->GetPosicion();
        motor->TirarseDeCabeza(&punto, trampolin->GetPoligono(), static_cast<int32_t>(Direccion()));
    }
    estado = TRAMPOLIN_SALTANDO;
}

// Facing the jump direction within 5 degrees the character dives at once; otherwise it turns first.
void AUTirarseDeCabeza::Salta()
{
    const uint32_t direccion = Direccion();
    if (DistanciaAngular(bicho->GetAngulo(), direccion) >= LIMITE_RUMBO) {
        compor->EncararAngulo(direccion);
        estado = TRAMPOLIN_GIRANDO;
        return;
    }
    Tirate();
}

bool AUTirarseDeCabeza::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || (orden->tipo != V_USA_TRAMPOLIN && orden->tipo != V_DEJA_DE_IR)) return false;
    if (bicho == nullptr || compor == nullptr) return true;
    if (orden->tipo == V_USA_TRAMPOLIN) {
        UsaTrampolin(*orden);
    } else if (estado == TRAMPOLIN_ANDANDO) {
        const EstadoLogico* logico = bicho->GetEstadoLogico();
        if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
            Finaliza(FIN_PROPIO);
        } else {
            estado = TRAMPOLIN_PARANDO;
            compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
        }
    }
    return true;
}

void AUTirarseDeCabeza::Paso()
{
    AccionUsuario::Paso();
    if (estado == TRAMPOLIN_INACTIVA || bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case TRAMPOLIN_ANDANDO:
        if (trampolin == nullptr) break;
        if (movimiento == GM_CONSEGUIDO) {
            if (bicho->GetEstadoFisico() == FST_AGACHADO) {
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = TRAMPOLIN_LEVANTANDOSE;
            } else {
                Salta();
            }
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    case TRAMPOLIN_LEVANTANDOSE:
        if (trampolin == nullptr || movimiento == GM_FALLIDO)
            Finaliza(FIN_PROPIO);
        else if (movimiento == GM_CONSEGUIDO)
            Salta();
        break;
    case TRAMPOLIN_GIRANDO:
        if (trampolin == nullptr || movimiento == GM_FALLIDO)
            Finaliza(FIN_PROPIO);
        else if (movimiento == GM_CONSEGUIDO)
            Tirate();
        break;
    case TRAMPOLIN_SALTANDO: {
        const int32_t motor = EstadoDelMotor(bicho);
        if (motor == MOV_EN_CURSO) break;
        if (motor == MOV_TERMINADO && bicho->GetEstadoFisico() == FST_BUCEANDO) {
            cuentaBuceo = TICKS_BAJO_AGUA;
            estado = TRAMPOLIN_BAJO_AGUA;
        } else {
            // The jump ended without a dive (no water below, or refused): nothing more will come.
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case TRAMPOLIN_BAJO_AGUA:
        if (cuentaBuceo > 0) {
            --cuentaBuceo;
            break;
        }
        if (bicho->GetEstadoFisico() == FST_BUCEANDO) CentraVisorSiSeleccionado(bicho);
        Finaliza(FIN_PROPIO);
        break;
    case TRAMPOLIN_PARANDO:
        if (movimiento != GM_EN_CURSO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUTirarseDeCabeza::Finaliza(int32_t motivo)
{
    if (compor != nullptr) {
        compor->DetieneMovimiento();
        if (motivo != FIN_MUERTE) compor->ParaAnimacion();
        compor->SetEnAccion(false);
    }
    trampolin = nullptr;
    estado = TRAMPOLIN_INACTIVA;
}

int32_t AUTirarseDeCabeza::EntregaResultado(ParametrosPersonaje* parametros)
{
    if (parametros != nullptr) parametros->accionesPosibles3 |= PUEDE_TIRARSE;
    return 0;
}

int32_t AUTirarseDeCabeza::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    bool ok = GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaBicho(direccion, &trampolin, flujo) == 0 &&
              GrabaCargaValor(direccion, &cuentaBuceo, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= TRAMPOLIN_INACTIVA && estado <= TRAMPOLIN_PARANDO && cuentaBuceo >= 0 &&
         cuentaBuceo <= TICKS_BAJO_AGUA;
    if (!ok) {
        ReiniciaCampos();
        Aborta();
        return 1;
    }
    return 0;
}
