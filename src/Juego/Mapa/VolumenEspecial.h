// A special volume: a region of the world that doors, sector doors and smoke canisters lay down
// while they are in use, kept in the world's list (`Mundo::AnadeVolumenEspecial`). One whose flags
// carry VOLUMEN_ESPECIAL_BLOQUEA_VISTA stops the sight lines of its scene (a canister's smoke).
// Its owner makes, places and deletes it, and takes it out of the world before deleting it.
#pragma once

#include <cstdint>
#include <memory>

#include "base/Vectores.h"

class FlujoGrabaCarga;
class PoligonoMapa;
class VolumenColision;

// The flag of a special volume that blocks sight lines.
constexpr uint32_t VOLUMEN_ESPECIAL_BLOQUEA_VISTA = 0x2;

class VolumenEspecial {
public:
    static constexpr float kTamanoLibre = 1.0e8f;
    // The longest class name of a saved collision volume.
    static constexpr uint32_t kTamNombreClase = 256;

    VolumenEspecial();
    ~VolumenEspecial();
    VolumenEspecial(const VolumenEspecial&) = delete;
    VolumenEspecial& operator=(const VolumenEspecial&) = delete;

    // The record field by field, its two floor polygons, the class name of its collision volume
    // (empty without one) and the volume's own save. Loading makes the volume by its class name
    // and adds the record to the running world's list. 0, or 1 (a failed load leaves no volume).
    int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo);

    uint32_t flags = 0;
    Vector3D posicion;
    int32_t angulo = 0;
    float tamanos[3] = {kTamanoLibre, kTamanoLibre, kTamanoLibre};
    PoligonoMapa* poligonos[2] = {nullptr, nullptr};
    std::unique_ptr<VolumenColision> volumen;
};

// The running world's list of special volumes: a volume added, and one taken out (nothing
// without a world). The world defines them (Mundo/AccesosMundoEntidades.cpp).
void AnadeVolumenEspecialMundo(VolumenEspecial* volumen);
void QuitaVolumenEspecialMundo(VolumenEspecial* volumen);
