// Lights: the footprint of a light aimed down (a disc) and aimed level (an ellipse), the soft rim,
// points above the light, shadows, the lists of what a light lit and the light's saved block.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Percepcion/Luces.h"
#include "Juego/Percepcion/LucesJuego.h"
#include "comun/SemillaFuzz.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// A light switched on at `posicion` aiming at `mira` with radius 100 (no scenario).
void Prepara(Luz& luz, const Vector3D& posicion, const Vector3D& mira)
{
    luz.Inicializa(false, "FOCO");
    luz.SetPosicion(-1, posicion, mira, 100.0f);
    luz.Enciende(true);
}

TEST(LucesYFocos, FootprintsOfALightAimedDownAndAimedLevel)
{
    Luz abajo, nivel;
    Prepara(abajo, {0, 0, 1000}, {0, 0, 0});
    Prepara(nivel, {0, 0, 0}, {1000, 0, 0});
    EXPECT_NEAR(abajo.GetConoInterior().a, 100.0f, 0.5f) << "aimed down: a disc close to the radius";
    EXPECT_NEAR(nivel.GetConoInterior().a, 300.0f, 0.01f) << "aimed level: three times as long as wide";
    EXPECT_NEAR(nivel.GetConoInterior().b, 100.0f, 0.01f);
    EXPECT_NEAR(nivel.GetDesplazamientoCentro(), -200.0f, 0.01f);
    const struct Caso {
        const char* que;
        Luz* luz;
        Vector3D punto;
        bool iluminado;
    } casos[] = {
        {"disc: the aim point", &abajo, {0, 0, 0}, true},
        {"disc: 99 east", &abajo, {99, 0, 0}, true},
        {"disc: 99 south-west", &abajo, {-70, -70, 0}, true},
        {"disc: 101 north", &abajo, {0, 101, 0}, false},
        {"disc: 120 west", &abajo, {-120, 0, 0}, false},
        {"disc: above the light", &abajo, {0, 0, 1001}, false},
        {"ellipse: 95 behind the aim point", &nivel, {905, 0, 0}, true},
        {"ellipse: 105 behind the aim point", &nivel, {895, 0, 0}, false},
        {"ellipse: 495 beyond the aim point", &nivel, {1495, 0, 0}, true},
        {"ellipse: 505 beyond the aim point", &nivel, {1505, 0, 0}, false},
        {"ellipse: 99 across at the centre", &nivel, {1200, 99, 0}, true},
        {"ellipse: 101 across at the centre", &nivel, {1200, -101, 0}, false},
        {"ellipse: a point a little higher than the light", &nivel, {1200, 0, 1}, false},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.luz->IsPuntoIluminado(c.punto), c.iluminado) << c.que;
    nivel.Enciende(false);
    EXPECT_FALSE(nivel.IsPuntoIluminado({1000, 0, 0})) << "a light switched off lights nothing";
}

TEST(LucesYFocos, TheRimFractionRunsFromInsideToOutside)
{
    Luz abajo, nivel;
    Prepara(abajo, {0, 0, 1000}, {0, 0, 0});
    Prepara(nivel, {0, 0, 0}, {1000, 0, 0});
    const float aDisco = abajo.GetConoInterior().a;
    const struct Caso {
        const char* que;
        Luz* luz;
        Vector3D punto;
        float fraccion;
    } casos[] = {
        {"ellipse: 20 beyond the far end", &nivel, {1520, 0, 0}, 0.5f},
        {"ellipse: 20 before the near end", &nivel, {880, 0, 0}, 0.5f},
        {"ellipse: on the far end", &nivel, {1500, 0, 0}, 0.0f},
        {"ellipse: on the rim's outer edge", &nivel, {1540, 0, 0}, 1.0f},
        {"ellipse: far outside", &nivel, {1600, 0, 0}, 2.5f},
        {"disc: 20 outside", &abajo, {aDisco + 20.0f, 0, 0}, 0.5f},
    };
    for (const Caso& c : casos) EXPECT_NEAR(c.luz->FraccionBorde(c.punto), c.fraccion, 0.01f) << c.que;
    EXPECT_LT(nivel.FraccionBorde({1200, 0, 0}), 0.0f) << "inside the footprint";
    EXPECT_TRUE(nivel.IsPuntoAlcanzado({1520, 0, 0})) << "the rim reaches the point";
    EXPECT_FALSE(nivel.IsPuntoIluminado({1520, 0, 0}));
    EXPECT_FALSE(nivel.IsPuntoAlcanzado({1545, 0, 0}));
}

