// The other tracked vehicles, posed as the tank with small differences:
// - "TIGER" (GEControlTanqueB): one hatch, opened by qX(pi x apertura);
// - "T18" (GEControlTanqueC): as "TIGER", but its belts are drawn without texture offsets;
// - "TANKE97" (GEControlTanqueTubo): no gun base, the barrel itself elevates, no recoil;
// - "ANFIBIO" (GEControlOruga): no turret and no gun (those slots stay unbound).
#pragma once

#include "EngineGrafico/Animacion/GEControlTanque.h"

class GEControlTanqueB : public GEControlTanque {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;

    int32_t trampilla = -1;
};

class GEControlTanqueC : public GEControlTanqueB {
public:
    bool TieneDesplazamientos() const override { return false; }
};

class GEControlTanqueTubo : public GEControlTanque {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
};

class GEControlOruga : public GEControlTanque {
public:
    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
};
