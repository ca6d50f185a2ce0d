// Silhouette outlines: the outline of a drawn picture (with and without soft edges), its
// colouring by level and by sweep, the masks of volume shapes, placement by detail level, the
// per-view rebuilding and the additive drawing.
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEParteSilueta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Objetos3D/MallaPrueba.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A run-length picture from rows of '.' (transparent), 's' (soft edge) and '#' (opaque), with
// 16-bit pixels (a rendered model) or 8-bit indices (a library sprite).
std::unique_ptr<GEImagen> Imagen(const std::vector<std::string>& filas, bool de16, int32_t hotX = 0, int32_t hotY = 0)
{
    std::vector<uint8_t> runs;
    std::vector<uint32_t> tabla;
    for (const std::string& f : filas) {
        tabla.push_back(uint32_t(runs.size()));
        size_t x = 0;
        while (x < f.size()) {
            for (uint32_t tipo = 0; tipo < 4; ++tipo) {
                const char quiere = tipo == 0 ? '.' : tipo == 2 ? '#' : 's';
                size_t n = 0;
                while (x + n < f.size() && n < 255 && f[x + n] == quiere) ++n;
                runs.push_back(uint8_t(n));
                if (tipo != 0) runs.insert(runs.end(), n * (de16 ? 2 : 1), uint8_t(0x55));
                x += n;
            }
        }
    }
    std::unique_ptr<GEImagen> im;
    const int32_t w = int32_t(filas[0].size()), h = int32_t(filas.size());
    if (de16) {
        im = std::make_unique<GEImagenRLE16>();
        EXPECT_EQ(im->CreaRLE(w, h, int32_t(runs.size())), 0);
    } else {
        im = std::make_unique<GEImagenRLE>();
        EXPECT_EQ(im->CreaRLEDirectorio(w, h, int32_t(runs.size())), 0);
    }
    std::copy(tabla.begin(), tabla.end(), im->GetTablaFilas());
    std::copy(runs.begin(), runs.end(), im->GetDatos());
    EXPECT_EQ(im->ValidaRLE(), 0);
    im->hotX = hotX;
    im->hotY = hotY;
    return im;
}

// The outline's rows: '.' transparent, 'G' soft, 'F' opaque; and each row's colour.
std::vector<std::string> Filas(const GEImagen& o)
{
    const auto px = prueba::LeeRuns(o);
    std::vector<std::string> filas;
    for (int32_t y = 0; y < o.GetAlto(); ++y) {
        std::string f;
        for (int32_t x = 0; x < o.GetAncho(); ++x) {
            const auto& p = px[size_t(y * o.GetAncho() + x)];
            f += p.tipo == 0 ? '.' : p.tipo == 1 ? 'G' : 'F';
        }
        filas.push_back(f);
    }
    return filas;
}

class Silueta : public ::testing::Test {
protected:
    void SetUp() override
    {
        parte.Crea(GEParteSilueta::MODO_NIVEL);
        parte.SetColor(255, 255, 255);
        parte.nivel = 31;
        parte.antialias = 0;
    }
    GEParteSilueta parte;
};

// A picture of one opaque pixel gives a 5 x 3 outline around it, its hot spot moved by (2, 1);
// with antialiasing, soft pixels of half the colour flank every outline stretch.
TEST_F(Silueta, ElContornoDeUnPixel)
{
    const auto im = Imagen({"#"}, true, 4, 9);
    for (const bool aa : {false, true}) {
        parte.antialias = aa;
        parte.SetColor(0xF0, 0x80, 0x40);
        EXPECT_EQ(parte.Construye(0, im.get(), true, false), 0);
        const GEImagenRLE16* o = parte.GetContorno(0);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetAncho(), 5);
        EXPECT_EQ(o->GetAlto(), 3);
        EXPECT_EQ(o->hotX, 6);
        EXPECT_EQ(o->hotY, 10);
        const std::vector<std::string> esperado = aa ? std::vector<std::string>{".GFG.", "GFGFG", ".GFG."}
                                                     : std::vector<std::string>{"..F..", ".F.F.", "..F.."};
        EXPECT_EQ(Filas(*o), esperado) << aa;
        const uint16_t f = uint16_t((0xF0 << 8) | (0x80 << 3) | (0x40 >> 3));
        for (const auto& p : prueba::LeeRuns(*o)) {
            if (p.tipo == 2) {
                EXPECT_EQ(p.color, f);
            } else if (p.tipo == 1) {
                EXPECT_EQ(p.color, (f >> 1) & 0x7BEF);
            }
        }
    }
}

