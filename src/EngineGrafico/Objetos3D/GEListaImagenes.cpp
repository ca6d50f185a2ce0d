#include "EngineGrafico/Objetos3D/GEListaImagenes.h"

#include <new>

int32_t GEListaImagenes::Crea(uint32_t n)
{
    Libera();
    if (n == 0) return 0;
    imagenes.reset(new (std::nothrow) GEImagen*[n]());
    if (imagenes == nullptr) return 1;
    cuenta = n;
    return 0;
}

void GEListaImagenes::Vacia()
{
    for (uint32_t i = 0; i < cuenta; ++i) imagenes[i] = nullptr;
}

void GEListaImagenes::Libera()
{
    imagenes.reset();
    cuenta = 0;
}
