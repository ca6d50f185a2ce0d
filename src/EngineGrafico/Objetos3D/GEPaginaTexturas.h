// A shared page of 256 x 256 texel bytes and the guillotine packer that hands out rectangles of
// it. A rectangle is never given back: a page becomes free only when its manager is emptied.
#pragma once

#include <cstdint>
#include <memory>

struct GENodoPagina {
    uint8_t* texels = nullptr;  // top-left corner of the rectangle (plain layout)
    int32_t ancho = 0, alto = 0;
    uint8_t lleno = 0;  // used, or every existing child is full
    std::unique_ptr<GENodoPagina> hijos[3];  // the request, the strip to its right, the band below

    // Texel pointer of a free ancho x alto rectangle of this node, or null.
    uint8_t* Reserva(int32_t anchoPedido, int32_t altoPedido);
};

class GEPaginaTexturas {
public:
    static constexpr int32_t kLado = 256;
    static constexpr int32_t kBytes = kLado * kLado;

    // A page with its block, or null when memory runs out.
    static std::unique_ptr<GEPaginaTexturas> Crea();

    uint8_t* Reserva(int32_t ancho, int32_t alto) { return raiz.Reserva(ancho, alto); }
    uint8_t* GetTexels() { return texels.get(); }
    const uint8_t* GetTexels() const { return texels.get(); }
    bool Contiene(const uint8_t* p) const { return p >= texels.get() && p < texels.get() + kBytes; }

    // Plain offset (row * 256 + column) to banded offset (8-row bands stored column by column)
    // and back.
    static uint32_t AEntrelazado(uint32_t d) { return (d >> 11) * 2048 + (d & 255) * 8 + ((d >> 8) & 7); }
    static uint32_t APlano(uint32_t e) { return (e >> 11) * 2048 + ((e >> 3) & 255) + (e & 7) * 256; }
    // Rearranges the whole page into the other layout.
    void CambiaDisposicion(bool aEntrelazado);

private:
    std::unique_ptr<uint8_t[]> texels;
    GENodoPagina raiz;
};
