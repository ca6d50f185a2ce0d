// How an order given to a player character becomes its running user action: the order is first
// offered to the action in progress (a walk takes a new target itself); otherwise the order's
// type maps to an action of the character, and the running action gives way when it may be
// cancelled. A go-to order that meets an action that may not be cancelled waits as the pending
// order and starts when that action ends; any other such order is dropped. The teleport and the
// mission events are handled here too.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/Plantilla.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/AccesosBicho.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Navegacion/Motor.h"
#include "Juego/Ordenes/AccionesOrden.h"
#include "Juego/Personajes/AULlevarBrundo.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/CLista.h"

namespace {

// The action that takes a character to a wall and along it; its own orders keep it there.
constexpr int32_t ID_ACCION_PARED = 23;
constexpr int32_t ID_ACCION_POSTURA = 33;

// Whether the pedestrian motor must be told that an order of the type arrived before the
// order's action starts: a character held against a wall leaves it for every order that
// starts an action other than the wall action.
bool IsTipoEventoAtendido(int32_t tipo)
{
    const int32_t accion = GetAccionDeOrden(tipo);
    return accion != 0 && accion != ID_ACCION_PARED;
}

bool IsMuertoOAbatido(const Bicho* b) { return b->IsEstado(PALABRA_ENTIDAD, ESTADO_MUERTO_O_ABATIDO); }

// The orders the behaviour carries out itself, without a user action.
bool IsOrdenPropia(int32_t tipo)
{
    switch (tipo) {
    case V_DISPARA_A_BICHO_RAW:
    case V_DISPARA_A_POSICION_RAW:
    case V_DEJA_DE_EXAMINAR:
    case V_CURATE_DESDE_INVENTARIO:
    case V_COME_DESDE_INVENTARIO:
    case V_COME_LATA:
    case V_ABRE_INVENTARIO:
    case V_MARCA_BICHO_COMO_ESTAN_EXAMINANDOLO:
    case V_DESMARCA_BICHO_COMO_ESTAN_EXAMINANDOLO: return true;
    default: return tipo >= V_PASA_OBJETO && tipo <= V_ROTA_UNIFORME;
    }
}

// A freed captive becomes recognisable to the enemy again, but for Mirelda in her dress and the dog.
bool RecuperaReconocible(const ComporUsuario& compor, const Bicho* b)
{
    const bool mireldaVestida =
        std::strcmp(b->GetNombre(), "MIRELDA") == 0 && (compor.GetFlags() & FL_VESTIDOMIRELDA) != 0;
    return !mireldaVestida && GetIdentidadBicho(b) != ALIADO_BRUNDO;
}

// The common start of an action: a behaviour animation stopped, idle flashing off, the motor told
// of the order's arrival, the action started; it becomes current when it is active.
bool Empieza(ComporUsuario& compor, AccionUsuario* accion, Orden* orden)
{
    Bicho* b = compor.GetDueno();
    if (compor.animacionEnCurso != 0) {
        if (!IsMuertoOAbatido(b) && compor.GetReproductor() != nullptr) compor.GetReproductor()->Para();
        compor.animacionEnCurso = 0;
    }
    compor.SetFlasheo(false);
    if (orden != nullptr && IsTipoEventoAtendido(orden->tipo) && b->GetMotor() != nullptr)
        b->GetMotor()->DespegarseDePared();
    accion->Comienza(orden);
    if (!accion->IsActiva()) return false;
    compor.accionActual = accion;
    return true;
}

}  // namespace

