// The patrol's reactions to what its soldiers perceive: the steps every reaction shares (the
// pairing of the sergeant with what he deals with, the two ways a reaction ends, the soldiers
// scattered round a point), the tick of every reaction state, and the reactions to a body, to
// tobacco and bottles, to a knock on a wall and to decoys. The points of interest, the characters
// and the suspicion countdown are in EntePatrullaReaccionesLugares.cpp.
//
// Each reaction is a chain of states: the start sends the first orders, and each state's tick
// first lets a more urgent stimulus take over (`ProcesaEstimulos`), then waits for the sergeant's
// order (or every member's) to be over before sending the next orders and moving on. A failed
// soldier order clears `escuadraIntacta`; some states then give the stimulus up.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/Bandos.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/RelacionesBichos.h"
#include "data/ParGlobal.h"

namespace {

// A character the squad ran to is told the squad has reached it; the sergeant then stands this
// many ticks.
constexpr int32_t EVENTO_PATRULLA_LLEGA = 148;
constexpr int32_t TICKS_ESPERA_BICHO = 50;
// From the third decoy on the sergeant kicks it and the patrol stops reacting to decoys.
constexpr int32_t SENUELOS_HASTA_PATADA = 3;

// A time of the global parameters, in ticks (0 when absent).
int32_t TiempoParametro(const char* nombre)
{
    return g_ParGlobal != nullptr ? g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), 0) : 0;
}

PosicionObjetivo PosicionDe(const PosMundo& p) { return {{p.x, p.y, p.z}, p.poligono}; }

PosMundo PosMundoDe(const PosicionRecordada& p) { return {p.posicion.x, p.posicion.y, p.posicion.z, p.poligono}; }

}  // namespace

// ---- Shared steps -----------------------------------------------------------------------------

void EntePatrulla::Reagrupa()
{
    TerminaEstado();
    OrdenReagrupar();
    CambiaEstado(PATRULLA_PATRULLANDO);
}

void EntePatrulla::IgnoraYReagrupa()
{
    cola.Ignora(estimuloActual);
    Reagrupa();
}

void EntePatrulla::DispersaOrden(const OrdenSoldado& orden)
{
    const PosMundo& p = estimuloActual.posicion;
    const Vector3D centro{p.x, p.y, p.z};
    for (int32_t i = numMiembros - 1; i >= 1; --i) {
        Vector3D v;
        PuntoEnArco(v, centro, i, numMiembros, true);
        PosMundo punto{v.x, v.y, v.z, p.poligono};
        AjustaPunto(punto, p);
        OrdenSoldado copia(orden);
        copia.SetPosicion(punto);
        EnviaOrden(i, copia);
    }
}

void EntePatrulla::GetReferenciaEstimulo(ReferenciaObjetivo& salida) const
{
    const PosicionObjetivo pos = PosicionDe(estimuloActual.posicion);
    if (Bicho* fuente = estimuloActual.GetFuente())
        salida.SetBichoEnPosicion(fuente, pos);
    else
        salida.SetBichoYPunto(estimuloActual.GetFuente2(), pos);
}

// ---- The tick of the reaction states ----------------------------------------------------------

