#include "EngineGrafico/Efectos/GEParteCuerda.h"

#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Row 0 is shared: every rope of variant 0 writes its colour into it when it is created.
uint8_t s_coloresCuerda[2][GEParteCuerda::NUM_COLORES * 3] = {
    {},
    {25, 20, 15, 94, 64, 25, 40, 30, 20, 110, 70, 30, 30, 25, 20, 89, 60, 20, 22, 16, 12, 94, 64, 25},
};

// The eight neighbours in the order their values are blended: left, right, upper left, above,
// upper right, lower left, below, lower right.
constexpr int32_t kVecinos[8][2] = {{-1, 0}, {1, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 1}, {0, 1}, {1, 1}};

uint32_t Media(uint32_t a, uint32_t b) { return (((a & 0xf7de) + (b & 0xf7de)) >> 1) & 0xf7de; }

bool IsIgual(const float* a, const float* b, int32_t n) { return std::memcmp(a, b, size_t(n) * sizeof(float)) == 0; }

}  // namespace

GEParteCuerda::GEParteCuerda() = default;

GEParteCuerda::~GEParteCuerda() { Libera(); }

const uint8_t* GEParteCuerda::ColoresVariante(int32_t variante) { return s_coloresCuerda[variante == 1 ? 1 : 0]; }

int32_t GEParteCuerda::Crea(const float a[3], const float b[3], int32_t variante, int32_t rojo, int32_t verde,
                            int32_t azul, const GEFiltroColor* filtro, bool esSuave)
{
    Libera();
    Reinicia();
    for (int k = 0; k < 3; ++k) {
        extremoA[k] = a[k];
        extremoB[k] = b[k];
    }
    suave = esSuave;
    if (variante != 1) {
        for (int32_t i = 0; i < NUM_COLORES; ++i) {
            s_coloresCuerda[0][3 * i] = uint8_t(std::clamp(rojo, 0, 255));
            s_coloresCuerda[0][3 * i + 1] = uint8_t(std::clamp(verde, 0, 255));
            s_coloresCuerda[0][3 * i + 2] = uint8_t(std::clamp(azul, 0, 255));
        }
    }
    paleta = std::make_unique<GEPaleta>();
    if (paleta->Crea(NUM_COLORES, 1) == 0) {
        std::memcpy(paleta->GetRGB(), ColoresVariante(variante), NUM_COLORES * 3);
        if (filtro != nullptr)
            paleta->CalculaNivelFiltro(g_FormatoRGB565, *filtro, 1.0f, 0, 0, -1);
        else
            paleta->CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
    } else {
        paleta.reset();
    }
    LiberaImagenes();
    palabraTipo = TIPO;
    creada = true;
    return 1;
}

void GEParteCuerda::LiberaImagenes()
{
    for (int32_t v = 0; v < NUM_VISTAS_OBJETO; ++v) {
        imagenes[v].reset();
        claves[v] = Clave{};
    }
}

void GEParteCuerda::Libera()
{
    if (creada) {
        paleta.reset();
        LiberaImagenes();
        creada = false;
    }
    flags = 0;
}

const GEImagenRLE16* GEParteCuerda::GetImagenVista(int32_t vista) const
{
    return IsVistaValida(vista) ? imagenes[vista].get() : nullptr;
}

void GEParteCuerda::CalculaVista(int32_t vista, const ContextoVista&, const float*, int32_t, const EscalaVista& escala,
                                 int32_t)
{
    if (!IsVistaValida(vista)) return;
    GuardaEscala(escala);
    rectVista[vista].ancho = -1;
    rectDibujo[vista].ancho = -1;
}

int32_t GEParteCuerda::ClaveAngulo(int32_t angulo)
{
    const double grados = double(angulo) * 180.0 / 2147483648.0;
    return int32_t(std::floor(grados)) >> 1;
}

void GEParteCuerda::TrazaLinea(std::vector<uint8_t>& trabajo, int32_t w, int32_t h, int32_t x0, int32_t y0, int32_t x1,
                               int32_t y1)
{
    if (w < 3 || h < 3 || trabajo.size() < size_t(w) * size_t(h)) return;
    x0 = std::clamp(x0, 1, w - 2);
    x1 = std::clamp(x1, 1, w - 2);
    y0 = std::clamp(y0, 1, h - 2);
    y1 = std::clamp(y1, 1, h - 2);
    if (x0 == x1 && y0 == y1) return;
    const int32_t sx = x0 < x1 ? -1 : 1;
    const int32_t sy = y0 < y1 ? -w : w;
    const int32_t dx = x1 - x0, dy = y1 - y0;
    uint8_t valor = 0;
    auto escribe = [&](int32_t x, int32_t y) {
        const int32_t p = y * w + x;
        trabajo[size_t(p)] = valor;
        trabajo[size_t(p + sx)] = valor;
        trabajo[size_t(p + sy)] = valor;
        valor = uint8_t((valor + 1) & 7);
    };
    if (std::abs(dx) < std::abs(dy)) {
        // One row per step; x in 16.16.
        const int32_t pasos = std::abs(dy), paso = dy > 0 ? 1 : -1;
        const int64_t incremento = int64_t(dx) * 65536 / pasos;
        int64_t x = int64_t(x0) << 16;
        for (int32_t i = 0, y = y0; i < pasos; ++i, y += paso, x += incremento) escribe(int32_t(x >> 16), y);
    } else {
        const int32_t pasos = std::abs(dx), paso = dx > 0 ? 1 : -1;
        const int64_t incremento = int64_t(dy) * 65536 / pasos;
        int64_t y = int64_t(y0) << 16;
        for (int32_t i = 0, x = x0; i < pasos; ++i, x += paso, y += incremento) escribe(x, int32_t(y >> 16));
    }
}

