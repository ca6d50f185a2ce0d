#pragma once
// The field routines of saving and loading. A class's serialise operation calls one routine per
// field, with the direction first (1 saves, 0 loads), the address of the field and the stream;
// each answers 0 on success and non-zero on failure, and callers stop at the first failure.
//
// Every value is stored field by field, little-endian, without tags, padding or alignment.
// References between the game's objects are stored as names, keys or indices (never addresses):
// their routines belong to the game (Juego/Comun/GrabaCargaReferencias.h). A load fails cleanly
// (non-zero, nothing written past a field) when the payload ends early, a text is longer than
// its buffer, or a presence mark or count is impossible.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

#include "base/Vectores.h"
#include "data/FlujoGrabaCarga.h"

class ArrayPuntos;

constexpr int32_t GRABA = 1;
constexpr int32_t CARGA = 0;

// The bytes of a fixed-size field (a byte array, a record of bytes), as they are.
int32_t GrabaCargaBytes(FlujoGrabaCarga* flujo, int32_t direccion, void* direccionCampo, uint32_t cuenta);

// An owned text that is present: its 32-bit length counting the closing zero, then its bytes and
// the zero. Reading refuses a length of 0 or above `largoMaximo` (zero included), one beyond the
// bytes left, and a text that does not end exactly at its first zero; `texto` is left as it was.
int32_t GrabaCargaTextoConLargo(int32_t direccion, std::unique_ptr<char[]>& texto, uint32_t largoMaximo,
                                FlujoGrabaCarga* flujo);

namespace detalle_graba_carga {
template <std::size_t N>
struct Natural;
template <>
struct Natural<1> {
    using T = uint8_t;
};
template <>
struct Natural<2> {
    using T = uint16_t;
};
template <>
struct Natural<4> {
    using T = uint32_t;
};
template <>
struct Natural<8> {
    using T = uint64_t;
};
// Length of a text, looking at no more than `maximo` characters.
inline std::size_t LongitudAcotada(const char* texto, std::size_t maximo)
{
    std::size_t n = 0;
    while (n < maximo && texto[n] != '\0') ++n;
    return n;
}
}  // namespace detalle_graba_carga

// One integer or float of fixed width, little-endian (floats as IEEE single or double).
template <typename T>
requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) int32_t
    GrabaCargaValor(int32_t direccion, T* valor, FlujoGrabaCarga* flujo)
{
    using U = typename detalle_graba_carga::Natural<sizeof(T)>::T;
    uint8_t b[sizeof(T)];
    if (direccion) {
        const U u = std::bit_cast<U>(*valor);
        for (std::size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
        return flujo->Escribe(b, sizeof(T)) == sizeof(T) ? 0 : 1;
    }
    if (flujo->Lee(b, sizeof(T)) != sizeof(T)) return 1;
    U u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) u |= static_cast<U>(static_cast<U>(b[i]) << (8 * i));
    *valor = std::bit_cast<T>(u);
    return 0;
}

// A flag as one byte, 0 or 1; any non-zero byte loads as true.
int32_t GrabaCargaValor(int32_t direccion, bool* valor, FlujoGrabaCarga* flujo);
// Three floats.
int32_t GrabaCargaVector(int32_t direccion, Vector3D* v, FlujoGrabaCarga* flujo);

// ---- Texts ----------------------------------------------------------------------------------

// A 32-bit count L (the text's length plus its NUL), then the L bytes; a null buffer saves
// L = 0, which loads as the empty text. `capacidad` is the size of the buffer: a text longer
// than it saves cut, and a count above it fails the load without touching the buffer.
int32_t GrabaCargaCadena(int32_t direccion, char* buffer, uint32_t capacidad, FlujoGrabaCarga* flujo);
// A 32-byte name field: saved cut to 31 characters; after a load it always ends with a NUL.
int32_t GrabaCargaNombre(int32_t direccion, char* nombre32, FlujoGrabaCarga* flujo);
// A heap text (new[]) or the shared empty text: saved cut to 31 characters; on load the old
// heap text is freed and the field points at a new copy, or at the shared empty text.
int32_t GrabaCargaCadenaDinamica(int32_t direccion, char** texto, FlujoGrabaCarga* flujo);
// The shared empty text of dynamic texts; never freed.
char* CadenaVaciaCompartida();
// Frees a dynamic text unless it is the shared empty text, and points it at the shared one.
void LiberaCadenaDinamica(char*& texto);

// A point array: the count, then each point as two 32-bit values. Saving needs a non-empty
// array and loading an empty one (else 1); a load fails when the count runs past the payload.
int32_t GrabaCargaParesEnteros(int32_t direccion, ArrayPuntos* array, FlujoGrabaCarga* flujo);
