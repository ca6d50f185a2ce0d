// Driving a vehicle to a point: a click on the floor drives there, a right click stops driving.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorConduceAPunto : public AccionCursor {
public:
    // Index of the action in the table of cursor actions.
    static constexpr int32_t INDICE = 12;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Clears the own fields, sets `inicializada`, stores the creation table's parameters; 0.
    // Parameters: cursor, drive order, stop order, target mask, cancelable.
    int32_t InicializaFila(const int32_t* parametros);

private:
    int32_t cursor = 0;
    int32_t ordenConducir = 0;  // stored and saved; the handler gives 28
    int32_t ordenDejar = 0;  // stored and saved; the handler gives 29
    int32_t mascaraObjetivo = 0;
    uint8_t cancelable = 0;
};
