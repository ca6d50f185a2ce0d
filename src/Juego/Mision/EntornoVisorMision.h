// The viewers' environment in the running game: the world's part (`EntornoVisorMundo`), the
// pictures of the viewer buttons, looked up in the running mission's interface libraries, and the
// interface's scenario display told the scenario a viewer now shows.
#pragma once

#include "Juego/Vistas/EntornoVisorMundo.h"

class EntornoVisorMision : public EntornoVisorMundo {
public:
    GEImagen* BuscaImagenBoton(const char* nombre) override;
    void AvisaEscenario(int32_t escenario) override;
};
