// Carving a clip shape into a mesh render target's depth entries, after the model was drawn and
// before the target is converted: entries outside the shape become empty, so that the conversion
// drops their pixels. With the clip display switch (`VerRecortes`) on, the carving shows instead.
#pragma once

#include <cstdint>

class GEDestinoMalla;
struct GETransformacion;

struct RecorteMalla {
    enum Tipo { NINGUNO, CAJA, ESFERA };
    Tipo tipo = NINGUNO;
    // Screen points (x, y, depth) relative to the target's screen point (0, 0): the sphere's
    // centre, or the box's four points.
    float puntos[4][3] = {};
    int32_t radio = 0;  // sphere, in pixels
};

// Carves the shape, the depths scaled over the box [minimo[2], maximo[2]] as the drawing's.
void TallaRecorte(const GEDestinoMalla& destino, const RecorteMalla& recorte, const float minimo[3],
                  const float maximo[3], const GETransformacion& vista);
