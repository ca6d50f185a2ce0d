// A counted list of image pointers: one frame of a sprite animation, one image per direction.
// The list does not own the images.
#pragma once

#include <cstdint>
#include <memory>

class GEImagen;

class GEListaImagenes {
public:
    GEListaImagenes() = default;
    GEListaImagenes(const GEListaImagenes&) = delete;
    GEListaImagenes& operator=(const GEListaImagenes&) = delete;
    GEListaImagenes(GEListaImagenes&&) = default;
    GEListaImagenes& operator=(GEListaImagenes&&) = default;

    // Frees the old array and makes room for n pointers, all null. 0, or 1 when memory runs out
    // (the list is then empty).
    int32_t Crea(uint32_t n);
    // Every pointer null.
    void Vacia();
    // Frees the array; count 0.
    void Libera();

    uint32_t GetCuenta() const { return cuenta; }
    GEImagen* Get(uint32_t i) const { return i < cuenta ? imagenes[i] : nullptr; }
    void Set(uint32_t i, GEImagen* imagen)
    {
        if (i < cuenta) imagenes[i] = imagen;
    }

private:
    uint32_t cuenta = 0;
    std::unique_ptr<GEImagen*[]> imagenes;
};