TEST(LucesYFocos, ShadowsPointAwayFromTheLightAndBlendAcrossTheRim)
{
    Luz luz;
    Prepara(luz, {0, 0, 100}, {0, 0, 0});
    const ConoLuz cono = luz.GetConoInterior();
    const struct Caso {
        const char* que;
        Vector3D punto;
        bool mezcla;
        float angulo;
        float elongacion;
    } casos[] = {
        {"east, half as far as high", {50, 0, 0}, false, 0.0f, 0.5f},
        {"south", {0, -50, 0}, false, -90.0f, 0.5f},
        {"the distance is capped at the radius", {300, 0, 0}, false, 0.0f, 1.0f},
        {"level with the light", {50, 0, 100}, false, 0.0f, 2.0f},
        {"above the light", {50, 0, 150}, false, 0.0f, 2.0f},
    };
    for (const Caso& c : casos) {
        float angulo = -1.0f, elongacion = -1.0f;
        luz.CalculaSombra(c.punto, angulo, elongacion, c.mezcla);
        EXPECT_NEAR(angulo, c.angulo, 0.01f) << c.que;
        EXPECT_NEAR(elongacion, c.elongacion, 0.01f) << c.que;
    }
    // Half across the rim the two shadows are mixed half and half as vectors.
    float angulo = 0.0f, elongacion = 0.0f;
    luz.CalculaSombra({cono.centroX + cono.a + 20.0f, 0, 0}, angulo, elongacion, true);
    // On the rim's outer edge only the scenario's own shadow is left (no scenario: 160, 0.5).
    float anguloFuera = 0.0f, elongacionFuera = 0.0f;
    luz.CalculaSombra({cono.centroX + cono.a + BORDE_CONO_LUZ, 0, 0}, anguloFuera, elongacionFuera, true);
    EXPECT_NEAR(anguloFuera, 160.0f, 0.05f);
    EXPECT_NEAR(elongacionFuera, 0.5f, 0.01f);
    const float h = 100.0f / 100.0f;  // the light's own elongation there (capped distance)
    const float x = 0.5f * h + 0.5f * 0.5f * std::cos(160.0f * 3.14159265f / 180.0f);
    const float y = 0.5f * 0.5f * std::sin(160.0f * 3.14159265f / 180.0f);
    EXPECT_NEAR(angulo, std::atan2(y, x) * 180.0f / 3.14159265f, 0.05f);
    EXPECT_NEAR(elongacion, std::sqrt(x * x + y * y), 0.01f);
}

TEST(LucesYFocos, ALightWithoutANameIsNotInitialisedAndTheFaceTurnsItsShadowIntoABinaryAngle)
{
    Luz sinNombre;
    sinNombre.Inicializa(true, nullptr);
    EXPECT_FALSE(sinNombre.IsInicializada());
    Luz larga;
    larga.Inicializa(true, "UN_NOMBRE_MUCHO_MAS_LARGO_QUE_TREINTA_Y_UNO");
    EXPECT_TRUE(larga.IsInicializada());
    EXPECT_EQ(std::string(larga.GetNombre()).size(), 31u);

    CaraLucesJuego cara;
    Luz* luz = cara.Crea("L", false);
    luz->SetPosicion(-1, {0, 0, 100}, {0, 0, 0}, 100.0f);
    luz->Enciende(true);
    uint32_t angulo = 0;
    float elongacion = 0.0f;
    cara.CalculaSombra(luz, {0, 50, 0}, angulo, elongacion, false);
    EXPECT_EQ(angulo, 0x40000000u) << "90 degrees";
    EXPECT_TRUE(cara.ContienePunto(luz, {0, 50, 0}));
    EXPECT_FALSE(cara.AlcanzaPunto(luz, {0, 200, 0}));
    cara.Destruye(luz);
}

