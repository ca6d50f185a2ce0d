// The mission's share of the navigation: the pools of path tools (450), vehicle route supports
// (20) and facade path requests (10), made each time a mission starts or loads, before its world,
// and freed after its world (the world's characters hand their tools, supports and requests back
// to the pools as they go); and the two route searches sized for the loaded world (twice the
// largest manoeuvre graph's edge count, twice the facade count), with the world's manoeuvre graphs
// handed to the supports.
#pragma once

#include <cstdint>

class Mundo;

constexpr int32_t CAPACIDAD_POOL_SOPORTES_RUTA = 20;
constexpr int32_t CAPACIDAD_POOL_PETICIONES_CAMINO = 10;

// The three pools, empty: 0, or 1 (none made) when a pool cannot be had.
int32_t CreaPoolsNavegacionMision();
// 0, or 1 when a search's pool cannot be had.
int32_t DimensionaRutasVehiculos(Mundo& mundo);
// The pools and the searches' buffers; only once the mission's world is gone.
void LiberaNavegacionMision();
