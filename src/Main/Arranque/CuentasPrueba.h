// What a developer run of a mission prints beside each world checksum to show that the running
// game reaches its built parts, each count read from the part that keeps it:
//   "Prueba: cuentas tick N objetos O dummies D sonidos S cables C resonancias R camara K figuras F"
// O and D: the bichos' placed world objects and the shown dummies drawn in the last frame a viewer
// drew; F: the dummies shown in the world's draw set, drawn or not (a figure at a place no viewer
// looks at is counted in F only); S: the one-shot sounds the world's physical sound manager started at a world position;
// C: the cables' per-tick steps; R: the noises copied into resonant scenarios; K: the loop turns in
// which a camera key moved the active viewer. S, C, R and K count from the start of the running
// world (or of the program, for C).
#pragma once

#include <cstdint>

struct CuentasPrueba {
    int32_t objetos = 0;
    int32_t dummies = 0;
    int32_t sonidos = 0;
    int64_t cables = 0;
    int32_t resonancias = 0;
    int32_t camara = 0;
    int32_t figuras = 0;
};

// The counts of the running mission; all zero without one.
CuentasPrueba GetCuentasPrueba();
// Prints the line for tick `tick`.
void InformaCuentasPrueba(int32_t tick);
