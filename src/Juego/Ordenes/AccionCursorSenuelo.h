// What the lures share (dog food, drugged dog food, a bottle, a drugged bottle, cigarettes): the
// valid cursor shows where the carried lure can be thrown or put down from where the character
// stands, or from the window it looks out of; only a single click (514) throws it. Each lure
// differs in its item kind, its cursors, its order and the floors it may land on.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorSenuelo : public AccionCursor {
public:
    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);

protected:
    // Where a lure may land besides walkable floor.
    enum class Suelo {
        SECO,  // neither water nor underwater, inside the map (dog food)
        SIN_AGUA,  // anything but water (bottles, cigarettes)
    };
    // `tabaco`: only a window counts as the passage it is thrown from, and a right click always
    // ends its use.
    AccionCursorSenuelo(int32_t tipoObjeto, int32_t cursorValido, int32_t cursorNoValido, int32_t orden, Suelo suelo,
                        bool tabaco);

private:
    const int32_t tipoObjeto;
    const int32_t cursorValido;
    const int32_t cursorNoValido;
    const int32_t orden;
    const Suelo suelo;
    const bool tabaco;
};
