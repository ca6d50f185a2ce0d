#include "Juego/Personajes/AUUsarBotiquin.h"

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Bichos/Objetos/ReglasObjetos.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Ordenes/Orden.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "data/GrabaCarga.h"

namespace {
// The approach that stops next to the patient.
constexpr int32_t APROXIMACION_PACIENTE = 2;
}  // namespace

AUUsarBotiquin::~AUUsarBotiquin() { ReiniciaCampos(); }

void AUUsarBotiquin::ReiniciaCampos()
{
    estado = BOTIQUIN_INACTIVA;
    paciente = nullptr;
    cuentaCura = 0;
    estadoLogicoPrevio = -1;
    curado = 0;
}

void AUUsarBotiquin::Aborta()
{
    ReiniciaCampos();
    AccionUsuario::Aborta();
}

int32_t AUUsarBotiquin::Configura(const NodoDatos* nodo)
{
    ReiniciaCampos();
    return AccionUsuario::Configura(nodo);
}

// A patient lying down (down or out of action) is healed crouching and to full life.
bool AUUsarBotiquin::IsPacienteEnSuelo() const
{
    return paciente != nullptr && paciente->IsEstado(PALABRA_ENTIDAD, ESTADO_ABATIDO);
}

// ---- Orders ----------------------------------------------------------------------------------------

bool AUUsarBotiquin::ProcesaOrden(const Orden* orden)
{
    if (orden == nullptr || orden->tipo != V_CURA_A_BICHO) return false;
    if (bicho != nullptr && compor != nullptr) Cura(*orden);
    return true;
}

void AUUsarBotiquin::Cura(const Orden& orden)
{
    compor->SetEnAccion(true);
    if (estado == BOTIQUIN_CURANDO) return;
    const ParametrosBicho* p = orden.Get<ParametrosBicho>();
    if (p == nullptr || p->bicho == nullptr) return;
    paciente = p->bicho;
    if (paciente == bicho) {
        EmpiezaCura();
        return;
    }
    if (compor->SigueListaPuntos(paciente, orden.correr == 1, compor->GetEstadoLogicoMarcha(), APROXIMACION_PACIENTE) !=
        0) {
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    AceptaOrden(bicho, VOZ_EMPEZAR);
    estado = BOTIQUIN_ANDANDO;
}

// ---- Healing -----------------------------------------------------------------------------------------

void AUUsarBotiquin::Encara()
{
    if (paciente == nullptr) {
        Finaliza(FIN_PROPIO);
        return;
    }
    compor->EncararPunto(paciente->GetPosicion());
    estado = BOTIQUIN_ENCARANDO;
}

void AUUsarBotiquin::EmpiezaCura()
{
    Bicho* botiquin = bicho->BuscaObjetoDeTipo(OBJ_BOTIQUIN);
    if (botiquin == nullptr) {
        // Nothing to heal with: the healer says so and stops waiting.
        RechazaOrden(bicho, VOZ_RECHAZO);
        Finaliza(FIN_PROPIO);
        return;
    }
    botiquin->RecibeEvento(EVENTO_DOSIS, nullptr);
    if (GetPalabraObjeto(botiquin, 0) == 0) {
        bicho->DejaObjetoEnSuelo(botiquin);
        botiquin->SetVisible(0);
        BorraBichoMundo(botiquin);
    }
    paciente->RecibeEvento(EVENTO_CURA_EMPIEZA, nullptr);
    int32_t animacion = -1;
    if (IsPacienteEnSuelo()) {
        if (bicho->TieneAnimacion(ANIM_CUCLILLAS_ACTIVIDAD)) {
            compor->PonAnimacion(ANIM_CUCLILLAS_ACTIVIDAD);
            cuentaCura = TICKS_CURA_EN_SUELO;
            estado = BOTIQUIN_CURANDO;
            return;
        }
    } else {
        animacion = paciente == bicho ? ANIM_CURARSE : ANIM_CURAR;
        if (bicho->TieneAnimacion(animacion)) {
            compor->PonAnimacion(animacion);
            cuentaCura = compor->GetNumFramesAnimacion(animacion);
            estado = BOTIQUIN_CURANDO;
            return;
        }
    }
    TerminaCura();
}

void AUUsarBotiquin::TerminaCura()
{
    paciente->RecibeEvento(EVENTO_CURA_TERMINA, nullptr);
    if (IsPacienteEnSuelo()) {
        paciente->SetVida(paciente->GetVidaMaxima());
        if (bicho->TieneAnimacion(ANIM_CUCLILLAS_A_DE_PIE)) {
            compor->PonAnimacion(ANIM_CUCLILLAS_A_DE_PIE);
            NotificaMundo(bicho, VOZ_HECHO);
            estado = BOTIQUIN_INCORPORANDOSE;
        } else {
            compor->ParaAnimacion();
            Finaliza(FIN_PROPIO);
            NotificaMundo(bicho, VOZ_HECHO);
        }
        return;
    }
    compor->Cura(paciente, true);
    compor->ParaAnimacion();
    NotificaMundo(bicho, VOZ_HECHO);
    Finaliza(FIN_PROPIO);
}

// ---- The tick --------------------------------------------------------------------------------------

void AUUsarBotiquin::Paso()
{
    AccionUsuario::Paso();
    if (bicho == nullptr || compor == nullptr) return;
    switch (estado) {
    case BOTIQUIN_ANDANDO: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            const EstadoLogico* logico = bicho->GetEstadoLogico();
            if (logico != nullptr && logico->GetEstado() != EL_NORMAL) {
                estadoLogicoPrevio = logico->GetEstado();
                compor->CambiaEstadoLogico(EL_NORMAL, nullptr);
                estado = BOTIQUIN_LEVANTANDOSE;
            } else {
                Encara();
            }
        } else if (movimiento == GM_FALLIDO || paciente == nullptr) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case BOTIQUIN_LEVANTANDOSE: {
        const int32_t movimiento = compor->GetEstadoMovimiento();
        if (movimiento == GM_CONSEGUIDO) {
            Encara();
        } else if (movimiento == GM_FALLIDO) {
            Finaliza(FIN_PROPIO);
        }
        break;
    }
    case BOTIQUIN_ENCARANDO:
        if (compor->GetEstadoMovimiento() == GM_EN_CURSO) break;
        if (IsPacienteEnSuelo() && bicho->TieneAnimacion(ANIM_DE_PIE_A_CUCLILLAS)) {
            compor->PonAnimacion(ANIM_DE_PIE_A_CUCLILLAS);
            estado = BOTIQUIN_AGACHANDOSE;
        } else {
            EmpiezaCura();
        }
        break;
    case BOTIQUIN_AGACHANDOSE:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) EmpiezaCura();
        break;
    case BOTIQUIN_CURANDO:
        if (cuentaCura < 1) {
            // Marked first: what the end of the healing ends needs no second healing.
            curado = 1;
            TerminaCura();
        }
        --cuentaCura;
        break;
    case BOTIQUIN_INCORPORANDOSE:
        if (compor->GetEstadoAnimacion() != REPRODUCTOR_TERMINADO) break;
        if (estadoLogicoPrevio == -1) {
            Finaliza(FIN_PROPIO);
        } else {
            compor->CambiaEstadoLogico(estadoLogicoPrevio, nullptr);
            estado = BOTIQUIN_VOLVIENDO_A_POSTURA;
        }
        break;
    case BOTIQUIN_VOLVIENDO_A_POSTURA:
        if (compor->GetEstadoAnimacion() == REPRODUCTOR_TERMINADO) Finaliza(FIN_PROPIO);
        break;
    default: break;
    }
}

