// The searches for a camera direction from which a position is seen, on the demo mission's
// outdoor scenario: open ground seen from everywhere, a spot inside the wall band seen from
// nowhere, and spots beside walls seen from a few directions only.
#include <gtest/gtest.h>

#include <vector>

#include "EngineGrafico/Escena/GEEscenario3D.h"
#include "EngineGrafico/Escena/GEVistaFondo.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Vistas/CamaraSeguimiento.h"
#include "comun/EscenaDemo.h"

namespace {

using escena_demo::EscenaDemo;

constexpr uint32_t k40Grados = 0x1C71C71Cu;

class CamaraSeguimientoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        geometria = escena.GetMundo().escenarios->GetGeometrias()->GetGeometria(0);
        ASSERT_NE(geometria, nullptr);
    }
    PosMundo En(float x, float y)
    {
        return PosMundo{x, y, 0.0f, geometria->GetPoligonoBajoPunto(x, y, 10000.0f)};
    }
    // The sight test asked of the scene directly.
    bool Libre(const PosMundo& p, uint32_t giro, uint32_t inclinacion)
    {
        return geometria->IntersectaRayoAngulo(Vector3D{p.x, p.y, p.z}, giro, inclinacion, p.poligono, nullptr,
                                               nullptr, nullptr);
    }
    // The free directions among the 18 turns of 20 degrees from `giro`.
    std::vector<int32_t> Libres(const PosMundo& p, uint32_t giro, uint32_t inclinacion)
    {
        std::vector<int32_t> libres;
        for (int32_t k = 0; k < 18; ++k)
            if (Libre(p, giro + uint32_t(k) * kAnguloCamara20Grados, inclinacion)) libres.push_back(k);
        return libres;
    }

    EscenaDemo escena;
    GeometriaEscenario* geometria = nullptr;
};

TEST_F(CamaraSeguimientoTest, LosIntentosAlternanLadosEnPasosDeVeinteGrados)
{
    const uint32_t g = 0x10000000u;
    const uint32_t esperados[] = {g,
                                  g,
                                  g + kAnguloCamara20Grados,
                                  g - kAnguloCamara20Grados,
                                  g + 2 * kAnguloCamara20Grados,
                                  g - 2 * kAnguloCamara20Grados,
                                  g + 3 * kAnguloCamara20Grados};
    for (int32_t i = 0; i < int32_t(std::size(esperados)); ++i) EXPECT_EQ(GiroIntentoAnguloLibre(g, i), esperados[i]) << i;
    // 180 degrees is nine steps away on either side.
    EXPECT_NEAR(double(GiroIntentoAnguloLibre(0, 18)), double(kAnguloCamara180Grados), 16.0);
}

TEST_F(CamaraSeguimientoTest, BuscaAnguloLibreEnElMapaDeLaDemo)
{
    struct Caso {
        const char* nombre;
        float x, y;
        uint32_t giro;
    };
    const Caso casos[] = {
        {"open ground", 1000.0f, 900.0f, 0x20000000u},
        {"open ground, another turn", 1200.0f, 1100.0f, 0xF0000000u},
        {"inside the wall band", 200.0f, 300.0f, 0x00000000u},
        {"beside a wall", 1800.0f, 600.0f, 0x00000000u},
        {"beside a wall, turned", 400.0f, 300.0f, 0x40000000u},
        {"in the open yard", 1900.0f, 1700.0f, 0x90000000u},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        const PosMundo p = En(k.x, k.y);
        ASSERT_NE(p.poligono, nullptr);
        // The expected answer: the nearest free turn, the side of + first.
        int32_t esperado = -1;
        for (int32_t i = 0; i < kIntentosAnguloLibre && esperado < 0; ++i)
            if (Libre(p, GiroIntentoAnguloLibre(k.giro, i), k40Grados)) esperado = i;
        uint32_t giro = 0x12345678u, inclinacion = 0x9ABCDEF0u;
        const int32_t intentos = BuscaAnguloLibre(p, k.giro, k40Grados, giro, inclinacion);
        if (esperado < 0) {
            // Blocked every way: every try made, nothing written.
            EXPECT_EQ(intentos, kIntentosAnguloLibre);
            EXPECT_EQ(giro, 0x12345678u);
            EXPECT_EQ(inclinacion, 0x9ABCDEF0u);
            EXPECT_TRUE(Libres(p, k.giro, k40Grados).empty());
        } else {
            EXPECT_EQ(intentos, esperado + 1);
            EXPECT_EQ(giro, GiroIntentoAnguloLibre(k.giro, esperado));
            EXPECT_EQ(inclinacion, k40Grados);
            EXPECT_TRUE(Libre(p, giro, inclinacion));
            for (int32_t i = 0; i < esperado; ++i) EXPECT_FALSE(Libre(p, GiroIntentoAnguloLibre(k.giro, i), k40Grados));
        }
    }
    // The spots chosen cover the three kinds of answer.
    EXPECT_EQ(Libres(En(1000.0f, 900.0f), 0, k40Grados).size(), 18u);
    EXPECT_TRUE(Libres(En(200.0f, 300.0f), 0, k40Grados).empty());
    const size_t parcial = Libres(En(1800.0f, 600.0f), 0, k40Grados).size();
    EXPECT_GT(parcial, 0u);
    EXPECT_LT(parcial, 18u);
}

