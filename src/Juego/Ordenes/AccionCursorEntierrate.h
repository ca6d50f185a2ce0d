// Burying oneself (`AccionCursorEntierrate`): a click on diggable floor digs in there, or buries
// the carried body; a click on other floor walks there.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorEntierrate : public AccionCursor {
public:
    static constexpr int32_t INDICE = 56;

    // "Enterrarse" over diggable floor, "NEnterrarse" elsewhere.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};
