// The splash of something entering water: a short image sequence of the effects library placed at
// the point of entry in the 3D scene of the entity's scenario, one image a tick; the effect ends
// by itself when the sequence has run out.
#pragma once

#include <cstdint>

#include "Juego/Bichos/EfectoAnimado.h"

class GEEfectoSimple;
class GELibreriaGrafica;

class EfectoSalpicadura : public EfectoAnimado {
public:
    // What every splash passes to `Crea`: the image the sequence starts at, its length, the
    // drawing mode, the depth-sorting value and the life taken a tick.
    static constexpr const char* IMAGEN_SALPICADURA = "JumpSplash01";
    static constexpr int32_t FRAMES_SALPICADURA = 20;
    static constexpr int32_t MODO_SALPICADURA = 5;
    static constexpr float ORDEN_SALPICADURA = 30.0f;
    static constexpr float PASO_VIDA_SALPICADURA = 1.0f;

    EfectoSalpicadura() = default;
    ~EfectoSalpicadura() override;
    // Removes the sequence from its scene and forgets it, then the base: whether it was configured.
    bool Libera() override;
    void Inicia() override;
    // One image further; once the sequence has left the scene or its life is spent, the effect is
    // finished and the sequence released.
    void Actualiza() override;

    // Configures the effect and places the sequence in the scene of the entity's scenario: 0, or
    // 1 when an argument is null, the scenario has no scene, the first image is negative or the
    // frames do not lie in the library, or nothing can be made.
    int32_t Crea(Bicho* bichoDado, const Vector3D* posicionDada, PoligonoMapa* poligonoDado,
                 GELibreriaGrafica* libreria, float orden, int32_t primera, int32_t frames, int32_t modo,
                 float pasoVida);

    const GEEfectoSimple* GetEfecto() const { return efecto; }

private:
    void LiberaEfecto();

    GEEfectoSimple* efecto = nullptr;  // owned; null when none
};
