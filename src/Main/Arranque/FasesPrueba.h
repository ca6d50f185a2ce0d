// What a developer run prints of what the enemy soldiers are doing ("-PruebaFases"): after every
// tick of the mission, for each bicho of the list (names separated by commas),
//   "Prueba: fases TICK BICHO estado E actividad A fase F comando C paso P invasion I:V puesto K
//    icono N vehiculo H"
// E the soldier's state; A and F his activity and its phase; C and P his script order and its
// sub-step; I and V the kind and phase of his invasion route; K the kind of his post; N the icon
// over his head (0 without one); H the name of the vehicle he rides ("-" when none). A bicho that
// is not there, or is no enemy soldier, prints "ausente" or "sin soldado".
#pragma once

#include <cstdint>
#include <string>

void InformaFases(int32_t tick, const std::string& lista);