// Only opaque pixels count as the picture: soft and transparent ones are outlined around; an
// 8-bit sprite and a 16-bit picture of the same runs give the same outline; a transparent
// picture gives an empty outline of its size plus the border.
TEST_F(Silueta, LosPixelesOpacosDecidenElContorno)
{
    const std::vector<std::string> dibujo = {"s##..", ".###s", "..#.."};
    const std::vector<std::string> esperado = {"...FF....", "..F..F...", "..F...F..", "...F.F...", "....F...."};
    for (const bool de16 : {true, false}) {
        const auto im = Imagen(dibujo, de16);
        parte.Construye(1, im.get(), de16, false);
        ASSERT_NE(parte.GetContorno(1), nullptr);
        EXPECT_EQ(Filas(*parte.GetContorno(1)), esperado) << de16;
    }
    const auto vacia = Imagen({"....", "...."}, true);
    parte.Construye(2, vacia.get(), true, false);
    ASSERT_NE(parte.GetContorno(2), nullptr);
    EXPECT_EQ(Filas(*parte.GetContorno(2)), (std::vector<std::string>(4, std::string(8, '.'))));
}

// Sweep mode: the row at `inicio` (counted up from the bottom) in full colour, each row below it
// one step darker, every row above it black.
TEST_F(Silueta, ElBarridoIluminaUnaFilaYOscureceLasDeDebajo)
{
    parte.Crea(GEParteSilueta::MODO_BARRIDO);
    parte.SetColor(255, 255, 255);
    const auto im = Imagen({"#", "#", "#"}, true);  // outline of 5 rows, every row has outline pixels
    auto colores = [&] {
        std::vector<uint16_t> c;
        const auto px = prueba::LeeRuns(*parte.GetContorno(0));
        for (int32_t y = 0; y < 5; ++y) {
            uint16_t fila = 0;
            for (int32_t x = 0; x < 5; ++x)
                if (px[size_t(y * 5 + x)].tipo == 2) fila = px[size_t(y * 5 + x)].color;
            c.push_back(fila);
        }
        return c;
    };
    parte.inicio = 0;
    parte.Construye(0, im.get(), true, false);
    EXPECT_EQ(colores(), (std::vector<uint16_t>{0, 0, 0, 0, 0xFFFF}));
    parte.inicio = 4;
    parte.Construye(0, im.get(), true, false);
    // From the top: full, then one step (red 1, green 2, blue 1 less) a row.
    EXPECT_EQ(colores(), (std::vector<uint16_t>{0xFFFF, 0xF7BE, 0xEF7D, 0xE73C, 0xDEFB}));
}

// Level mode: level 31 is the colour itself, 0 is white darkened 31 steps (0x0020), anything
// above 31 is black (nothing added).
TEST_F(Silueta, ElNivelDaElBrillo)
{
    struct Caso {
        int32_t nivel;
        uint16_t color;
    };
    const auto im = Imagen({"#"}, true);
    for (const Caso c : {Caso{31, 0xFFFF}, Caso{0, 0x0020}, Caso{30, 0xF7BE}, Caso{32, 0x0000}}) {
        parte.nivel = c.nivel;
        parte.Construye(0, im.get(), true, false);
        EXPECT_EQ(prueba::LeeRuns(*parte.GetContorno(0))[2].color, c.color) << c.nivel;
    }
}

