// Climbing up or down while the character hangs on a ladder, a pole, a wall or a hook's rope, or
// rides a lift: a click above the character (on the screen) goes up, below it goes down; a right
// click pauses the climb. The cursor shows which way a click goes.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorSubeBaja : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 13;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
