// The viewers' environment in the running game: the world's part (`EntornoVisorMundo`) and the
// pictures of the viewer buttons, looked up in the running mission's interface libraries.
#pragma once

#include "Juego/Vistas/EntornoVisorMundo.h"

class EntornoVisorMision : public EntornoVisorMundo {
public:
    GEImagen* BuscaImagenBoton(const char* nombre) override;
};
