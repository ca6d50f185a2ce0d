#include "Juego/Bichos/Objetos/ReglasObjetos.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ObjetoPrueba.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

class ReglasObjetosTest : public ::testing::Test {
protected:
    ParametrosPrueba parametros;
    void SetUp() override
    {
        parametros.valores = {
            {"MAXPISTOLASFUSIONABLES", 3}, {"MAXMUNICIONPISTOLA", 15}, {"MAXBOTIQUINESFUSIONABLES", 4},
            {"MAXUNIFORMES", 3},           {"MAXRETALESUNIFORME", 30}, {"MINRETALESUNIFORME", 10},
            {"MAXJERINGUILLAS", 9},        {"MAXAMPOLLAS", 2},         {"MAXMUNICIONRIFLE", 40}};
    }
};

TEST_F(ReglasObjetosTest, PistolasConMunicionLimitadaSeFusionanDentroDeLosLimites)
{
    ObjetoPrueba a(OBJ_PISTOLA), b(OBJ_PISTOLA);
    Arma(a, 2, 10);
    Arma(b, 1, 5);
    EXPECT_TRUE(PuedenFusionarseObjetos(a.Ptr(), b.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(a.Ptr(), a.Ptr()));  // an item never merges with itself
    FusionaArmas(a.Ptr(), b.Ptr());
    EXPECT_EQ(a.datos[0], 3);
    EXPECT_EQ(a.datos[1], 15);
    EXPECT_EQ(b.datos[0], 1);  // the other stack is left as it was
    // Now full: one more cartridge does not fit.
    ObjetoPrueba c(OBJ_PISTOLA);
    Arma(c, 0, 1);
    EXPECT_FALSE(PuedenFusionarseObjetos(a.Ptr(), c.Ptr()));
}

TEST_F(ReglasObjetosTest, MunicionInfinitaNoSeFusionaNiAceptaCargador)
{
    ObjetoPrueba a(OBJ_PISTOLA), b(OBJ_PISTOLA), cargador(OBJ_CARGADOR);
    Arma(a, 1, MUNICION_INFINITA);
    Arma(b, 1, MUNICION_INFINITA);
    Cargador(cargador, 5, 1, 1);
    EXPECT_FALSE(PuedenFusionarseObjetos(a.Ptr(), b.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(a.Ptr(), cargador.Ptr()));
    EXPECT_FALSE(IsObjetoContable(a.Ptr()));
    EXPECT_FALSE(IsObjetoDivisible(a.Ptr()));
}

// The magazine rows of the merge table: each case says A's kind and data, B's, and the answer.
struct CasoCargador {
    const char* nombre;
    int32_t tipoA, balasA, tipoCargA;
    int32_t tipoB, balasB, tipoCargB;
    bool fusiona;
};

TEST_F(ReglasObjetosTest, TablaDeFusionDeCargadores)
{
    const CasoCargador casos[] = {
        {"cargador al cargador del mismo tipo", OBJ_CARGADOR, 5, 1, OBJ_CARGADOR, 10, 1, true},
        {"cargadores que se pasan del maximo", OBJ_CARGADOR, 6, 1, OBJ_CARGADOR, 10, 1, false},
        {"cargador de otro tipo", OBJ_CARGADOR, 5, 1, OBJ_CARGADOR, 5, 3, false},
        {"pistola en cargador de pistola", OBJ_CARGADOR, 5, 1, OBJ_PISTOLA, 10, 0, true},
        {"rifle en cargador de pistola", OBJ_CARGADOR, 5, 1, OBJ_RIFLE, 10, 0, false},
        {"cargador de pistola en pistola", OBJ_PISTOLA, 10, 0, OBJ_CARGADOR, 5, 1, true},
        {"cargador de rifle en pistola", OBJ_PISTOLA, 10, 0, OBJ_CARGADOR, 5, 3, false},
        {"cargador que desborda la pistola", OBJ_PISTOLA, 11, 0, OBJ_CARGADOR, 5, 1, false},
        {"cargador de rifle en rifle", OBJ_RIFLE, 30, 0, OBJ_CARGADOR, 10, 3, true},
    };
    for (const CasoCargador& c : casos) {
        ObjetoPrueba a(c.tipoA), b(c.tipoB);
        if (c.tipoA == OBJ_CARGADOR) {
            Cargador(a, c.balasA, 1, c.tipoCargA);
        } else {
            Arma(a, 1, c.balasA);
        }
        if (c.tipoB == OBJ_CARGADOR) {
            Cargador(b, c.balasB, 1, c.tipoCargB);
        } else {
            Arma(b, 1, c.balasB);
        }
        EXPECT_EQ(PuedenFusionarseObjetos(a.Ptr(), b.Ptr()), c.fusiona) << c.nombre;
    }
}

TEST_F(ReglasObjetosTest, EfectosDeCargadores)
{
    ObjetoPrueba a(OBJ_CARGADOR), b(OBJ_CARGADOR), pistola(OBJ_PISTOLA), rifle(OBJ_RIFLE);
    Cargador(a, 4, 1, 1);
    Cargador(b, 6, 2, 1);
    Arma(pistola, 1, 3);
    Arma(rifle, 1, 3);
    CargaArmaConCargador(pistola.Ptr(), a.Ptr());
    CargaArmaConCargador(rifle.Ptr(), a.Ptr());  // wrong type: nothing
    EXPECT_EQ(pistola.datos[1], 7);
    EXPECT_EQ(rifle.datos[1], 3);
    EXPECT_EQ(a.datos[0], 4);  // loading leaves the magazine as it was
    FusionaCargadores(a.Ptr(), b.Ptr());
    EXPECT_EQ(a.datos[0], 10);
    EXPECT_EQ(a.datos[1], 3);
    EXPECT_EQ(b.datos[0], 0);
    EXPECT_EQ(b.datos[1], 0);
    EXPECT_TRUE(CargadorValeParaArma(a.Ptr(), pistola.Ptr()));
    EXPECT_FALSE(CargadorValeParaArma(a.Ptr(), rifle.Ptr()));
}

TEST_F(ReglasObjetosTest, UniformesYTrapos)
{
    ObjetoPrueba uniforme(OBJ_TRAJE), otro(OBJ_TRAJE), trapo(OBJ_TRAPO), nieve(OBJ_TRAJE);
    Traje(uniforme, TRAJE_UNIFORME, 2, 20, 1);
    Traje(otro, TRAJE_UNIFORME, 2, 10, 2);
    Traje(nieve, 0, 2, 0, 1);
    trapo.datos[0] = 5;
    trapo.datos[1] = 3;
    // The uniform accepts a rag of any rank; the rag only a uniform of its own rank.
    EXPECT_TRUE(PuedenFusionarseObjetos(uniforme.Ptr(), trapo.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(trapo.Ptr(), uniforme.Ptr()));
    trapo.datos[1] = 2;
    EXPECT_TRUE(PuedenFusionarseObjetos(trapo.Ptr(), uniforme.Ptr()));
    trapo.datos[0] = 11;  // 20 + 11 over 30 per unit
    EXPECT_FALSE(PuedenFusionarseObjetos(uniforme.Ptr(), trapo.Ptr()));
    EXPECT_TRUE(PuedenFusionarseObjetos(uniforme.Ptr(), otro.Ptr()));  // 1 + 2 units of 3
    otro.datos[6] = 3;
    EXPECT_FALSE(PuedenFusionarseObjetos(uniforme.Ptr(), otro.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(nieve.Ptr(), trapo.Ptr()));  // only uniforms merge
    EXPECT_TRUE(IsObjetoDivisible(uniforme.Ptr()));  // wear 20 over 10 per unit
    uniforme.datos[4] = 10;
    EXPECT_FALSE(IsObjetoDivisible(uniforme.Ptr()));
    EXPECT_EQ(GetUnidadesObjeto(uniforme.Ptr()), 1);
    EXPECT_EQ(GetUnidadesObjeto(nieve.Ptr()), 0);
}

TEST_F(ReglasObjetosTest, JeringuillasYAmpollas)
{
    ObjetoPrueba jeringuilla(OBJ_JERINGUILLA), ampolla(OBJ_AMPOLLA), ampolla2(OBJ_AMPOLLA);
    jeringuilla.datos[0] = 3;
    ampolla.datos[0] = 2;
    ampolla2.datos[0] = 1;
    EXPECT_TRUE(PuedenFusionarseObjetos(jeringuilla.Ptr(), ampolla.Ptr()));  // 3 + 6 <= 9
    EXPECT_TRUE(PuedenFusionarseObjetos(ampolla.Ptr(), jeringuilla.Ptr()));
    jeringuilla.datos[0] = 4;
    EXPECT_FALSE(PuedenFusionarseObjetos(jeringuilla.Ptr(), ampolla.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(ampolla.Ptr(), ampolla2.Ptr()));  // 3 ampoules over 2
    ampolla.datos[0] = 1;
    EXPECT_TRUE(PuedenFusionarseObjetos(ampolla.Ptr(), ampolla2.Ptr()));
}

TEST_F(ReglasObjetosTest, UnidadesSencillasYTiposSinLimite)
{
    ObjetoPrueba a(OBJ_BOTIQUIN), b(OBJ_BOTIQUIN), granada(OBJ_GRANADA), docA(OBJ_DOCUMENTOS), docB(OBJ_DOCUMENTOS),
        cuchillo(OBJ_CUCHILLO), cuchillo2(OBJ_CUCHILLO);
    a.datos[0] = 2;
    b.datos[0] = 2;
    granada.datos[0] = 1;
    EXPECT_TRUE(PuedenFusionarseObjetos(a.Ptr(), b.Ptr()));
    b.datos[0] = 3;
    EXPECT_FALSE(PuedenFusionarseObjetos(a.Ptr(), b.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(a.Ptr(), granada.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(granada.Ptr(), granada.Ptr()));  // limit 0 not set
    EXPECT_TRUE(PuedenFusionarseObjetos(docA.Ptr(), docB.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(cuchillo.Ptr(), cuchillo2.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(nullptr, a.Ptr()));
    EXPECT_FALSE(PuedenFusionarseObjetos(a.Ptr(), nullptr));
}

TEST_F(ReglasObjetosTest, InventarioSoloApilaTiposContables)
{
    ObjetoPrueba cargador(OBJ_CARGADOR), pistola(OBJ_PISTOLA), rifle(OBJ_RIFLE);
    Cargador(cargador, 5, 1, 1);
    Arma(pistola, 1, 5);
    Arma(rifle, 1, 5);
    cargador.datos[2] = 3;
    EXPECT_TRUE(PuedenFusionarseObjetos(cargador.Ptr(), rifle.Ptr()));
    EXPECT_FALSE(PuedenFusionarseEnInventario(cargador.Ptr(), rifle.Ptr()));  // magazine onto a rifle
    cargador.datos[2] = 1;
    EXPECT_TRUE(PuedenFusionarseEnInventario(cargador.Ptr(), pistola.Ptr()));
}

TEST_F(ReglasObjetosTest, ConsultasDeTipos)
{
    for (int32_t arma = 1; arma <= 8; ++arma) {
        EXPECT_EQ(GetTipoArmaDeObjeto(GetTipoObjetoDeArma(arma)), arma) << arma;
    }
    EXPECT_EQ(GetTipoObjetoDeArma(9), 0);
    EXPECT_EQ(GetTipoArmaDeObjeto(OBJ_CUCHILLO), 0);
    EXPECT_FALSE(IsArmaConMunicion(OBJ_TIRACHINAS));
    EXPECT_FALSE(IsArmaConMunicion(OBJ_LANZALLAMAS));
    ObjetoPrueba pistola(OBJ_PISTOLA);
    Arma(pistola, 1, 1);
    EXPECT_FALSE(IsObjetoDivisible(pistola.Ptr()));
    pistola.datos[1] = 2;
    EXPECT_TRUE(IsObjetoDivisible(pistola.Ptr()));
    EXPECT_EQ(GetMaxMunicionItem(3), 40);
    EXPECT_EQ(GetMaxMunicionItem(6), 0);
    ObjetoPrueba sinDatos(OBJ_PISTOLA);
    sinDatos->SetDatosTipo(nullptr);
    EXPECT_EQ(GetUnidadesObjeto(sinDatos.Ptr()), 0);
    EXPECT_EQ(GetSegundoDatoObjeto(sinDatos.Ptr()), 0);
}

TEST(ReglasObjetosParGlobal, WithoutAProviderTheLimitsAreTheGlobalNamedValues)
{
    FicheroDatosTexto texto;
    ASSERT_EQ(texto.LeeTexto("[ .DATOS_POR_NOMBRE ( ( MAXPISTOLASFUSIONABLES INT 3 ) ( MAXMUNICIONPISTOLA INT 15 ) "
                             "( MINRETALESUNIFORME INT 10 ) ) ]",
                             nullptr),
              0);
    ParGlobal globales;
    globales.LeeDe(*texto.GetRaiz());
    ParGlobal* antes = g_ParGlobal;
    g_ParGlobal = &globales;
    EXPECT_EQ(GetMaxFusionables(OBJ_PISTOLA), 3);
    EXPECT_EQ(GetMaxMunicion(OBJ_PISTOLA), 15);
    EXPECT_EQ(GetMinRetalesUniforme(), 10);
    EXPECT_EQ(GetMaxFusionables(OBJ_RIFLE), 0);  // absent: 0
    ObjetoPrueba a(OBJ_PISTOLA), b(OBJ_PISTOLA);
    Arma(a, 2, 10);
    Arma(b, 1, 5);
    EXPECT_TRUE(PuedenFusionarseObjetos(a.Ptr(), b.Ptr()));
    {
        // An installed provider wins.
        ParametrosPrueba parametros;
        EXPECT_EQ(GetMaxFusionables(OBJ_PISTOLA), 0);
    }
    // The load reports the 24 item-limit keys these parameters lack.
    EXPECT_EQ(CargaLimitesObjetos(), NUM_LIMITES_OBJETOS - 3);
    g_ParGlobal = nullptr;
    EXPECT_EQ(GetMaxFusionables(OBJ_PISTOLA), 0);
    EXPECT_EQ(CargaLimitesObjetos(), NUM_LIMITES_OBJETOS);
    g_ParGlobal = antes;
}

TEST(ReglasObjetosParGlobal, TheLimitKeysAreTwentySevenDistinctNames)
{
    std::set<std::string> claves;
    for (int32_t i = 0; i < NUM_LIMITES_OBJETOS; ++i) claves.insert(GetClaveLimiteObjetos(i));
    EXPECT_EQ(claves.size(), size_t(NUM_LIMITES_OBJETOS));
    EXPECT_EQ(GetClaveLimiteObjetos(NUM_LIMITES_OBJETOS), nullptr);
    EXPECT_STREQ(GetClaveLimiteObjetos(0), "MAXPISTOLASFUSIONABLES");
    EXPECT_STREQ(GetClaveLimiteObjetos(26), "MAXJERINGUILLAS");
}

}  // namespace