bool EntePatrulla::EjecutaReaccion()
{
    // The states whose tick these are, and the follow step two of them take first.
    switch (estado) {
    case PATRULLA_SOSPECHA: ActualizaSospecha(); return true;
    case 14:
    case 32: SigueFilas(); break;
    default:
        if (estado < 11 || (estado > 41 && (estado < 81 || estado > 84))) return false;
        break;
    }
    if (ProcesaEstimulos()) return true;

    // The states that wait for the sergeant: without a patrol soldier at index 0 his order can
    // never be over, so the reaction ends with the squad that is left regrouping.
    bool esperaSargento = true;
    switch (estado) {
    case 16:
    case 18:
    case 20:
    case 22:
    case 26:
    case 28:
    case 34:
    case 81:
    case 83: esperaSargento = false; break;
    default: break;
    }
    if (esperaSargento) {
        if (GetComporPatrullero(0) == nullptr) {
            Reagrupa();
            return true;
        }
        if (!IsOrdenTerminada(0)) return true;
    } else if (!IsOrdenesTerminadas()) {
        return true;
    }

    const bool intacta = escuadraIntacta != 0;
    switch (estado) {
    // The body.
    case 11:
        if (!intacta) {
            IgnoraYReagrupa();
            break;
        }
        TerminaEstado();
        ExaminaCadaver();
        CambiaEstado(12);
        break;
    case 12:
        TerminaEstado();
        MiraCadaver();
        CambiaEstado(13);
        break;
    // A point with a facing angle.
    case 14:
        if (!intacta) cola.Ignora(estimuloActual);
        TerminaEstado();
        DetieneYBusca();
        CambiaEstado(15);
        break;
    // Sounds of the first kind: look, wait, go, search.
    case 16:
        TerminaEstado();
        EsperaTrasMirar();
        CambiaEstado(17);
        break;
    case 17:
        TerminaEstado();
        AcudeAPunto();
        CambiaEstado(18);
        break;
    case 18:
    case 24:
        TerminaEstado();
        BuscaEnPunto();
        CambiaEstado(estado + 1);
        break;
    // The knock.
    case 20:
        TerminaEstado();
        if (intacta) {
            AcudeAGolpe();
            CambiaEstado(22);
        } else {
            cola.Ignora(estimuloActual);
            EsperaGolpe();
            CambiaEstado(21);
        }
        break;
    case 22:
        if (!intacta) cola.Ignora(estimuloActual);
        TerminaEstado();
        EsperaGolpe();
        CambiaEstado(21);
        break;
    case 21:
        TerminaEstado();
        BuscaGolpe();
        CambiaEstado(23);
        break;
    // Sounds of the second kind: look, wait.
    case 26:
        TerminaEstado();
        EsperaLarga();
        CambiaEstado(27);
        break;
    // The decoy.
    case 28:
        if (!intacta) {
            IgnoraYReagrupa();
            break;
        }
        TerminaEstado();
        EsperaSenuelo();
        CambiaEstado(29);
        break;
    case 29:
        TerminaEstado();
        BuscaSenuelo();
        CambiaEstado(30);
        break;
    case 30: {
        // Only a decoy still where it was reported is dealt with.
        Bicho* senuelo = estimuloActual.GetFuente();
        PosMundo donde;
        if (senuelo != nullptr)
            donde = {senuelo->GetPosicion().x, senuelo->GetPosicion().y, senuelo->GetPosicion().z,
                     senuelo->GetPoligono()};
        if (senuelo != nullptr && MismaPosicion(donde, estimuloActual.posicion)) {
            TerminaEstado();
            TrataSenuelo();
            CambiaEstado(31);
        } else {
            Reagrupa();
        }
        break;
    }
    // Following a character to tell it off.
    case 32:
        if (!intacta) {
            Reagrupa();
            break;
        }
        TerminaEstado();
        EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
        {
            ReferenciaObjetivo ref;
            GetReferenciaEstimulo(ref);
            EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_REPRENDER, ref));
        }
        CambiaEstado(33);
        break;
    // Running to a character.
    case 34:
    case 81:
        if (!intacta) {
            IgnoraYReagrupa();
            break;
        }
        TerminaEstado();
        {
            ReferenciaObjetivo ref;
            GetReferenciaEstimulo(ref);
            if (Bicho* b = ref.GetBicho()) b->RecibeEvento(EVENTO_PATRULLA_LLEGA, nullptr);
        }
        EnviaOrdenPatrullero(0, OrdenSoldado::ConValor(ORDEN_ESPERAR, TICKS_ESPERA_BICHO));
        SetPareja(GetSargento(), estimuloActual.GetFuente());
        CambiaEstado(estado + 1);
        break;
    // Tobacco and bottles: walk to it, look at it, pick it up.
    case 36:
    case 39:
        if (!intacta) {
            IgnoraYReagrupa();
            break;
        }
        TerminaEstado();
        EnviaOrdenPatrullero(
            0, OrdenSoldado::ConValor(ORDEN_ESPERAR, TiempoParametro(estado == 36 ? "TPAT_TABACO" : "TPAT_BOTELLA")));
        SetPareja(GetSargento(), static_cast<Bicho*>(objetoVigilado.GetObjetivo()));
        CambiaEstado(estado + 1);
        break;
    case 37:
    case 40:
        TerminaEstado();
        EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_COGER, static_cast<Bicho*>(objetoVigilado.GetObjetivo())));
        objetoVigilado.Enlaza(nullptr);
        CambiaEstado(estado + 1);
        break;
    // The surrounded point: given up for a while once everybody is there.
    case 83: IgnoraYReagrupa(); break;
    // The last state of every chain.
    default: Reagrupa(); break;
    }
    return true;
}

// ---- The body ---------------------------------------------------------------------------------

