// A palette: RGB colours, and one or more shade levels of ready-made 16-bit colours, computed on
// demand by a colour converter or explicitly by scaling, filtering or mixing.
#pragma once

#include "EngineGrafico/Grafico2D/GEConversorColor.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <algorithm>
#include <cstdint>

class GEPaleta {
public:
    GEPaleta() = default;
    ~GEPaleta() { Libera(); }
    GEPaleta(const GEPaleta&) = delete;
    GEPaleta& operator=(const GEPaleta&) = delete;

    // Every operation returns 0 on success and 1 on failure.
    int32_t Crea(int32_t numColores, int32_t numNiveles);
    void Libera();
    int32_t SetNumNiveles(int32_t n);
    void SetColorNivel(int32_t nivel, int32_t indice, uint16_t pixel);
    // Each RGB component times its factor, truncated and clamped to 0..255, placed through the
    // format. count -1: to the last colour.
    int32_t CalculaNivel(const GEFormatoPixel& formato, float factorR, float factorG, float factorB, int32_t nivel,
                         int32_t primero, int32_t cuenta);
    // Each entry passed through a colour filter (anything with Aplica (r, g, b, intensity) on
    // int32_t components in place) before it is placed.
    template <class Filtro>
    int32_t CalculaNivelFiltro(const GEFormatoPixel& formato, const Filtro& filtro, float intensidad, int32_t nivel,
                               int32_t primero, int32_t cuenta);
    // Each entry becomes t times the colour plus (1 - t) times the entry.
    int32_t CalculaNivelMezcla(const GEFormatoPixel& formato, int32_t rojo, int32_t verde, int32_t azul, float t,
                               int32_t nivel, int32_t primero, int32_t cuenta);

    // The row of 16-bit colours of a level, brought up to date with the converter first; null for
    // a level that does not exist.
    const uint16_t* ActualizaNivel(int32_t nivel);
    // Forgets the converted rows: each level is converted again on its next use.
    void InvalidaNiveles()
    {
        for (int32_t i = 0; i < numNiveles; ++i) sellos[i] = conversor != nullptr ? ~conversor->version : 0;
    }
    // The row as it is, without conversion.
    const uint16_t* GetNivel(int32_t nivel) const;

    int32_t GetNumColores() const { return numColores; }
    int32_t GetNumNiveles() const { return numNiveles; }
    uint8_t* GetRGB() { return rgb; }
    const uint8_t* GetRGB() const { return rgb; }
    int32_t GetSelloNivel(int32_t nivel) const { return nivel >= 0 && nivel < numNiveles ? sellos[nivel] : 0; }

    GEConversorColor* conversor = nullptr;

private:
    void LiberaNiveles();
    // The entries [primero, fin) of a level that exist; false for a level that does not.
    bool Rango(int32_t nivel, int32_t primero, int32_t cuenta, int32_t& fin) const;

    int32_t numColores = 0;
    int32_t numNiveles = 0;
    uint8_t* rgb = nullptr;
    uint16_t* tabla = nullptr;
    int32_t* sellos = nullptr;
};

template <class Filtro>
int32_t GEPaleta::CalculaNivelFiltro(const GEFormatoPixel& formato, const Filtro& filtro, float intensidad,
                                     int32_t nivel, int32_t primero, int32_t cuenta)
{
    if (cuenta == 0) return 0;
    int32_t fin;
    if (!Rango(nivel, primero, cuenta, fin)) return 1;
    for (int32_t i = primero; i < fin; ++i) {
        int32_t c[3] = {rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]};
        filtro.Aplica(c[0], c[1], c[2], intensidad);
        for (int32_t& v : c) v = std::clamp(v, 0, 255);
        tabla[nivel * numColores + i] = static_cast<uint16_t>(formato.Empaqueta(c[0], c[1], c[2]));
    }
    return 0;
}