void AUUsarBotiquin::Finaliza(int32_t /*motivo*/)
{
    if (compor != nullptr) {
        switch (estado) {
        case BOTIQUIN_AGACHANDOSE:
        case BOTIQUIN_CURANDO:
            if (estado == BOTIQUIN_AGACHANDOSE) {
                compor->ParaAnimacion();
                if (!curado && paciente != nullptr) paciente->RecibeEvento(EVENTO_CURA_EMPIEZA, nullptr);
            }
            // A patient on the ground whose healing began is healed all the same.
            if (IsPacienteEnSuelo()) {
                compor->ParaAnimacion();
                compor->ActivaAnclaje(ANIM_CUCLILLAS_ACTIVIDAD);
                if (estadoLogicoPrevio != -1) compor->CambiaEstadoLogico(estadoLogicoPrevio, nullptr);
                if (!curado) {
                    paciente->RecibeEvento(EVENTO_CURA_TERMINA, nullptr);
                    paciente->SetVida(paciente->GetVidaMaxima());
                }
            }
            break;
        case BOTIQUIN_INCORPORANDOSE: compor->ParaAnimacion(); break;
        case BOTIQUIN_ANDANDO:
        case BOTIQUIN_LEVANTANDOSE:
        case BOTIQUIN_VOLVIENDO_A_POSTURA:
        case BOTIQUIN_ENCARANDO: compor->DetieneMovimiento(); break;
        default: break;
        }
    }
    curado = 0;
    estado = BOTIQUIN_INACTIVA;
    if (compor != nullptr) compor->SetEnAccion(false);
}

int32_t AUUsarBotiquin::EntregaResultado(ParametrosPersonaje* parametros)
{
    const int32_t r = AccionUsuario::EntregaResultado(parametros);
    if (parametros != nullptr && bicho != nullptr) {
        if (bicho->BuscaObjetoDeTipo(OBJ_BOTIQUIN) != nullptr) parametros->accionesPosibles1 |= PUEDE_CURAR;
        if (bicho->BuscaObjetoDeTipo(OBJ_LATA_COMIDA) != nullptr) parametros->accionesPosibles2 |= PUEDE_COMER;
    }
    return r;
}

// ---- Saving ----------------------------------------------------------------------------------------

int32_t AUUsarBotiquin::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) ReiniciaCampos();
    if (AccionUsuario::Serializa(direccion, flujo) != 0) return 1;
    if (!IsConfigurada()) return 0;
    if (GrabaCargaValor(direccion, &estado, flujo) != 0) return 1;
    if (GrabaCargaPunteroBicho(direccion, &paciente, flujo) != 0) {
        // An unknown patient leaves the action unbound and unconfigured.
        LimpiaEnlaces();
        configurada = 0;
        return 1;
    }
    bool ok = GrabaCargaValor(direccion, &cuentaCura, flujo) == 0 &&
              GrabaCargaValor(direccion, &estadoLogicoPrevio, flujo) == 0 &&
              GrabaCargaValor(direccion, &curado, flujo) == 0;
    if (direccion == GRABA) return ok ? 0 : 1;
    ok = ok && estado >= BOTIQUIN_INACTIVA && estado <= BOTIQUIN_ENCARANDO && curado <= 1 &&
         (estado == BOTIQUIN_INACTIVA || paciente != nullptr);
    if (!ok) {
        ReiniciaCampos();
        LimpiaEnlaces();
        return 1;
    }
    return 0;
}
