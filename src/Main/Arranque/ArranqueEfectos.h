// The start-up step of the effects library.
#pragma once

class GELibreriaFX;
class OpcionesLinea;

// Loads the library from the file the option "FXFile" names (one word of at most 49 characters);
// when the option is absent or that file fails, from "DATA\FX\FX.GRL". Whether the default loads
// does not matter to start-up, so nothing is answered.
void CargaLibreriaEfectos(GELibreriaFX& libreria, const OpcionesLinea* opciones);
