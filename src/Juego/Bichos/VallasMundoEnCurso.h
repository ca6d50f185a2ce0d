// What the fences ask of the running world (`g_Mundo`): whether the mission's list
// "VALLAS_ELECTRIFICADAS" names a fence, and a named position of the world's bank. Without a
// world: false and null. Declared here, below the world, which defines them
// (Mundo/AccesosMundoVallas.cpp). Their sector changes go through SectoresMundoEnCurso.h.
#pragma once

#include <cstdint>

class PosicionNombrada;

bool IsVallaElectrificadaMundo(const char* nombre);
PosicionNombrada* BuscaPosicionNombradaMundo(const char* nombre);
