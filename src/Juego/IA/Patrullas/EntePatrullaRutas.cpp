// The patrol walking routes: fetching the next step from the route cursor, turning each step into
// orders and a state, the step states' ticks, and what the squad does when its route gives no
// further step (the jail with prisoners, the stop point, the invasion map, the script, or the
// current step again). The same cycle serves the patrol's own route bank and a route of the
// mission's bank that a script gives it; links, end routes and the default route always come
// from the patrol's own bank.
#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/IA/Patrullas/ComporPatrullero.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Motores/Ruta.h"
#include "Juego/Navegacion/RecorridoMapa.h"
#include "Juego/Script/EstadoMiembroScript.h"

namespace {

// The speed of the walk to a scenic pose's gathering place.
constexpr float VELOCIDAD_POSE = 2.5f;
// The posture options of order kind 15 and of the crouched walk.
constexpr int32_t POSTURA_NORMAL = 0;
constexpr int32_t POSTURA_ARRODILLADO = 1;
constexpr int32_t POSTURA_AGACHADO = 5;
// Steps of kind 0 passed over in one fetch at most: a route made only of them gives no step.
constexpr int32_t MAX_PASOS_VACIOS = 4096;

// The states of each step kind on the own route and on a script's route (-1: not acted on).
struct EstadosPaso {
    int32_t propia;
    int32_t script;
};
constexpr EstadosPaso ESTADOS_PASO[NUM_TIPOS_PASO_RUTA] = {
    {-1, -1},  // 0
    {42, 67},  // IR_A_PUNTO
    {45, 70},  // AGACHARSE
    {47, 71},  // LEVANTARSE
    {-1, -1},  // ENCORVARSE
    {46, 72},  // ARRODILLARSE
    {43, 68},  // ESPERAR
    {44, 69},  // ENCARARSE
    {48, 73},  // IR_A_TRANSFER
    {-1, -1},  // BUCEAR
    {-1, -1},  // EMERGER
    {49, 74},  // LANZAR_TRIGGER
    {50, 75},  // ENLAZAR_CON_RUTA
    {76, 76},  // POSE_COSTUMBRISTA
    {-1, -1},  // POSE_REPETIDA
};

int32_t OpcionModo(int32_t modoPaso) { return modoPaso == MODO_RUTA_AGACHADO ? POSTURA_AGACHADO : 0; }
uint8_t CorreModo(int32_t modoPaso) { return modoPaso == MODO_RUTA_CORRIENDO ? 1 : 0; }

}  // namespace

// ---- The sergeant's orders ---------------------------------------------------------------------

int32_t EntePatrulla::GetIndiceSargentoOrdenes() const
{
    for (int32_t i = 0; i < numMiembros; ++i)
        if (GetComporPatrullero(i) != nullptr) return i;
    return -1;
}

void EntePatrulla::EnviaOrdenSargento(const OrdenSoldado& orden)
{
    const int32_t i = GetIndiceSargentoOrdenes();
    if (i >= 0) EnviaOrdenPatrullero(i, orden);
}

bool EntePatrulla::IsSargentoTerminado()
{
    const int32_t i = GetIndiceSargentoOrdenes();
    return i >= 0 && IsOrdenTerminada(i);
}

