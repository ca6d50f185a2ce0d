// Walking and using things: a click on a door, a ladder, a vehicle, a radio or an object the
// character may act on gives the order that uses it; a click elsewhere walks there. The cursor says
// what a click would do: the door rules for doors, the ladder, vehicle and use cursors, the swim
// cursor over water.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorUsaObjeto : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 35;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsValidoSobreAliados() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // The order a click on a valid object gives (0 for none).
    static int32_t GetOrdenObjeto(Bicho* objeto, Bicho* seleccionado);
    // The cursor over a pointed bicho (`cursorPorDefecto` when no rule applies).
    int32_t GetCursorBicho(Bicho* objeto, Bicho* seleccionado) const;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursorPorDefecto = 0;  // 1: the cursor when no rule applies; saved
};
