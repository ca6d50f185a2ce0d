// Marks on the scenery: the bounded lists and what a new mark replaces, ageing (a life that skips
// 0 ends too), the footprint pictures and sectors, the palette, and preparation under a mask.
#include "EngineGrafico/Escena/GEMarcas.h"

#include "EngineGrafico/Escena/MascarasPrueba.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Grafico2D/GEColeccion.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "base/AngulosBinarios.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const float kOrigen[3] = {0, 0, 0};

TEST(Marcas, LaMarca301SustituyeALaDeMenosVida)
{
    GEMarcas m;
    ASSERT_EQ(m.Inicia(), 0);
    for (int32_t i = 0; i < GEMarcas::MAX_HUELLAS; ++i) ASSERT_EQ(m.AnadeMarca(kOrigen, 0, 2, 200 - (i % 150)), 0);
    EXPECT_EQ(m.GetNumHuellas(), 300);
    // Lives 200 .. 51 twice over: the first mark of life 51 (index 149) goes.
    ASSERT_EQ(m.AnadeMarca(kOrigen, 7, 4, 500), 0);
    EXPECT_EQ(m.GetNumHuellas(), 300);
    EXPECT_EQ(m.GetHuella(149)->valor, 500);
    EXPECT_EQ(m.GetHuella(149)->rumbo, 7);
    EXPECT_EQ(m.GetHuella(299)->valor, 51);
    // Picture marks have their own list of 50.
    for (int32_t i = 0; i < 60; ++i) ASSERT_EQ(m.AnadeMarcaImagen(kOrigen, nullptr, i), 0);
    EXPECT_EQ(m.GetNumImagenes(), GEMarcas::MAX_IMAGENES);
}

TEST(Marcas, LasDeVidaNegativaSoloSeSustituyenEntreEllas)
{
    GEMarcas m;
    ASSERT_EQ(m.Inicia(), 0);
    for (int32_t i = 0; i < GEMarcas::MAX_IMAGENES; ++i) m.AnadeMarcaImagen(kOrigen, nullptr, i == 7 ? 3 : -1 - i);
    m.Envejece(1000);
    // The one that ages went; the others stay however long they live.
    EXPECT_EQ(m.GetNumImagenes(), 49);
    for (int32_t i = 0; i < m.GetNumImagenes(); ++i) EXPECT_LT(m.GetMarcaImagen(i)->valor, -1000);
    m.AnadeMarcaImagen(kOrigen, nullptr, -5);
    // Full of ageless marks: the most negative one gives way.
    int32_t minimo = 0;
    for (int32_t i = 0; i < m.GetNumImagenes(); ++i) minimo = std::min(minimo, m.GetMarcaImagen(i)->valor);
    m.AnadeMarcaImagen(kOrigen, nullptr, -6);
    int32_t cuenta = 0;
    for (int32_t i = 0; i < m.GetNumImagenes(); ++i) cuenta += m.GetMarcaImagen(i)->valor == minimo;
    EXPECT_EQ(cuenta, 0);
    EXPECT_EQ(m.GetNumImagenes(), 50);
}

TEST(Marcas, EnvejecenYSeVan)
{
    GEMarcas m;
    ASSERT_EQ(m.Inicia(), 0);
    for (int32_t vida : {5, 10, 4, 30}) m.AnadeMarca(kOrigen, vida, 0, vida);
    m.Envejece(3);
    EXPECT_EQ(m.GetNumHuellas(), 4);
    // Lives 2, 7, 1, 27 take 3 more: the first and third go although neither reaches exactly 0,
    // and the last mark moves into the first one's slot.
    m.Envejece(3);
    ASSERT_EQ(m.GetNumHuellas(), 2);
    EXPECT_EQ(m.GetHuella(0)->rumbo, 30);
    EXPECT_EQ(m.GetHuella(1)->rumbo, 10);
    m.Envejece(4);
    ASSERT_EQ(m.GetNumHuellas(), 1);
    EXPECT_EQ(m.GetHuella(0)->valor, 20);
    m.Libera();
    EXPECT_EQ(m.AnadeMarca(kOrigen, 0, 0, 1), 1);  // not started
}