TEST_F(CamaraSeguimientoTest, SoloMenosCuarentaLibreEntreLosSeisPrimeros)
{
    // Beside a wall, a turn from which only giro - 40 degrees is free among the first six tries
    // is answered with giro - 40 degrees and the given tilt.
    bool hallado = false;
    for (const auto& [x, y] : {std::pair{1800.0f, 600.0f}, std::pair{400.0f, 300.0f}, std::pair{2300.0f, 200.0f}}) {
        const PosMundo p = En(x, y);
        for (int32_t k = 0; k < 18 && !hallado; ++k) {
            const uint32_t g = uint32_t(k) * kAnguloCamara20Grados;
            bool soloMenos40 = Libre(p, GiroIntentoAnguloLibre(g, 5), k40Grados);
            for (int32_t i = 0; i < 5; ++i) soloMenos40 = soloMenos40 && !Libre(p, GiroIntentoAnguloLibre(g, i), k40Grados);
            if (!soloMenos40) continue;
            hallado = true;
            uint32_t giro = 0, inclinacion = 0;
            EXPECT_EQ(BuscaAnguloLibre(p, g, k40Grados, giro, inclinacion), 6);
            EXPECT_EQ(giro, g - 2 * kAnguloCamara20Grados);
            EXPECT_EQ(inclinacion, k40Grados);
        }
    }
    EXPECT_TRUE(hallado);
}

TEST_F(CamaraSeguimientoTest, LasVistasYLosPuntosDeCamaraDelEscenario)
{
    Escenario* e = escena.GetMundo().escenarios->GetEscenario(0);
    ASSERT_NE(e, nullptr);
    ASSERT_NE(e->vista, nullptr);
    GEEscenario3D* grafico = e->vista->GetGrafico();
    ASSERT_NE(grafico, nullptr);
    ASSERT_GE(grafico->numVistas, 2u);
    // Open ground is seen from the last view, which is taken.
    const PosMundo abierto = En(1000.0f, 900.0f);
    const GEVistaFondo* ultima = grafico->GetVista(int32_t(grafico->numVistas) - 1);
    ASSERT_TRUE(Libre(abierto, uint32_t(ultima->rotacion), uint32_t(ultima->inclinacion)));
    uint32_t giro = 1, inclinacion = 2;
    BuscaDireccionLibreEnEscena(abierto, giro, inclinacion);
    EXPECT_EQ(giro, uint32_t(ultima->rotacion));
    EXPECT_EQ(inclinacion, uint32_t(ultima->inclinacion));
    // Seen from no view: nothing changes.
    const PosMundo cerrado = En(200.0f, 300.0f);
    giro = 1, inclinacion = 2;
    BuscaDireccionLibreEnEscena(cerrado, giro, inclinacion);
    EXPECT_EQ(giro, 1u);
    EXPECT_EQ(inclinacion, 2u);

    // Camera points: none leaves the angles; the first seen from is taken; when none is, the
    // first point's angles.
    e->camaras.clear();
    giro = 1, inclinacion = 2;
    BuscaPuntoCamaraLibre(abierto, giro, inclinacion);
    EXPECT_EQ(giro, 1u);
    e->camaras = {CamaraEscenario{90.0f, 40.0f}, CamaraEscenario{180.0f, 40.0f}};
    BuscaPuntoCamaraLibre(abierto, giro, inclinacion);
    EXPECT_EQ(giro, 0x40000000u);
    EXPECT_EQ(inclinacion, k40Grados);
    giro = 1, inclinacion = 2;
    BuscaPuntoCamaraLibre(cerrado, giro, inclinacion);
    EXPECT_EQ(giro, 0x40000000u);
    EXPECT_EQ(inclinacion, k40Grados);
    e->camaras.clear();
}

TEST_F(CamaraSeguimientoTest, SinPoligonoNoSeVeNada)
{
    const PosMundo p{1000.0f, 900.0f, 0.0f, nullptr};
    EXPECT_FALSE(IsPosicionVisibleDesde(p, 0, k40Grados));
    EXPECT_EQ(GetEscenarioPosicion(p), -1);
    uint32_t giro = 7, inclinacion = 8;
    EXPECT_EQ(BuscaAnguloLibre(p, 0, k40Grados, giro, inclinacion), kIntentosAnguloLibre);
    EXPECT_EQ(giro, 7u);
    EXPECT_EQ(GetEscenarioPosicion(En(1000.0f, 900.0f)), 0);
}

}  // namespace
