// A layer drawn over the demo's streamed background: sprites, a crate and a rope in the order the
// layer sort gives them, each hidden where the background layer's depth mask lies in front of it
// (the house roofs), compared with a stored picture.
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Objetos3D/GEMascaraProfundidad.h"
#include "EngineGrafico/Objetos3D/GEParteClima.h"
#include "EngineGrafico/Raster/GEOrdenCapa.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "EngineGrafico/Escena/FondoPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"
#include "comun/ImagenReferencia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kAncho = 256, kAlto = 192;
// Where the view lies on the demo picture: over the first house of the top row.
constexpr int32_t kFondoX = 64, kFondoY = 200;

// A little figure of 12 x 24 as a 16-bit run-length image: head, body and legs, opaque inside a
// one-pixel soft edge.
std::unique_ptr<GEImagen> Figura(uint16_t color)
{
    constexpr int32_t w = 12, h = 24;
    const uint16_t borde = uint16_t(MediaColor565(color, 0));
    std::vector<uint32_t> offsets;
    std::vector<uint8_t> datos;
    auto pixeles = [&](int32_t n, uint16_t c) {
        datos.push_back(uint8_t(n));
        for (int32_t i = 0; i < n; ++i) {
            datos.push_back(uint8_t(c));
            datos.push_back(uint8_t(c >> 8));
        }
    };
    for (int32_t y = 0; y < h; ++y) {
        const int32_t media = y < 6 ? (y == 0 || y == 5 ? 1 : 2) : y == 6 ? 1 : y < 17 ? 4 : 3;
        offsets.push_back(uint32_t(datos.size()));
        datos.push_back(uint8_t(6 - media - 1));  // transparent
        pixeles(1, borde);
        pixeles(2 * media, color);
        pixeles(1, borde);
        datos.push_back(uint8_t(w - (6 + media + 1)));  // transparent to the end
    }
    auto im = std::make_unique<GEImagenRLE16>();
    if (im->CreaRLE(w, h, int32_t(datos.size())) != 0) return nullptr;
    std::memcpy(im->GetBloque(), offsets.data(), offsets.size() * 4);
    std::memcpy(im->GetBloque() + 4 * h, datos.data(), datos.size());
    if (im->ValidaRLE() != 0) return nullptr;
    return im;
}

// A crate seen from the front: a bitmap with a dark frame.
std::unique_ptr<GEImagen> Caja(int32_t w, int32_t h)
{
    auto im = std::make_unique<GEImagenBitmap>();
    if (im->Crea(w, h, 16) != 0) return nullptr;
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x) {
            const bool marco = x == 0 || y == 0 || x == w - 1 || y == h - 1 || x == y || x == w - 1 - y;
            const uint16_t c = marco ? 0x4200 : 0xB4A6;
            std::memcpy(im->GetDatos() + (y * w + x) * 2, &c, 2);
        }
    return im;
}

// A part that draws an image with its bottom centre at the object's drawing position.
class ParteImagen : public GEParteGrafica {
public:
    explicit ParteImagen(std::unique_ptr<GEImagen> im) : imagen(std::move(im)) { Reinicia(); }
    void CalculaVista(int32_t vista, const ContextoVista& c, const float* p, int32_t, const EscalaVista&,
                      int32_t) override
    {
        float s[2];
        c.transformacion->Proyecta(s, p);
        const int32_t w = imagen->GetAncho(), h = imagen->GetAlto();
        rectVista[vista] = {int32_t(std::floor(s[0])) - w / 2, int32_t(std::floor(s[1])) - h, w, h};
    }
    bool Prepara(GELienzo&, int32_t vista, const ContextoVista&, const OrigenVista& o, uint32_t, bool) override
    {
        const GERect& r = rectVista[vista];
        rectDibujo[vista] = {int32_t(float(r.x) - o.x), int32_t(float(r.y) - o.y), r.ancho, r.alto};
        return true;
    }
    void Pinta(GELienzo& lienzo, int32_t vista, const ContextoVista&, const OrigenVista&,
               GEMascaraOclusion* mascara) override
    {
        lienzo.PintaImagen(rectDibujo[vista].x, rectDibujo[vista].y, imagen.get(), 0, nullptr, 1, 32, mascara);
    }

private:
    std::unique_ptr<GEImagen> imagen;
};

// The depth of the background layer: the ground nearer row by row down the view, each roof as
// near as the ground along its front (bottom) edge.
constexpr int32_t Profundidad(int32_t fila) { return 60000 - 100 * fila; }

struct Tejado {
    int32_t x, y, ancho, alto;  // view pixels
};
const Tejado kTejados[] = {{120 - kFondoX, 230 - kFondoY, 110, 140}, {270 - kFondoX, 230 - kFondoY, 110, 140}};

void LlenaProfundidad(GEImagenBitmap& im)
{
    im.Crea(kAncho, kAlto, 16);
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) {
            uint16_t d = uint16_t(Profundidad(y));
            for (const Tejado& t : kTejados)
                if (x >= t.x && x < t.x + t.ancho && y >= t.y && y < t.y + t.alto)
                    d = uint16_t(Profundidad(t.y + t.alto));
            std::memcpy(im.GetDatos() + (y * kAncho + x) * 2, &d, 2);
        }
}

