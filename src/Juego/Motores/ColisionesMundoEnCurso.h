// The running world's list of the bichos that take part in collisions ("CHOC"), as the motors
// walk it. Declared beside the motors; the world defines it (Mundo/AccesosMundoMotores.cpp).
#pragma once

#include "base/CListaProtegida.h"

class Bicho;

// Null without a world.
CListaProtegida<Bicho*>* GetListaChocMundoEnCurso();
