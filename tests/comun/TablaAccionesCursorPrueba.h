// The cursor-action table for a test that loads the in-game interface (its question mode keeps a
// cursor action from loading on, and a load fails without it): made when no one made it, and
// released at the end only by the one that made it.
#pragma once

#include "Juego/Ordenes/TablasAccionesCursor.h"

class TablaAccionesCursorPrueba {
public:
    TablaAccionesCursorPrueba() : propia(GetAccionCursor(0) == nullptr && CreaAccionesCursor() == 0) {}
    ~TablaAccionesCursorPrueba()
    {
        if (propia) LiberaAccionesCursor();
    }
    TablaAccionesCursorPrueba(const TablaAccionesCursorPrueba&) = delete;
    TablaAccionesCursorPrueba& operator=(const TablaAccionesCursorPrueba&) = delete;

private:
    bool propia;
};
