// Fixtures of the polygon-fill tests: an 80 x 60 RGB565 surface with a canvas on it, and an
// occlusion mask of bytes on a grid.
#pragma once

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include "EngineGrafico/AleatorioPrueba.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int32_t kAncho = 80, kAlto = 60;

struct Lienzo {
    GESuperficieMemoria s;
    GELienzo l;
    explicit Lienzo(GERect r = {0, 0, kAncho, kAlto})
    {
        s.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
        s.Bloquea(v);  // held for the test's own reads and writes; the fills nest their locks
        Llena(0);
        l.InicializaRect(&s, r);
    }
    ~Lienzo() { s.Desbloquea(v); }
    GEVistaSuperficie* v = nullptr;
    void Llena(uint16_t c)
    {
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x) Pon(x, y, c);
    }
    uint16_t Px(int32_t x, int32_t y) const
    {
        uint16_t v;
        std::memcpy(&v, s.GetVista().pixeles + y * s.GetVista().pitch + 2 * x, 2);
        return v;
    }
    void Pon(int32_t x, int32_t y, uint16_t v)
    {
        std::memcpy(s.GetVista().pixeles + y * s.GetVista().pitch + 2 * x, &v, 2);
    }
    // Canvas pixels drawn in colour c, as "x,y" strings in row order.
    std::vector<std::pair<int, int>> Pintados(uint16_t c) const
    {
        std::vector<std::pair<int, int>> r;
        for (int32_t y = 0; y < kAlto; ++y)
            for (int32_t x = 0; x < kAncho; ++x)
                if (Px(x, y) == c) r.push_back({x - l.x, y - l.y});
        return r;
    }
};

// A mask of bytes on a grid (0 outside it); rows listed in `ocultas` answer non-zero.
class MascaraRejilla : public GEMascaraOclusion {
public:
    MascaraRejilla(int w, int h, AleatorioPrueba& azar) : ancho(w), alto(h), bytes(size_t(w) * h)
    {
        Inicia();
        for (auto& b : bytes) b = static_cast<uint8_t>(azar.Menor(3));
    }
    int32_t Prepara(const GERect&) override { return 0; }
    int32_t RellenaFila(int32_t fila, int32_t x, int32_t n, uint8_t* b, int32_t) override
    {
        ++llamadas;
        for (int32_t i = 0; i < n; ++i) b[i] = Byte(x + i, fila);
        return std::find(ocultas.begin(), ocultas.end(), fila) != ocultas.end();
    }
    int32_t RellenaFilaEscalada(int32_t, int32_t, int32_t, uint8_t*, float) override { return 0; }
    bool IsActiva() const override { return activa; }
    GEMascaraOclusion* CreaSubMascara(const GERect&, int32_t) override { return nullptr; }
    void LiberaSubMascara(GEMascaraOclusion*) override {}
    uint8_t Byte(int x, int y) const
    {
        return x >= 0 && x < ancho && y >= 0 && y < alto ? bytes[size_t(y) * ancho + x] : 0;
    }

    int ancho, alto;
    std::vector<uint8_t> bytes;
    std::vector<int32_t> ocultas;
    bool activa = true;
    int llamadas = 0;
};

}  // namespace
