// The bend of the long animals (walrus, crocodile): seven bones, each with a target and a current
// angle that the motor moves toward the target at a limited rate every update, and the limits
// read from the motor's "ANIMALES_TORSIONABLES" node. All angles are radians.
#pragma once

#include <cstdint>

// The bones in the order of every array: root, chest, neck, the four tail segments.
enum HuesoTorsion : int32_t {
    HUESO_RAIZ = 0,
    HUESO_PECHO = 1,
    HUESO_CUELLO = 2,
    HUESO_COLA1 = 3,
    HUESO_COLA2 = 4,
    HUESO_COLA3 = 5,
    HUESO_COLA4 = 6,
    NUM_HUESOS_TORSION = 7,
};

// One animal kind's block: 35 floats, in this order (the save block lays them out so).
struct BloqueTorsion {
    float objetivo[NUM_HUESOS_TORSION] = {};
    float actual[NUM_HUESOS_TORSION] = {};
    float aceleracion[NUM_HUESOS_TORSION] = {};  // the largest change of one update
    float maxTorsion[NUM_HUESOS_TORSION] = {};
    float maxVelAngular[NUM_HUESOS_TORSION] = {};  // the heading step that bends the bone fully
};
static_assert(sizeof(BloqueTorsion) == 35 * sizeof(float));

// One update of the block for a heading step of `giro` radians: the targets of the bones other
// than the root follow the step (chest and neck to the other side), then every current angle
// moves toward its target by at most its acceleration, by one degree when the acceleration is
// larger than the gap but the gap is over a degree, and snaps onto it otherwise.
void ActualizaBloqueTorsion(BloqueTorsion& bloque, float giro);
