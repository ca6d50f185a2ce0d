// A scenario mark (a footprint or a similar decal that the background keeps): a strength, a
// world position, and per view a rectangle in view units and a small 8-bit image that darkens the
// background (drawn subtracting, one shade level per 200 / levels units of strength). The mark
// kinds derive from it and make their per-view images.
//
// Ownership: a mark with an owner owns its images; Copia hands them to another mark.
#pragma once

#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Objetos3D/ContextoVista.h"

#include <cstdint>

class GELienzo;
class GEPaleta;

// One view of a mark: where it lies (view units), its image (owned by the mark) and its state
// (0 until the image is prepared for the view).
struct VistaMarca {
    GERect rect;
    GEImagen* imagen = nullptr;
    uint8_t estado = 0;
};

class GEMarca {
public:
    // Strength units that span all the shade levels of a mark's palette.
    static constexpr int32_t VALOR_TOTAL = 200;

    GEMarca() = default;
    virtual ~GEMarca() { Libera(); }
    GEMarca(const GEMarca&) = delete;
    GEMarca& operator=(const GEMarca&) = delete;

    // Released, then created for an owner with no images. 0.
    virtual int32_t Crea(const void* propietario, const float posicion[3], uint32_t valorTipo, int32_t valor);
    // With an owner: deletes the images and forgets the owner.
    virtual void Libera();
    // Hands everything, images included, to the target (released first); this mark keeps no owner.
    virtual void Copia(GEMarca& destino);
    // What each mark kind supplies: its placement in a view (the view's rectangle from the view's
    // camera) and the preparation of its image there, cut by an occlusion mask when one is given.
    // 0, or 1 when the kind has nothing to show there.
    virtual int32_t ColocaVista(int32_t, const ContextoVista&) { return 1; }
    virtual int32_t PreparaVista(int32_t, class GEMascaraOclusion*) { return 1; }

    void LiberaImagenVista(int32_t vista);
    bool GetRectVista(GERect& rect, int32_t vista) const;
    // Deletes the images; the owner stays.
    void LiberaImagenes();
    // Draws view i's image at its rectangle, placed by the context and scaled by its zoom.
    void PintaVista(GELienzo& lienzo, int32_t vista, const OrigenVista& contexto) const;
    // View i's image takes the colours of that palette (the marks' plain or filtered colours);
    // nothing for a view without an image or a null palette.
    void SetPaletaVista(int32_t vista, GEPaleta* paleta);
    // The shade level of the strength for a palette of that many levels.
    static int32_t NivelSombra(int32_t valor, int32_t niveles);

    bool IsCreada() const { return propietario != nullptr; }
    const void* GetPropietario() const { return propietario; }
    VistaMarca& GetVista(int32_t vista) { return vistas[vista]; }

    int32_t valor = 0;
    float posicion[3] = {0.0f, 0.0f, 0.0f};
    uint32_t valorTipo = 0;
    uint32_t palabraTipo = 0;

private:
    VistaMarca vistas[NUM_VISTAS_OBJETO];
    const void* propietario = nullptr;
};

// Gives a view of a mark a new 8-bit image of its rectangle's size with the marks' palette and
// hot spot (0, 0), deleting the one it had. 0, or 1 when the image cannot be made.
int32_t CreaImagenMarca(VistaMarca& vista, GEPaleta* paleta);