TEST(LucesYFocos, TheListsHoldWhatWasLitThisTick)
{
    Luz luz;
    Prepara(luz, {0, 0, 100}, {0, 0, 0});
    Bicho* b = reinterpret_cast<Bicho*>(0x1000);
    Dummy* d = reinterpret_cast<Dummy*>(0x2000);
    EXPECT_TRUE(luz.AnadeIluminado(b));
    EXPECT_TRUE(luz.AnadeIluminado(d));
    EXPECT_TRUE(luz.IsBichoIluminado(b));
    EXPECT_TRUE(luz.IsDummyIluminado(d));
    EXPECT_FALSE(luz.IsBichoIluminado(nullptr));
    EXPECT_FALSE(luz.IsObjetivoIluminado(ReferenciaObjetivo())) << "an empty reference";
    {
        CIteradorLista<Bicho*> it;
        it.Inicia(&luz.GetBichosIluminados(), true);
        EXPECT_FALSE(luz.AnadeIluminado(reinterpret_cast<Bicho*>(0x3000))) << "refused while walked";
    }
    CaraLucesJuego cara;
    cara.Actualiza(&luz);
    EXPECT_FALSE(luz.IsBichoIluminado(b)) << "the tick's step empties both lists";
    EXPECT_FALSE(luz.IsDummyIluminado(d));
}

TEST(LucesYFocos, AnOutlineHasTwentyPointsOnTheEllipse)
{
    Luz luz;
    Prepara(luz, {0, 0, 0}, {1000, 0, 50});
    Vector3D interior[PUNTOS_CONTORNO_LUZ], exterior[PUNTOS_CONTORNO_LUZ];
    luz.GetContornoInterior(interior);
    luz.GetContornoExterior(exterior);
    const ConoLuz& c = luz.GetConoInterior();
    EXPECT_NEAR(interior[0].x, c.centroX + c.a, 0.01f) << "the first point is on the major axis, ahead";
    EXPECT_NEAR(interior[10].x, c.centroX - c.a, 0.01f) << "the eleventh behind";
    EXPECT_NEAR(interior[5].y, c.centroY + c.b, 0.01f);
    EXPECT_NEAR(exterior[0].x, c.centroX + c.a + BORDE_CONO_LUZ, 0.01f);
    for (const Vector3D& p : interior) EXPECT_EQ(p.z, 50.0f) << "at the aim point's height";
}

TEST(LucesYFocos, TheSavedBlockComesBackWholeAndAShortOneFails)
{
    Luz luz;
    Prepara(luz, {10, 20, 300}, {400, 20, 0});
    luz.GetConoInterior();  // the footprint computed, so that it is saved up to date
    FlujoEscrituraMemoria escritura(256, 256);
    ASSERT_EQ(luz.GrabaCarga(GRABA, &escritura), 0);
    uint32_t largo = 0;
    const uint8_t* datos = escritura.GetDatos(largo);
    const std::vector<uint8_t> bloque(datos, datos + largo);
    EscribeSemillaFuzz("BRDL_SEMILLAS_LUCES_FAROLAS", "luz_guardada", 0, bloque);

    Luz leida;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bloque.data(), largo);
    ASSERT_EQ(leida.GrabaCarga(CARGA, &lectura), 0);
    EXPECT_TRUE(leida.IsInicializada());
    EXPECT_TRUE(leida.IsEncendida());
    EXPECT_STREQ(leida.GetNombre(), "FOCO");
    EXPECT_EQ(leida.GetPosicion(), luz.GetPosicion());
    EXPECT_EQ(leida.GetPuntoMira(), luz.GetPuntoMira());
    EXPECT_EQ(leida.GetRumbo(), luz.GetRumbo());
    EXPECT_EQ(leida.GetConoExterior().a, luz.GetConoExterior().a);
    EXPECT_FALSE(leida.IsLuz3DHecha());

    for (uint32_t corto = 0; corto < largo; ++corto) {
        Luz otra;
        FlujoLecturaMemoria parcial;
        parcial.SetDatos(bloque.data(), corto);
        EXPECT_EQ(otra.GrabaCarga(CARGA, &parcial), 1) << corto << " bytes";
    }
    std::vector<uint8_t> malo = bloque;
    malo.back() = 2;  // the 3D light's presence byte
    FlujoLecturaMemoria raro;
    raro.SetDatos(malo.data(), largo);
    Luz otra;
    EXPECT_EQ(otra.GrabaCarga(CARGA, &raro), 1) << "a presence byte other than 0 or 1";
}

}  // namespace
