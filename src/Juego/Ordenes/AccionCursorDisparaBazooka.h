// The bazooka: a click fires at the bicho, the dummy or the point it can hit (free mode skips the
// reach for bichos and dummies but never fires at a point); Ctrl and a right click on the floor
// watch that zone; moving the pointer while aiming turns the aim.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorDisparaBazooka : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 46;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    void MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // When not yet initialised: `Reinicia` and the base initialisation, 0; when it already is, 1.
    int32_t InicializaFila(const int32_t* parametros);
};
