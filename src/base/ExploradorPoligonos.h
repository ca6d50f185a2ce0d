// A breadth-first walk over the polygons of one scene, ring by ring outward from a start
// polygon, used to search around a place. Each ring holds the polygons first reached at that
// step; polygons are marked with the scene's visit stamp so that each is reached once.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/GeometriaEscenarioInterfaz.h"

class ExploradorPoligonos {
public:
    ExploradorPoligonos() = default;
    ~ExploradorPoligonos() { Termina(); }
    ExploradorPoligonos(const ExploradorPoligonos&) = delete;
    ExploradorPoligonos& operator=(const ExploradorPoligonos&) = delete;

    // Ends a walk in progress, then makes the start polygon the first ring. A null start (or an
    // absent scene geometry) leaves the walker inactive.
    void Inicia(PoligonoMapa* inicio);
    // Replaces the ring by the next one; answers whether the walk goes on (the ring not empty).
    bool Expande();
    // The i-th polygon of the ring, or null.
    PoligonoMapa* GetPoligono(int32_t i);
    int32_t GetNumPoligonos() const { return anillo.GetCuenta(); }
    // Ends the walk: the visit stamp moves on so that the marks of this walk are old.
    void Termina();

    bool IsActivo() const { return activo != 0; }

private:
    uint8_t activo = 0;
    GeometriaEscenario* geometria = nullptr;
    CLista<PoligonoMapa*> anillo;
};
