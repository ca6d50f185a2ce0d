// What the soldier reads of a mounted weapon beyond the events it answers: whether its firing
// sector contains a point. The weapons themselves belong to the vehicles; until they are built the
// empty face answers that the weapon has no sector, so a gunner fires wherever a target stands
// far enough from it.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;

enum SectorArma : int32_t {
    SECTOR_NINGUNO = -1,  // the weapon has no firing sector
    SECTOR_FUERA = 0,
    SECTOR_DENTRO = 1,
};

class CaraArmaEstatica {
public:
    virtual ~CaraArmaEstatica();
    virtual SectorArma SectorContiene(const Bicho* /*arma*/, const Vector3D& /*punto*/) { return SECTOR_NINGUNO; }
};

CaraArmaEstatica& GetCaraArmaEstatica();
// Null puts the empty face back.
void PonCaraArmaEstatica(CaraArmaEstatica* cara);
