// Where the path arrow stands: the arrow the "CAMINO" button puts into the world shows the player
// the way from the selected character to the spot marked in the information book. It stands a
// little short of that spot, facing it, or at the first step of the character's planned route that
// leads towards it (where the route takes a transfer, a ladder, a door...), facing along the way;
// the main view is then turned to it when it does not show it yet.
//
// Angles are binary (2^32 a turn). Turning an angle by degrees goes through degrees, so that sums
// past a full turn wrap.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class ResultadoRuta;

// A place for the arrow: a point and the floor polygon it stands on (null: no place).
struct ColocacionFlecha {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
};

// How far short of its point the arrow stands, and the turn between two tries around it.
constexpr float DISTANCIA_FLECHA = 30.0f;
constexpr double GIRO_INTENTO_FLECHA = 45.0;

// The direction from one point to another (truncated).
uint32_t DireccionFlecha(float x1, float y1, float x2, float y2);
// The angle turned by the degrees, through degrees.
uint32_t GiraGrados(uint32_t angulo, double grados);

// The place 30 units back from the point against the angle, on the floor of the polygon's scene;
// when that is off the floor, the angle turns by 45 degrees, then 90 more, then 135 more... so
// that each of the eight directions is tried once (0, 45, 135, 270, 90, 315, 225 and 180 degrees
// from the first); when none is on the floor, the point itself on the polygon, the angle left 180
// degrees from the first. No place without a polygon.
ColocacionFlecha BuscaPuntoFlecha(PoligonoMapa* poligono, const Vector3D& punto, uint32_t& angulo);

// The place along a planned route (`ResultadoRuta` steps), `origen` being where the character
// stands. The angle starts at 0. From each step the walk first skips ahead to the last later step
// that is back in the step's scene after the route left it; then, by the step's kind: a transfer
// step past the second puts the arrow on the step before it, facing from the step before that; the
// second step a transfer puts it on the first step's polygon, facing the transfer's angle (when the
// world has one for that polygon); a ladder on an edge, a ladder access of the polygon's list or
// the polygon's door puts it in front of the object, facing away from it. The first step that
// gives a place ends the walk; without one, the arrow goes short of the route's end, facing it
// from `origen`.
ColocacionFlecha ColocaDesdeRuta(const ResultadoRuta& ruta, const Vector3D& origen, uint32_t& angulo);

// The n-th ladder access (from 0) of the polygon's list in the world; null for none.
Bicho* GetEntradaZona(PoligonoMapa* poligono, int32_t n);

// Turns the main view to the place: nothing when it already shows it (on a scene of pre-rendered
// views); put on it with its own angles when the place is seen from them; else with other angles:
// on a scene whose camera may look freely, the first free turn around the view's; on one of
// pre-rendered views, a free view direction found by moving the viewed point back along the arrow
// (`RetrasaPuntoVista`), and the main view shows the place's scene there, on the pre-rendered view
// nearest the new turn. Whether the view was moved.
bool EncuadraCamino(ColocacionFlecha& colocacion, uint32_t angulo);
// From the place, the viewed point moves back against the angle, a little further each try (the
// offset grows by 1.1, then 1.2 times that, and so on), until a pre-rendered view of the scene
// sees it: the place becomes that point and the angles that view's. The place is left as it was
// when the factor passes 10 or the point leaves the floor.
void RetrasaPuntoVista(ColocacionFlecha& colocacion, uint32_t& giro, uint32_t& inclinacion, uint32_t angulo);