TEST(Marcas, DibujosDeLasHuellas)
{
    // Picture 0 cut to its box: two rows 1 2 2 1, the hot spot moved with the cut.
    const ImagenHuella& h0 = GEMarcas::GetImagenHuella(0);
    EXPECT_EQ(h0.ancho, 4);
    EXPECT_EQ(h0.alto, 2);
    EXPECT_EQ(h0.hotX, 1);
    EXPECT_EQ(h0.hotY, 1);
    const uint8_t fila[4] = {1, 2, 2, 1};
    EXPECT_EQ(0, std::memcmp(h0.pixeles, fila, 4));
    EXPECT_EQ(0, std::memcmp(h0.pixeles + 4, fila, 4));
    // Picture 11 is picture 1 turned about its diagonal; picture 8 picture 0 turned half round.
    const ImagenHuella& h11 = GEMarcas::GetImagenHuella(11);
    const ImagenHuella& h1 = GEMarcas::GetImagenHuella(1);
    EXPECT_EQ(h11.ancho, h1.alto);
    EXPECT_EQ(h11.alto, h1.ancho);
    for (int32_t r = 0; r < h11.alto; ++r)
        for (int32_t c = 0; c < h11.ancho; ++c) EXPECT_EQ(h11.pixeles[r * h11.ancho + c], h1.pixeles[c * h1.ancho + r]);
    EXPECT_EQ(GEMarcas::GetImagenHuella(8).ancho, 4);
    for (int32_t s = 0; s < 16; ++s) {
        const ImagenHuella& h = GEMarcas::GetImagenHuella(s);
        EXPECT_LE(h.ancho, 8);
        EXPECT_LE(h.alto, 8);
        EXPECT_NE(h.pixeles[0] | h.pixeles[h.ancho - 1] | h.pixeles[(h.alto - 1) * h.ancho], 0) << s;
    }
}

TEST(Marcas, SectorDelRumbo)
{
    struct Caso {
        uint32_t rumbo, rotacion;
        int32_t sector;
    };
    const Caso casos[] = {{0, 0, 8},          {ANGULO_180, 0, 0}, {ANGULO_90, ANGULO_90, 8}, {ANGULO_270, ANGULO_90, 0},
                          {ANGULO_90, 0, 12}, {ANGULO_270, 0, 4}, {ANGULO_10, 0, 8},         {ANGULO_20, 0, 9}};
    for (const Caso& c : casos)
        EXPECT_EQ(GEMarcas::SectorHuella(int32_t(c.rumbo), int32_t(c.rotacion)), c.sector)
            << c.rumbo << " " << c.rotacion;
}

TEST(Marcas, PaletaCompartida)
{
    EXPECT_EQ(GEMarcas::GetPaleta(), nullptr);
    {
        GEMarcas a, b;
        ASSERT_EQ(a.Inicia(), 0);
        ASSERT_EQ(b.Inicia(), 0);
        GEPaleta* p = GEMarcas::GetPaleta();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GetNumColores(), 17);
        EXPECT_EQ(p->GetNumNiveles(), 16);
        // Level 15: o = 1568, a = 2336.
        EXPECT_EQ(p->GetNivel(15)[1], g_FormatoRGB565.Empaqueta(98, 98, 98));
        EXPECT_EQ(p->GetNivel(15)[6], g_FormatoRGB565.Empaqueta(146, 146, 73));
        EXPECT_EQ(p->GetNivel(0)[8], g_FormatoRGB565.Empaqueta(4, 4, 2));
        a.Libera();
        EXPECT_EQ(GEMarcas::GetPaleta(), p);
    }
    EXPECT_EQ(GEMarcas::GetPaleta(), nullptr);
}

// The filtered colours: every level's colours through the filter, made once per filter, the
// plain palette for no filter or an empty one, gone with the last set.
TEST(Marcas, PaletaFiltrada)
{
    GEFiltroColor tinte, otro, vacio;
    ASSERT_TRUE(tinte.CreaTinte(200, 40, 0, GEFiltroColor::TINTE));
    ASSERT_TRUE(otro.CreaTinte(0, 0, 255, GEFiltroColor::TINTE_OSCURO));
    EXPECT_EQ(GEMarcas::GetPaletaFiltrada(&tinte), nullptr) << "no set started";
    {
        GEMarcas m;
        ASSERT_EQ(m.Inicia(), 0);
        GEPaleta* plana = GEMarcas::GetPaleta();
        EXPECT_EQ(GEMarcas::GetPaletaFiltrada(nullptr), plana);
        EXPECT_EQ(GEMarcas::GetPaletaFiltrada(&vacio), plana);
        GEPaleta* f = GEMarcas::GetPaletaFiltrada(&tinte);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f, plana);
        EXPECT_EQ(GEMarcas::GetPaletaFiltrada(&tinte), f) << "made once for a filter";
        EXPECT_EQ(f->GetNumColores(), 17);
        EXPECT_EQ(f->GetNumNiveles(), 16);
        for (int32_t nivel : {0, 7, 15})
            for (int32_t c = 0; c < 9; ++c) {
                int32_t e[3];
                const int32_t o = 98 * (nivel + 1), a = 146 * (nivel + 1);
                const int32_t tabla[9][3] = {{0, 0, 0},
                                             {o / 16, o / 16, o / 16},
                                             {a / 16, a / 16, a / 16},
                                             {o / 32, o / 32, o / 32},
                                             {a / 32, a / 32, a / 32},
                                             {o / 16, o / 16, o / 32},
                                             {a / 16, a / 16, a / 32},
                                             {o / 32, o / 32, o / 64},
                                             {a / 32, a / 32, a / 64}};
                for (int32_t k = 0; k < 3; ++k) e[k] = tabla[c][k];
                tinte.Aplica(e[0], e[1], e[2], 1.0f);
                for (int32_t& v : e) v = std::clamp(v, 0, 255);
                EXPECT_EQ(f->GetNivel(nivel)[c], g_FormatoRGB565.Empaqueta(e[0], e[1], e[2])) << nivel << " " << c;
            }
        GEPaleta* g = GEMarcas::GetPaletaFiltrada(&otro);
        ASSERT_NE(g, f) << "another filter";
        EXPECT_NE(g->GetNivel(15)[2], f->GetNivel(15)[2]);
        EXPECT_EQ(GEMarcas::GetPaletaFiltrada(&tinte), f) << "each filter keeps its colours";
        // A filter changed in place: the same palette with the new colours.
        const uint16_t antes = f->GetNivel(15)[2];
        ASSERT_TRUE(tinte.CreaTinte(0, 255, 0, GEFiltroColor::TINTE));
        GEMarcas::ActualizaFiltro(&tinte);
        EXPECT_EQ(GEMarcas::GetPaletaFiltrada(&tinte), f);
        EXPECT_NE(f->GetNivel(15)[2], antes);
    }
    EXPECT_EQ(GEMarcas::GetPaleta(), nullptr);
    EXPECT_EQ(GEMarcas::GetPaletaFiltrada(&tinte), nullptr);
}