void EntePatrulla::OrdenaIrACarcel()
{
    EnviaOrdenSargento(OrdenSoldado(ORDEN_IR_Y_ENCARAR, posCarcel, anguloCarcel, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
}

void EntePatrulla::OrdenaIrAPuntoRecorrido()
{
    EnviaOrdenSargento(OrdenSoldado(ORDEN_IR, recorrido.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
}

void EntePatrulla::OrdenaCruzarPasoRecorrido()
{
    EnviaOrdenSargento(OrdenSoldado(ORDEN_PASAR, recorrido.objeto, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
}

// ---- Fetching and executing steps ---------------------------------------------------------------

bool EntePatrulla::SiguientePaso()
{
    for (int32_t vacios = 0; vacios < MAX_PASOS_VACIOS; ++vacios) {
        switch (banco.AvanzaCursor(cursor)) {
        case CURSOR_SIGUE:
            pasoActual = banco.GetPaso(cursor);
            if (pasoActual == nullptr) return false;
            if (pasoActual->GetTipo() == PASO_RUTA_VACIO) continue;
            return true;
        case CURSOR_SALTO_AL_PRINCIPIO: return false;
        case CURSOR_SALIDA: banco.CursorPorDefecto(cursor); return false;
        case CURSOR_PARADO:
            modo |= MODO_PARADA_TOTAL;
            if (!GetPosSargento(posParada)) posParada = PosMundo{};
            anguloParada = GetAnguloSargento();
            return false;
        case CURSOR_ITERACIONES_HECHAS:
            TerminaEstado();
            banco.BuscaRutaDeCursor(cursor);
            EnviaOrdenSargento(OrdenSoldado::ConValor(ORDEN_ESPERAR, 0));
            CambiaEstado(51);
            return false;
        default: return false;
        }
    }
    return false;
}

void EntePatrulla::EjecutaPasoEn(bool deScript)
{
    EtapaRuta* paso = pasoActual;
    AccionRuta* accion = paso != nullptr ? paso->GetAccion() : nullptr;
    const int32_t tipo = paso != nullptr ? paso->GetTipo() : PASO_RUTA_VACIO;
    if (accion == nullptr || tipo < 0 || tipo >= NUM_TIPOS_PASO_RUTA) return;
    const int32_t nuevo = deScript ? ESTADOS_PASO[tipo].script : ESTADOS_PASO[tipo].propia;
    // Kinds the patrol does not act on leave the state as it was.
    if (nuevo < 0) return;
    TerminaEstado();
    switch (tipo) {
    case PASO_RUTA_IR_A_PUNTO: {
        // A point on no walkable floor becomes the place where the sergeant stands, for good.
        if (accion->poligono == nullptr) {
            PosMundo aqui;
            if (GetPosSargento(aqui)) {
                accion->posicion = {aqui.x, aqui.y, aqui.z};
                accion->poligono = aqui.poligono;
            }
        }
        const PosMundo destino{accion->posicion.x, accion->posicion.y, accion->posicion.z, accion->poligono};
        EnviaOrdenSargento(OrdenSoldado(ORDEN_IR_A_PUNTO, destino, accion->velocidad, CorreModo(accion->modo),
                                        OpcionModo(accion->modo)));
        break;
    }
    case PASO_RUTA_AGACHARSE: EnviaOrdenATodos(OrdenSoldado::ConOpcion(ORDEN_POSTURA, POSTURA_AGACHADO)); break;
    case PASO_RUTA_LEVANTARSE: EnviaOrdenATodos(OrdenSoldado::ConOpcion(ORDEN_POSTURA, POSTURA_NORMAL)); break;
    case PASO_RUTA_ARRODILLARSE: EnviaOrdenATodos(OrdenSoldado::ConOpcion(ORDEN_POSTURA, POSTURA_ARRODILLADO)); break;
    case PASO_RUTA_ESPERAR:
        // On a script's route the prisoners stop too.
        if (deScript)
            EnviaOrdenATodos(OrdenSoldado(ORDEN_PARAR));
        else
            EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
        EnviaOrdenSargento(OrdenSoldado::ConValor(ORDEN_ESPERAR, accion->tiempo));
        break;
    case PASO_RUTA_ENCARARSE: EnviaOrdenATodos(OrdenSoldado::ConAngulo(ORDEN_ENCARAR, accion->angulo)); break;
    case PASO_RUTA_IR_A_TRANSFER:
        EnviaOrdenATodos(OrdenSoldado(ORDEN_PASAR, paso->GetObjetivo(), accion->velocidad, CorreModo(accion->modo),
                                      OpcionModo(accion->modo)));
        break;
    case PASO_RUTA_LANZAR_TRIGGER:
        if (Intendencia* intendencia = GetIntendenciaEnCurso()) intendencia->LanzaEvento(accion->codigo);
        EnviaOrdenSargento(OrdenSoldado::ConValor(ORDEN_ESPERAR, 0));
        break;
    case PASO_RUTA_ENLAZAR_CON_RUTA:
        // A route the bank lacks, or the one followed, leaves the cursor where it is.
        banco.IndiceRuta(accion->ruta, cursor);
        EnviaOrdenSargento(OrdenSoldado::ConValor(ORDEN_ESPERAR, 0));
        break;
    case PASO_RUTA_POSE_COSTUMBRISTA: {
        const PosMundo reunion{accion->posicion.x, accion->posicion.y, accion->posicion.z, accion->poligono};
        EnviaOrdenSargento(OrdenSoldado(ORDEN_IR_A_PUNTO, reunion, VELOCIDAD_POSE, 0, 0));
        break;
    }
    default: break;
    }
    CambiaEstado(nuevo);
}

void EntePatrulla::EjecutaPaso()
{
    if (pasoActual == nullptr && !SiguientePaso()) return;
    EjecutaPasoEn(false);
}

void EntePatrulla::PasoTerminado()
{
    if (registroScript) registroScript->disponible = true;
    if (SiguientePaso())
        EjecutaPaso();
    else
        DecideSinPaso();
}

void EntePatrulla::PasoMapa()
{
    if (registroScript) registroScript->disponible = false;
    PasoRecorrido paso;
    if (recorridoMapa) recorridoMapa->Avanza(paso);
    recorrido.tipo = paso.tipo;
    recorrido.posicion = {paso.posicion.x, paso.posicion.y, paso.posicion.z, paso.poligono};
    recorrido.objeto = paso.objeto;
    if (paso.tipo == PASO_RECORRIDO_ANDAR) {
        TerminaEstado();
        OrdenaIrAPuntoRecorrido();
        CambiaEstado(55);
    } else if (paso.tipo == PASO_RECORRIDO_TRANSFER) {
        TerminaEstado();
        OrdenaCruzarPasoRecorrido();
        CambiaEstado(56);
    }
}

void EntePatrulla::DecideSinPaso()
{
    if (CuentaNoPatrulleros() > 0 && indiceCarcel != -1) {
        TerminaEstado();
        OrdenaIrACarcel();
        CambiaEstado(52);
        return;
    }
    if (modo & MODO_PARADA_TOTAL) {
        TerminaEstado();
        EnviaOrdenSargento(
            OrdenSoldado(ORDEN_IR_Y_ENCARAR, posParada, anguloParada, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
        CambiaEstado(78);
        return;
    }
    switch (modo & 0xF) {
    case MODO_RUTA: EjecutaPaso(); break;
    case MODO_MAPA_INVASION: PasoMapa(); break;
    case MODO_SCRIPT: PasoScript(); break;
    default: break;
    }
}

void EntePatrulla::PasoRutaScript()
{
    if (SiguientePaso())
        EjecutaPasoEn(true);
    else
        DecideSinPaso();
}

void EntePatrulla::PasoRecorridoMapa() { PasoMapa(); }

// ---- The states' ticks ------------------------------------------------------------------------

bool EntePatrulla::EjecutaEstadoRuta()
{
    switch (estado) {
    // Going to a point: the rows follow, then stimuli.
    case 42:
    case 67:
        SigueFilas();
        if (ProcesaEstimulos()) break;
        if (IsSargentoTerminado()) estado == 42 ? PasoTerminado() : PasoRutaScript();
        break;
    // Waiting, going through a transfer: stimuli, then the sergeant.
    case 43:
    case 48:
    case 68:
    case 73:
        if (ProcesaEstimulos()) break;
        if (IsSargentoTerminado()) estado < 60 ? PasoTerminado() : PasoRutaScript();
        break;
    // Facing: stimuli, then every member.
    case 44:
    case 69:
        if (ProcesaEstimulos()) break;
        if (IsOrdenesTerminadas()) estado == 44 ? PasoTerminado() : PasoRutaScript();
        break;
    // Postures: every member, no stimuli.
    case 45:
    case 46:
    case 47:
        if (IsOrdenesTerminadas()) PasoTerminado();
        break;
    case 70:
    case 71:
    case 72:
        if (IsOrdenesTerminadas()) PasoRutaScript();
        break;
    // Trigger, link, end route: the sergeant's wait of 0 ticks.
    case 49:
    case 50:
    case 51:
        if (IsSargentoTerminado()) PasoTerminado();
        break;
    case 74:
    case 75:
        if (IsSargentoTerminado()) PasoRutaScript();
        break;
    case 76: {
        if (ProcesaEstimulos()) break;
        if (!IsSargentoTerminado()) {
            SigueFilas();
            break;
        }
        TerminaEstado();
        const AccionRuta* accion = pasoActual != nullptr ? pasoActual->GetAccion() : nullptr;
        const int32_t poses = accion != nullptr ? int32_t(accion->poses.size()) : 0;
        for (int32_t i = 0; i < poses && i < numMiembros; ++i)
            EnviaOrdenPatrullero(i, OrdenSoldado(ORDEN_POSE, accion->poses[size_t(i)]));
        CambiaEstado(77);
        break;
    }
    // The jail.
    case 52:
        SigueFilas();
        if (ProcesaEstimulos() || !IsSargentoTerminado()) break;
        if (escuadraIntacta == 1 && CuentaNoPatrulleros() > 0) {
            TerminaEstado();
            EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PARAR));
            ReferenciaObjetivo preso;
            GetNoPatrulleroCercano(preso);
            if (const Bicho* b = preso.GetBicho()) {
                const PosMundo donde{b->GetPosicion().x, b->GetPosicion().y, b->GetPosicion().z, b->GetPoligono()};
                EnviaOrdenSargento(OrdenSoldado(ORDEN_MIRAR, donde));
            }
            EnviaOrdenANoPatrulleros(OrdenSoldado::ConUltimoValor(ORDEN_A_CARCEL, indiceCarcel));
            CambiaEstado(53);
        } else {
            TerminaEstado();
            OrdenReagrupar();
            CambiaEstado(PATRULLA_PATRULLANDO);
        }
        break;
    case 53:
        if (ProcesaEstimulos() || CuentaNoPatrulleros() > 0) break;
        if (modo & MODO_PARADA_TOTAL) {
            TerminaEstado();
            EnviaOrdenSargento(
                OrdenSoldado(ORDEN_IR_Y_ENCARAR, posParada, anguloParada, OrdenSoldado::VELOCIDAD_PROPIA, 0, 0));
            CambiaEstado(78);
            break;
        }
        switch (modo & 0xF) {
        case MODO_RUTA: EjecutaPaso(); break;
        case MODO_MAPA_INVASION: PasoMapa(); break;
        case MODO_SCRIPT: PasoScript(); break;
        default: break;
        }
        break;
    // The invasion-map walk.
    case 55:
    case 57:
        SigueFilas();
        if (ProcesaEstimulos() || !IsSargentoTerminado()) break;
        PasoMapa();
        break;
    case 56:
        SigueFilas();
        if (ProcesaEstimulos() || !IsSargentoTerminado()) break;
        TerminaEstado();
        EnviaOrdenAPatrulleros(OrdenSoldado(ORDEN_PASAR, recorrido.objeto, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
        EnviaOrdenSargento(OrdenSoldado(ORDEN_IR, recorrido.posicion, OrdenSoldado::VELOCIDAD_PROPIA, 1, 0));
        CambiaEstado(57);
        break;
    default: return EjecutaEstadoScript();
    }
    return true;
}
