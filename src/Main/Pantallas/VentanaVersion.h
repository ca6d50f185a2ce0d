// The version line of the front end: "Ver 1.0N", N the data version of the global parameters,
// in the notebook font at the bottom right of the screen. The main menu window draws it over its
// buttons. The menu windows come with the menus; until then the front end shows this window alone
// in the main menu's place, so that the running game shows which data it plays.
#pragma once

#include <cstdint>

#include "utils/V_Ventana.h"

class GEFuente;

class VentanaVersion : public V_Ventana {
public:
    static constexpr int32_t X = 590, Y = 473;  // on the canvas, not shifted to the design area
    static constexpr uint16_t COLOR = 0x94B2;

    void SetVersion(int32_t versionDatos) { version = versionDatos; }
    // Null: the line is not drawn.
    void SetFuente(GEFuente* nueva) { fuente = nueva; }
    // The text drawn, "Ver 1.%d%d" with 0 and the data version.
    void GetTexto(char* texto, size_t tamano) const;

    // The children, then the version line.
    void Pinta(GELienzo& lienzo) override;

private:
    int32_t version = 0;
    GEFuente* fuente = nullptr;
};
