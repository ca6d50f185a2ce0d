// Entry 6 of the group table: the group sits in one vehicle; its driver drives it to the point and
// those on foot walk; a right click stops them.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursorMultiple.h"

class AccionCursorMultipleConduceVehiculo : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 6;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    bool IsCancelable() override { return cancelable != 0; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursor = 0;
    int32_t ordenConducir = 0;
    int32_t ordenDejar = 0;
    uint8_t cancelable = 0;
};