uint8_t ComporUsuario::DespachaOrden(Orden* orden)
{
    if (orden == nullptr || dueno == nullptr) return 0;
    // Neither of these two is refused in any state.
    if (orden->tipo == V_TELETRANSPORTATE_A_PUNTO) {
        Teletransporta(orden);
        return 1;
    }
    if (orden->tipo == V_LANZA_EVENTO) {
        const ParametrosEvento* evento = orden->Get<ParametrosEvento>();
        return evento != nullptr && LanzaEventoIntendencia(uint32_t(evento->valor)) ? 1 : 0;
    }
    if (dueno->IsEstado(PALABRA_CAPTURA, CAPTURA_TORTURADO | CAPTURA_ATADO)) return 0;
    // The inventory, healing and raw firing orders are the behaviour's own.
    if (IsOrdenPropia(orden->tipo)) {
        DespachaOrdenPropia(orden);
        return 1;
    }
    return ProcesaOrden(orden) ? 1 : 0;
}

bool ComporUsuario::ProcesaOrden(Orden* orden)
{
    if (orden == nullptr || dueno == nullptr) return false;
    const int32_t motivo = orden->correr == 1 ? FIN_ORDEN_CORRIENDO : FIN_ORDEN;
    if (IsMuertoOAbatido(dueno)) return false;
    AccionUsuario* nueva = BuscaAccionDeOrden(orden);
    ultimaAccion = nueva != nullptr ? nueva->GetIdAccion() : 0;

    if (accionActual != nullptr && accionActual->IsActiva()) {
        // The running action may take the order itself (a new target for a walk).
        if (accionActual->ProcesaOrden(orden)) {
            if (accionActual->IsActiva()) return true;
            accionActual = nullptr;
            SetFlasheo(true);
            return true;
        }
        if (nueva == nullptr || nueva == accionActual) return false;
        if (!accionActual->IsCancelable()) {
            if (orden->tipo != V_VETE_A_PUNTO) return false;
            if (orden->correr != 1 || !accionActual->IsCancelableCorriendo()) {
                ordenPendiente = *orden;
                return false;
            }
            if (accionActual->GetIdAccion() == ID_ACCION_POSTURA) cambiandoPostura = 0;
        }
        accionActual->Finaliza(motivo);
        if (accionActual->IsActiva()) {
            // It winds down first: the order starts when it has ended.
            ordenPendiente = *orden;
            return true;
        }
        accionActual = nullptr;
        ordenPendiente = Orden{};
        return Empieza(*this, nueva, orden);
    }

    accionActual = nullptr;
    if (nueva != nullptr) return Empieza(*this, nueva, orden);
    SetFlasheo(true);
    return false;
}

void ComporUsuario::SiguienteAccion()
{
    accionActual = nullptr;
    if (ordenPendiente.tipo == V_NULO) {
        SetFlasheo(true);
        return;
    }
    // The pending order is cleared whatever happens; the action starts with its own copy.
    Orden orden = ordenPendiente;
    ordenPendiente = Orden{};
    AccionUsuario* accion = BuscaAccionDeOrden(&orden);
    if (accion == nullptr || dueno == nullptr) {
        SetFlasheo(true);
        return;
    }
    Empieza(*this, accion, &orden);
}

void ComporUsuario::ComienzaAccion(AccionUsuario* accion, Orden* orden)
{
    if (accion == nullptr || dueno == nullptr) return;
    Empieza(*this, accion, orden);
}

void ComporUsuario::ComienzaAccionPorMensaje(AccionUsuario* accion, int32_t codigo, void* datos)
{
    if (accion == nullptr || dueno == nullptr || cambiandoPostura != 0) return;
    if (animacionEnCurso != 0) {
        if (!IsMuertoOAbatido(dueno) && reproductor) reproductor->Para();
        animacionEnCurso = 0;
    }
    if (accionActual != nullptr && accionActual->IsActiva()) {
        if (!accionActual->IsCancelable()) return;
        accionActual->Finaliza(FIN_PROPIO);
        if (accionActual->IsActiva()) return;
    }
    accion->ComienzaPorMensaje(codigo, datos);
    if (accion->IsActiva()) accionActual = accion;
}

