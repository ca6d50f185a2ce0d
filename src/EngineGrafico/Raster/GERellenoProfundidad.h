// Span fillers of the mesh render targets, whose depth buffer holds one 32-bit entry per pixel:
// the depth in the low half (unsigned, smaller nearer, 0xffff farthest) and a second value in
// the high half. The span state's `z` is the packed word of the current pixel: its depth in bits
// 0-15 (bit 16 a guard) and its second value from bit 17 up, interpolated together.
//
// A pixel passes when the low half of its entry is strictly greater than the low half of `z`.
// What a passing pixel does to its entry depends on the kind of filler: store the whole word,
// keep the depth and take the second value only, leave it, or reset it to farthest (no pixel).
#pragma once

#include "EngineGrafico/Raster/GERellenoComun.h"

#include <cstdint>

namespace ge_relleno {

enum TipoEntrada { ENTRADA_GUARDA, ENTRADA_LIMPIA, ENTRADA_PRUEBA, ENTRADA_ALTA, SIN_ENTRADAS };

// Adds a packed step to a packed depth word field by field: the depth part (bits 0-16, a 17-bit
// two's-complement step) wraps within its field, and so does the second value (bits 17-30, a
// 14-bit two's-complement step); bit 31 stays 0. Adding the two as one integer would carry a
// unit into the second value at every negative depth step, so that a face sloping toward the
// viewer would store a drifting height.
constexpr uint32_t kCampoProfundidad = 0x1FFFFu, kCampoSegundo = 0x7FFE0000u;
inline uint32_t SumaPalabra(uint32_t z, uint32_t d)
{
    return ((z + d) & kCampoProfundidad) | (((z & kCampoSegundo) + (d & kCampoSegundo)) & kCampoSegundo);
}

inline bool PasaEntrada(uint32_t entrada, uint32_t z) { return (entrada & 0xFFFFu) > (z & 0xFFFFu); }

template <TipoEntrada T>
inline void ActualizaEntrada(uint32_t& entrada, uint32_t z)
{
    if constexpr (T == ENTRADA_GUARDA)
        entrada = z;
    else if constexpr (T == ENTRADA_ALTA)
        entrada = (entrada & 0xFFFFu) | (z & 0xFFFF0000u);
    else if constexpr (T == ENTRADA_LIMPIA)
        entrada = 0xFFFFu;
}

// Flat colour (low half of `color`) against the entries.
template <int M, TipoEntrada T>
void PlanoEntradas(GEEstadoRelleno& e)
{
    const int32_t n = e.cuenta;
    if (n <= 0) return;
    uint16_t* d = e.destino;
    uint32_t* p = e.profundidad32;
    uint32_t z = uint32_t(e.z);
    const uint32_t dz = uint32_t(e.dz), c = e.color;
    for (int32_t i = 0; i < n; ++i) {
        if (PasaEntrada(p[i], z)) {
            ActualizaEntrada<T>(p[i], z);
            if constexpr (T != ENTRADA_LIMPIA) d[i] = Aplica<M>(c, d[i]);
        }
        z = SumaPalabra(z, dz);
    }
    e.destino = d + n;
    e.profundidad32 = p + n;
    e.z = int32_t(z);
    e.cuenta = 0;
}

// Texels of the linear layout, point-sampled or through the five-tap filter, against the entries
// (or, SIN_ENTRADAS, written everywhere: the loop of the colour-only mesh targets).
template <int M, TipoEntrada T, bool F>
void TexturaEntradas(GEEstadoRelleno& e)
{
    const int32_t n = e.cuenta;
    if (n <= 0) return;
    Lineal::Coord t = Lineal::Inicia(e);
    uint16_t* d = e.destino;
    uint32_t* p = e.profundidad32;
    uint32_t z = uint32_t(e.z);
    const uint32_t dz = uint32_t(e.dz);
    uint32_t color = e.color;
    for (int32_t i = 0; i < n; ++i) {
        bool pasa = true;
        if constexpr (T != SIN_ENTRADAS) {
            pasa = PasaEntrada(p[i], z);
            if (pasa) ActualizaEntrada<T>(p[i], z);
            z = SumaPalabra(z, dz);
        }
        if (pasa) {
            color = F ? Lineal::Filtrado(e, t) : Lineal::Color(e, t);
            d[i] = Aplica<M>(color, d[i]);
        }
        t = Lineal::Paso(e, t);
    }
    Lineal::Guarda(e, t);
    e.destino = d + n;
    if constexpr (T != SIN_ENTRADAS) e.profundidad32 = p + n;
    e.z = int32_t(z);
    e.color = color;
    e.cuenta = 0;
}

}  // namespace ge_relleno
