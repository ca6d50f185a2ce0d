// Forms shared by the saved blocks of the mission logic's tables: the head of a table (its loaded
// byte, its element count and the presence word of its array) and owned texts, each checked on
// load against the bytes the stream still holds and the limits of the tables, so that a damaged
// save is refused before anything is allocated.
#pragma once

#include <cstdint>
#include <memory>

class FlujoGrabaCarga;

// The loaded byte, a 32-bit count and the presence word of the array (present when the count is
// not 0). On load a count whose elements (each at least `minimo` bytes) the bytes left cannot
// hold, or above `maximo`, or a count without its array, fails.
int32_t GrabaCargaCabeceraTabla(int32_t direccion, uint8_t& cargado, uint32_t& cuenta, uint32_t minimo, uint32_t maximo,
                                FlujoGrabaCarga* flujo);
// An owned text saved as text (a presence word, then its length with the zero and its bytes). On
// load a text of more than `maximo` characters, or one that is not ended by its zero, fails.
int32_t GrabaCargaTextoAcotado(int32_t direccion, std::unique_ptr<char[]>& texto, uint32_t maximo,
                               FlujoGrabaCarga* flujo);
// A 32-bit count of elements of at least `minimo` bytes each: on load a count the bytes left
// cannot hold, or above `maximo`, fails.
int32_t GrabaCargaCuenta(int32_t direccion, uint32_t& cuenta, uint32_t minimo, uint32_t maximo, FlujoGrabaCarga* flujo);
// A 32-bit presence word.
int32_t GrabaCargaPresencia(int32_t direccion, bool& presente, FlujoGrabaCarga* flujo);
