// The walking action of an ordinary character's panel: a click walks (or swims) to the point, a
// double click runs; a click on a wall edge the character may stand against presses it there or
// moves it along; a hidden character leaves its hiding place; a right click ends whatever the
// character is doing in place (aiming, looking out, a gutter, a pit, a wall, a walk).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorVeteAPunto : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 1;

    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
