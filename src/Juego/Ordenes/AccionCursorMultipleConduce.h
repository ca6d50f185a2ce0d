// Entry 4 of the group table: those in a vehicle drive it to the point, those on foot walk there;
// a right click stops them.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursorMultiple.h"

class AccionCursorMultipleConduce : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 4;
    bool IsValidoSobreBicho(Bicho* bicho, const SeleccionBichos& seleccion) override;
    bool IsValidoSobreObjeto(Area* solido, const SeleccionBichos& seleccion) override;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    bool IsCancelable() override { return cancelable != 0; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // Parameters: cursor, drive order, leave order, target mask, cancelable.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursor = 0;
    int32_t ordenConducir = 0;
    int32_t ordenDejar = 0;
    int32_t mascaraObjetivo = 0;
    uint8_t cancelable = 0;
};