TEST(Marcas, PreparadaBajoUnaMascaraYDibujada)
{
    GEMarcas m;
    ASSERT_EQ(m.Inicia(), 0);
    const float pos[3] = {20, 10, 0};
    ASSERT_EQ(m.AnadeMarca(pos, 0, 4, 200), 0);
    GEMarcaHuella& h = *m.GetHuella(0);
    GETransformacion t;
    const float origen[2] = {0, 0};
    t.InicializaPunto(0, 0x40000000, origen);  // straight down: screen = (x, -y)
    ContextoVista c;
    c.transformacion = &t;
    ASSERT_EQ(h.ColocaVista(1, c), 0);
    EXPECT_EQ(h.sector[1], 8);
    const ImagenHuella& dibujo = GEMarcas::GetImagenHuella(8);
    GERect r;
    ASSERT_TRUE(h.GetRectVista(r, 1));
    EXPECT_EQ(r.x, 20 - dibujo.hotX);
    EXPECT_EQ(r.y, -10 - dibujo.hotY);
    EXPECT_EQ(r.ancho, dibujo.ancho);
    // A mask over the picture's left half: its first column covered, its second an edge.
    std::vector<uint8_t> codigos(size_t(r.ancho) * size_t(r.alto), 0);
    for (int32_t y = 0; y < r.alto; ++y)
        codigos[size_t(y) * size_t(r.ancho)] = 2, codigos[size_t(y) * size_t(r.ancho) + 1] = 1;
    GEMascaraGrafica plana;
    prueba::MascaraPlanaDe(plana, r, codigos);
    GEMascaraGraficaDelta delta;
    ASSERT_TRUE(delta.Convierte(&plana));
    GEColeccion coleccion;
    ASSERT_EQ(coleccion.Crea(2, false), 0);
    ASSERT_EQ(coleccion.Anade(&delta), 0);
    ASSERT_EQ(h.PreparaVista(1, &coleccion), 0);
    const GEImagen& im = *h.GetVista(1).imagen;
    EXPECT_EQ(h.GetVista(1).estado, 1);
    for (int32_t y = 0; y < r.alto; ++y)
        for (int32_t x = 0; x < r.ancho; ++x) {
            const uint8_t v = dibujo.pixeles[y * r.ancho + x];
            const uint8_t e = v == 0 || x == 0 ? 0 : x == 1 ? 1 : uint8_t(v + 4);
            EXPECT_EQ(im.GetDatos()[im.GetTablaFilas()[y] + uint32_t(x)], e) << x << " " << y;
        }
    // Drawn where it lies, subtracting; nothing when the rectangle is empty or elsewhere.
    prueba::LienzoPrueba lienzo(32, 32);
    lienzo.Llena(0xFFFF);
    const OrigenVista o{0.0f, -16.0f, 1.0f};
    m.PintaVista(lienzo.lienzo, {}, 1, o);
    EXPECT_EQ(lienzo.Cuenta(0xFFFF), 32 * 32);
    m.PintaVista(lienzo.lienzo, {100, 100, 5, 5}, 1, o);
    EXPECT_EQ(lienzo.Cuenta(0xFFFF), 32 * 32);
    m.PintaVista(lienzo.lienzo, {0, -20, 40, 40}, 1, o);
    EXPECT_LT(lienzo.Cuenta(0xFFFF), 32 * 32);
    m.LiberaVistas();
    EXPECT_EQ(h.GetVista(1).imagen, nullptr);
}

}  // namespace