// The sweep limit: 128 until an outline is built, then the tallest outline plus 32; a long
// stretch is split at 255 through empty runs.
TEST_F(Silueta, LimiteDelBarridoYTiradasLargas)
{
    EXPECT_EQ(parte.GetLimiteBarrido(), 128);
    const auto alta = Imagen(std::vector<std::string>(28, "#"), true);
    parte.Construye(0, alta.get(), true, false);
    EXPECT_EQ(parte.GetLimiteBarrido(), 62);
    const auto ancha = Imagen({std::string(300, '#')}, true);
    parte.Construye(1, ancha.get(), true, false);
    EXPECT_EQ(parte.GetLimiteBarrido(), 62);
    const GEImagenRLE16* o = parte.GetContorno(1);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(prueba::CuentasFila(*o, 0), (std::vector<int32_t>{2, 0, 255, 0, 0, 0, 45, 0, 2, 0, 0, 0}));
    EXPECT_EQ(Filas(*o)[1], "." + std::string("F") + std::string(300, '.') + "F.");
}

// A volume shape seen through a view.
class FormaPrueba : public GEFormaContorno {
public:
    void ListaContorno(const GETransformacion&, std::vector<PuntoContorno>& lista) const override { lista = puntos; }
    void GetPosicion(float p[3]) const override
    {
        for (int i = 0; i < 3; ++i) p[i] = posicion[i];
    }
    std::vector<PuntoContorno> puntos;
    float posicion[3] = {0, 0, 0};
};

// A triangle's mask fills each row from its left edge up to, not including, its right edge; an
// outline of 2 points makes no mask and the hook builds nothing.
TEST_F(Silueta, LaMascaraDeUnaForma)
{
    GETransformacion t;  // screen x = world x, screen y = -world y
    FormaPrueba triangulo;
    triangulo.puntos = {{10, 10}, {16, 16}, {10, 16}};
    triangulo.posicion[0] = 12;
    triangulo.posicion[1] = -11;
    GEImagenRLE mascara;
    ASSERT_EQ(GEGanchoSilueta::CreaMascaraForma(&triangulo, t, mascara), 0);
    EXPECT_EQ(mascara.GetAncho(), 7);
    EXPECT_EQ(mascara.GetAlto(), 7);
    EXPECT_EQ(mascara.hotX, 2);
    EXPECT_EQ(mascara.hotY, 1);
    const std::vector<std::string> esperado = {".......", "#......", "##.....", "###....",
                                               "####...", "#####..", "######."};
    std::vector<std::string> filas;
    const auto px = prueba::LeeRuns(mascara);
    for (int32_t y = 0; y < 7; ++y) {
        std::string f;
        for (int32_t x = 0; x < 7; ++x) f += px[size_t(y * 7 + x)].tipo == 2 ? '#' : '.';
        filas.push_back(f);
    }
    EXPECT_EQ(filas, esperado);

    GEGanchoSilueta gancho;
    gancho.modo = GEGanchoSilueta::MODO_FORMA;
    gancho.silueta = &parte;
    gancho.forma = &triangulo;
    gancho.Actualiza(t, 3, nullptr, false);
    ASSERT_NE(parte.GetContorno(3), nullptr);
    EXPECT_EQ(parte.GetContorno(3)->GetAncho(), 11);
    EXPECT_EQ(parte.escalaFija, 1);

    FormaPrueba linea;
    linea.puntos = {{0, 0}, {5, 5}};
    EXPECT_EQ(GEGanchoSilueta::CreaMascaraForma(&linea, t, mascara), 1);
    gancho.forma = &linea;
    gancho.Actualiza(t, 4, nullptr, false);
    EXPECT_EQ(parte.GetContorno(4), nullptr);
    // The hook hands over run-length pictures only, and does nothing in an unknown mode.
    GEImagenBitmap bitmap;
    bitmap.Crea(4, 4, 16);
    gancho.modo = GEGanchoSilueta::MODO_IMAGEN;
    gancho.Actualiza(t, 5, &bitmap, false);
    EXPECT_EQ(parte.GetContorno(5), nullptr);
    gancho.modo = 7;
    gancho.Actualiza(t, 5, Imagen({"#"}, true).get(), false);
    EXPECT_EQ(parte.GetContorno(5), nullptr);
}

