// The main view going with the character the player controls: when a scene position is seen from
// a camera direction without walls hiding it (the sight test), and the searches for such a
// direction: over the scenario's pre-rendered views, over its predefined camera points, and by
// turning away from a wanted rotation in steps of 20 degrees on alternating sides.
//
// Angles are binary (2^32 a turn). A scene position is a world point with its floor polygon; its
// scenario is the one whose scene geometry owns the polygon, followed to the scenario it is shown
// through when it has one.
#pragma once

#include <cstdint>

#include "Juego/Mundo/PosMundo.h"

class Escenario;
class GeometriaEscenario;

constexpr uint32_t kAnguloCamara20Grados = 0x0E38E38Eu;
constexpr uint32_t kAnguloCamara180Grados = 0x80000000u;
// The turns `BuscaAnguloLibre` tries at most.
constexpr int32_t kIntentosAnguloLibre = 18 * 18;

// The scene geometry that owns the position's polygon; null without one.
GeometriaEscenario* GetGeometriaPosicion(const PosMundo& posicion);
// The position's scenario number (through the scenario it is shown in); -1 without a polygon.
int32_t GetEscenarioPosicion(const PosMundo& posicion);
Escenario* GetDatosEscenarioPosicion(const PosMundo& posicion);
// Whether the position's scenario lets the camera look with the character (a free 3D scenario).
bool IsCamaraSubjetivaPosicion(const PosMundo& posicion);

// The sight test: whether nothing blocks the position seen from a camera looking along the
// rotation and tilt. False without a scene geometry.
bool IsPosicionVisibleDesde(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion);

// Over the pre-rendered views of the position's scenario, from the last down to the second: the
// first seen from replaces the angles. The first view is tested but never taken.
void BuscaDireccionLibreEnEscena(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion);
// Over the scenario's predefined camera points in order: the first seen from gives the angles;
// when none is, the first point's; with no points nothing changes.
void BuscaPuntoCamaraLibre(const PosMundo& posicion, uint32_t& giro, uint32_t& inclinacion);
// Tries giro + 0, giro - 0, giro + 20, giro - 20, giro + 40, ... degrees at the given tilt; the
// first seen from is written to the outputs (nothing is written when none is). Answers the
// number of turns tried.
int32_t BuscaAnguloLibre(const PosMundo& posicion, uint32_t giro, uint32_t inclinacion, uint32_t& giroLibre,
                         uint32_t& inclinacionLibre);
// The rotation of try `intento` of `BuscaAnguloLibre`.
uint32_t GiroIntentoAnguloLibre(uint32_t giro, int32_t intento);
