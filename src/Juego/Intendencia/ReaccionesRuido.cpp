#include "Juego/Intendencia/ReaccionesRuido.h"

#include <cstdio>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasMundoEnCurso.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Intendencia/Alarmas.h"
#include "Juego/Intendencia/GrabaCargaIntendencia.h"
#include "Juego/Intendencia/Intendencia.h"
#include "base/CompararTextos.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"
#include "platform/Plataforma.h"

namespace {

constexpr const char* NOMBRES_TIPO[] = {"SOLO_EXPLOSIONES", "TODO_PELIGRO", "NO_DISPAROS"};
constexpr int32_t NUM_TIPOS = 3;
constexpr int32_t RUIDO_EXPLOSION = 8;
constexpr uint32_t MAX_REACCIONES = 1u << 12;
constexpr uint32_t TAM_REACCION = 20;
constexpr int32_t TAM_NOMBRE = 32;
constexpr int32_t TAM_ALARMA = 257;

}  // namespace

int32_t ReaccionesRuido::GetTipo(const char* nombre)
{
    if (!nombre) return -1;
    for (int32_t i = 0; i < NUM_TIPOS; ++i)
        if (IgualesSinMayusculas(nombre, NOMBRES_TIPO[i])) return i;
    return -1;
}

const char* ReaccionesRuido::GetNombreTipo(int32_t tipo)
{
    return tipo >= 0 && tipo < NUM_TIPOS ? NOMBRES_TIPO[tipo] : "DESCONOCIDO";
}

bool ReaccionesRuido::IsRuidoAceptado(int32_t tipoReaccion, int32_t tipoRuido)
{
    switch (tipoReaccion) {
    case SOLO_EXPLOSIONES: return tipoRuido == RUIDO_EXPLOSION;
    case TODO_PELIGRO: return true;
    case NO_DISPAROS: return tipoRuido < 1 || tipoRuido > 3;
    default: return false;
    }
}

int32_t ReaccionesRuido::Lee(const NodoDatos* nodo, const Alarmas* alarmas)
{
    Libera();
    const int32_t n = nodo ? nodo->GetNumHijos() : 0;
    for (int32_t i = 0; i < n; ++i) {
        const NodoDatos* fila = nodo->GetHijoIndice(i);
        Reaccion r;
        char escenario[TAM_NOMBRE] = {};
        char zona[TAM_NOMBRE] = {};
        char evento[5] = {};
        char alarma[TAM_ALARMA] = {};
        char tipo[TAM_NOMBRE] = {};
        if (fila) {
            fila->GetCadena("ESC", escenario, sizeof escenario, "");
            fila->GetCadena("ZONA", zona, sizeof zona, "");
            fila->GetCadena("EVENTO", evento, sizeof evento, "");
            fila->GetCadena("ALARMA", alarma, sizeof alarma, "");
            fila->GetCadena("TIPO", tipo, sizeof tipo, "");
        }
        r.escenario = GetNumEscenarioMundo(escenario);
        const GeometriaEscenario* geometria = GetGeometriaEscenarioMundoEnCurso(r.escenario);
        if (r.escenario < 0 || !geometria) {
            char linea[160];
            std::snprintf(linea, sizeof linea,
                          "Noise reactions: row %d names the scenario \"%s\", which the world "
                          "does not have\n",
                          int(i), escenario);
            plataforma::SalidaDepuracion(linea);
            Libera();
            return 1;
        }
        r.zona = zona[0] ? geometria->BuscaIndiceZona(zona) : -1;
        r.evento = EmpaquetaCodigo(evento);
        r.alarma = alarmas && alarma[0] ? alarmas->GetIndiceAlarma(alarma) : -1;
        const int32_t t = GetTipo(tipo);
        r.tipo = t >= 0 ? t : NO_DISPAROS;
        reacciones.push_back(r);
    }
    configurado = 1;
    return 0;
}

void ReaccionesRuido::ProcesaRuido(int32_t tipoRuido, const PoligonoMapa* poligono, Intendencia& intendencia,
                                   Alarmas* alarmas)
{
    if (!poligono) return;
    const ListaGeometriasEscenario* geometrias = GetGeometriasMundoEnCurso();
    int32_t escenario = geometrias ? geometrias->GetIndice(poligono->geometria) : -1;
    if (escenario >= GetNumEscenariosGeometriaMundoEnCurso()) escenario = -1;
    // By index: a raised event may reach rules that start alarms, never rows.
    for (size_t i = 0; i < reacciones.size(); ++i) {
        const Reaccion r = reacciones[i];
        if (r.escenario != escenario || r.zona < 0 || !IsPoligonoEnZonaEscena(*poligono, r.zona)) continue;
        if (!IsRuidoAceptado(r.tipo, tipoRuido)) continue;
        intendencia.LanzaEvento(r.evento);
        Alarma* alarma = alarmas ? alarmas->GetAlarma(r.alarma) : nullptr;
        if (!alarma) continue;
        alarma->conTiempo = 1;
        alarma->restante = alarma->duracion;
        alarma->Enciende();
        Alarma* anterior = alarmas->GetAlarma(ultimaAlarma);
        if (anterior && anterior != alarma && anterior->IsSonando()) {
            // Only one siren of two is heard: the one that will sound the longer.
            if (anterior->restante < alarma->restante)
                anterior->SetAudible(false);
            else
                alarma->SetAudible(false);
        }
        ultimaAlarma = r.alarma;
    }
}

void ReaccionesRuido::Libera()
{
    reacciones.clear();
    configurado = 0;
    ultimaAlarma = -1;
}

int32_t ReaccionesRuido::GrabaCarga(int32_t d, FlujoGrabaCarga* f, const Alarmas* alarmas)
{
    uint32_t cuenta = uint32_t(reacciones.size());
    if (!d) Libera();
    if (GrabaCargaCabeceraTabla(d, configurado, cuenta, TAM_REACCION, MAX_REACCIONES, f)) return 1;
    if (!d) reacciones.assign(cuenta, Reaccion{});
    const int32_t numAlarmas = alarmas ? alarmas->GetNumAlarmas() : 0;
    const int32_t numEscenarios = GetNumEscenariosGeometriaMundoEnCurso();
    for (Reaccion& r : reacciones) {
        if (GrabaCargaValor(d, &r.escenario, f) || GrabaCargaValor(d, &r.alarma, f) || GrabaCargaValor(d, &r.zona, f) ||
            GrabaCargaValor(d, &r.tipo, f) || GrabaCargaValor(d, &r.evento, f))
            return 1;
        if (!d && (r.alarma < -1 || r.alarma >= numAlarmas || r.tipo < 0 || r.tipo >= NUM_TIPOS || r.zona < -1 ||
                   r.escenario < 0 || r.escenario >= numEscenarios))
            return 1;
    }
    if (GrabaCargaValor(d, &ultimaAlarma, f)) return 1;
    if (!d && (ultimaAlarma < -1 || ultimaAlarma >= numAlarmas)) return 1;
    return 0;
}
