// The mission's noise reactions ("REACTS"): rows that tie the noises heard in a zone of a scenario
// to a mission event and an alarm. A noise of a kind the row lets through, made on a polygon of
// the row's zone, raises the row's event and starts the row's alarm with its full countdown.
//
//   REACTS = { { ESC = "CAMPO" ZONA = "CAMPAMENTO" EVENTO = "ALRM" ALARMA = "ALRM"
//                TIPO = "NO_DISPAROS" } }
//
// Kinds: 0 "SOLO_EXPLOSIONES" (only explosions, noise kind 8), 1 "TODO_PELIGRO" (any noise),
// 2 "NO_DISPAROS" (any but the shots, noise kinds 1 to 3; the default).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Alarmas;
class FlujoGrabaCarga;
class Intendencia;
class NodoDatos;
class PoligonoMapa;

class ReaccionesRuido {
public:
    static constexpr int32_t SOLO_EXPLOSIONES = 0;
    static constexpr int32_t TODO_PELIGRO = 1;
    static constexpr int32_t NO_DISPAROS = 2;

    struct Reaccion {
        int32_t escenario = -1;  // "ESC", in the world's scenario list
        int32_t alarma = -1;  // "ALARMA", in the alarms; -1 none
        int32_t zona = -1;  // "ZONA", in the scenario's geometry; -1 never reacts
        int32_t tipo = NO_DISPAROS;  // "TIPO"
        uint32_t evento = 0;  // "EVENTO"
    };

    // One row per child; the alarms named are looked up in `alarmas`. 0, or 1 (with a message)
    // when a row names a scenario the world does not have.
    int32_t Lee(const NodoDatos* nodo, const Alarmas* alarmas);
    // A noise of that kind made on that polygon, for every row in order: the row's event raised
    // through `intendencia`, then its alarm (in `alarmas`) started with its full countdown; of
    // two sounding alarms started by reactions one after the other, the one with less time left
    // goes silent.
    void ProcesaRuido(int32_t tipoRuido, const PoligonoMapa* poligono, Intendencia& intendencia, Alarmas* alarmas);
    void Libera();
    // The loaded byte, the count, the presence word, the rows and the last alarm started. On load
    // every alarm index is checked against `alarmas` and every kind against the table. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, const Alarmas* alarmas);

    // The kind of a name, whatever its case; -1 when unknown.
    static int32_t GetTipo(const char* nombre);
    // "DESCONOCIDO" for a kind outside the table.
    static const char* GetNombreTipo(int32_t tipo);
    // Whether a noise of that kind passes a row of that reaction kind.
    static bool IsRuidoAceptado(int32_t tipoReaccion, int32_t tipoRuido);

    int32_t GetNumReacciones() const { return int32_t(reacciones.size()); }
    const Reaccion& GetReaccion(int32_t i) const { return reacciones[std::size_t(i)]; }

    uint8_t configurado = 0;
    int32_t ultimaAlarma = -1;

private:
    std::vector<Reaccion> reacciones;
};
