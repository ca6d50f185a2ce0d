// Entry 2 of the group table: the context action for a multiple selection. The single-character
// rules apply with the group in place of the character: the use and cabin abilities are those
// every selected character has; a door or sector door is a target only when every one may open it
// and nothing locks it; a hiding place takes as many as it has room for; a sector door is opened by
// the squad member nearest to it; a window is jumped per character; a climbable wall, water the
// whole group can swim in, and plain floor (the group walk) follow.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursorMultiple.h"

class AccionCursorMultipleContextual : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 2;

    bool IsValidoSobreBicho(Bicho* bicho, const SeleccionBichos& seleccion) override;
    bool IsValidoSobreObjeto(Area* solido, const SeleccionBichos& seleccion) override;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    bool IsCancelable() override { return cancelable != 0; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Parameters: cursor, reserved, target mask, walk order, stop order, cancelable.
    int32_t InicializaFila(const int32_t* parametros);

    // Whether every selected character may open the door (kind 2) and nothing locks it; the same
    // for a sector door (kind 52).
    static bool PuedeGrupoAbrirPuerta(Bicho* puerta, const SeleccionBichos& seleccion);
    static bool PuedeGrupoAbrirPuertaSector(Bicho* puerta, const SeleccionBichos& seleccion);

private:
    int32_t cursor = 0;
    int32_t reservado = 0;
    int32_t cursorBase = 0;
    int32_t ordenIr = 0;
    int32_t ordenParar = 0;
    int32_t mascaraObjetivo = 0;
    uint8_t cancelable = 0;
};
