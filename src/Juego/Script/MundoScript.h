// What the script language reads of the running world beyond its bichos: its entes and its bank of
// named positions, both by name. Declared here, below the world; the world defines them
// (Mundo/AccesosMundoBajo.cpp). Without a world each answers null.
#pragma once

class Ente;
class Posicion;

// The ente of that name (exact case), or null.
Ente* BuscaEnteMundoScript(const char* nombre);
// The named position of the mission's bank (case ignored), or null.
Posicion* BuscaPosicionMundoScript(const char* nombre);
