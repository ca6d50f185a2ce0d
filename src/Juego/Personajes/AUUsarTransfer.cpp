#include "Juego/Personajes/AUUsarTransfer.h"

#include "Juego/Animadores/AltasMundoEnCurso.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMision.h"
#include "Juego/Bichos/DatosPuerta.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/Peaton/ConstantesPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Ordenes/ReglasPuertaCursor.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/ManejadoresPasoMovimiento.h"
#include "Juego/Personajes/ServiciosPersonajes.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "data/GrabaCarga.h"

namespace {

// Where a diving passage places the character: at the far side, in the posture it has.
constexpr int32_t COLOCA_SIN_CAMBIO = 5;
// The approach kind of a walk up to a passage.
constexpr int32_t APROXIMACION_PASO = 2;

bool IsPasoAcuatico(const DatosPuerta* datos)
{
    return datos != nullptr && (datos->modoAlEntrar == AUUsarTransfer::PASO_BUCEANDO ||
                                datos->modoAlEntrar == AUUsarTransfer::PASO_NADANDO);
}

bool IsInvulnerable()
{
    const ConsultasMision* mision = GetConsultasMision();
    return (mision != nullptr && mision->IsInvulnerable()) || GetServiciosPersonajes().IsInvulnerableProtas();
}

}  // namespace

void AUUsarTransfer::LimpiaCampos()
{
    transfer = nullptr;
    estado = TRANSFER_QUIETO;
    agachadoParaPaso = 0;
    pasado = 0;
}

int32_t AUUsarTransfer::Configura(const NodoDatos* nodo)
{
    LimpiaCampos();
    AccionUsuario::Configura(nodo);
    return 0;
}

int32_t AUUsarTransfer::Engancha(Bicho* personaje, ComporUsuario* comporUsuario)
{
    LimpiaCampos();
    AccionUsuario::Engancha(personaje, comporUsuario);
    return 0;
}

bool AUUsarTransfer::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || bicho == nullptr || compor == nullptr) return false;
    switch (orden->tipo) {
    case V_DEJA_DE_IR: DejaDeIr(); return true;
    case V_USA_TRANSFER: UsaTransferOrden(*orden); return true;
    default: return false;
    }
}

void AUUsarTransfer::DejaDeIr()
{
    if (estado != TRANSFER_ANDANDO) return;
    const EstadoLogico* logico = bicho->GetEstadoLogico();
    if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
        Termina();
        return;
    }
    estado = TRANSFER_PARANDO;
    compor->ReejecutaPasoMovimiento(MANEJADOR_PASO_FRENA);
}

void AUUsarTransfer::UsaTransferOrden(const Orden& orden)
{
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    transfer = p != nullptr ? p->bicho : nullptr;
    if (transfer == nullptr) {
        Termina();
        return;
    }
    compor->SetEnAccion(true);
    const int32_t postura = compor->GetEstadoLogicoMarcha();
    const bool correr = orden.correr == 1;
    const DatosPuerta* datos = GetDatosPuertaDe(transfer);
    if (!IsInvulnerable() && (datos == nullptr || datos->bloqueada != 0 || datos->IsAbierta())) {
        // Dropped: the action stays idle.
        transfer = nullptr;
        compor->SetEnAccion(false);
        return;
    }
    if (IsPasoAcuatico(datos)) {
        if (compor->SigueListaPuntos(transfer, correr, postura, APROXIMACION_PASO) != 0) {
            Termina();
            return;
        }
        estado = TRANSFER_ANDANDO;
        return;
    }
    // The door record holds no approach flag: a passage on foot is walked through directly.
    compor->IrABicho(transfer, correr, 0);
    if (compor->GetEstadoMovimiento() == GM_FALLIDO) {
        Termina();
        return;
    }
    estado = TRANSFER_ANDANDO;
    AceptaOrden(bicho, VOZ_EMPEZAR);
}

