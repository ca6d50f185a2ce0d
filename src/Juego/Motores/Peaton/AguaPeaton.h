// The water family's global parameter: the fall height that takes a character under the water.
// It has no default; a mission whose global parameters lack it is not loaded.
#pragma once

constexpr const char* PARAMETRO_DISTANCIA_CAIDA_SUMERGIRSE = "DISTANCIA_CAIDA_SUMERGIRSE";

// The name of the water parameter the global parameters lack, or null when none is missing (or
// no global parameters are loaded).
const char* GetParametroAguaQueFalta();
