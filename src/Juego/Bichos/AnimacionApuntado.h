// Aimed firing: a character firing at a point with a rifle, a pistol or the Z weapon bends its
// fire animation up or down toward the target by blending in the family's up or down variant.
// The set-up takes the weapon's draw or fire animation, picks the family's fire animation and its
// two variants, and refuses what the owner cannot play. The owner (`Bicho`) keeps at most one
// such record: it makes it when the firing starts, discards it when the set-up refuses or the
// playing ends, and stops it when it releases its parts.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;

class AnimacionApuntado {
public:
    // Sets the record up for the owner, the target point and the draw or fire animation;
    // `mantener` 1 holds the last frame until the firing is stopped, 0 plays it once. 0 when the
    // aimed firing can be played; 1 when the owner lacks the animation or a variant, or the
    // animation is of no aimed family (the record is still left active).
    int32_t Inicia(Bicho* bicho, float x, float y, float z, int32_t animacion, uint8_t mantener);
    void Termina() { activo = 0; }
    // Owner, target point and call count to 0 (a saved record about to be loaded).
    void Vacia();
    // Called when a saved record's owner cannot be restored: the record stays inactive.
    void SinDueno() {}

    // The bend, 0..1: the target's elevation over the owner's aiming height, in quarter turns,
    // scaled for the three fire animations and limited to 1 for them.
    float CalculaInclinacion() const;
    // Plays the next frame; true while frames remain (always while holding).
    bool Actualiza();
    // After a load: gives the owner's animator the pose of the last frame played again (the model
    // keeps only its main cursor), without counting a call, so the loaded firing plays on as the
    // saved one would have. Nothing before the first frame.
    void ReaplicaPose();
    void SetObjetivo(const Vector3D& punto) { objetivo = punto; }

    // Saves (non-zero) or loads (0): the active byte; when set the owner, the target point, the
    // hold byte, the three animations, the first call's ratio and the call count. A load with an
    // animation outside the table fails. The owner of a loaded record is the bicho that holds it.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, Bicho* poseedor);

    bool IsActivo() const { return activo != 0; }
    Bicho* GetBicho() const { return dueno; }
    const Vector3D& GetObjetivo() const { return objetivo; }
    bool IsMantenido() const { return mantener != 0; }
    int32_t GetAnimacionBase() const { return animacionBase; }
    int32_t GetVarianteArriba() const { return varianteArriba; }
    int32_t GetVarianteAbajo() const { return varianteAbajo; }
    float GetRatioInicial() const { return ratioInicial; }
    int32_t GetLlamadas() const { return llamadas; }

private:
    // The owner's aiming height: its z plus 0.82 of its collision height.
    float AlturaApuntado() const;

    Bicho* dueno = nullptr;
    uint8_t activo = 0;
    Vector3D objetivo;
    uint8_t mantener = 0;
    int32_t animacionBase = -1;
    int32_t varianteArriba = -1;
    int32_t varianteAbajo = -1;
    float ratioInicial = 0.0f;
    int32_t llamadas = 0;
};
