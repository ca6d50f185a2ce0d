// The knife: a click on a bicho the knife may reach stabs it; elsewhere on the floor walks there.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorAcuchilla : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 10;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsValidoSobreAliados() override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    // Parameters: cursor, valid cursor, target mask, walk order, stab order, stop order, allies.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t mascaraObjetivo = 0;
    int32_t cursor = 0;
    int32_t cursorValido = 0;
    int32_t ordenIr = 0;
    int32_t ordenAccion = 0;
    int32_t ordenParar = 0;
    uint8_t aliados = 0;
};
