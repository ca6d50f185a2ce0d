// The application's two lenses: the single magnifying lens of the lens cursors, drawn under the
// cursor at the mouse position, and the binocular eyepiece that the binocular views draw twice.
#pragma once

#include <cstdint>

#include "utils/GELente.h"

class LentesCursor {
public:
    static constexpr int32_t LADO_SIMPLE = 99, LADO_DOBLE = 75;

    // Makes both lenses and computes their tables; 0, or 1 when a lens could not be made (the
    // other one is kept).
    int32_t Inicializa();
    void Libera();

    GELente& GetSimple() { return simple; }
    GELente& GetDoble() { return doble; }

private:
    GELente simple;
    GELente doble;
};
