// The pistol aimed by the action geometry: a click shoots at the bicho under the pointer when the
// pistol reaches it, else at the point under the pointer. The cursor is decided by the bicho alone
// when there is one.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorDisparaPistolaABicho : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 36;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the fields, sets `inicializada` and stores the row's valid cursor, invalid cursor and
    // target mask; 0.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursorValido = 0;
    int32_t cursorNoValido = 0;
    int32_t mascaraObjetivo = 0;
};
