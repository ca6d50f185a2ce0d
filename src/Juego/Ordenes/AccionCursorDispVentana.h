// The sniper rifle with its scope in a window: a click puts the scope into another window or shoots
// at the bicho, the dummy or the point in reach; a right click takes the scope out of the window,
// or stops aiming through it.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorDispVentana : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 29;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
