// What a developer run prints of the pad control of the console-style interface
// ("-PruebaConsola"):
//   "Prueba: consola TICK orden BICHO TIPO correr C [PARAMETROS]"
// for every order the pad control sends, as it leaves (TICK the mission's tick at that moment),
// with its parameters by kind: a point "x y z", a Bicho or a dummy by its (owner's) name, a
// direction as a number, the eight key bytes of a driving order; and, after every tick in which
// the control's state changed,
//   "Prueba: consola TICK modo M camara C conduce D clave K acciones S/N objetos S/N objetivo E"
// M its mode, C the camera's sub-mode, D the drive sub-state, K the armed key, S/N the selected
// entry and count of the context and item menus, E the target selector's state.
#pragma once

#include <cstdint>

// Starts (or stops) listing the orders.
void IniciaConsolaPrueba(bool activa);
void InformaConsola(int32_t tick);
