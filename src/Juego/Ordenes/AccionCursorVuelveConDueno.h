// The dog's default action: it goes (or swims) only to points within 300 units of its owner, and
// while it is away from its owner any click sends it back to him, running.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorVuelveConDueno : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 2;

    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Squared distance of the owner's reach: 300 units.
    static constexpr double ALCANCE_DUENO_2 = 90000.0;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