void AUUsarTransfer::UsaTransfer(Bicho* paso)
{
    if (paso == nullptr) {
        Termina();
        return;
    }
    if (pasado != 0) return;
    const DatosPuerta* datos = GetDatosPuertaDe(paso);
    if (datos == nullptr) {
        Termina();
        return;
    }
    Motor* motor = bicho->GetMotor();
    Vector3D destino = datos->posicionSalida;
    switch (datos->modoAlEntrar) {
    case PASO_BUCEANDO:
        if (motor != nullptr && motor->PuedeSumergirse(&destino, datos->escenarioSalida) != nullptr)
            motor->IrAPosicionEscenario(datos->poligonoSalida, &destino, datos->anguloSalida, true, COLOCA_BUCEANDO);
        break;
    case PASO_NADANDO:
        if (motor != nullptr && motor->PuedeEmerger(&destino, datos->escenarioSalida) != nullptr) {
            destino = datos->posicionSalida;
            motor->IrAPosicionEscenario(datos->poligonoSalida, &destino, datos->anguloSalida, true, COLOCA_SIN_CAMBIO);
        }
        break;
    default:
        if ((bicho->GetBitsListas() & LISTA_VISI) == 0) AnadeBichoListasMundoEnCurso(bicho, LISTA_VISI);
        if (agachadoParaPaso != 0 && bicho->GetEstadoFisico() == FST_AGACHADO) {
            estado = TRANSFER_LEVANTANDOSE;
            compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
            bicho->QuitaEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
        }
        break;
    }
    CamaraSigueBichoPorPaso(bicho, paso, false);
    pasado = 1;
}

void AUUsarTransfer::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    const int32_t movimiento = compor->GetEstadoMovimiento();
    switch (estado) {
    case TRANSFER_ANDANDO: {
        // The walk has carried the character through: the camera follows now.
        const DatosPuerta* datos = GetDatosPuertaDe(transfer);
        if (datos != nullptr && datos->escenarioSalida == bicho->GetEscenario()) {
            UsaTransfer(transfer);
            if (estado != TRANSFER_ANDANDO) break;
        }
        if (movimiento == GM_CONSEGUIDO) {
            if (datos == nullptr) break;
            if (IsPasoAcuatico(datos)) {
                UsaTransfer(transfer);
                Termina();
            } else if (datos->soloAgachado != 0 && bicho->GetEstadoFisico() != FST_AGACHADO) {
                compor->DetieneMovimiento();
                compor->CambiaEstadoLogico(EL_AGACHADO, nullptr);
                agachadoParaPaso = 1;
                estado = TRANSFER_AGACHANDOSE;
                bicho->PonEstado(PALABRA_ENTIDAD, ESTADO_AGACHADO);
            } else {
                Termina();
            }
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    }
    case TRANSFER_AGACHANDOSE:
        if (movimiento == GM_CONSEGUIDO) {
            if (bicho->ConduceHacia(transfer))
                UsaTransfer(transfer);
            else
                Termina();
        } else if (movimiento == GM_FALLIDO) {
            Termina();
        }
        break;
    case TRANSFER_LEVANTANDOSE:
        if (movimiento == GM_CONSEGUIDO || movimiento == GM_FALLIDO) {
            NotificaMundo(bicho, VOZ_HECHO);
            Termina();
        }
        break;
    case TRANSFER_PARANDO:
        if (movimiento == GM_CONSEGUIDO) Termina();
        break;
    default: break;
    }
}

void AUUsarTransfer::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) compor->DetieneMovimiento();
    transfer = nullptr;
    estado = TRANSFER_QUIETO;
    if (compor != nullptr) compor->SetEnAccion(false);
    agachadoParaPaso = 0;
    pasado = 0;
}

int32_t AUUsarTransfer::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr) parametros->accionesPosibles3 |= PUEDE_USAR_PASOS;
    return r;
}

int32_t AUUsarTransfer::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) LimpiaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    const bool bien =
        GrabaCargaValor(direccion, &estado, flujo) == 0 && GrabaCargaValor(direccion, &agachadoParaPaso, flujo) == 0 &&
        GrabaCargaValor(direccion, &pasado, flujo) == 0 && GrabaCargaBicho(direccion, &transfer, flujo) == 0;
    if (!bien || estado < TRANSFER_QUIETO || estado > TRANSFER_PARANDO) {
        // A save that fails leaves the action as it was.
        if (direccion == CARGA) {
            LimpiaCampos();
            LimpiaEnlaces();
        }
        return 1;
    }
    return 0;
}
