// The cursor actions of a character in the water: diving toward a point (`AccionCursorBuceaAPunto`)
// and swimming (`AccionCursorNadar`), a click swimming on or climbing out onto the shore.
#pragma once

#include <cstdint>

#include "Juego/Ordenes/AccionCursor.h"

class AccionCursorBuceaAPunto : public AccionCursor {
public:
    static constexpr int32_t INDICE = 20;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    // The transfer cursor over an automatic pedestrian passage of the diver's scene, else the arrow.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click or right double click stops diving; a click dives to a water point.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};

class AccionCursorNadar : public AccionCursor {
public:
    static constexpr int32_t INDICE = 16;

    bool IsValidoSobreBicho(Bicho* bicho, Bicho* seleccionado) override;
    bool IsValidoSobreObjeto(Area* solido, Bicho* seleccionado) override;
    // The swimming cursor over water, else none.
    int32_t GetCursor(const PuntoCursor& punto, Bicho* seleccionado) override;
    // A right click stops swimming; a click swims to a water point or climbs out onto walkable
    // floor, the nearest walkable point standing in for floor that is neither.
    void ProcesaRaton(const EventoRatonMundo& evento, Bicho* seleccionado) override;
    bool IsCancelablePorClicDerecho(Bicho* seleccionado) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t InicializaFila(const int32_t* parametros);
};
