// The flamethrower: the flame burns toward the floor point while the left button is held (a click
// starts it, the release or stopping the action ends it); its cursor never changes.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorDisparaLanzallamas : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 45;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    void MueveRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    void Detiene() override;

    // Sets `inicializada`; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
