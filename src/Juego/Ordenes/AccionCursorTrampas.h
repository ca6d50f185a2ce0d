// The cursor actions that place traps on the floor under the pointer: a foot trap
// (`AccionCursorPonCepo`), a pit trap the character digs (`AccionCursorExcavaTrampaFoso`) and a
// trip wire stretched between two points (`AccionCursorTiendeTrampaCable`), whose second point
// must lie between 20 and 300 units from the first.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorPonCepo : public AccionCursor {
public:
    static constexpr int32_t INDICE = 70;
    static constexpr int32_t CURSOR_VALIDO = 151;  // "Cepo"
    static constexpr int32_t CURSOR_INVALIDO = 152;  // "NCepo"

    // Valid on any floor that is neither water nor underwater and lies inside the map.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorExcavaTrampaFoso : public AccionCursor {
public:
    static constexpr int32_t INDICE = 71;
    static constexpr int32_t CURSOR_VALIDO = 153;  // "Foso0"
    static constexpr int32_t CURSOR_INVALIDO = 154;  // "NFoso0"

    // Valid on diggable floor; a click on other floor walks there.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorTiendeTrampaCable : public AccionCursor {
public:
    static constexpr int32_t INDICE = 72;
    static constexpr int32_t CURSOR_PRIMER_PUNTO = 157;  // "CableT1"
    static constexpr int32_t CURSOR_SEGUNDO_PUNTO = 158;  // "CableT21"
    static constexpr int32_t CURSOR_INVALIDO = 159;  // "NCableT"
    static constexpr float DISTANCIA_MINIMA = 20.0f;
    static constexpr float DISTANCIA_MAXIMA = 300.0f;

    // Walkable floor inside the map, neither water nor underwater, in the character's scenario;
    // once the first point is set, the pointer's point between 20 and 300 units from it.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho*) override { return true; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};
