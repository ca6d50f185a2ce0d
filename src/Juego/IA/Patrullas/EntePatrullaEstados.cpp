// The patrol's state machine: the 88 states with the values each applies on entry, the draining
// of the stimulus queue into the reaction each kind starts, and each state's tick action.
//
// The reactions are in EntePatrullaReacciones*.cpp. Route and script steps are later parts of the
// patrol: until each lands, a state whose tick is that part's handler does nothing, and a script
// stimulus is passed over as the queue's other ignored kinds are.
#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ContadoresAcoso.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Script/EjecutorScript.h"

namespace {

// Per state: the members' avoidance flag, the sergeant's and the soldiers' vision modes, and the
// soldiers' action mask.
struct ValoresEstado {
    uint8_t evita;
    uint8_t visionSargento;
    uint8_t visionSoldados;
    uint8_t mascaraAccion;
};

constexpr ValoresEstado VALORES_ESTADO[NUM_ESTADOS_PATRULLA] = {
    {1, 8, 8, 0},  // 0
    {1, 1, 1, 0},  // 1
    {1, 8, 8, 0},  // 2
    {1, 8, 8, 0},  // 3
    {1, 0, 0, 6},  // 4
    {1, 0, 0, 6},  // 5
    {1, 0, 0, 6},  // 6
    {1, 0, 0, 6},  // 7
    {0, 5, 5, 6},  // 8
    {0, 5, 5, 6},  // 9
    {0, 11, 11, 14},  // 10
    {1, 4, 4, 6},  // 11
    {0, 5, 5, 6},  // 12
    {0, 5, 5, 6},  // 13
    {1, 5, 1, 6},  // 14
    {1, 10, 1, 6},  // 15
    {0, 3, 3, 6},  // 16
    {0, 5, 5, 6},  // 17
    {1, 0, 0, 6},  // 18
    {1, 10, 3, 6},  // 19
    {0, 3, 3, 6},  // 20
    {0, 5, 5, 6},  // 21
    {1, 0, 0, 6},  // 22
    {1, 10, 3, 6},  // 23
    {1, 5, 5, 6},  // 24
    {1, 10, 3, 6},  // 25
    {1, 3, 3, 6},  // 26
    {0, 5, 5, 6},  // 27
    {1, 5, 5, 6},  // 28
    {0, 5, 5, 6},  // 29
    {1, 0, 0, 6},  // 30
    {0, 0, 0, 6},  // 31
    {1, 2, 5, 6},  // 32
    {0, 2, 5, 6},  // 33
    {1, 5, 1, 6},  // 34
    {0, 5, 1, 6},  // 35
    {1, 5, 5, 6},  // 36
    {0, 5, 5, 6},  // 37
    {0, 5, 5, 6},  // 38
    {1, 5, 5, 6},  // 39
    {0, 5, 5, 6},  // 40
    {0, 5, 5, 6},  // 41
    {1, 1, 1, 14},  // 42
    {0, 1, 1, 14},  // 43
    {0, 1, 1, 14},  // 44
    {0, 5, 5, 14},  // 45
    {0, 5, 5, 14},  // 46
    {0, 5, 5, 14},  // 47
    {1, 1, 1, 14},  // 48
    {1, 1, 1, 14},  // 49
    {1, 1, 1, 14},  // 50
    {1, 1, 1, 14},  // 51
    {1, 1, 1, 6},  // 52
    {0, 5, 5, 6},  // 53
    {1, 7, 7, 0},  // 54
    {1, 1, 1, 6},  // 55
    {1, 1, 1, 6},  // 56
    {1, 1, 1, 6},  // 57
    {1, 6, 6, 14},  // 58
    {0, 6, 6, 14},  // 59
    {0, 6, 6, 14},  // 60
    {1, 3, 3, 14},  // 61
    {1, 6, 6, 14},  // 62
    {1, 8, 8, 8},  // 63
    {1, 7, 7, 8},  // 64
    {1, 6, 6, 14},  // 65
    {1, 6, 6, 14},  // 66
    {1, 6, 6, 14},  // 67
    {0, 6, 6, 14},  // 68
    {0, 6, 6, 14},  // 69
    {0, 6, 6, 14},  // 70
    {0, 6, 6, 14},  // 71
    {0, 6, 6, 14},  // 72
    {1, 6, 6, 14},  // 73
    {1, 6, 6, 14},  // 74
    {1, 6, 6, 14},  // 75
    {1, 6, 6, 14},  // 76
    {0, 5, 5, 14},  // 77
    {1, 1, 1, 14},  // 78
    {0, 1, 1, 14},  // 79
    {0, 1, 1, 14},  // 80
    {1, 5, 1, 6},  // 81
    {0, 5, 1, 6},  // 82
    {1, 5, 1, 6},  // 83
    {1, 10, 1, 6},  // 84
    {1, 5, 1, 6},  // 85
    {1, 10, 1, 6},  // 86
    {1, 5, 1, 6},  // 87
};

// The state flags every state clears in its soldiers, and those it sets.
constexpr uint32_t FLAGS_QUITAR_ESTADO = 16;
constexpr uint32_t FLAGS_PONER_ESTADO = 0;

// The pursuit's counter on entry, and that of state 10.
constexpr int32_t TICKS_PERSECUCION_ARRESTO = 100;
constexpr int32_t TICKS_SIGUIENDO = 5;

// The behaviour kind of a target the patrol cannot arrest.
constexpr int32_t TIPO_COMPOR_NO_ARRESTABLE = 23;

bool IsFueraDeJuego(const Bicho* b)
{
    return b == nullptr || !b->IsCargado() ||
           (b->GetContadoresAcoso() != nullptr && b->GetContadoresAcoso()->IsMarcado());
}

}  // namespace

