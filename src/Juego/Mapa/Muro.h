// Plain walls picked through a wall section of the map (`Muro`), and the walls a character can
// climb onto (`MuroEncaramable`), which are plain walls with their own flag, kind and type text.
#pragma once

#include <cstdint>

#include "Juego/Mapa/Area.h"

class TramoPoligono;

class Muro : public Area {
public:
    ~Muro() override;

    // Restarts the wall in the scenario with a "Pared" zone bound to the section: 0 while the wall
    // stays configured (also without a zone when none can be made), 1 when the zone refuses the
    // section (the wall is then left unconfigured).
    int32_t Configura(int32_t nuevoEscenario, TramoPoligono* tramo);
    // The points on either side of the wall under the cursor: 12 in front on the edge's own
    // polygon and 10 behind on its twin's (null when it had to be kept within the twin's
    // polygon). False when the wall has no wall-section zone or its edge no twin.
    bool GetPuntosACadaLado(PuntoPantalla punto, const GETransformacion& vista, Vector3D* cerca,
                            PoligonoMapa** poligonoCerca, Vector3D* lejos, PoligonoMapa** poligonoLejos) const;
};

class MuroEncaramable : public Muro {
public:
    ~MuroEncaramable() override;
    // The string-table text 'MENC'.
    const char* GetTextoTipo() const override;

    // Releases the old zone, sets the climbable flag and configures as a plain wall; on failure the
    // zone is released. 0 when configured.
    int32_t Configura(int32_t nuevoEscenario, TramoPoligono* tramo);
    void Libera() { LiberaForma(); }
};

// Marks a wall as climbable and nothing else.
inline void MarcaEncaramable(Area& area) { area.flags |= AREA_ENCARAMABLE; }
