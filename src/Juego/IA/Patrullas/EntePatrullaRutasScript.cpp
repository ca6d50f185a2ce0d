// The patrol driven by a member script: each member instruction becomes orders for the squad and a
// state, and the executor is asked for the next instruction only when that state's condition
// holds. Also the stop point's chain (the sergeant walks to it, the squad closes up and stands)
// and the end of a search started by a stimulus (the squad searches, then re-forms).
#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/EstadoMiembroScript.h"

namespace {

// The member instructions a patrol carries out, by their numbers in the command table.
enum InstruccionPatrulla : int32_t {
    INS_ESPERAR_TIEMPO = 35,
    INS_ESPERAR_INFINITO = 36,
    INS_IRAPOS = 37,
    INS_IRAPOSP = 38,
    INS_DISPARA_POS = 40,
    INS_USA_RUTA = 45,
    INS_SE_FANTASMA = 46,
    INS_NOSEAS_FANTASMA = 47,
    INS_SEGUIR_MAPA_INVASION = 55,
    INS_SET_INVISIBLE = 58,
    INS_PONTE_A_ESCANEAR = 59,
    INS_DEJA_DE_ESCANEAR = 60,
};

// The event a searched stimulus's source is told when the search is over.
constexpr int32_t EVENTO_FIN_BUSQUEDA = 183;
// The stimulus a launched script leaves in the queue.
constexpr int32_t EVENTO_SCRIPT = 5;

MI_Mapa* MapaInvasion() { return g_Mundo != nullptr ? g_Mundo->Gestores().GetMapaInvasion().get() : nullptr; }

}  // namespace

// ---- Launch -----------------------------------------------------------------------------------

void EntePatrulla::LanzaScriptPatrulla(PeticionLanzamiento* peticion)
{
    // A patrol walking the invasion map takes no script.
    if (peticion == nullptr || !ejecutor || !registroScript || !registroScript->disponible) return;
    ejecutor->LanzaScript(*peticion, registroScript.get());
    if (peticion->lanzado) cola.AnadeEvento(EVENTO_SCRIPT, nullptr);
}

bool EntePatrulla::ProcesaEstimuloScript()
{
    if (!ejecutor || !registroScript || ejecutor->GetPrograma() == nullptr || !registroScript->disponible) return false;
    SetModo(MODO_SCRIPT);
    EnviaOrdenATodos(OrdenSoldado(ORDEN_PARAR));
    PasoScript();
    return true;
}

// ---- The script step --------------------------------------------------------------------------

