// A wall that is the line of a stretched run-time cable: a band 16 units wide around the cable on
// the screen, and the point of the cable under the cursor. It has no zone of its own.
//
// The line reads the two end points of its run-time cable; while the cable is unconfigured the
// line cannot be hit.
#pragma once

#include <cstdint>

#include "Juego/Mapa/Area.h"

class CableDinamico;

class Linea : public Area {
public:
    ~Linea() override;

    bool ContienePuntoPantalla(const GETransformacion& vista, PuntoPantalla punto) override;
    bool GetPuntoBajoPantalla(PuntoPantalla punto, const GETransformacion& vista, Vector3D* salida,
                              PoligonoMapa** poligono) override;
    const char* GetTextoTipo() const override { return nullptr; }
    int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo) override;

    // Restarts the wall in the scenario bound to the cable; 0 when configured.
    int32_t Configura(int32_t nuevoEscenario, CableDinamico* nuevoCable);
    // Line set, no zone, no cable; 0.
    int32_t Inicializa();
    void Libera() { LiberaForma(); }
    // The point of the cable under the screen point, both outs alike (the polygons, when asked,
    // are the floor polygon under it in the wall's scenario); false without a cable.
    bool GetPuntoBajoPantalla(PuntoPantalla punto, const GETransformacion& vista, Vector3D* salida,
                              PoligonoMapa** poligono, Vector3D* salida2, PoligonoMapa** poligono2);
    // The band on the screen; false without a cable.
    bool GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const;

    uint8_t lineaPuesta = 0;
    CableDinamico* cable = nullptr;
};
