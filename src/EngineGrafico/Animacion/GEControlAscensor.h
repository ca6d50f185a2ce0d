// The lift's pose controller ("ASCENSOR"): its two doors slide apart along y by the opening, the
// left one forward and the right one back; the cabin itself is bound but never posed.
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlAscensor : public GEControlModelo {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t) const override { return false; }
    bool TieneDesplazamientos() const override { return false; }

    float apertura = 0.0f;
    int32_t nodoAscensor = 0, nodoPuertaIzq = 1, nodoPuertaDer = 2;
};
