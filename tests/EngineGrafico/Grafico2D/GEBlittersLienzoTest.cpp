// Whole images drawn onto a canvas the way the image drawing does (clip, then one blitter call
// per visible row), at random positions that cut them at all four edges, plain, masked, scaled
// and mirrored, against the per-pixel model over the whole surface.
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include "EngineGrafico/Grafico2D/ImagenesPrueba.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr int32_t kAncho = 64, kAlto = 48;

struct Dibujo {
    int32_t x, y;  // hot spot position on the canvas
    uint32_t paso;  // 16.16 step of the scaled groups, both axes
    bool escalado, enmascarado, espejo;
    std::vector<uint8_t> mascara;
};

int64_t TamanoDestino(int32_t lado, const Dibujo& d)
{
    return d.escalado ? ((int64_t(lado) << 16) + d.paso - 1) / d.paso : lado;
}

void DibujaEnLienzo(const GELienzo& l, const GEImagen& im, GEBlitter b, const Dibujo& d, const uint16_t* paleta,
                    uint32_t opacidad)
{
    const GERect rect{d.x - im.hotX, d.y - im.hotY, static_cast<int32_t>(TamanoDestino(im.GetAncho(), d)),
                      static_cast<int32_t>(TamanoDestino(im.GetAlto(), d))};
    GERect r;
    int32_t ox = 0, oy = 0;
    if (!l.Recorta(r, ox, oy, rect)) return;
    GEVistaSuperficie* v = nullptr;
    ASSERT_EQ(l.superficie->Bloquea(v), 0);
    const uint8_t* m = d.enmascarado ? d.mascara.data() : nullptr;
    for (int32_t j = 0; j < r.alto; ++j) {
        auto* destino = reinterpret_cast<uint16_t*>(v->pixeles + int64_t(r.y + j) * v->pitch) + r.x;
        if (d.escalado)
            b(im, static_cast<int32_t>((uint64_t(oy + j) * d.paso) >> 16), destino, r.ancho,
              static_cast<int32_t>(uint64_t(ox) * d.paso), static_cast<int32_t>(d.paso), paleta, m, opacidad);
        else if (d.espejo)
            b(im, oy + j, destino, r.ancho, im.GetAncho() - ox - r.ancho, 0, paleta, m, opacidad);
        else
            b(im, oy + j, destino, r.ancho, ox, 0, paleta, m, opacidad);
    }
    l.superficie->Desbloquea(v);
}