void EntePatrulla::CambiaEstado(int32_t nuevo)
{
    estado = nuevo;
    AplicaModosVision();
    ProcesaEstado();
}

void EntePatrulla::AplicaModosVision()
{
    if (estado < 0 || estado >= NUM_ESTADOS_PATRULLA) return;
    const ValoresEstado& v = VALORES_ESTADO[estado];
    for (int32_t i = numMiembros - 1; i >= 0; --i)
        if (ComporPatrullero* p = GetComporPatrullero(i)) p->OrdenVision(i == 0 ? v.visionSargento : v.visionSoldados);
}

void EntePatrulla::ProcesaEstado()
{
    if (estado < 0 || estado >= NUM_ESTADOS_PATRULLA) return;
    for (int32_t i = 0; i < numMiembros; ++i)
        if (Bicho* b = GetSoldado(i)) b->SetMotorEvitaBichos(VALORES_ESTADO[estado].evita);
}

bool EntePatrulla::IsEstadoAlerta() const
{
    switch (estado) {
    case 5:
    case 11:
    case 12:
    case 13:
    case 26:
    case 34:
    case 35:
    case 54:
    case 55:
    case 56:
    case 57: return true;
    default: return estado >= 81 && estado <= 87;
    }
}

ModoMarcha EntePatrulla::GetModoMarchaEstado() const
{
    ModoMarcha m;
    if (estado >= 0 && estado < NUM_ESTADOS_PATRULLA) m.mascaraAccion = VALORES_ESTADO[estado].mascaraAccion;
    m.flagsPoner = FLAGS_PONER_ESTADO;
    m.flagsQuitar = FLAGS_QUITAR_ESTADO;
    return m;
}

// ---- Shared steps of the reactions ------------------------------------------------------------

void EntePatrulla::PreparaAlarma()
{
    if (reanudaPendiente == 0 && ejecutor && ejecutor->GetPrograma() != nullptr && !ejecutor->IsTerminado()) {
        reanudaPendiente = 1;
        ejecutor->ReiniciaPrograma();
    }
}

void EntePatrulla::OrdenReagrupar()
{
    cola.SetUmbral(0);
    estimuloActual.Limpia();
    estimuloActual.tipo = ESTIMULO_PATRULLA_FIN;
    estimuloActual.valido = 1;
    escuadraIntacta = 1;
    // With two or more patrol soldiers the squad forms its columns behind the sergeant.
    if (numMiembros - CuentaNoPatrulleros() > 1)
        FormaColumnas(OrdenSoldado(ORDEN_IR_Y_ENCARAR, GetPosSargento(), GetAnguloSargento(),
                                   OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
}

void EntePatrulla::OrdenaEnfundar() { EnviaOrdenATodos(OrdenSoldado(ORDEN_GUARDAR_ARMA)); }

bool EntePatrulla::IsCapturaImposible() const
{
    if (!detiene || alerta) return true;
    const std::vector<ReferenciaObjetivo>& objetivos = cola.GetObjetivos();
    if (CuentaPatrulleros() <= int32_t(objetivos.size()) + CuentaNoPatrulleros()) return true;
    for (const ReferenciaObjetivo& r : objetivos) {
        const Bicho* b = r.GetBicho();
        if (b == nullptr) continue;
        if (IsFueraDeJuego(b) || b->GetTipoCompor() == TIPO_COMPOR_NO_ARRESTABLE) return true;
    }
    return false;
}

void EntePatrulla::IniciaAlarma(int32_t tipo)
{
    TerminaEstado();
    PreparaAlarma();
    SetParamsCono(colorCono[0], colorCono[1], colorCono[2]);
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(tipo)));
    if (seguido != nullptr) {
        seguido->RecibeEvento(EVENTO_DEJA_DE_SEGUIR, nullptr);
        seguido = nullptr;
    }
    EnviaOrdenANoPatrulleros(OrdenSoldado(ORDEN_ALARMA));
    AsignaObjetivosPersecucion();
    contadorEstado = TICKS_PERSECUCION_ARRESTO;
    CambiaEstado(PATRULLA_PERSECUCION_ARRESTO);
}