// Each view keeps its own rebuild flag: a view whose picture was not handed over this frame
// loses its outline, the others keep theirs. With detail level 1 an outline that follows the
// level is placed at twice its size; a fixed one is not.
TEST_F(Silueta, CadaVistaReconstruyeLaSuya)
{
    prueba::LienzoPrueba l(64, 64);
    GETransformacion t;
    const ContextoVista ctx{0, 0, &t};
    const EscalaVista escala{1, 1.0f, 1.0f};
    const float pos[3] = {20, -20, 0};
    const auto im = Imagen({"##", "##"}, true, 1, 1);
    for (int32_t v : {0, 1}) parte.CalculaVista(v, ctx, pos, 0, escala, 0);
    for (int32_t v : {0, 1}) parte.Construye(v, im.get(), true, false);
    for (int32_t v : {0, 1}) EXPECT_TRUE(parte.Prepara(l.lienzo, v, ctx, OrigenVista{}, 1, false));
    GERect r;
    ASSERT_TRUE(parte.GetRectVista(r, 1));
    EXPECT_EQ(r.ancho, 12);
    EXPECT_EQ(r.x, 20 - (3 << 1));

    for (int32_t v : {0, 1}) parte.CalculaVista(v, ctx, pos, 0, escala, 1);
    parte.Construye(0, im.get(), true, true);
    parte.Prepara(l.lienzo, 0, ctx, OrigenVista{}, 1, false);
    parte.Prepara(l.lienzo, 1, ctx, OrigenVista{}, 1, false);
    EXPECT_NE(parte.GetContorno(0), nullptr);
    EXPECT_EQ(parte.GetContorno(1), nullptr);
    ASSERT_TRUE(parte.GetRectVista(r, 0));
    EXPECT_EQ(r.ancho, 6) << "a fixed outline ignores the level";
    EXPECT_FALSE(parte.GetRectVista(r, 1));
}

// The outline is added to what is on the canvas (mode 5), at the object's place.
TEST_F(Silueta, SePintaSumandoColor)
{
    prueba::LienzoPrueba l(40, 40);
    l.Llena(0x0841);
    GETransformacion t;
    const ContextoVista ctx{0, 0, &t};
    const float pos[3] = {10, -10, 0};
    parte.SetColor(0x80, 0x80, 0x80);
    parte.CalculaVista(0, ctx, pos, 0, EscalaVista{1, 1.0f, 1.0f}, 0);
    const auto im = Imagen({"#"}, true);
    parte.Construye(0, im.get(), true, false);
    ASSERT_TRUE(parte.Prepara(l.lienzo, 0, ctx, OrigenVista{}, 0, false));
    parte.Pinta(l.lienzo, 0, ctx, OrigenVista{}, nullptr);
    const uint16_t suma = uint16_t(0x8410 + 0x0841);
    // The picture's pixel lies at the object's screen point (10, 10); its outline around it.
    EXPECT_EQ(l.Pixel(10, 9), suma);
    EXPECT_EQ(l.Pixel(9, 10), suma);
    EXPECT_EQ(l.Pixel(11, 10), suma);
    EXPECT_EQ(l.Pixel(10, 11), suma);
    EXPECT_EQ(l.Pixel(10, 10), 0x0841);
    EXPECT_EQ(l.Cuenta(suma), 4);
}

// Antialiasing follows the global parameter "SILUETAS_CON_ALIAS"; without one it is off.
TEST(SiluetaParametros, AntialiasDelParametroGlobal)
{
    ParGlobal* anterior = g_ParGlobal;
    g_ParGlobal = nullptr;
    GEParteSilueta sin;
    sin.Crea(0);
    EXPECT_EQ(sin.antialias, 0);
    for (const char* valor : {"1", "0"}) {
        FicheroDatosTexto f;
        const std::string texto =
            std::string("[ .DATOS_POR_NOMBRE ( ( OTRO INT 5 ) ( SILUETAS_CON_ALIAS INT ") + valor + " ) ) ]";
        ASSERT_EQ(f.LeeTexto(texto.c_str(), nullptr), 0);
        ParGlobal p;
        p.LeeDe(*f.GetRaiz());
        g_ParGlobal = &p;
        GEParteSilueta s;
        s.Crea(1);
        EXPECT_EQ(s.antialias, valor[0] == '1' ? 1 : 0);
        g_ParGlobal = nullptr;
    }
    g_ParGlobal = anterior;
}

}  // namespace
