// The snow overlay of a scenario view: flakes of one or five pixels drawn in screen space over the
// finished scene. They drift sideways with the camera's direction, fall one or two pixels a tick,
// wobble through two precomputed wave tables and wrap around the view, so scrolling only shifts them.
#pragma once

#include "EngineGrafico/Clima/GEClimaPantalla.h"

#include <cstdint>
#include <memory>
#include <vector>

class GELienzo;
class GeneradorAleatorio;

class GENieve {
public:
    struct Copo {
        int16_t x = 0;
        int16_t y = 0;
        uint16_t fase = 0;  // 0..255
        uint8_t pequeno = 0;  // 1 a one-pixel flake, 0 a five-pixel flake
    };

    GENieve();
    ~GENieve();
    GENieve(const GENieve&) = delete;
    GENieve& operator=(const GENieve&) = delete;

    // Starts the effect; the flakes are made by the first SetTamano with a real size. Returns 0.
    int32_t Crea(const GEDatosClima* clima, int32_t densidad, int32_t ancho, int32_t alto);
    void Libera();
    void SetTamano(int32_t ancho, int32_t alto);
    void SetPosicionVista(float x, float y, float factor);
    void Avanza(uint32_t direccion);
    void Pinta(GELienzo& lienzo, uint32_t direccion);

    bool IsCreado() const { return creado; }
    uint32_t GetNumCopos() const { return static_cast<uint32_t>(copos.size()); }
    const Copo& GetCopo(uint32_t i) const { return copos[i]; }
    float GetDesplazamientoX() const { return vista.dx; }
    float GetDesplazamientoY() const { return vista.dy; }
    int32_t GetOndaA(int32_t i) const { return ondaA[i & 0xff]; }
    int32_t GetOndaB(int32_t i) const { return ondaB[i & 0xff]; }

    static constexpr uint32_t COLOR_PEQUENO = 0x8410;
    static constexpr uint32_t COLOR_CENTRO = 0xc618;
    static constexpr uint32_t COLOR_BORDE = 0x3186;
    static constexpr uint32_t MODO_SUMA = 5;

private:
    void Regenera();

    bool creado = false;
    clima::DesplazamientoVista vista;
    int32_t ancho = 0, alto = 0;
    int32_t densidad = 0;
    std::vector<Copo> copos;
    std::unique_ptr<GeneradorAleatorio> aleatorio;
    int32_t ondaA[256] = {};
    int32_t ondaB[256] = {};
    const GEDatosClima* datosClima = nullptr;
};
