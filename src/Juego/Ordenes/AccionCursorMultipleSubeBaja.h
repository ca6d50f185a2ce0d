// Entry 5 of the group table: up and down. The lift is the vehicle of the first selected
// character that rides one; the cursor shows which way a click sends it (up when the pointer is at
// or above the lift's place on screen, unless one of its stops forces the way). A click sends each
// character the order of what it is on: the lift, a ladder, a pole or a wall; a right click pauses
// the climb.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursorMultiple.h"

class AccionCursorMultipleSubeBaja : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 5;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    int32_t InicializaFila(const int32_t* parametros);

    // The lift of the selection; null when no selected character rides one.
    static Bicho* GetAscensor(const SeleccionBichos& seleccion);
};

// Entry 7: the gunner of a vehicle the group sits in fires its gun; those on foot fire their
// pistols; a right click takes the gunner from the gun and the driver from the wheel.
class AccionCursorMultipleArtillero : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 7;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    bool IsCancelable() override { return cancelable != 0; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursor = 0;
    uint8_t cancelable = 0;
};
