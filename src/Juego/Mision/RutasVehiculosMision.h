// The mission's share of the vehicle and facade routes: the pools of vehicle route supports (20)
// and facade path requests (10) made with the path tools each time a mission starts or loads, and
// the two route searches sized for the loaded world (twice the largest manoeuvre graph's edge
// count, twice the facade count), with the world's manoeuvre graphs handed to the supports.
#pragma once

#include <cstdint>

class Mundo;

constexpr int32_t CAPACIDAD_POOL_SOPORTES_RUTA = 20;
constexpr int32_t CAPACIDAD_POOL_PETICIONES_CAMINO = 10;

// 0, or 1 when a pool cannot be had.
int32_t CreaPoolsRutasVehiculos();
// 0, or 1 when a search's pool cannot be had.
int32_t DimensionaRutasVehiculos(Mundo& mundo);
void LiberaRutasVehiculos();
