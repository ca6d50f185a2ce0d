// Lights and their parts, polygon parts, the scaled sprite copy and the lens part.
#include "EfectosPrueba.h"
#include "EngineGrafico/Efectos/GELuz.h"
#include "EngineGrafico/Efectos/GEParteLuz.h"
#include "EngineGrafico/Efectos/GEParteSprite.h"
#include "EngineGrafico/Efectos/GEPartesPlanas.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GEListaImagenes.h"
#include "EngineGrafico/Objetos3D/ObjetosPrueba.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(LucesFactor, FactorDeInclinacionDelHaz)
{
    struct Caso {
        float fuente[3], destino[3];
        float factor;
    } casos[] = {
        {{0, 0, 10}, {0, 0, 0}, 4.0f * (1.0f - 10.0f / 11.0f)},  // straight down: about 0.36
        {{0, 0, 5}, {30, 40, 5}, 4.0f},  // horizontal
        {{0, 0, 0}, {0, 0, 10}, 4.0f * (1.0f + 10.0f / 11.0f)},  // up, towards 8
        {{0, 0, 0}, {0, 0, 0}, 4.0f},
    };
    for (const Caso& c : casos) EXPECT_NEAR(GELuz::FactorInclinacion(c.fuente, c.destino), c.factor, 1e-5f);
}

