// What the facade reader asks of the world it loads and serves: the world's facade descriptions
// (in their list's order), taking a new description or wall area into the world's lists, and the
// world's lookups of a cable, a scenario and a bicho by name (null or -1 when not found). Declared
// here, below the world, which defines them (Mundo/AccesosMundoBajo.cpp).
#pragma once

#include <cstdint>
#include <vector>

class Area;
class Bicho;
class Cable;
class DescripcionFachada;
class Mundo;

std::vector<DescripcionFachada*> GetDescripcionesFachadaMundo(Mundo& mundo);
// True when the world's list took the object (it releases it from then on).
bool AnadeDescripcionFachadaMundo(Mundo& mundo, DescripcionFachada* descripcion);
bool AnadeAreaMundo(Mundo& mundo, Area* area);
Cable* BuscaCableDeMundo(Mundo& mundo, const char* nombre);
int32_t GetNumEscenarioDeMundo(Mundo& mundo, const char* nombre);
Bicho* BuscaBichoDeMundo(Mundo& mundo, const char* nombre);