std::vector<uint8_t> GEParteCuerda::ClasificaBordes(std::vector<uint8_t>& trabajo, int32_t w, int32_t h)
{
    std::vector<uint8_t> clases(size_t(w) * size_t(h), 0);
    const std::vector<uint8_t> trazada = trabajo;  // the blends read the line as it was drawn
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            const size_t p = size_t(y) * size_t(w) + size_t(x);
            const bool lleno = trazada[p] != VACIO;
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
                clases[p] = lleno ? 1 : 0;
                continue;
            }
            uint32_t valores[8];
            int32_t n = 0;
            for (const auto& d : kVecinos) {
                const uint8_t v = trazada[size_t(y + d[1]) * size_t(w) + size_t(x + d[0])];
                if (v != VACIO) valores[n++] = v;
            }
            if (n == 4) {
                clases[p] = 1;
                if (!lleno) trabajo[p] = uint8_t((Media(valores[0], valores[1]) + Media(valores[2], valores[3])) >> 1);
            } else {
                clases[p] = lleno ? 2 : 0;
            }
        }
    }
    return clases;
}

std::unique_ptr<GEImagenRLE16> GEParteCuerda::Construye(const float s[4]) const
{
    for (int k = 0; k < 4; ++k)
        if (!std::isfinite(s[k]) || std::fabs(s[k]) > 1.0e8f) return nullptr;
    const float minX = std::min(s[0], s[2]), minY = std::min(s[1], s[3]);
    const int64_t baseX = int64_t(std::floor(minX)), baseY = int64_t(std::floor(minY));
    const int64_t w = int64_t(std::ceil(std::max(s[0], s[2]))) - baseX + 2 * MARGEN;
    const int64_t h = int64_t(std::ceil(std::max(s[1], s[3]))) - baseY + 2 * MARGEN;
    if (w > LADO_MAXIMO || h > LADO_MAXIMO) return nullptr;
    const int32_t W = int32_t(w), H = int32_t(h);
    std::vector<uint8_t> trabajo(size_t(W) * size_t(H), VACIO);
    TrazaLinea(trabajo, W, H, int32_t(int64_t(std::floor(s[0])) - baseX + MARGEN),
               int32_t(int64_t(std::floor(s[1])) - baseY + MARGEN), int32_t(int64_t(std::floor(s[2])) - baseX + MARGEN),
               int32_t(int64_t(std::floor(s[3])) - baseY + MARGEN));
    const std::vector<uint8_t> clases = ClasificaBordes(trabajo, W, H);

    const uint16_t* colores = nullptr;
    if (paleta) {
        colores = paleta->ActualizaNivel(0);
        if (colores == nullptr) colores = paleta->GetNivel(0);
    }
    std::vector<uint32_t> tabla(size_t(H), 0);
    std::vector<uint8_t> runs;
    for (int32_t y = 0; y < H; ++y) {
        tabla[size_t(y)] = uint32_t(runs.size());
        const uint8_t* c = &clases[size_t(y) * size_t(W)];
        const uint8_t* v = &trabajo[size_t(y) * size_t(W)];
        int32_t x = 0;
        uint32_t tipo = 0;
        while (x < W) {
            // Which classes a run of this kind takes.
            auto toma = [&](uint8_t clase) {
                switch (tipo) {
                case 0: return clase == 0;
                case 2: return !suave && clase == 2;
                default: return clase == 1 || (suave && clase == 2);
                }
            };
            const size_t cuenta = runs.size();
            runs.push_back(0);
            uint32_t n = 0;
            while (x < W && n < 255 && toma(c[x])) {
                if (tipo != 0) {
                    const uint16_t px = colores != nullptr ? colores[v[x] & 7] : 0;
                    runs.push_back(uint8_t(px));
                    runs.push_back(uint8_t(px >> 8));
                }
                ++n;
                ++x;
            }
            runs[cuenta] = uint8_t(n);
            tipo = (tipo + 1) & 3;
        }
    }
    auto imagen = std::make_unique<GEImagenRLE16>();
    if (imagen->CreaRLE(W, H, int32_t(runs.size())) != 0) return nullptr;
    std::memcpy(imagen->GetBloque(), tabla.data(), tabla.size() * 4);
    std::memcpy(imagen->GetBloque() + tabla.size() * 4, runs.data(), runs.size());
    if (imagen->ValidaRLE() != 0) return nullptr;
    imagen->hotX = 0;
    imagen->hotY = 0;
    return imagen;
}