AccionUsuario* ComporUsuario::BuscaAccion(int32_t id)
{
    CIteradorLista<AccionUsuario*> it;
    for (it.Inicia(&acciones, true); !it.IsFinal(); it.Avanza())
        if (it.Actual() != nullptr && it.Actual()->GetIdAccion() == id) return it.Actual();
    return nullptr;
}

void ComporUsuario::SueltaPerroLlevado()
{
    if (auto* llevar = dynamic_cast<AULlevarBrundo*>(BuscaAccion(AULlevarBrundo::ID))) llevar->SueltaPorMuerte();
}

AccionUsuario* ComporUsuario::BuscaAccionDeOrden(const Orden* orden)
{
    if (orden == nullptr) return nullptr;
    const int32_t id = GetAccionDeOrden(orden->tipo);
    return id != 0 ? BuscaAccion(id) : nullptr;
}

void ComporUsuario::SetFlasheo(bool activo)
{
    if (dueno == nullptr) return;
    if (activo && flasheando == 0) {
        dueno->ActivaFlasheo();
        flasheando = 1;
    } else if (!activo && flasheando != 0) {
        dueno->DesactivaFlasheo();
        flasheando = 0;
    }
}

void ComporUsuario::Teletransporta(Orden* orden)
{
    const ParametrosPunto* punto = orden != nullptr ? orden->Get<ParametrosPunto>() : nullptr;
    if (punto == nullptr || dueno == nullptr) return;
    // A carried character goes with its carrier; the carrier's kind would have to allow the
    // move, and no kind tells that yet: the order changes nothing.
    if (dueno->GetPortador() != nullptr) return;

    if (accionActual != nullptr && accionActual->IsActiva()) {
        if (!accionActual->IsIninterrumpible()) {
            if (!accionActual->IsCancelable()) return;
            accionActual->Finaliza(FIN_TELETRANSPORTE);
            accionActual = nullptr;
            ordenPendiente = Orden{};
        }
    } else {
        accionActual = nullptr;
    }

    // A captive is freed by the move.
    if (dueno->IsEstado(PALABRA_CAPTURA, CAPTURA_TORTURADO)) {
        dueno->QuitaEstado(PALABRA_CAPTURA, CAPTURA_TORTURADO);
        dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO);
        if (RecuperaReconocible(*this, dueno)) PonReconocible(true);
    }
    if (dueno->IsEstado(PALABRA_CAPTURA, CAPTURA_ATADO)) {
        GetServiciosMuerte().CambiaAsiento(dueno, 1, 1);
        dueno->QuitaEstado(PALABRA_CAPTURA, CAPTURA_ATADO);
        dueno->QuitaEstado(PALABRA_ENTIDAD, ESTADO_NO_SELECCIONADO);
        if (RecuperaReconocible(*this, dueno)) PonReconocible(true);
    }

    // The passage object in use is left, in this order; a door is closed behind it.
    if (dueno->GetVentanaEnUso() != nullptr) {
        dueno->QuitaVentanaEnUso();
    } else if (Bicho* puerta = dueno->GetPuertaEnUso()) {
        CierraPuertaBicho(puerta);
        dueno->QuitaPuertaEnUso();
    } else if (dueno->GetEscalaEnUso() != nullptr) {
        dueno->QuitaEscalaEnUso();
    } else if (dueno->GetAccesoEscalaEnUso() != nullptr) {
        dueno->QuitaAccesoEscalaEnUso();
    } else if (dueno->GetObjetoPaso(PASO_OTRO) != nullptr) {
        dueno->QuitaObjetoEnUso5();
    }

    SetFlasheo(false);
    const int32_t escena = GetIndiceEscenarioPoligono(punto->pos.poligono);
    dueno->Desplaza({punto->pos.x, punto->pos.y, punto->pos.z}, dueno->GetAngulo(), escena, punto->pos.poligono, 1);
    if (accionActual != nullptr) accionActual->AlTeletransportar();
}
