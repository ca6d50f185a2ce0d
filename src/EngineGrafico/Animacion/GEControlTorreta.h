// The patrol boat's pose controller ("PATRULLERA"): the hull pitches, rolls and rides, the gun
// turret turns; the two muzzle-flash nodes are bound but never posed. Rotations replace the
// animation's.
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlTorreta : public GEControlModelo {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float giroTorreta = 0.0f;
    float cabeceo = 0.0f, alabeo = 0.0f, altura = 0.0f;
    int32_t nodoCasco = 0, nodoTorreta = 1, nodoFogonazo1 = 2, nodoFogonazo2 = 3;
};