void EntePatrulla::IniciaReaccionCadaver()
{
    PreparaAlarma();
    const int32_t k = estimuloActual.tipo;
    cola.SetUmbral(k >= 37 ? uint32_t(PrioridadEstimuloPatrulla(k) + 1) : uint32_t(PrioridadEstimuloPatrulla(38) - 1));

    // Where the squad's eyes go while it approaches: for an enemy's body the place it remembers
    // (the second one first), else where it was reported.
    posCadaver = estimuloActual.posicion;
    Bicho* cuerpo = estimuloActual.GetFuente();
    if (cuerpo != nullptr && cuerpo->GetBandoActual() != BANDO_ALIADO) {
        PosicionRecordada primera, segunda;
        int32_t escena = -1;
        cuerpo->GetPosicionesMemoria(&primera, &segunda, &escena);
        if (segunda.poligono != nullptr)
            posCadaver = PosMundoDe(segunda);
        else if (primera.poligono != nullptr)
            posCadaver = PosMundoDe(primera);
    }

    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_GRITAR_ALARMA));
    ReferenciaObjetivo ref;
    GetReferenciaEstimulo(ref);
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_SEGUIR, ref, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
    DispersaOrden(OrdenSoldado(ORDEN_IR, estimuloActual.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
    SetPareja(GetSargento(), cuerpo);
}

void EntePatrulla::ExaminaCadaver()
{
    EnviaOrdenPatrullero(0, OrdenSoldado::ConValor(ORDEN_ESPERAR, TiempoParametro("TPAT_CADAVER")));
    SetPareja(GetSargento(), estimuloActual.GetFuente());
}

void EntePatrulla::MiraCadaver()
{
    cola.IgnoraBicho(estimuloActual.GetFuente());
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(33) + 1));
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_MIRAR_MUERTO));
    SetPareja(GetSargento(), estimuloActual.GetFuente());
}

// ---- Tobacco and bottles ----------------------------------------------------------------------

void EntePatrulla::IniciaReaccionTabaco()
{
    PreparaAlarma();
    objetoVigilado.Enlaza(estimuloActual.GetFuente());
    Bicho* objeto = static_cast<Bicho*>(objetoVigilado.GetObjetivo());
    if (objeto == nullptr) return;
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(estimuloActual.tipo) + 1));
    // The squad halts; the sergeant alone walks to the item.
    EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
    const PosMundo donde{objeto->GetPosicion().x, objeto->GetPosicion().y, objeto->GetPosicion().z,
                         objeto->GetPoligono()};
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_IR, donde, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
    SetPareja(GetSargento(), objeto);
}

void EntePatrulla::IniciaReaccionBotella() { IniciaReaccionTabaco(); }

// ---- The knock on a wall ----------------------------------------------------------------------

void EntePatrulla::AcudeAGolpe()
{
    const OrdenSoldado orden(ORDEN_IR, estimuloActual.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0);
    EnviaOrdenPatrullero(0, orden);
    DispersaOrden(orden);
}

void EntePatrulla::EsperaGolpe()
{
    EnviaOrdenPatrullero(0, OrdenSoldado::ConValor(ORDEN_ESPERAR, TiempoParametro("TPAT_GOLPE_PARED")));
}

void EntePatrulla::BuscaGolpe() { EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_REGISTRAR)); }

// ---- The decoy --------------------------------------------------------------------------------

void EntePatrulla::IniciaReaccionSenuelo()
{
    PreparaAlarma();
    cola.SetUmbral(uint32_t(PrioridadEstimuloPatrulla(estimuloActual.tipo)));
    // The same decoy reported again is not this reaction's business any more.
    cola.Ignora(estimuloActual);
    ++palabraSenuelo;
    cola.SetIgnorado(estimuloActual.tipo, palabraSenuelo >= SENUELOS_HASTA_PATADA);
    ReferenciaObjetivo ref;
    GetReferenciaEstimulo(ref);
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_SEGUIR, ref, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
    DispersaOrden(OrdenSoldado(ORDEN_IR, estimuloActual.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
    SetPareja(GetSargento(), estimuloActual.GetFuente());
}

void EntePatrulla::EsperaSenuelo()
{
    EnviaOrdenPatrullero(0, OrdenSoldado::ConValor(ORDEN_ESPERAR, TiempoParametro("TPAT_SENUELO")));
    SetPareja(GetSargento(), estimuloActual.GetFuente());
}

void EntePatrulla::BuscaSenuelo()
{
    EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_BUSCAR));
    SetPareja(GetSargento(), estimuloActual.GetFuente());
}

void EntePatrulla::TrataSenuelo()
{
    SetPareja(GetSargento(), estimuloActual.GetFuente());
    if (palabraSenuelo < SENUELOS_HASTA_PATADA)
        EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_PARAR));
    else
        EnviaOrdenPatrullero(0, OrdenSoldado(ORDEN_PATADA, estimuloActual.GetFuente()));
}
