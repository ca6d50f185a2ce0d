// The pose controllers of boats and other hulls that only rock on the water: one root node that
// pitches, rolls and rides up and down ("BARCAZA", "LANCHA_MOTORA", "ZODIAK", "AVION_CAZA").
// The rotation replaces the animation's.
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlRaiz : public GEControlModelo {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float cabeceo = 0.0f, alabeo = 0.0f, altura = 0.0f;
    int32_t nodoRaiz = 0;
};

class GEControlLancha : public GEControlRaiz {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
};
class GEControlRaizB : public GEControlRaiz {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
};
class GEControlLanchaB : public GEControlRaiz {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
};
