// Two wall kinds the wall-kind registry makes by name: a wall characters can climb
// (`MuroEscalable`, built from a polygon edge as a plain wall is) and a fence (`Valla`, built from
// a fence bicho, whose line the pedestrian motor follows when a character crosses it). No step of
// a mission's load builds them; they arise only through the registry.
#pragma once

#include <cstdint>

#include "Juego/Mapa/Area.h"

class Bicho;
class TramoPoligono;
struct DatosValla;

class MuroEscalable : public Area {
public:
    MuroEscalable() { numTipo = TIPO_AREA_MURO_ESCALABLE; }
    ~MuroEscalable() override;
    // The string-table text "MESC".
    const char* GetTextoTipo() const override;
    // Builds itself as a plain wall over the edge, in the scenario: 0 when configured, 1 otherwise
    // (the caller deletes it then).
    int32_t Lee(int32_t nuevoEscenario, TramoPoligono* tramo);
};

class Valla : public Area {
public:
    Valla() { numTipo = TIPO_AREA_VALLA; }
    ~Valla() override;
    // The string-table text "VALL".
    const char* GetTextoTipo() const override;
    // Marks itself a fence, keeps the parameter and builds a "Valla" zone over the fence bicho; a
    // bicho that is no fence (or none) gives an empty zone and still succeeds. 0 when configured,
    // 1 otherwise.
    int32_t Lee(int32_t parametro, Bicho* valla);
    // The fence's line (its ends and height), null when the zone holds no fence.
    const DatosValla* GetLinea() const;
};
