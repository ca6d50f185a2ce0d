// The floor geometry of the demo map, made by code. World units are the pixels of the demo's
// streamed background (3072 x 2048, DEMO.FCD): x to the right, y down the picture, so that every
// feature lies where the picture draws it. The polygons' rings run counter-clockwise in (x, y).
//
// What it holds and where: see demo/README.md ("The demo map").
#pragma once

#include "formatos/EscritorSectores.h"

namespace demo {

// Zone numbers of the demo scenes.
enum ZonaDemo : int32_t {
    ZONA_RIO = 0,
    ZONA_VADO,
    ZONA_PUENTE,
    ZONA_EDIFICIO,
    ZONA_PLANTA_ALTA,
    ZONA_ESTANQUE,
    ZONA_VALLA,
    ZONA_MESETA,
    ZONA_MUELLE,
    ZONA_CARRETERA,
    ZONA_CASAS,
    ZONA_ANDEN,
};

// The hinged ramp of the exterior, south of the river in the column from x 1150 to 1300: a
// platform `altura` high from x `fondo` to its edge at x `bisagra`, the ramp's hinge, and the
// ramp's plank from there east to its free edge at x `libre`, all between y `norte` and `sur`.
struct RampaDemo {
    float columna = 1150.0f;
    float fondo = 1170.0f, bisagra = 1210.0f, libre = 1290.0f;
    float norte = 1400.0f, sur = 1450.0f;
    float altura = 80.0f;
};
inline constexpr RampaDemo kRampa{};

// The exterior: open ground, the two roads, the river with its bridge, ford and quay, the pond,
// the houses, the building with two floors and stairs, the plateau, the loading platform and the
// fence. No grid section (the caller adds one).
SectorDescrito SectorDemoExterior();
// The building alone, its north-west corner at (10, 10), as an interior scenario.
SectorDescrito SectorDemoInterior();

// The river's middle line at x, as the background draws it.
float CentroRioDemo(float x);

}  // namespace demo