TEST(LucesFactor, LaManchaEsUnDiscoQueSeDesvanece)
{
    struct Caso {
        int32_t fila, columna;
        uint8_t valor;
    } casos[] = {{31, 31, 32}, {40, 52, 32}, {50, 52, 10}, {31, 62, 0}, {0, 0, 0}, {63, 63, 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(GEParteLuz::TexelMancha(c.fila, c.columna), c.valor) << c.fila << "," << c.columna;
    GEParteLuz parte;
    ASSERT_FALSE(parte.Crea(10.0f));
    ASSERT_NE(parte.GetTextura(), nullptr);
    EXPECT_EQ(parte.GetTextura()->texels[31 * 256 + 31], 32);
    EXPECT_EQ(parte.GetTextura()->texels[31 * 256 + 100], 0);  // beyond the 64 x 64 spot
    EXPECT_EQ(parte.GetTipo(), 2);
}

using Luces = prueba::ConLibreriaFX;

TEST_F(Luces, LaLuzAlargaSuParcheSegunLaInclinacion)
{
    GELuz luz;
    const float fuente[3] = {0, 0, 10}, destino[3] = {0, 0, 0};
    EXPECT_FALSE(luz.CreaGrafico(fuente, destino, 5.0f));  // no scenario
    EXPECT_FALSE(luz.SetAncho(3.0f));
    EXPECT_EQ(luz.SetEscenario(nullptr), 1);
    EXPECT_EQ(luz.SetEscenario(&escenario), 0);
    ASSERT_TRUE(luz.CreaGrafico(fuente, destino, 5.0f));
    EXPECT_EQ(escenario.Cuenta(-1), 1u);
    EXPECT_NEAR(luz.factor, 4.0f / 11.0f, 1e-5f);
    const GEReferenciaOrden& ref = luz.GetObjeto()->GetReferencia();
    ASSERT_EQ(ref.GetNumVertices(), 4u);
    EXPECT_FLOAT_EQ(ref.GetVertices()[0].x, -5.0f);
    EXPECT_NEAR(ref.GetVertices()[1].x, 5.0f + 5.0f * 4.0f / 11.0f, 1e-4f);  // about 1.36 w
    EXPECT_FLOAT_EQ(luz.GetParte()->ancho, 5.0f);
    EXPECT_NEAR(luz.GetParte()->factor, luz.factor, 1e-6f);

    // A low lamp to the south-west of its target: heading +y, the patch reaching 5 w ahead.
    const float lampara[3] = {0, -100, 0}, suelo[3] = {0, 0, 0};
    ASSERT_TRUE(luz.SetOrigen(lampara));
    ASSERT_TRUE(luz.SetObjetivo(suelo));
    EXPECT_NEAR(luz.factor, 4.0f, 1e-5f);
    const float nuevo[3] = {0, 50, 0};
    ASSERT_TRUE(luz.SetObjetivo(nuevo));
    EXPECT_EQ(luz.GetObjeto()->angulo, 0x40000000);
    EXPECT_FLOAT_EQ(luz.GetObjeto()->posicionDibujo[1], 50.0f);
    EXPECT_NEAR(ref.GetVertices()[2].x, 25.0f, 1e-4f);

    EXPECT_TRUE(luz.IsEncendida());
    luz.SetEncendida(false);
    EXPECT_FALSE(luz.IsEncendida());
    luz.Libera();
    EXPECT_TRUE(escenario.objetos.empty());
    EXPECT_FALSE(luz.SetAncho(3.0f));
}

TEST(LucesParte, ElParcheSeSumaAlLienzoYApagadoNoTieneRectangulo)
{
    GETransformacion t;
    const float cero[3] = {0, 0, 0};
    t.Inicializa(0, 0x40000000, cero);  // looking straight down
    const ContextoVista contexto{0, 0x40000000, &t};
    GEParteLuz parte;
    ASSERT_FALSE(parte.Crea(8.0f));
    parte.SetFactor(0.0f);
    EscalaVista escala;
    const float pos[3] = {32, -32, 0};
    prueba::LienzoPrueba l(64, 64);
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    OrigenVista o;
    EXPECT_FALSE(parte.Prepara(l.lienzo, 0, contexto, o, 0, false));
    const GERect r = parte.rectVista[0];
    EXPECT_EQ(r.ancho, 16);
    EXPECT_EQ(r.alto, 16);
    parte.Pinta(l.lienzo, 0, contexto, o, nullptr);
    // The middle of the patch is the spot at full strength: (89, 89, 44) added to black.
    const uint16_t lleno = uint16_t(((89 & 0xF8) << 8) | ((89 & 0xFC) << 3) | (44 >> 3));
    EXPECT_EQ(l.Pixel(r.x + 8, r.y + 8), lleno);
    EXPECT_EQ(l.Pixel(r.x - 1, r.y + 8), 0);
    EXPECT_EQ(l.Pixel(r.x + 8, r.y + 17), 0);

    parte.encendida = 0;
    l.Llena(0);
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    parte.Prepara(l.lienzo, 0, contexto, o, 0, false);
    EXPECT_EQ(parte.rectVista[0].ancho, 0);
    parte.Pinta(l.lienzo, 0, contexto, o, nullptr);
    EXPECT_EQ(l.Cuenta(0), 64 * 64);
}

// Draws a polygon part in view 0 with the simple camera and answers the pixels it coloured.
int32_t DibujaPoligono(GEPartePoligono& p, prueba::LienzoPrueba& l, const float pos[3])
{
    const GETransformacion t = prueba::CamaraSimple();
    const ContextoVista contexto{0, 0, &t};
    EscalaVista escala;
    OrigenVista o;
    l.Llena(0);
    p.CalculaVista(0, contexto, pos, 0, escala, 0);
    EXPECT_EQ(p.rectVista[0].ancho, -1);
    p.Prepara(l.lienzo, 0, contexto, o, 0, false);
    p.Pinta(l.lienzo, 0, contexto, o, nullptr);
    return l.Cuenta(0xF800);
}

TEST(PartesPoligono, PuntosIgualesSeFundenYDosPuntosNoSeDibujan)
{
    prueba::LienzoPrueba l(40, 40);
    const float pos[3] = {10, -40, -5};  // raised by 5: screen (10, 20)
    const float cuadro[][3] = {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 20, 0}, {10, 20, 0}, {0, 20, 0}};
    GEPartePoligono p;
    ASSERT_EQ(p.Crea(cuadro, 6, 0xF800, 1), 0);
    const int32_t pintados = DibujaPoligono(p, l, pos);
    EXPECT_NEAR(pintados, 10 * 10, 12);
    EXPECT_EQ(p.rectVista[0].x, 10);
    EXPECT_EQ(p.rectVista[0].y, 10);
    const float linea[][3] = {{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {10, 0, 0}};
    GEPartePoligono dos;
    ASSERT_EQ(dos.Crea(linea, 4, 0xF800, 1), 0);
    EXPECT_EQ(DibujaPoligono(dos, l, pos), 0);
}

TEST(PartesPoligono, UnCuadroBEnCualquierSentidoDibujaLoMismo)
{
    prueba::LienzoPrueba l(40, 40);
    const float pos[3] = {0, 0, 0};
    // Both start with the quad's top edge on screen, one running right, the other left.
    const float horario[][3] = {{5, -10, 0}, {25, -10, 0}, {25, -50, 0}, {5, -50, 0}};
    const float antihorario[][3] = {{25, -10, 0}, {5, -10, 0}, {5, -50, 0}, {25, -50, 0}};
    GEPartePoligonoB a, b;
    ASSERT_EQ(a.Crea(horario, 0xF800, 1), 0);
    ASSERT_EQ(b.Crea(antihorario, 0xF800, 1), 0);
    const int32_t na = DibujaPoligono(a, l, pos);
    std::vector<uint16_t> primera;
    for (int32_t i = 0; i < 40 * 40; ++i) primera.push_back(l.Pixel(i % 40, i / 40));
    const int32_t nb = DibujaPoligono(b, l, pos);
    EXPECT_GT(na, 300);
    EXPECT_EQ(na, nb);
    for (int32_t i = 0; i < 40 * 40; ++i) EXPECT_EQ(l.Pixel(i % 40, i / 40), primera[size_t(i)]) << i;
    // The stored quads turn the same way on screen.
    auto Area = [](const GEPartePoligono& p) {
        float area = 0.0f;
        for (uint32_t i = 0; i < 4; ++i) {
            const float* u = p.GetProyectado(0, i);
            const float* v = p.GetProyectado(0, (i + 1) % 4);
            area += u[0] * v[1] - v[0] * u[1];
        }
        return area;
    };
    EXPECT_FLOAT_EQ(Area(a), Area(b));
}

// An 8-bit sprite of rows of '.' (transparent) and '#' (index 7).
std::unique_ptr<GEImagenRLE> Sprite(const std::vector<std::string>& filas, int32_t hotX, int32_t hotY)
{
    std::vector<uint8_t> runs;
    std::vector<uint32_t> tabla;
    for (const std::string& f : filas) {
        tabla.push_back(uint32_t(runs.size()));
        size_t x = 0;
        while (x < f.size()) {
            for (uint32_t tipo = 0; tipo < 4; ++tipo) {
                const char quiere = tipo == 0 ? '.' : tipo == 2 ? '#' : '?';
                size_t n = 0;
                while (x + n < f.size() && f[x + n] == quiere) ++n;
                runs.push_back(uint8_t(n));
                if (tipo != 0) runs.insert(runs.end(), n, uint8_t(7));
                x += n;
            }
        }
    }
    auto im = std::make_unique<GEImagenRLE>();
    EXPECT_EQ(im->CreaRLEDirectorio(int32_t(filas[0].size()), int32_t(filas.size()), int32_t(runs.size())), 0);
    std::copy(tabla.begin(), tabla.end(), im->GetTablaFilas());
    std::copy(runs.begin(), runs.end(), im->GetDatos());
    EXPECT_EQ(im->ValidaRLE(), 0);
    im->hotX = hotX;
    im->hotY = hotY;
    return im;
}

TEST(ParteSpriteEscala, LaCopiaAlDobleEsDosVecesMasAnchaConElPuntoCalienteAlDoble)
{
    auto im = Sprite({"#..", ".#.", "..#"}, 1, 2);
    auto copia = GEParteSprite::EscalaRLE(*im, 2.0f);
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->GetAncho(), 6);
    EXPECT_EQ(copia->GetAlto(), 6);
    EXPECT_EQ(copia->hotX, 2);
    EXPECT_EQ(copia->hotY, 4);
    for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 6; ++x) EXPECT_EQ(copia->IsTransparente(x, y), x / 2 != y / 2) << x << "," << y;
    auto mitad = GEParteSprite::EscalaRLE(*im, 0.5f);
    ASSERT_NE(mitad, nullptr);
    EXPECT_EQ(mitad->GetAncho(), 1);
    EXPECT_EQ(GEParteSprite::EscalaRLE(*im, 0.1f), nullptr);  // nothing left

    // The part's rectangles grow with the scale; an empty list gives no image.
    GEParteSprite parte;
    parte.Crea();
    parte.imagen = im.get();
    parte.escala = 2.0f;
    const GETransformacion t = prueba::CamaraSimple();
    const ContextoVista contexto{0, 0, &t};
    EscalaVista escala;
    const float pos[3] = {10, -20, 0};
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    EXPECT_EQ(parte.rectVista[0].x, 8);
    EXPECT_EQ(parte.rectVista[0].y, 6);
    EXPECT_EQ(parte.rectVista[0].ancho, 6);
    GEListaImagenes vacia;
    parte.lista = &vacia;
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    EXPECT_EQ(parte.rectVista[0].ancho, 0);
}

