// Sets the selection mark a bicho shows under it, for the selection display that holds the bicho
// only by pointer. Takes a bicho that is not null. The entity defines it (Bichos/AccesosBicho.cpp).
#pragma once

#include <cstdint>

class Bicho;

void SetMarcaSeleccionBicho(Bicho* bicho, uint8_t valor);