// ---- The stimulus dispatch --------------------------------------------------------------------

bool EntePatrulla::ProcesaEstimulos()
{
    const EstimuloPatrulla copia = estimuloActual;
    for (;;) {
        estimuloActual = cola.Extrae();
        const int32_t k = estimuloActual.tipo;
        // The queue's sentinel ends the walk; an empty queue (never met at a tick, where the
        // sentinel is always queued) is taken as the sentinel.
        if (k == ESTIMULO_PATRULLA_FIN || !estimuloActual.valido) {
            estimuloActual = copia;
            break;
        }
        if (k == 3) {
            SetModo(MODO_RUTA);
            TerminaEstado();
            OrdenReagrupar();
            CambiaEstado(PATRULLA_PATRULLANDO);
            break;
        }
        if (k == 4) {
            ProcesaEventoRuta(uint32_t(estimuloActual.dato));
            continue;
        }
        if (k == 5) {
            if (ProcesaEstimuloScript()) break;
            continue;
        }
        if ((k >= 6 && k <= 14) || k == 17) {
            IniciaAlarma(k);
            break;
        }
        if (k == 25 || k == 26 || k == 33 || k == 27 || k == 28 || k == 50 || k == 32) {
            TerminaEstado();
            PreparaAlarma();
            const bool menosUno = k == 25 || k == 26 || k == 33;
            cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(k) + (menosUno ? 1 : 0)));
            EnviaOrdenATodos(OrdenSoldado(ORDEN_MIRAR, estimuloActual.posicion));
            CambiaEstado(menosUno ? 16 : k == 32 ? 20 : 26);
            break;
        }
        if (k == 36) {
            TerminaEstado();
            IniciaReprimenda();
            CambiaEstado(32);
            break;
        }
        if (k == 41) {
            TerminaEstado();
            PreparaAlarma();
            cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(k)));
            EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_IR_Y_ENCARAR, estimuloActual.posicion, estimuloActual.valor,
                                                 OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
            CambiaEstado(14);
            break;
        }
        if (k == 51) {
            TerminaEstado();
            ReferenciaObjetivo ref;
            ref.SetBicho(estimuloActual.GetFuente());
            EnviaOrdenATodos(OrdenSoldado(ORDEN_VIGILAR, ref));
            seguido = estimuloActual.GetFuente();
            contadorEstado = TICKS_SIGUIENDO;
            CambiaEstado(PATRULLA_SIGUIENDO);
            break;
        }
        if (k == 21 || k == 22 || k == 37 || k == 38 || k == 29 || k == 30 || k == 31 || k == 39 || k == 40 ||
            (k >= 42 && k <= 49)) {
            TerminaEstado();
            IniciaReaccion(k);
            break;
        }
        // Passed over: kinds 0 to 2, 15, 16, 18 to 20, 23, 24, 34, 35 and those above 52.
    }
    return !estimuloActual.IsIgual(copia);
}

