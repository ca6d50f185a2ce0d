// Entry 1 of the group table: the group walk. A click sends the selection to the point in
// formation (a double click runs; a swimmer swims or lands); the dog goes only with its owner. A
// right click stops each squad member, or takes it from its ambush post.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursorMultiple.h"

class AccionCursorMultipleVeteAPunto : public AccionCursorMultiple {
public:
    static constexpr int32_t INDICE = 1;
    int32_t GetCursor(const PuntoCursor& punto, const SeleccionBichos& seleccion) override;
    void ProcesaRaton(const EventoRatonMundo& evento, const SeleccionBichos& seleccion) override;
    int32_t InicializaFila(const int32_t* parametros);
};
