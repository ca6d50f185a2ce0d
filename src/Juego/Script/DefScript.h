// A member script of a script group: read once from the mission and compiled into a program of
// instructions that executors run for the members.
#pragma once

#include <cstdint>

#include "Juego/Script/BloquesScript.h"

class DefScript {
public:
    const char* GetNombre() const { return nombre; }

private:
    char nombre[TAM_NOMBRE_SCRIPT] = " ";
};
