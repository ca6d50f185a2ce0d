// The record a breakable wall is made from: an entry of the mission's "PAREDES_GOLPEABLES" list
// (its name, its scenario, the two lower ends of the wall and its height).
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class FlujoGrabaCarga;
class NodoDatos;

// The longest name or scenario name an entry holds.
constexpr int32_t TAM_TEXTO_PARED_GOLPEABLE = 100;

class ParedGolpeableDatos {
public:
    ParedGolpeableDatos() = default;
    ~ParedGolpeableDatos() { LiberaNombre(); }
    ParedGolpeableDatos(const ParedGolpeableDatos&) = delete;
    ParedGolpeableDatos& operator=(const ParedGolpeableDatos&) = delete;

    // "NOMBRE", "ESCENARIO", "BASEIZ", "BASEDER", "ALTURA". 0 when the entry is valid: a height
    // above 0, and a scenario name (when one is given with a name) that names a scenario. A
    // refused entry keeps no name.
    int32_t Lee(const NodoDatos* nodo);
    // Frees the name and clears valid.
    void Libera();
    // Zeroes every field but valid (the name is forgotten, not freed).
    void Inicializa();
    void LiberaNombre();
    // Both ends (only when both outs are given), in 3D or on the ground.
    void GetBases(Vector3D* izquierda, Vector3D* derecha) const;
    void GetBases2d(Punto2D* izquierda, Punto2D* derecha) const;
    // The save block (1 saves, 0 loads); 0 on success.
    int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo);

    bool IsValida() const { return valida != 0; }
    const char* GetNombre() const { return nombre; }

    uint8_t valida = 0;
    char* nombre = nullptr;  // owned, or null
    int32_t escenario = 0;
    float baseIzquierda[3] = {0.0f, 0.0f, 0.0f};
    float baseDerecha[3] = {0.0f, 0.0f, 0.0f};
    float altura = 0.0f;
};
