// Pixel kernels: the drawing modes applied to whole spans of RGB565 pixels, shared by the row
// blitters and the span fillers. Each kernel gives, pixel for pixel, exactly what the per-pixel
// rule of GEColor565.h gives; they differ only in how many pixels one instruction handles.
//
// Several sets of the same kernels are built: a plain one in portable C++ that every machine
// runs, and on x86-64 sets of SSE2 (always present there), AVX2 and AVX-512 (BW) instructions,
// the last also with the accumulating multiply-adds (VNNI).
// The widest set that the processor supports is chosen once at start-up; integer arithmetic only,
// so every set writes the same pixels and the choice never changes a picture.
#pragma once

#include <cstddef>
#include <cstdint>

struct GENucleosPixel {
    // Spans with a source: d[i] = rule(s[i], d[i]) for n pixels; the source holds its pixels low
    // byte first, at any alignment.
    using Fuente = void (*)(uint16_t* d, const uint8_t* s, size_t n);
    // The same with an opacity a in 0..32 (32 is wholly the source).
    using FuenteOpacidad = void (*)(uint16_t* d, const uint8_t* s, size_t n, uint32_t a);
    // Spans of one colour (its low 16 bits).
    using Plano = void (*)(uint16_t* d, size_t n, uint32_t color);
    // Spans of one colour through a coverage row of one byte per pixel: pixel i is drawn when
    // (cobertura[i] != 0) equals `cubiertos`.
    using PlanoCobertura = void (*)(uint16_t* d, const uint8_t* cobertura, size_t n, uint32_t color, bool cubiertos);

    // A row of a 16-bit run-length image drawn in a mode (1 to 6, as the row drawers draw it):
    // n pixels from a run of kind `tipo` (0 transparent, 1 and 3 translucent, 2 opaque, in turn)
    // with `largo` pixels left, whose data starts at p (each run's length byte, then its pixels
    // unless transparent); the run that reaches n is cut there. `a` is the opacity of mode 6.
    using FilaRLE = void (*)(uint16_t* d, const uint8_t* p, uint32_t largo, uint32_t tipo, uint32_t n, uint32_t a);
    // The same for `filas` rows of an image, each from source column x: row i starts at
    // datos + tabla[i] (its first run's length byte) and is drawn at d + i * pitch pixels.
    using FilasRLE = void (*)(uint16_t* d, ptrdiff_t pitch, const uint8_t* datos, const uint32_t* tabla, uint32_t filas,
                              uint32_t x, uint32_t n, uint32_t a);

    const char* nombre;
    Fuente resta;  // per channel d - s, 0 below (mode 2)
    Fuente media;  // ((d & 0xF7DE) + (s & 0xF7DE)) >> 1 (modes 3 and 4)
    Fuente mediaExacta;  // per channel (d + s) / 2 rounded down
    Fuente suma;  // per channel d + s, saturating (mode 5)
    FuenteOpacidad mezcla;  // per channel (s * a + d * (32 - a)) >> 5 (mode 6)
    FuenteOpacidad mezclaMediaExacta;  // mezcla of the exact average of s and d (translucent mode 6)
    Plano relleno;  // d = color
    Plano restaPlano, mediaPlano, sumaPlano;
    PlanoCobertura cobertura[6];  // by mode 1..5 (3 and 4 alike); entry 0 unused
    FilaRLE filaRLE16[7];  // by mode 1..6 (3 and 4 alike); entry 0 unused
    FilasRLE filasRLE16[7];
};

enum class VarianteNucleos : int32_t { PORTABLE, SSE2, AVX2, AVX512, AVX512VNNI };

// The set of a variant, or null where this build or this processor lacks it.
const GENucleosPixel* NucleosPixelDe(VarianteNucleos variante);
// The widest set this processor runs.
const GENucleosPixel* MejoresNucleosPixel();

namespace ge_nucleos {
extern const GENucleosPixel* activos;

// Walks a 16-bit run-length row from its first run's length byte at p to source column x: returns
// the data of the run holding column x, with its kind in `tipo` and what is left of it in `largo`.
inline const uint8_t* AvanzaAColumnaRLE16(const uint8_t* p, uint32_t x, uint32_t& tipo, uint32_t& largo)
{
    tipo = 0;
    largo = *p++;
    for (uint32_t c = x; c > 0;) {
        if (c < largo) {
            if (tipo != 0) p += 2 * c;
            largo -= c;
            break;
        }
        c -= largo;
        if (tipo != 0) p += 2 * largo;
        tipo = (tipo + 1) & 3;
        largo = *p++;
    }
    return p;
}
}  // namespace ge_nucleos

// The set in use (main thread: drawing happens there).
inline const GENucleosPixel& NucleosPixel() { return *ge_nucleos::activos; }

// Makes a set the one in use (tests and benchmarks compare the sets); null restores the best.
void UsaNucleosPixel(const GENucleosPixel* nucleos);
