// A stretch of wall that can be struck: the wall kind "ParedGolpeable", made from an entry of the
// mission's "PAREDES_GOLPEABLES" list. Its selection zone is a panel ("Mampara") standing on the
// entry's two base points, as high as the entry says; it remembers the entry and the heading its
// face looks to.
#pragma once

#include "Juego/Mapa/Area.h"

#include <cstdint>

class ParedGolpeableDatos;

class ParedGolpeable : public Area {
public:
    ParedGolpeable() = default;
    ~ParedGolpeable() override;

    // Builds the wall on the entry (not owned; the world's list keeps it). 0 made; 1 for a
    // missing or invalid entry, or a panel that cannot be made or refuses the entry (no zone then).
    int32_t CreaDesdeDatos(ParedGolpeableDatos* datosNuevos);
    // "PAGO" from the string table.
    const char* GetTextoTipo() const override;
    // The Area block, then the entry (by name) and the heading.
    int32_t GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo) override;
    // Deletes the zone when set up.
    void Libera() { LiberaForma(); }

    ParedGolpeableDatos* GetDatos() const { return datos; }
    int32_t GetAngulo() const { return angulo; }

private:
    ParedGolpeableDatos* datos = nullptr;
    int32_t angulo = 0;  // binary angle of the face
};
