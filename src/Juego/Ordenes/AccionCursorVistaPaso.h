// The passage view: a click on a window, door, ladder, ladder access, transfer or water surface
// sends no order but shows the far side of the passage in the viewer; the passage is told of the
// press (event 135) and of a right click (event 136).
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorVistaPaso : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 11;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsValidoSobreAliados() override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    int32_t InicializaFila(const int32_t* parametros);
};
