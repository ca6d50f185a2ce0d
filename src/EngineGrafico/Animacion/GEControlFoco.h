// The searchlight's pose controller ("FOCO"): the lamp tilts; the rotation replaces the animation's.
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlFoco : public GEControlModelo {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override
    {
        return nodoFoco >= 0 && static_cast<uint32_t>(nodoFoco) == nodo && inclinacion != 0.0f;
    }
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float inclinacion = 0.0f;
    int32_t nodoFoco = 0;
};
