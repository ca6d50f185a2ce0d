// Surfaces: rectangles of pixels that can be locked for direct access. Locks nest, so that a
// drawing operation may lock a surface for itself while the frame loop already holds it locked;
// only the outermost lock reaches the surface's own lock.
#pragma once

#include <cstdint>

// The pixel layout of a surface. A component c (0 to 255) goes into a pixel as
// (c >> right shift) << left shift.
struct GEFormatoPixel {
    int32_t desplDerR = 0, desplDerG = 0, desplDerB = 0;  // 8 minus the bits of each mask
    int32_t desplIzqR = 0, desplIzqG = 0, desplIzqB = 0;  // lowest set bit of each mask (32: none)
    uint32_t mascaraR = 0, mascaraG = 0, mascaraB = 0;

    static GEFormatoPixel DesdeMascaras(uint32_t r, uint32_t g, uint32_t b);
    uint32_t Empaqueta(int32_t r, int32_t g, int32_t b) const;
};

// RGB565: right shifts 3, 2, 3; left shifts 11, 5, 0.
extern const GEFormatoPixel g_FormatoRGB565;

// A rectangle; a width or height of 0 or less is empty.
struct GERect {
    int32_t x = 0, y = 0, ancho = 0, alto = 0;
};

// What a lock hands out. The record lives inside the surface and stays current until the
// matching unlock; callers keep its address and read the pixel address from it.
struct GEVistaSuperficie {
    uint8_t* pixeles = nullptr;
    int32_t pitch = 0;
    int32_t bytesPixel = 0;  // (bits + 1) / 8 for RGB; 1 for 8-bit indices; 0 below that
    int32_t ancho = 0, alto = 0;
    GEFormatoPixel formato;
};

class GESuperficie {
public:
    // Result codes.
    enum : int32_t {
        OK = 0,
        ERROR_CREACION = 5,
        ERROR_FORMATO = 9,
        ERROR_NO_CREADA = 10,
        ERROR_BLOQUEO = 11,
    };

    GESuperficie() = default;
    virtual ~GESuperficie() = default;
    GESuperficie(const GESuperficie&) = delete;
    GESuperficie& operator=(const GESuperficie&) = delete;

    virtual void Libera() { creada = false; }
    // Fills the whole surface with one colour.
    virtual void Borra(int32_t rojo, int32_t verde, int32_t azul);
    virtual int32_t BloqueaSuperficie() = 0;
    virtual void DesbloqueaSuperficie() = 0;

    // Nested lock: the first one locks the pixels; every successful call counts one and gives the
    // surface's description. A failure returns the code and changes nothing.
    int32_t Bloquea(GEVistaSuperficie*& vista);
    // Undoes one lock; the last one unlocks the pixels and clears the caller's pointer.
    void Desbloquea(GEVistaSuperficie*& vista);
    bool IsMismoFormato(const GESuperficie& otra) const;

    // Copies a rectangle of another surface here, clipped against both, converting the pixel
    // format when the two differ. `forzar` copies bytes as they are even when the formats differ.
    int32_t CopiaGDI(int32_t dx, int32_t dy, GESuperficie& origen, int32_t sx, int32_t sy, int32_t ancho, int32_t alto,
                     bool forzar);
    // Copies a source rectangle onto a destination rectangle, scaled when the sizes differ. Both
    // must lie inside their surfaces and be non-empty; otherwise nothing is copied and 1 returned.
    int32_t CopiaRect(const GERect& destino, GESuperficie& origen, const GERect& rectOrigen);
    // The same, clipping the destination rectangle to the surface instead of refusing it, and
    // skipping samples outside the source.
    int32_t CopiaEscaladaGDI(const GERect& destino, GESuperficie& origen, const GERect& rectOrigen);

    bool IsCreada() const { return creada; }
    uint32_t GetCuentaBloqueos() const { return cuentaBloqueos; }
    const GEVistaSuperficie& GetVista() const { return vista; }
    int32_t GetAncho() const { return vista.ancho; }
    int32_t GetAlto() const { return vista.alto; }

protected:
    // Releases, then marks the surface created with no locks.
    void MarcaCreada();
    int32_t CopiaEscalada(const GERect& destino, GESuperficie& origen, const GERect& rectOrigen);

    GEVistaSuperficie vista;
    bool creada = false;
    uint32_t cuentaBloqueos = 0;
};
