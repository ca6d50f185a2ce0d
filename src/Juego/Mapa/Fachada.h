// The facade wall: what makes a facade something the player can point at. Its zone is a
// "Fachada" shape bound to the facade's description.
#pragma once

#include <cstdint>

#include "Juego/Mapa/Area.h"

class DescripcionFachada;

class Fachada : public Area {
public:
    ~Fachada() override;
    // Picked only once its description was read whole.
    bool ContienePuntoPantalla(const GETransformacion& vista, PuntoPantalla punto) override;
    // The facade point under the cursor, brought to the nearest valid climbing position 12 in
    // front; false when no floor polygon lies under it.
    bool GetPuntoBajoPantalla(PuntoPantalla punto, const GETransformacion& vista, Vector3D* salida,
                              PoligonoMapa** poligono) override;
    // The string-table text 'FACH'.
    const char* GetTextoTipo() const override;

    // Restarts the wall in the description's scenario with a "Fachada" zone bound to it: 0, or
    // non-zero (the wall released) when the zone cannot be made or bound.
    int32_t Configura(DescripcionFachada* descripcion);
    void Libera() { LiberaForma(); }
};

// The description a wall's facade zone is bound to, or null.
DescripcionFachada* GetDescripcionDeSolido(const Area* area);
