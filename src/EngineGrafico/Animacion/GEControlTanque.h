// The pose controller of the tank ("PANZER3"): hull on its suspension, turret, gun with recoil,
// two hatches, the drive wheels turned by the distance each track has run, twelve road wheels
// riding up and down, and the two track belts whose textures scroll with that distance. The
// rotations it sets replace the animation's (relative to the parent).
#pragma once

#include "EngineGrafico/Animacion/GEControlModelo.h"

class GEControlTanque : public GEControlModelo {
public:
    static constexpr int32_t kNumRuedas = 12;
    // Drive wheel turn per unit of track run (radians) and belt scroll per unit (texture heights).
    static constexpr float kGiroTractoraPorUnidad = 0.08027565f;
    static constexpr float kDesplazamientoOrugaPorUnidad = 0.043f;

    int32_t EnlazaNodos(const GEEsqueleto& modelo) override;
    bool IsNodoControlado(uint32_t nodo) const override;
    bool CalculaNodo(uint32_t nodo, GENodoPose& pose, const GENodoPose* padre, const GENodoEsqueleto* registroPadre,
                     const GENodoEsqueleto& registro) override;
    bool IsMaterialConDesplazamiento(int32_t slot) const override;
    bool TieneDesplazamientos() const override { return true; }
    void GetDesplazamientoMaterial(int32_t slot, float& du, float& dv) const override;

    float raizX = 0.0f, raizY = 0.0f, raizZ = 0.0f;
    float distanciaIzq = 0.0f, distanciaDer = 0.0f;
    float alturaRueda[kNumRuedas] = {};
    float giroTorreta = 0.0f;
    float elevacionCanon = 0.0f;
    float retrocesoCanon = 0.0f;
    float aperturaTrampilla = 0.0f;  // 0 closed .. 1
    float cabeceo = 0.0f, alabeo = 0.0f, alturaCarroceria = 0.0f;
    int32_t raiz = -1, carroceria = -1, torreta = -1, canonBase = -1, canonTubo = -1;
    int32_t trampillaIzq = -1, trampillaDer = -1;
    int32_t tractoraIzq1 = -1, tractoraDer1 = -1, tractoraIzq2 = -1, tractoraDer2 = -1;
    int32_t ruedas[kNumRuedas] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t materialOrugaIzq = -1, materialOrugaDer = -1;

private:
    // The rotation the controller gives a node and whether it moves it; false for a node it leaves alone.
    bool Pose(uint32_t nodo, GENodoPose& pose) const;
};
