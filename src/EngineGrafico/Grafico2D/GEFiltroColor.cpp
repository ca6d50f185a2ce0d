#include "EngineGrafico/Grafico2D/GEFiltroColor.h"

#include <algorithm>
#include <cmath>

float CurvaFiltro::Evalua(float v) const
{
    const int32_t n = std::clamp(numPuntos, 0, MAX_PUNTOS);
    float r = v;
    for (int32_t i = 1; i < n; ++i) {
        if (std::trunc(v) <= puntos[i].x) {
            const Punto& a = puntos[i - 1];
            const Punto& b = puntos[i];
            // Points that share an x leave a vertical step: the upper point's y.
            r = b.x == a.x ? b.y : a.y + (float(b.y) - a.y) * (v - a.x) / (float(b.x) - a.x);
            break;
        }
    }
    return std::clamp(r, 0.0f, 255.0f);
}

bool GEFiltroColor::CreaCurvas(int32_t cuenta, int32_t t)
{
    Libera();
    tipo = t;
    curvas.assign(static_cast<size_t>(std::max(cuenta, 0)), CurvaFiltro{});
    creado = true;
    return true;
}

bool GEFiltroColor::CreaTinte(uint8_t r, uint8_t g, uint8_t b, int32_t t)
{
    Libera();
    tipo = t;
    tinte[0] = r;
    tinte[1] = g;
    tinte[2] = b;
    creado = true;
    return true;
}

void GEFiltroColor::Libera()
{
    curvas.clear();
    creado = false;
}

void GEFiltroColor::Aplica(int32_t& rojo, int32_t& verde, int32_t& azul, float f) const
{
    if (!creado) return;
    float c[3] = {float(rojo), float(verde), float(azul)};
    auto porCurvas = [&](float factor) {
        for (const CurvaFiltro& curva : curvas)
            for (int k = 0; k < 3; ++k)
                if (curva.mascara & (1u << k)) c[k] = factor * curva.Evalua(c[k]);
    };
    switch (tipo) {
    case CURVAS: porCurvas(f); break;
    case GRIS_Y_CURVAS: {
        const float gris = (c[0] + c[1] + c[2]) * f / 3.0f;
        c[0] = c[1] = c[2] = gris;
        porCurvas(1.0f);
        break;
    }
    case TINTE: {
        const float l = (c[0] + c[1] + c[2]) / 382.5f;
        for (int k = 0; k < 3; ++k) {
            if (l <= 1.0f)
                c[k] = f * l * tinte[k];
            else {
                const float h = 2.0f - l;
                c[k] = f * ((1.0f - h) * 255.0f + h * tinte[k]);
            }
        }
        break;
    }
    case TINTE_OSCURO: {
        const float l = (c[0] + c[1] + c[2]) / 765.0f;
        for (int k = 0; k < 3; ++k) c[k] = f * l * tinte[k];
        break;
    }
    default: break;
    }
    int32_t* salida[3] = {&rojo, &verde, &azul};
    for (int k = 0; k < 3; ++k) {
        // NaN and huge values must not reach an integer conversion.
        if (!(c[k] <= 255.0f))
            *salida[k] = c[k] < 0.0f ? 0 : 255;
        else if (c[k] < -1e9f)
            *salida[k] = -1000000000;
        else
            *salida[k] = static_cast<int32_t>(c[k]);
    }
}
