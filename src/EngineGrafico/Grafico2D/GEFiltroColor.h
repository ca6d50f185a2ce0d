// A colour filter that recomputes palette colours: per-channel curves, a grey conversion followed
// by curves, or a tint towards a colour, scaled by an intensity. Palettes pass their entries
// through it with `GEPaleta::CalculaNivelFiltro`.
#pragma once

#include <cstdint>
#include <vector>

// A curve through up to 8 control points in increasing x, applied to the channels of its mask.
struct CurvaFiltro {
    static constexpr int32_t MAX_PUNTOS = 8;
    enum : uint32_t { CANAL_ROJO = 1, CANAL_VERDE = 2, CANAL_AZUL = 4 };

    uint32_t mascara = 0;
    int32_t numPuntos = 0;
    struct Punto {
        uint8_t x = 0, y = 0;
    } puntos[MAX_PUNTOS];

    // The curve at a value, interpolated between the points around it; the value itself beyond
    // the last point. Clamped to 0..255.
    float Evalua(float valor) const;
};

class GEFiltroColor {
public:
    enum : int32_t { CURVAS = 0, GRIS_Y_CURVAS = 1, TINTE = 2, TINTE_OSCURO = 3 };

    // Replaces the filter with `cuenta` unfilled curves; the caller sets masks, counts and points.
    bool CreaCurvas(int32_t cuenta, int32_t tipo);
    bool CreaTinte(uint8_t rojo, uint8_t verde, uint8_t azul, int32_t tipo);
    void Libera();
    // Rewrites the three channels in place; nothing when the filter is not created.
    void Aplica(int32_t& rojo, int32_t& verde, int32_t& azul, float intensidad) const;

    bool IsCreado() const { return creado; }
    int32_t GetTipo() const { return tipo; }
    std::vector<CurvaFiltro> curvas;

private:
    bool creado = false;
    int32_t tipo = CURVAS;
    uint8_t tinte[3] = {0, 0, 0};
};