std::vector<uint8_t> LeeFondoDemo()
{
    const std::filesystem::path ruta = std::filesystem::path(BRDL_DIR_DEMO) / "DATA" / "FONDOS" / "DEMO.FCD";
    std::ifstream f(ruta, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(CapaSobreFondo, SpritesOrdenadosYOcultosPorLosTejados)
{
    // The background from the block cache.
    prueba::ProveedorPrueba gestor;
    ASSERT_TRUE(gestor.Registra(0, LeeFondoDemo()));
    GERenderPerspectiva cache;
    ASSERT_TRUE(cache.Crea(&gestor, kAncho, kAlto, 1));
    ASSERT_TRUE(cache.SetVista(0, 0, 1.0f, false));
    ASSERT_TRUE(cache.Actualiza(kFondoX, kFondoY, false));
    gestor.Sirve(cache);
    ASSERT_TRUE(cache.IsCompleta());
    prueba::LienzoPrueba lienzo(kAncho, kAlto);
    ASSERT_TRUE(cache.Pinta(lienzo.lienzo, -kFondoX, -kFondoY, false));

    // The layer, in world units of the simple camera: screen (x, y) stands at world (x, -2 y).
    GETransformacion t = prueba::CamaraSimple();
    ContextoVista contexto{0, 0, &t};
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
    auto figura = [&](float x, float y, uint16_t color) {
        auto o = prueba::ObjetoPunto(x, -2.0f * y, 0, 5, 24);
        o->SetNumPartes(1);
        o->SetParte(new ParteImagen(Figura(color)), 0);
        objetos.push_back(std::move(o));
        return objetos.back().get();
    };
    // Inserted nearest first, so that the sort has to turn them round.
    GEObjetoGrafico* d = figura(104, 190, 0x07FF);
    GEObjetoGrafico* c = figura(118, 187, 0xF81F);
    GEObjetoGrafico* b = figura(110, 182, 0xFFE0);
    GEObjetoGrafico* a = figura(56, 44, 0xFC00);  // behind the first house, at its left edge
    GEObjetoGrafico* e = figura(208, 120, 0xF800);  // behind the second house
    GEObjetoGrafico* f = figura(150, 178, 0x001F);  // in front of the first house
    auto caja = prueba::ObjetoCaja(126, -2.0f * 184, 0, 10, 3, 14);
    caja->SetNumPartes(1);
    caja->SetParte(new ParteImagen(Caja(20, 14)), 0);
    GEObjetoGrafico* crate = caja.get();
    objetos.push_back(std::move(caja));
    // A rope across the view, lying on the ground from row 80 to row 110.
    auto cuerda = prueba::ObjetoPunto(130, -2.0f * 110, 0, 2, 1);
    cuerda->SetNumPartes(1);
    auto* linea = new GEParteClima;
    const float desde[3] = {10, -2.0f * 80, 0}, hasta[3] = {250, -2.0f * 110, 0};
    linea->Crea(desde, hasta, true, 60, 40, 20, 1, true);
    cuerda->SetParte(linea, 0);
    GEObjetoGrafico* rope = cuerda.get();
    objetos.push_back(std::move(cuerda));

    std::vector<GEObjetoGrafico*> lista;
    for (auto& o : objetos) lista.push_back(o.get());
    ReservaNodosDibujo reserva;
    const GERect vista{0, 0, kAncho, kAlto};
    std::vector<GEObjetoGrafico*> orden;
    for (NodoDibujo* n = OrdenaCapa(reserva, lista.data(), uint32_t(lista.size()), 0, contexto, &vista); n;
         n = n->siguiente)
        orden.push_back(n->objeto);
    // Loose objects in reverse arrival; then the group of three figures and the crate, each
    // after what it overlaps and stands in front of (the crate touches only c, d only b).
    EXPECT_EQ(orden, (std::vector<GEObjetoGrafico*>{rope, f, e, a, crate, b, d, c}));

    // Each object hidden by the layer's depth mask from its own ground row.
    GEImagenBitmap profundidad;
    LlenaProfundidad(profundidad);
    const OrigenVista origen{0, 0, 1};
    for (GEObjetoGrafico* o : orden) {
        float s[2];
        t.Proyecta(s, o->posicionReferencia);
        GEMascaraProfundidad mascara;
        mascara.Crea(&profundidad, 0, 0, Profundidad(int32_t(s[1])), 1.0f, 0, 0, 0);
        o->PreparaVista(0, contexto, EscalaVista{0, 1, 1}, 1);
        o->PreparaPartes(lienzo.lienzo, 0, contexto, origen, 0, false);
        o->PintaPartes(lienzo.lienzo, 0, contexto, origen, &mascara);
    }
    // A behind the roof's left edge: its left columns show, the rest is hidden.
    EXPECT_EQ(lienzo.Pixel(54, 35), 0xFC00);
    EXPECT_NE(lienzo.Pixel(57, 35), 0xFC00);
    EXPECT_EQ(lienzo.Pixel(57, 28), 0xFC00);
    // F in front of the house's front edge is drawn over the roof.
    EXPECT_EQ(lienzo.Pixel(150, 165), 0x001F);

    std::vector<uint16_t> pixeles(size_t(kAncho) * kAlto);
    for (int32_t y = 0; y < kAlto; ++y)
        for (int32_t x = 0; x < kAncho; ++x) pixeles[size_t(y) * kAncho + x] = lienzo.Pixel(x, y);
    EXPECT_TRUE(referencia::Compara(pixeles.data(), kAncho, kAlto, "EngineGrafico/Raster", "capa_sobre_fondo.bmp"));
}

}  // namespace