bool GEParteCuerda::Prepara(GELienzo&, int32_t v, const ContextoVista& contexto, const OrigenVista& o, uint32_t, bool)
{
    if (!IsVistaValida(v) || rectVista[v].ancho != -1) return false;
    rectVista[v].ancho = 0;
    rectDibujo[v].ancho = 0;
    if (!creada || !IsMostrada() || contexto.transformacion == nullptr) return false;

    // The world end points as drawn, with the object's offset.
    Clave clave;
    clave.rotacion = ClaveAngulo(contexto.rotacion);
    clave.inclinacion = ClaveAngulo(contexto.inclinacion);
    for (int k = 0; k < 3; ++k) {
        clave.extremos[k] = extremoA[k] + desplazamiento[k];
        clave.extremos[3 + k] = extremoB[k] + desplazamiento[k];
    }
    clave.zoom = o.zoom;

    // The points are projected every time: a view that scrolls by its transform still places
    // the kept image where the rope now is.
    float* p = proyectados[v];
    const GETransformacion& t = *contexto.transformacion;
    t.Proyecta(p, clave.extremos);
    p[2] = t.Profundidad(clave.extremos);
    t.Proyecta(p + 3, clave.extremos + 3);
    p[5] = t.Profundidad(clave.extremos + 3);
    const float pantalla[4] = {(p[0] - o.x) * o.zoom, (p[1] - o.y) * o.zoom, (p[3] - o.x) * o.zoom,
                               (p[4] - o.y) * o.zoom};

    const Clave& guardada = claves[v];
    const bool igual = guardada.rotacion == clave.rotacion && guardada.inclinacion == clave.inclinacion &&
                       IsIgual(guardada.extremos, clave.extremos, 6) && IsIgual(&guardada.zoom, &clave.zoom, 1);
    if (!igual) {
        imagenes[v] = Construye(pantalla);
        ++construcciones;
        claves[v] = clave;
    }

    // The view rectangle in view units, the drawing one in canvas pixels (the image is made at
    // the canvas's zoom, so it is drawn unscaled).
    const float minX = std::min(p[0], p[3]), minY = std::min(p[1], p[4]);
    const float maxX = std::max(p[0], p[3]), maxY = std::max(p[1], p[4]);
    if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY) ||
        std::fabs(minX) > 1.0e8f || std::fabs(minY) > 1.0e8f || std::fabs(maxX) > 1.0e8f || std::fabs(maxY) > 1.0e8f)
        return false;
    // The work image keeps a margin of MARGEN pixels on every side of the line: both rectangles
    // start that far before the ends, so that the line is drawn where the rope's ends are.
    rectVista[v] = {int32_t(std::floor(minX)) - MARGEN, int32_t(std::floor(minY)) - MARGEN,
                    int32_t(std::ceil(maxX) - std::floor(minX)) + 2 * MARGEN,
                    int32_t(std::ceil(maxY) - std::floor(minY)) + 2 * MARGEN};
    if (imagenes[v]) {
        rectDibujo[v] = {int32_t(std::floor(std::min(pantalla[0], pantalla[2]))) - MARGEN,
                         int32_t(std::floor(std::min(pantalla[1], pantalla[3]))) - MARGEN, imagenes[v]->GetAncho(),
                         imagenes[v]->GetAlto()};
    }
    return true;
}

void GEParteCuerda::Pinta(GELienzo& lienzo, int32_t v, const ContextoVista&, const OrigenVista&,
                          GEMascaraOclusion* mascara)
{
    if (!IsVistaValida(v) || !IsMostrada() || !imagenes[v] || rectDibujo[v].ancho <= 0) return;
    const GEImagenRLE16* im = imagenes[v].get();
    const float x = float(im->hotX + rectDibujo[v].x), y = float(im->hotY + rectDibujo[v].y);
    if (mascara != nullptr && mascara->IsActiva())
        lienzo.PintaImagenEscalada(x, y, 1.0f, im, 0, nullptr, 1, 0, mascara, 0, 1.0f);
    else
        lienzo.PintaImagenEscalada(x, y, 1.0f, im, 0, nullptr, 1, 32, nullptr, 0, 1.0f);
}
