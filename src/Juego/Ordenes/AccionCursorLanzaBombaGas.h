// The gas bomb: a click throws it through the pointed window, door or ladder into the place beyond
// (198), or at the pointed point (196); 197 shows that it cannot be thrown there.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorLanzaBombaGas : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 88;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
