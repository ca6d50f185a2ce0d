// The dispatch tables of the span fillers. Each table is a row of groups of five fillers, one per
// drawing mode 1 to 5 (modes 3 and 4 share one filler); the entry for mode m of group g is
// g * 5 + (m - 1). A selection starts at a base group and adds 1 for a depth buffer and 2 for a
// second feature (depth write, texture filter or only-covered), so that related groups sit side
// by side. An empty entry (null) draws nothing: callers check the entry before drawing.
//
// Drawing modes: 1 copy; 2 per channel d - s floored at 0; 3 and 4 the 50% blend
// ((d & 0xf7de) + (s & 0xf7de)) >> 1; 5 per channel d + s saturating.
#pragma once

#include "EngineGrafico/Grafico2D/GENucleosPixel.h"
#include "EngineGrafico/Raster/GEEstadoRelleno.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Groups of the linear-layout table (textured groups address texels as row * 256 + column).
enum GrupoRellenoLineal : int32_t {
    GRUPO_PLANO = 4,  // flat colour, pixels in pairs
    GRUPO_PLANO_Z = 5,  // + 16-bit depth test
    GRUPO_PLANO_ZW = 7,  // + depth test and write (6 repeats 4)
    GRUPO_PLANO_VISIBLE = 8,  // flat through the coverage row: where the byte is 0
    GRUPO_PLANO_CUBIERTO = 9,  // flat through the coverage row: where the byte is not 0
    GRUPO_TEXTURA_FUERA = 10,  // textured through the coverage row: skips bytes of 2
    GRUPO_TEXTURA_DENTRO = 11,  // textured through the coverage row: only bytes of 2
    GRUPO_TEXTURA_FILTRO = 16,  // textured with the 5-tap filter, per pixel (20 repeats it)
    GRUPO_TEXTURA_FILTRO_Z = 17,  // + 16-bit depth test and write (21 repeats it)
    GRUPO_TEXTURA = 18,  // textured, pairs; 19 with depth; 20, 21 the filtered pair
    NUM_GRUPOS_LINEAL = 22,
};

// Groups of the banded-layout table (texel (c, r) at (r >> 3) * 2048 + c * 8 + (r & 7)).
// Groups 8 to 11 hold the flat fillers with 32-bit depth entries of the mesh targets
// (GERellenoProfundidad.h), one per update of a passing entry, in the order of the kind numbers
// 0 to 3 that the flat mesh polygons take.
enum GrupoRellenoBandas : int32_t {
    GRUPO_BANDAS_FILTRO = 2,  // filtered, per pixel; 3 with depth (6, 7 repeat them)
    GRUPO_BANDAS_TEXTURA = 4,  // pairs; 5 with depth
    GRUPO_BANDAS_ENTRADAS = 8,  // flat, 32-bit entries: 8 store, 9 reset (no pixel), 10 test only,
    // 11 keep the depth and store the second value
    NUM_GRUPOS_BANDAS = 12,
};

// The three tables of textured mesh spans over 32-bit depth entries (linear layout, per pixel),
// four groups each: 1 point-sampled, 3 with the five-tap filter; 0 and 2 empty, so that a caller
// takes group 1 + 2 x filter. They differ in the update of a passing entry: the whole word, none,
// or the second value only.
constexpr int32_t NUM_GRUPOS_MALLA = 4;

using TablaRelleno = std::array<PintorRelleno, 5 * NUM_GRUPOS_LINEAL>;
using TablaRellenoB = std::array<PintorRelleno, 5 * NUM_GRUPOS_BANDAS>;

extern const TablaRelleno TablaRellenoLineal;
using TablaRellenoM = std::array<PintorRelleno, 5 * NUM_GRUPOS_MALLA>;
extern const TablaRellenoB TablaRellenoBandas;
extern const TablaRellenoM TablaRellenoMallaEscribeZ;
extern const TablaRellenoM TablaRellenoMallaPruebaZ;
extern const TablaRellenoM TablaRellenoMallaEscribeAlta;

// The entry of a group for a mode word (its low 4 bits); null for modes outside 1..5 and groups
// outside the table.
template <class Tabla>
inline PintorRelleno SeleccionaRelleno(const Tabla& tabla, int32_t grupo, uint32_t modo)
{
    const uint32_t m = modo & 15;
    if (m < 1 || m > 5 || grupo < 0 || size_t(grupo) * 5 >= tabla.size()) return nullptr;
    return tabla[size_t(grupo) * 5 + (m - 1)];
}

// The same for the rasterisers whose callers pass a bare mode 1..5: anything else is no entry
// (rather than an index past a table's end).
template <class Tabla>
inline PintorRelleno SeleccionaRellenoEstricto(const Tabla& tabla, int32_t grupo, uint32_t modo)
{
    return modo >= 1 && modo <= 5 ? SeleccionaRelleno(tabla, grupo, modo) : nullptr;
}

// The pixel kernel of a flat span without depth (what the fillers of GRUPO_PLANO call) for a mode
// word (its low 4 bits), from the kernel set in use; null for modes outside 1..5. A caller that
// draws many flat spans calls it straight, without a filler's state in between.
GENucleosPixel::Plano NucleoPlano(uint32_t modo);

// The mask-driven flat span of image drawing: paints the pixels whose coverage byte is not 0
// (group 9 of the linear table); null for modes outside 1..5.
inline PintorRelleno RellenaSpanMascara(uint32_t modo)
{
    return SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO_CUBIERTO, modo);
}
