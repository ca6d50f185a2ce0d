// The scenery dummies' face answered by the dummies themselves: the dummy is its own root of
// tracked references, its owner is the bicho it stands for, it stands where it was placed on the
// polygon under it, turned by its angle and its offset.
#pragma once

#include "Juego/Bichos/ConsultasDummy.h"

class ConsultasDummyJuego : public ConsultasDummy {
public:
    Referenciable* ComoReferenciable(Dummy* dummy) override;
    Dummy* DesdeReferenciable(Referenciable* referenciable) override;
    Bicho* GetDueno(const Dummy* dummy) override;
    // False for a dummy not initialised or not standing on a polygon.
    bool GetPosicion(const Dummy* dummy, Vector3D& posicion, PoligonoMapa*& poligono) override;
    uint32_t GetAngulo(const Dummy* dummy) override;
};
