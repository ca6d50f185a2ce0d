// The cubic curve's edge cases: the sampled length for a step over 1 and for 0.25 on a bent
// curve, a short chord's single step, the overshoot carried onto the next curve, and a nearest
// edge whose best point is the edge's very end; a curve saved and loaded back.
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/GrafoManiobras.h"
#include "data/FicheroDatos.h"

#include <gtest/gtest.h>

#include "../../comun/GrabaEnMemoria.h"

#include <cmath>

namespace {

CurvaCubica Curva(float x0, float y0, float x1, float y1, float t0x, float t0y, float t1x, float t1y)
{
    CurvaCubica c;
    c.Inicializa(1.0f);
    const float a[2] = {x0, y0}, b[2] = {x1, y1}, ta[2] = {t0x, t0y}, tb[2] = {t1x, t1y};
    c.Ajusta(a, b, ta, tb);
    return c;
}

}  // namespace

TEST(CurvaCubica, LengthOfABentCurveForAStepOverOneAndForAQuarter)
{
    CurvaCubica c = Curva(0, 0, 100, 0, 0, 300, 0, -300);
    EXPECT_FLOAT_EQ(c.Longitud(2.0f), 100.0f);  // no inner sample: the chord
    float total = 0, anterior[2] = {0, 0};
    for (int i = 1; i <= 4; ++i) {
        float p[2];
        c.Evalua(0.25f * float(i), p, nullptr);
        total += std::hypot(p[0] - anterior[0], p[1] - anterior[1]);
        anterior[0] = p[0], anterior[1] = p[1];
    }
    EXPECT_GT(total, 150.0f);  // bent well away from the chord
    EXPECT_FLOAT_EQ(c.Longitud(0.25f), total);
    EXPECT_FLOAT_EQ(c.Longitud(0.25f), total);  // cached
    EXPECT_FLOAT_EQ(c.Longitud(2.0f), 100.0f);
}

TEST(CurvaCubica, AChordShorterThanOneTakesOneStep)
{
    struct Caso {
        float x1;
        uint32_t pasos;
    };
    const Caso casos[] = {{0.0f, 1}, {0.5f, 1}, {1.0f, 1}, {2.5f, 2}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.x1);
        CurvaCubica c = Curva(0, 0, k.x1, 0, k.x1, 0, k.x1, 0);
        EXPECT_EQ(c.GetNumPasos(), k.pasos);
        float p[2];
        c.EvaluaPaso(1, p, nullptr);  // the step's end is the curve's end
        EXPECT_FLOAT_EQ(p[0], k.x1 * (k.pasos == 1 ? 1.0f : 0.5f));
        EXPECT_EQ(c.PasoDeParametro(1.0f), k.pasos);
    }
}

TEST(CurvaCubica, AnOvershootLandsOnTheNextCurveInProportion)
{
    // This chord is 100, the next curve 200 long: 1.3 is 30 past the end, 0.15 of the next curve.
    CurvaCubica c = Curva(0, 0, 100, 0, 100, 0, 100, 0), siguiente = Curva(100, 0, 300, 0, 200, 0, 200, 0);
    float p[2];
    bool movido = false, recortado = false;
    c.EvaluaConSiguiente(1.3f, &siguiente, p, nullptr, movido, recortado);
    EXPECT_TRUE(movido);
    EXPECT_FALSE(recortado);
    EXPECT_NEAR(p[0], 100.0f + 0.15f * 200.0f, 1e-3f);
    c.EvaluaConSiguiente(1.3f, nullptr, p, nullptr, movido, recortado);
    EXPECT_TRUE(recortado);
    EXPECT_FLOAT_EQ(p[0], 100.0f);
}

// A loaded curve evaluates, samples and measures as the saved one; a record whose step size does
// not match its step count, or whose flags are not 0 or 1, is no curve.
TEST(CurvaCubica, ASavedCurveComesBackWholeAndABrokenOneIsRefused)
{
    CurvaCubica c = Curva(0, 0, 100, 50, 0, 300, 50, -100);
    const float largo = c.Longitud(0.25f);
    std::vector<uint8_t> bytes = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c.GrabaCarga(d, f); });
    CurvaCubica leida;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_TRUE(leida.IsValida());
    EXPECT_EQ(leida.GetNumPasos(), c.GetNumPasos());
    EXPECT_FLOAT_EQ(leida.Longitud(0.25f), largo);
    float a[2], b[2];
    c.Evalua(0.3f, a, nullptr);
    leida.Evalua(0.3f, b, nullptr);
    EXPECT_FLOAT_EQ(a[0], b[0]);
    EXPECT_FLOAT_EQ(a[1], b[1]);
    // The step count sits after the two flags, the points, tangents and coefficients, the density
    // and the step size.
    const size_t numPasos = 2 + 4 * 8 + 2 * 16 + 4 + 4;
    struct Caso {
        const char* nombre;
        size_t byte;
        uint8_t valor;
    };
    for (const Caso& k : {Caso{"a flag of 2", 0, 2}, Caso{"no steps", numPasos, 0},
                          Caso{"another step count", numPasos, uint8_t(bytes[numPasos] + 1)}}) {
        std::vector<uint8_t> mala = bytes;
        mala[k.byte] = k.valor;
        if (k.byte == numPasos && k.valor == 0) mala[numPasos + 1] = mala[numPasos + 2] = mala[numPasos + 3] = 0;
        CurvaCubica x;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return x.GrabaCarga(d, f); }, mala), 1)
            << k.nombre;
    }
    bytes.pop_back();
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leida.GrabaCarga(d, f); }, bytes), 1);
}

TEST(GrafoManiobras, ANearestPointAtAnEdgesEnd)
{
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto("( [ .NODOS ( [ .ID 1 .POS ( 0 0 0 ) ] [ .ID 2 .POS ( 100 0 0 ) ] )"
                               "      .ARISTAS ( [ .TIPO NORMAL .ID 1 .NODO0 1 .NODO1 2 .R1 ( 100 0 ) .R4 ( 100 0 ) ]"
                               "                 [ .TIPO OTRA .ID 2 .NODO0 1 .NODO1 2 ] ) ] )",
                               nullptr),
              0);
    BancoGrafosManiobra banco;
    banco.Inicializa();
    ASSERT_EQ(LeeGrafosManiobra(fichero.GetRaiz(), banco), 0);
    GrafoManiobras& g = *banco.GetGrafoPorIndice(0);
    EXPECT_EQ(g.BuscaNodo(1)->aristas.size(), 1u);  // the edge that is not NORMAL is never linked
    EXPECT_EQ(g.BuscaArista(2)->nodo0, nullptr);
    const float punto[2] = {180, 0};
    AristaManiobras* arista = nullptr;
    float t = -1;
    bool mismoSentido = false;
    ASSERT_EQ(g.BuscaAristaCercana(punto, 0, GrafoManiobras::FILTRO_TODAS, 0, arista, t, mismoSentido), 0);
    EXPECT_EQ(arista, g.BuscaArista(1));
    EXPECT_NEAR(t, 0.99f, 1e-4f);  // the last sample before the end
    EXPECT_LE(t, 1.0f);
    EXPECT_TRUE(mismoSentido);
}
