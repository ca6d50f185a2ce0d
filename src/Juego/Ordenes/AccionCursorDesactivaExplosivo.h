// The mine detector: the cursor marks an armed, revealed mine (112); a click on any bicho defuses it,
// a click elsewhere walks there sweeping for mines.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorDesactivaExplosivo : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 26;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