std::string Prueba(Formato f, const GETablaBlitters& tabla, int slot, bool espejo, AleatorioPrueba& azar,
                   const uint16_t* paleta)
{
    ModeloImagen mod;
    auto im = ImagenAleatoria(f, azar, paleta, mod, 40, 40);
    if (!im) return "image not made";
    if (mod.ancho > 100) return {};  // the wide images belong to the row test
    im->hotX = azar.Entre(0, mod.ancho - 1);
    im->hotY = azar.Entre(0, mod.alto - 1);
    Dibujo d;
    d.escalado = (slot / 7) & 1;
    d.enmascarado = (slot / 7) & 2;
    d.espejo = espejo;
    const uint32_t pasos[] = {0x8000, 0x10000, 0x18000, 0x20000, 0x6000 + azar.Menor(0x30000)};
    d.paso = d.escalado ? pasos[azar.Menor(5)] : 0x10000;
    d.mascara.resize(kAncho + 2 * size_t(mod.ancho));
    for (auto& b : d.mascara) b = static_cast<uint8_t>(azar.Menor(3));
    const int modo = espejo ? 1 : slot % 7;
    const uint32_t opacidad = uint32_t(azar.Entre(0, 32));

    GESuperficieMemoria s;
    s.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
    GEVistaSuperficie* v = nullptr;
    s.Bloquea(v);
    std::vector<uint16_t> antes(size_t(kAncho) * kAlto);
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) {
            antes[size_t(y) * kAncho + x] = azar.Pixel();
            std::memcpy(v->pixeles + y * v->pitch + 2 * x, &antes[size_t(y) * kAncho + x], 2);
        }
    GELienzo l;
    l.InicializaRect(&s, {azar.Entre(-5, 20), azar.Entre(-5, 15), azar.Entre(10, 60), azar.Entre(10, 40)});
    const int64_t wd = TamanoDestino(mod.ancho, d), hd = TamanoDestino(mod.alto, d);
    d.x = azar.Entre(-static_cast<int32_t>(wd), l.ancho + 5);
    d.y = azar.Entre(-static_cast<int32_t>(hd), l.alto + 5);
    DibujaEnLienzo(l, *im, tabla[slot], d, paleta, opacidad);

    // The model over the whole surface.
    const int64_t x0 = int64_t(l.x) + d.x - im->hotX, y0 = int64_t(l.y) + d.y - im->hotY;
    const int64_t visibleIzq = std::max<int64_t>(x0, l.x);
    const int64_t ox = visibleIzq - x0;
    for (int32_t Y = 0; Y < kAlto; ++Y)
        for (int32_t X = 0; X < kAncho; ++X) {
            uint16_t esperado = antes[size_t(Y) * kAncho + X];
            const int64_t dx = X - x0, dy = Y - y0;
            const bool enLienzo = X >= l.x && X < l.x + l.ancho && Y >= l.y && Y < l.y + l.alto;
            if (enLienzo && dx >= 0 && dx < wd && dy >= 0 && dy < hd) {
                const int32_t col = static_cast<int32_t>(d.escalado ? (uint64_t(dx) * d.paso) >> 16
                                                         : espejo   ? mod.ancho - 1 - dx
                                                                    : dx);
                const int32_t fila = static_cast<int32_t>(d.escalado ? (uint64_t(dy) * d.paso) >> 16 : dy);
                const size_t im = d.escalado ? size_t(col - int64_t((uint64_t(ox) * d.paso) >> 16)) : size_t(dx - ox);
                esperado = Esperado(f, modo, d.escalado, d.enmascarado, mod.Tipo(col, fila), mod.Color(col, fila),
                                    esperado, d.mascara[im], opacidad);
            }
            uint16_t real;
            std::memcpy(&real, v->pixeles + Y * v->pitch + 2 * X, 2);
            if (real != esperado)
                return "slot " + std::to_string(slot) + " at " + std::to_string(X) + "," + std::to_string(Y) + ": " +
                       std::to_string(real) + " instead of " + std::to_string(esperado);
        }
    s.Desbloquea(v);
    return {};
}

}  // namespace

TEST(BlittersEnLienzo, RecortadosPorLosCuatroBordesEscaladosYEnEspejo)
{
    uint16_t paleta[256];
    AleatorioPrueba azar(0x4B0DE5);
    for (auto& c : paleta) c = azar.Pixel();
    const std::pair<Formato, const GETablaBlitters*> tablas[] = {{Formato::Bitmap8, &TablaBlitters8},
                                                                 {Formato::Bitmap16, &TablaBlitters16},
                                                                 {Formato::RLE8, &TablaBlittersRLE},
                                                                 {Formato::RLE16, &TablaPintoresRLE16}};
    for (const auto& [f, t] : tablas)
        for (int slot = 1; slot < 28; ++slot) {
            if (slot % 7 == 0) continue;
            for (int k = 0; k < 20; ++k) {
                const std::string fallo = Prueba(f, *t, slot, false, azar, paleta);
                ASSERT_TRUE(fallo.empty()) << static_cast<int>(f) << ": " << fallo;
            }
        }
    for (int k = 0; k < 100; ++k) {
        const std::string fallo = Prueba(Formato::RLE8, TablaBlittersRLE, 0, true, azar, paleta);
        ASSERT_TRUE(fallo.empty()) << "mirror: " << fallo;
    }
}