class LentePrueba : public GELenteVista {
public:
    GEImagenBitmap imagen;
    std::vector<std::pair<int32_t, int32_t>> dobles;
    LentePrueba()
    {
        imagen.Crea(10, 6, 16);
        imagen.hotX = 5;
        imagen.hotY = 3;
    }
    const GEImagen* GetImagen() override { return &imagen; }
    void PintaDoble(GELienzo&, int32_t x, int32_t y, int32_t) override { dobles.emplace_back(x, y); }
};

TEST(ParteSoldadoLente, LaLenteSeColocaEnElSoldadoYValorLaOculta)
{
    const GETransformacion t = prueba::CamaraSimple();
    const ContextoVista contexto{0, 0, &t};
    EscalaVista escala;
    const float pos[3] = {20, -20, 0};
    GEParteSoldado parte;
    parte.Crea(0);
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    EXPECT_EQ(parte.rectVista[0].ancho, 0);  // no lens in the application
    LentePrueba lente;
    GEParteSoldado::lenteAplicacion = &lente;
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    EXPECT_EQ(parte.rectVista[0].x, 15);
    EXPECT_EQ(parte.rectVista[0].y, 7);
    EXPECT_EQ(parte.rectVista[0].ancho, 10);
    prueba::LienzoPrueba l(40, 40);
    OrigenVista o;
    o.x = 10;
    parte.Pinta(l.lienzo, 0, contexto, o, nullptr);
    ASSERT_EQ(lente.dobles.size(), 1u);
    EXPECT_EQ(lente.dobles[0], std::make_pair(10, 10));
    parte.Crea(1);
    parte.CalculaVista(0, contexto, pos, 0, escala, 0);
    EXPECT_EQ(parte.rectVista[0].ancho, 0);
    GEParteSoldado::lenteAplicacion = nullptr;
}

}  // namespace
