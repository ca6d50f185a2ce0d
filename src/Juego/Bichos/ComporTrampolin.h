// A springboard at the water's edge: a segment from "POS_A" to "POS_B" whose published jump angle
// points from the board towards the water, worked out when the board enters the world. Its record
// is published as kind 21.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ComporObjetos.h"

constexpr int32_t TIPO_COMPOR_TRAMPOLIN = 21;
// The bit a bound springboard sets in its owner's second object mask.
constexpr uint32_t MASCARA_B_TRAMPOLIN = 0x1000;

struct DatosTrampolin {
    uint32_t anguloSalto = 0;  // from the board towards the water
    Vector3D posA;  // "POS_A"
    Vector3D posB;  // "POS_B"
};

class ComporTrampolin : public ComporConGrabacion {
public:
    // How far from the board's middle the floors on its two sides are looked for.
    static constexpr float DISTANCIA_LADOS = 22.14f;

    ~ComporTrampolin() override { DestruyeBase(); }
    // "POS_A" and "POS_B"; 1 without a node.
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // The water side: the floors under the two points 22.14 either side of the middle. Water on
    // the left of A->B (both floors walkable) aims the jump there; else water on the right swaps
    // the ends and aims there; else the angle stays as it was. Left wins when both are water.
    void PostActualiza() override;

    DatosTrampolin datos;

protected:
    void LimpiaCampos() override { datos = DatosTrampolin{}; }
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo) override;
    int32_t GetCodigoTipo() const override { return TIPO_COMPOR_TRAMPOLIN; }
    void* GetDatosTipo() override { return &datos; }
    uint32_t GetTamanoDatosTipo() const override { return sizeof datos; }
};
