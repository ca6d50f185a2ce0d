// Plain walking, the default action of a panel with no tool or item chosen: a click walks to the
// point, a double click runs there, a right click stops the walk (or leaves an ambush post). Its
// cursor is always the arrow.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorCamina : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 34;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsValidoSobreAliados() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursorPorDefecto = 0;  // 1; saved, read by no rule
};
