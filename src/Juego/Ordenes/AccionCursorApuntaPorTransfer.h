// Aiming through a window: a click on a window the character may aim through aims through it, else
// walks to the point (when the action has a point order); a right click stops aiming.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorApuntaPorTransfer : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 28;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the fields, sets `inicializada` and stores the row's invalid cursor, valid cursor,
    // point order, bicho order and right-click order; 0.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursorNoValido = 0;
    int32_t cursorValido = 0;
    int32_t ordenPunto = 0;
    int32_t ordenBicho = 0;
    int32_t ordenClicDerecho = 0;
};
