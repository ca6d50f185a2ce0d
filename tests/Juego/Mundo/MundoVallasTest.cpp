// Ways over a fence on small scenes built in code: the start in front of the fence, the landing
// search behind it, the records kept on the start polygon.
#include <gtest/gtest.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/DatosValla.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Geometria/EscenaPrueba.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/Mundo.h"

namespace {

using prueba::Caja;

struct Franja {
    float x0, x1, altura;
    uint32_t flags;
};

// A scene of strips across x from 0 to 100 (y from 0 to 100) and a fence along x = 50, standing
// just left of it.
class PasosValla : public ::testing::Test {
protected:
    void Construye(std::initializer_list<Franja> franjas)
    {
        demo::MallaSector malla;
        for (const Franja& f : franjas) Caja(malla, f.x0, 0, f.x1, 100, f.altura, f.flags);
        escena = prueba::CargaEscena(malla.Termina("VALLA", {"Z"}));
        ASSERT_NE(escena, nullptr);
        g = escena->GetGeometria(0);
        datos.posIni = {50, 0, 0};
        datos.posFin = {50, 100, 0};
        valla.PonTipoCompor(TIPO_VALLA);
        valla.SetDatosTipo(&datos);
        valla.PonPosicion({49, 50, 0});
        valla.SetPoligono(En(49));
        mundo.SetEntidades(&EntidadesMundo::Instancia());
    }
    PoligonoMapa* En(float x) { return g->GetPoligonoEnPunto(x, 50); }
    int32_t Registros(float x) { return En(x)->auxiliares.GetCuenta(); }
    const PasoValla& Registro(float x) { return En(x)->auxiliares[0]; }

    std::unique_ptr<ListaGeometriasEscenario> escena;
    GeometriaEscenario* g = nullptr;
    DatosValla datos;
    Bicho valla;
    Mundo mundo;
};

constexpr float PASO = 2.0333f * 0.8f;

TEST_F(PasosValla, ACrossingFromEachSideLandsOnTheOtherAtTheSameHeight)
{
    Construye({{0, 50, 0, POLIGONO_TRANSITABLE}, {50, 100, 0, POLIGONO_TRANSITABLE}});
    ASSERT_TRUE(mundo.PreparaPasoValla(&valla));
    // From the left (the fence crossed toward its right side) and from the right.
    ASSERT_EQ(Registros(25), 1);
    ASSERT_EQ(Registros(75), 1);
    const PasoValla& izquierda = Registro(25);
    EXPECT_NEAR(izquierda.inicio.x, 50 - 22.14f, 1e-3f);
    EXPECT_NEAR(izquierda.inicio.y, 50, 1e-3f);
    EXPECT_EQ(izquierda.poligonoLlegada, En(75));
    EXPECT_NEAR(izquierda.llegada.x, 50 - 22.14f + 42.7f + PASO, 1e-3f);
    EXPECT_FLOAT_EQ(izquierda.llegada.z, 0.0f);
    EXPECT_EQ(izquierda.pasos, 1);
    EXPECT_EQ(izquierda.valla, &valla);
    const PasoValla& derecha = Registro(75);
    EXPECT_NEAR(derecha.inicio.x, 50 + 22.14f, 1e-3f);
    EXPECT_EQ(derecha.poligonoLlegada, En(25));
    EXPECT_NEAR(derecha.llegada.x, 50 + 22.14f - 42.7f - PASO, 1e-3f);
}

TEST_F(PasosValla, ALandingOnLowerGroundTakesMoreDescentSteps)
{
    Construye({{0, 50, 0, POLIGONO_TRANSITABLE}, {50, 100, -100, POLIGONO_TRANSITABLE}});
    PasoValla paso;
    PoligonoMapa* inicio = nullptr;
    ASSERT_TRUE(mundo.CalculaPasoValla(&valla, true, paso, &inicio));
    EXPECT_EQ(inicio, En(25));
    EXPECT_EQ(paso.poligonoLlegada, En(75));
    EXPECT_EQ(paso.pasos, 4);  // against 1 at the same height
    EXPECT_FLOAT_EQ(paso.llegada.z, -100.0f);
    // Each step is 0.8 of the one before.
    const float avance = PASO * (1 + 0.8f + 0.64f + 0.512f);
    EXPECT_NEAR(paso.llegada.x, 50 - 22.14f + 42.7f + avance, 1e-3f);
}

TEST_F(PasosValla, AStartOnGroundThatCannotBeWalkedMovesTowardTheFence)
{
    Construye({{0, 20, 0, POLIGONO_TRANSITABLE},
               {20, 40, 0, 0},
               {40, 50, 0, POLIGONO_TRANSITABLE},
               {50, 100, 0, POLIGONO_TRANSITABLE}});
    ASSERT_TRUE(mundo.PreparaPasoValla(&valla));
    EXPECT_EQ(Registros(30), 0);
    ASSERT_EQ(Registros(45), 1);
    // Where the way toward the fence enters walkable ground, 0.2 toward that polygon's centre.
    EXPECT_NEAR(Registro(45).inicio.x, 40.2f, 1e-3f);
    EXPECT_EQ(Registro(45).poligonoLlegada, En(75));
}

TEST_F(PasosValla, OnlyTheSidesAFenceMayBeCrossedFromGetRecords)
{
    Construye({{0, 50, 0, POLIGONO_TRANSITABLE}, {50, 100, 0, POLIGONO_TRANSITABLE}});
    struct Caso {
        uint8_t derecha, izquierda;
        int32_t enIzquierda, enDerecha;
    } casos[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {0, 1, 0, 1}};
    for (const Caso& c : casos) {
        En(25)->auxiliares.Libera();
        En(75)->auxiliares.Libera();
        datos.haciaDerecha = c.derecha;
        datos.haciaIzquierda = c.izquierda;
        EXPECT_TRUE(mundo.PreparaPasoValla(&valla));
        EXPECT_EQ(Registros(25), c.enIzquierda);
        EXPECT_EQ(Registros(75), c.enDerecha);
    }
    // Records grow by four.
    datos.haciaDerecha = 1;
    for (int i = 0; i < 5; ++i) mundo.PreparaPasoValla(&valla);
    EXPECT_EQ(Registros(25), 5);
    EXPECT_EQ(En(25)->auxiliares.GetCapacidad(), 8);
    // A bicho that is no fence gets nothing and answers 1.
    valla.PonTipoCompor(3);
    EXPECT_FALSE(mundo.PreparaPasoValla(&valla));
    EXPECT_FALSE(mundo.PreparaPasoValla(nullptr));
}

TEST_F(PasosValla, NoLandingBehindTheFenceMakesNoRecord)
{
    // Nothing walkable behind the fence.
    Construye({{0, 50, 0, POLIGONO_TRANSITABLE}, {50, 100, 0, 0}});
    datos.haciaIzquierda = 0;
    ASSERT_TRUE(mundo.PreparaPasoValla(&valla));
    EXPECT_EQ(Registros(25), 0);
    EXPECT_EQ(Registros(75), 0);
    PasoValla paso;
    PoligonoMapa* inicio = En(25);
    EXPECT_TRUE(mundo.CalculaPasoValla(&valla, true, paso, &inicio));
    EXPECT_EQ(inicio, nullptr);
}

}  // namespace
