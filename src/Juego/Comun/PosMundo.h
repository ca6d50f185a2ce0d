// A world position: a point in world units and the floor polygon of a scene it lies on (null
// when none), as orders, exit points and many queries carry it.
#pragma once

class PoligonoMapa;

struct PosMundo {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    PoligonoMapa* poligono = nullptr;
    bool operator==(const PosMundo&) const = default;
};

// Whether both positions have a polygon and the two polygons belong to the same scene. Which
// scene a polygon belongs to is asked of the scene geometry (`g_InterfazGeometriaEscenario`);
// without it nothing can be told to be in the same scene.
bool MismoEscenarioPos(const PosMundo& a, const PosMundo& b);
// The same scene, and no farther apart than 5 units (squared distance in x, y and z at most 25).
bool MismaPosicion(const PosMundo& a, const PosMundo& b);