void EntePatrulla::IniciaReaccion(int32_t k)
{
    switch (k) {
    case 21:
    case 22:
    case 37:
    case 38:
        IniciaReaccionCadaver();
        CambiaEstado(11);
        break;
    case 29:
        IniciaAcudirABicho();
        CambiaEstado(34);
        break;
    case 30:
        IniciaAcudirABichoB();
        CambiaEstado(81);
        break;
    case 31:
        IniciaVisita();
        CambiaEstado(83);
        break;
    case 39:
        IniciaInvestigacion();
        CambiaEstado(85);
        break;
    case 40:
        IniciaBusquedaGeneral();
        CambiaEstado(87);
        break;
    case 42:
        IniciaReaccionTabaco();
        CambiaEstado(36);
        break;
    case 43:
        IniciaReaccionBotella();
        CambiaEstado(39);
        break;
    case 44:
        IniciaReaccionSenuelo();
        CambiaEstado(28);
        break;
    case 45:
        IniciaBusquedaAqui();
        CambiaEstado(84);
        break;
    default:
        IniciaSospecha();
        CambiaEstado(PATRULLA_SOSPECHA);
        break;
    }
}

void EntePatrulla::ProcesaEventoRuta(uint32_t codigo)
{
    bool conocido = false;
    for (int32_t i = 0; i < numEventosRuta && !conocido; ++i) conocido = eventosRuta[size_t(i)] == codigo;
    if (!conocido || banco.CursorPorCodigo(codigo, cursor) != 0) return;
    if (cursor.ruta != nullptr && cursor.ruta->TienePasos()) {
        modo &= ~MODO_PARADA_TOTAL;
        PasoTerminado();
    } else {
        banco.CursorPorDefecto(cursor);
    }
}

// ---- The tick of each state -------------------------------------------------------------------

void EntePatrulla::EjecutaEstado()
{
    switch (estado) {
    case PATRULLA_INICIO: Arranca(); break;
    case PATRULLA_EN_CASA:
    case PATRULLA_FANTASMA:
    case 60:
    case 77:
    case 80: ProcesaEstimulos(); break;
    case PATRULLA_INACTIVA: break;
    case PATRULLA_PERSECUCION_ARRESTO:
        OrdenaObjetivos();
        AsignaObjetivosPersecucion();
        if (IsCapturaImposible()) {
            TerminaEstado();
            CambiaEstado(PATRULLA_PERSECUCION);
        } else if (IsOrdenesTerminadas()) {
            TerminaEstado();
            OrdenaEnfundar();
            CambiaEstado(PATRULLA_RETIRADA);
        } else if (contadorEstado-- == 0) {
            TerminaEstado();
            CambiaEstado(PATRULLA_RODEANDO);
        }
        break;
    case PATRULLA_PERSECUCION:
        OrdenaObjetivos();
        AsignaObjetivosAtaque();
        RenuevaObjetivosPropios();
        AsignaObjetivosAtaqueTodos();
        if (IsOrdenesTerminadas()) {
            TerminaEstado();
            OrdenaEnfundar();
            CambiaEstado(PATRULLA_RETIRADA);
        }
        break;
    case PATRULLA_RODEANDO:
        OrdenaObjetivos();
        AsignaObjetivosVigilancia();
        AsignaObjetivosPersecucion();
        if (IsCapturaImposible()) {
            TerminaEstado();
            CambiaEstado(PATRULLA_PERSECUCION);
        } else if (IsOrdenesTerminadas()) {
            TerminaEstado();
            OrdenaEnfundar();
            CambiaEstado(PATRULLA_RETIRADA);
        }
        break;
    case PATRULLA_PATRULLANDO:
        // With no new stimulus and every member done, the patrol takes up what it was doing.
        if (!ProcesaEstimulos() && IsOrdenesTerminadas()) DecideSinPaso();
        break;
    case PATRULLA_RETIRADA:
        if (IsOrdenesTerminadas()) {
            TerminaEstado();
            OrdenReagrupar();
            CambiaEstado(PATRULLA_PATRULLANDO);
        }
        break;
    case PATRULLA_SIGUIENDO: {
        const bool nuevo = ProcesaEstimulos();
        bool reagrupa = false;
        if (!nuevo && contadorEstado-- == 0) reagrupa = true;
        if (!reagrupa && seguido != nullptr && !IsAlguienViendo(seguido)) {
            seguido->RecibeEvento(EVENTO_DEJA_DE_SEGUIR, nullptr);
            reagrupa = true;
        }
        if (reagrupa) {
            TerminaEstado();
            OrdenReagrupar();
            CambiaEstado(PATRULLA_PATRULLANDO);
        }
        break;
    }
    default:
        // Route and script stepping, the jail escort, the map walk, the stop point and the end of
        // a search; else the reactions' states (corpse, points of interest, knock, decoy,
        // characters, tobacco, bottle, suspicion).
        if (!EjecutaEstadoRuta()) EjecutaReaccion();
        break;
    }
}
