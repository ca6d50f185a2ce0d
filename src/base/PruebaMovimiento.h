// Whether a creature could move from where it stands (or, riding as a passenger, from where it
// would alight) to a target point.
#pragma once

#include "base/GeometriaEscenarioInterfaz.h"

// 0 when the movement is possible, 1 otherwise (also when anything needed is missing, or the
// movement planner is absent).
int PruebaMovimiento(Bicho* criatura, const Vector3D* posicion, PoligonoMapa* poligonoInicio, const Vector3D* destino,
                     PoligonoMapa* poligonoDestino, ResultadoRuta* resultado);
