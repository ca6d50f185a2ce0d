#include "EngineGrafico/Grafico2D/GELibreriaFX.h"

GELibreriaFX* g_LibreriaFX = nullptr;

const GEFormatoPixel& GELibreriaFX::FormatoEfectos()
{
    static const GEFormatoPixel formato = [] {
        GEFormatoPixel f;
        f.desplDerR = f.desplDerG = f.desplDerB = 3;
        f.desplIzqR = 11;
        f.desplIzqG = 6;
        f.desplIzqB = 0;
        f.mascaraR = 0xF800;
        f.mascaraG = 0x07C0;
        f.mascaraB = 0x001F;
        return f;
    }();
    return formato;
}

template <class Factores>
void GELibreriaFX::CreaNiveles(const char* nombre, int32_t n, Factores factores)
{
    GEPaleta* p = libreria.BuscaPaleta(nombre);
    if (p == nullptr || p->SetNumNiveles(n) != 0) return;
    p->conversor = nullptr;
    for (int32_t i = 0; i < n; ++i) {
        float r, g, b;
        factores(i, r, g, b);
        p->CalculaNivel(FormatoEfectos(), r, g, b, i, 0, -1);
    }
}

void GELibreriaFX::CreaNivelesGris(const char* nombre, int32_t n)
{
    CreaNiveles(nombre, n,
                [n](int32_t i, float& r, float& g, float& b) { r = g = b = float(i + 1) / float(n) * 0.5f; });
}

// "Shock16": each level lights a ring of entries that moves outward and fades, brightest at its
// outer edge but for the last entry at half.
void GELibreriaFX::CreaNivelesOnda(const char* nombre)
{
    GEPaleta* p = libreria.BuscaPaleta(nombre);
    if (p == nullptr || p->SetNumNiveles(16) != 0) return;
    p->conversor = nullptr;
    const int32_t n = p->GetNumColores();
    for (int32_t i = 0; i < 16; ++i) {
        p->CalculaNivel(FormatoEfectos(), 0.0f, 0.0f, 0.0f, i, 0, -1);
        const float c = 1.0f - float(i) / 16.0f;
        const float siguiente = 1.0f - float(i + 1) / 16.0f;
        const int32_t s = static_cast<int32_t>(float(n) * (1.0f - c * c));
        const int32_t e = static_cast<int32_t>(float(n) * (1.0f - siguiente * siguiente));
        const float f = c * 0.3f;
        for (int32_t j = s; j < e; ++j) {
            const float intensidad = j == e - 1 ? f * 0.5f : f * float(j - s + 1) / float(e - s);
            const float v255 = intensidad * 255.0f;
            const int32_t v = v255 >= 255.0f ? 255 : v255 > 0.0f ? static_cast<int32_t>(v255) : 0;
            const int32_t q = v >> 3;
            p->SetColorNivel(i, j, static_cast<uint16_t>((q << 11) + (q << 6) + q));
        }
    }
}

int32_t GELibreriaFX::Carga(const char* nombre)
{
    Libera();
    const int32_t resultado = libreria.Carga(nombre);
    if (resultado != 0) return resultado;
    libreria.CalculaPaletas(g_FormatoRGB565);
    CreaNiveles("Gray32", 32, [](int32_t i, float& r, float& g, float& b) { r = g = b = float(i + 1) / 64.0f; });
    CreaNiveles("GrndDark72", 16, [](int32_t i, float& r, float& g, float& b) { r = g = b = float(i + 1) / 32.0f; });
    auto rojizo = [](int32_t niveles) {
        return [niveles](int32_t i, float& r, float& g, float& b) {
            const float base = float(i + 1) / float(niveles);
            r = 1.0f - (1.0f - base) * (1.0f - base);
            g = b = base;
        };
    };
    CreaNiveles("Reddish32", 32, rojizo(32));
    CreaNivelesOnda("Shock16");
    CreaNiveles("Flare16", 16, rojizo(16));
    CreaNivelesGris("LanzallamasPal", 16);
    cargada = true;
    return 0;
}

void GELibreriaFX::Libera()
{
    if (cargada) libreria.Libera();
    cargada = false;
}
