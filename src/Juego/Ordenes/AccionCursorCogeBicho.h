// Taking things: a click on an item, a body, a transportable object, the dog or a dropped backpack
// of the character's own takes it; a character carrying a body throws it onto a place that accepts
// it or into water. A click on nothing takeable walks there.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorCogeBicho : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 15;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    // Parameters: cursor, valid cursor, walk order, take order.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursor = 0;
    int32_t cursorValido = 0;
    int32_t ordenIr = 0;
    int32_t ordenCoger = 0;  // stored and saved; the rules give their own types
};