void EntePatrulla::PasoScript()
{
    if (!ejecutor || !registroScript) return;
    registroScript->disponible = true;
    if (reanudaPendiente) {
        reanudaPendiente = 0;
        ejecutor->Continua();
    }
    if (ejecutor->IsTerminado() || ejecutor->GetPrograma() == nullptr) {
        ejecutor->FinalizaScript(registroScript.get());
        SetModo(MODO_RUTA);
        TerminaEstado();
        OrdenReagrupar();
        CambiaEstado(PATRULLA_PATRULLANDO);
        return;
    }
    int32_t nuevo = -1;
    switch (ejecutor->GetTipoInstruccion()) {
    case INS_ESPERAR_TIEMPO:
    case INS_ESPERAR_INFINITO: {
        const bool siempre = ejecutor->GetTipoInstruccion() == INS_ESPERAR_INFINITO;
        TerminaEstado();
        EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
        EnviaOrdenSargento(OrdenSoldado::ConValor(ORDEN_ESPERAR, siempre ? -1 : ejecutor->GetArgNumero()));
        nuevo = siempre ? 60 : 59;
        break;
    }
    case INS_IRAPOS:
    case INS_IRAPOSP: {
        TerminaEstado();
        PosMundo destino;
        PosicionNombrada* predef = nullptr;
        int32_t postura = -1;
        bool corre = false;
        bool lento = false;
        ejecutor->GetArgsMovimiento(destino, predef, postura, corre, lento);
        EnviaOrdenSargento(OrdenSoldado(ORDEN_IR, destino, OrdenSoldado::VELOCIDAD_PROPIA, corre ? 1 : 0, 0));
        nuevo = 58;
        break;
    }
    case INS_DISPARA_POS:
        TerminaEstado();
        EnviaOrdenSargento(OrdenSoldado(ORDEN_DISPARAR_POS, ejecutor->GetArgPosicion()));
        nuevo = 61;
        break;
    case INS_USA_RUTA: {
        Intendencia* intendencia = GetIntendenciaEnCurso();
        const char* nombre = ejecutor->GetArgCadena();
        Ruta* ruta = intendencia != nullptr && nombre != nullptr ? intendencia->GetRutas().BuscaRuta(nombre) : nullptr;
        // A route the mission lacks, or one with nothing to do, is passed over: the script goes
        // on with its next instruction on the next tick.
        if (ruta == nullptr || !ruta->TienePasos()) {
            std::fprintf(stderr, "Patrols: the patrol %s is told to follow the route %s, which the mission %s\n",
                         GetNombre(), nombre != nullptr ? nombre : "", ruta == nullptr ? "lacks" : "leaves empty");
            TerminaEstado();
            nuevo = 62;
            break;
        }
        banco.SetCursor(ruta, cursor);
        pasoActual = nullptr;
        modo &= ~MODO_PARADA_TOTAL;
        PasoRutaScript();
        break;
    }
    case INS_SE_FANTASMA:
        TerminaEstado();
        EnviaOrdenATodos(OrdenSoldado(ORDEN_FANTASMA));
        nuevo = 63;
        break;
    case INS_NOSEAS_FANTASMA:
        TerminaEstado();
        EnviaOrdenATodos(OrdenSoldado(ORDEN_NO_FANTASMA));
        nuevo = 64;
        break;
    case INS_SEGUIR_MAPA_INVASION: {
        MI_Mapa* mapa = MapaInvasion();
        // Without a map the walk would never yield a step and the patrol, deaf in that state,
        // would stay in it for good: the instruction is refused and the state kept.
        if (mapa == nullptr || !recorridoMapa) {
            std::fprintf(stderr, "Patrols: the patrol %s is told to walk the invasion map, but the world has none\n",
                         GetNombre());
            break;
        }
        TerminaEstado();
        SetModo(MODO_MAPA_INVASION);
        recorridoMapa->Inicia(mapa, ejecutor->GetArgCadena1());
        nuevo = 65;
        break;
    }
    case INS_SET_INVISIBLE:
        TerminaEstado();
        EnviaOrdenATodos(OrdenSoldado(ejecutor->IsArgBool() ? ORDEN_INVISIBLE : ORDEN_VISIBLE));
        nuevo = 66;
        break;
    case INS_PONTE_A_ESCANEAR: EnviaOrdenATodos(OrdenSoldado(ORDEN_ESCANEAR)); break;
    case INS_DEJA_DE_ESCANEAR: EnviaOrdenATodos(OrdenSoldado(ORDEN_DEJAR_ESCANEAR)); break;
    default:
        TerminaEstado();
        nuevo = 62;
        break;
    }
    if (nuevo >= 0) CambiaEstado(nuevo);
    ejecutor->Avanza();
    ejecutor->GetInforme(registroScript.get());
}

// ---- The states' ticks ------------------------------------------------------------------------

bool EntePatrulla::EjecutaEstadoScript()
{
    switch (estado) {
    case 58:
        SigueFilas();
        if (ProcesaEstimulos()) break;
        if (IsSargentoTerminado()) PasoScript();
        break;
    case 59:
        if (ProcesaEstimulos()) break;
        if (IsSargentoTerminado()) PasoScript();
        break;
    case 61:
        if (IsSargentoTerminado()) PasoScript();
        break;
    case 62: PasoScript(); break;
    case 63:
    case 64:
    case 66:
        if (IsOrdenesTerminadas()) PasoScript();
        break;
    case 65: PasoRecorridoMapa(); break;
    // The stop point.
    case 78:
        SigueFilas();
        if (ProcesaEstimulos() || !IsSargentoTerminado()) break;
        TerminaEstado();
        if (CuentaPatrulleros() > 1)
            FormaColumnas(OrdenSoldado(ORDEN_IR_Y_ENCARAR, GetPosSargento(), GetAnguloSargento(),
                                       OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
        CambiaEstado(79);
        break;
    case 79:
        if (ProcesaEstimulos() || !IsOrdenesTerminadas()) break;
        TerminaEstado();
        EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
        EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_FIN_RUTA));
        CambiaEstado(80);
        break;
    // The end of a search.
    case 85:
        if (ProcesaEstimulos() || !IsOrdenesTerminadas()) break;
        TerminaEstado();
        EnviaOrdenSargento(OrdenSoldado(ORDEN_REGISTRAR));
        CambiaEstado(86);
        break;
    case 86:
    case 87:
        if (ProcesaEstimulos() || !IsOrdenesTerminadas()) break;
        if (estado == 86)
            if (Bicho* fuente = estimuloActual.GetFuente()) fuente->RecibeEvento(EVENTO_FIN_BUSQUEDA, nullptr);
        TerminaEstado();
        OrdenReagrupar();
        CambiaEstado(PATRULLA_PATRULLANDO);
        break;
    default: return false;
    }
    return true;
}
