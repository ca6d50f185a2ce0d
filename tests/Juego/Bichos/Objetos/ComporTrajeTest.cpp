#include "Juego/Bichos/Objetos/ComporTraje.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Registros/Registros.h"
#include "MundoObjetosFalso.h"
#include "ObjetoPrueba.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

struct Texto {
    FicheroDatosTexto fichero;
    explicit Texto(const std::string& t) { EXPECT_EQ(fichero.LeeTexto(t.c_str(), nullptr), 0) << t; }
    const NodoDatos* Raiz() const { return fichero.GetRaiz(); }
};

class ComporTrajeTest : public ::testing::Test {
protected:
    ParametrosPrueba parametros;
    void SetUp() override { parametros.valores = {{"MAXRETALESUNIFORME", 10}, {"MAXUNIFORMES", 5}}; }
};

TEST(TablaUniformesTest, ClavesYNombres)
{
    const EntradaUniforme* e = TablaUniformes::GetEntradas();
    int32_t vistas[NUM_UNIFORMES] = {};
    for (int32_t i = 0; i < NUM_UNIFORMES; ++i) {
        ASSERT_GE(e[i].clave, 0);
        ASSERT_LT(e[i].clave, NUM_UNIFORMES);
        ++vistas[e[i].clave];
        EXPECT_EQ(TablaUniformes::GetClave(e[i].nombre), e[i].clave);
        EXPECT_STREQ(TablaUniformes::GetNombre(e[i].clave), e[i].nombre);
    }
    for (int32_t v : vistas) EXPECT_EQ(v, 1);  // every key once
    EXPECT_EQ(e[NUM_UNIFORMES].clave, UNIFORME_NINGUNO);
    EXPECT_EQ(TablaUniformes::GetClave("UNIFORME_PILOTO_JAPO"), 13);
    EXPECT_EQ(TablaUniformes::GetClave("uniforme_cabo"), UNIFORME_NINGUNO);
    EXPECT_EQ(TablaUniformes::GetClave(""), UNIFORME_NINGUNO);
    EXPECT_EQ(TablaUniformes::GetNombre(UNIFORME_NINGUNO), nullptr);
}

TEST(TiposTrajeTest, NombresDeTipoYRango)
{
    const struct {
        const char* nombre;
        int32_t tipo;
    } casos[] = {{"TRAJENIEVE", 0},  {"trajebuzo", 1},     {"uniforme", 4}, {"TRAJENIEVEALIADO", 5},
                 {"NINGUNTRAJE", 6}, {"TRAJENINGUNO", 6},  {"OTRACOSA", 6}, {"", 6},
                 {"TRAJEPRESO", 2},  {"VestidoMirelda", 3}};
    for (const auto& c : casos) EXPECT_EQ(GetTipoTrajePorNombre(c.nombre), c.tipo) << c.nombre;
    EXPECT_EQ(GetTipoTrajePorNombre(nullptr), 6);
    // Ranks are matched without regard to case too; anything else is no rank.
    const struct {
        const char* nombre;
        int32_t rango;
    } rangos[] = {{"RANGO_NINGUNO", 0},
                  {"RANGO_SOLDADO", 1},
                  {"RANGO_CABO", 2},
                  {"rango_cabo", 2},
                  {"Rango_Oficial", 3},
                  {"RANGO_GENERAL", 0},
                  {"", 0}};
    for (const auto& r : rangos) EXPECT_EQ(GetRangoPorNombre(r.nombre), r.rango) << r.nombre;
    EXPECT_EQ(GetRangoPorNombre(nullptr), 0);
    EXPECT_STREQ(GetNombreRango(3), "RANGO_OFICIAL");
    EXPECT_STREQ(GetNombreRango(9), "RANGO_NINGUNO");
}

TEST_F(ComporTrajeTest, LecturaDeUnUniformeQueSeGasta)
{
    Texto t("[ .TIPOTRAJE Uniforme .RANGO RANGO_CABO .TIPOUNIFORME UNIFORME_CABO .NUMUNIDADES 3 ]");
    ComporTraje traje;
    ASSERT_EQ(traje.Inicializa(t.Raiz()), 0);
    EXPECT_EQ(traje.GetDatos().tipoTraje, 4);
    EXPECT_EQ(traje.GetDatos().rango, 2);
    EXPECT_EQ(traje.GetDatos().desgastePorUnidad, 10);
    EXPECT_EQ(traje.GetDatos().desgaste, 30);
    EXPECT_EQ(traje.GetDatos().claves[0], 3);
    traje.PostActualiza();
    EXPECT_EQ(traje.GetDatos().claves[2], 3);
    EXPECT_EQ(traje.GetDatos().claves[3], UNIFORME_NINGUNO);
    char linea[64];
    ASSERT_TRUE(traje.GetTextoEstado(linea, sizeof linea));
    EXPECT_STREQ(linea, "\t9993/5      300");
    char corta[6];
    ASSERT_TRUE(traje.GetTextoEstado(corta, sizeof corta));  // cut to the buffer
    EXPECT_EQ(std::string(corta).size(), 5u);

    Bicho dueno;
    ASSERT_EQ(traje.SetDueno(&dueno), 0);
    EXPECT_EQ(dueno.GetTipoCompor(), OBJ_TRAJE);
    EXPECT_TRUE(IsTrajeTipo4(&dueno));
    EXPECT_EQ(GetUnidadesObjeto(&dueno), 3);
    EXPECT_TRUE(dueno.IsEstado(PALABRA_ENTIDAD, 0x40000));
    traje.QuitaDueno();
}

TEST_F(ComporTrajeTest, ValoresPorDefectoYSinDesgaste)
{
    Texto t("[ .SEGASTA 0 .NUMUNIDADES 9 ]");
    ComporTraje traje;
    ASSERT_EQ(traje.Inicializa(t.Raiz()), 0);
    EXPECT_EQ(traje.GetDatos().tipoTraje, TRAJE_NINGUNO);
    EXPECT_EQ(traje.GetDatos().desgaste, -1);
    EXPECT_EQ(traje.GetDatos().zonaPreso, -1);
    char linea[64];
    EXPECT_FALSE(traje.GetTextoEstado(linea, sizeof linea));
    traje.PostActualiza();
    EXPECT_EQ(traje.GetDatos().unidades, 5);  // clamped to the stack limit
    // A uniform whose wear per unit is 0 has no status line rather than a division by zero.
    parametros.valores["MAXRETALESUNIFORME"] = 0;
    Texto u("[ .TIPOTRAJE UNIFORME ]");
    ASSERT_EQ(traje.Inicializa(u.Raiz()), 0);
    EXPECT_FALSE(traje.GetTextoEstado(linea, sizeof linea));
}

TEST_F(ComporTrajeTest, ClavesDeUnidades)
{
    DatosTraje pila, otro;
    pila.claves[0] = 3;
    pila.unidades = 1;
    otro.claves[0] = 4;
    otro.claves[1] = 7;
    EXPECT_EQ(ComporTraje::AnadeClaves(&pila, &otro), 2);
    EXPECT_EQ(pila.unidades, 3);
    EXPECT_EQ(pila.claves[2], 7);
    EXPECT_EQ(ComporTraje::SacaClaveUnidad(&pila), 7);
    EXPECT_EQ(pila.unidades, 2);
    EXPECT_EQ(pila.claves[2], UNIFORME_NINGUNO);
    // A full list takes no more keys but still reads them.
    for (int32_t& c : pila.claves) c = 1;
    EXPECT_EQ(ComporTraje::AnadeClaves(&pila, &otro), 2);
    EXPECT_EQ(pila.unidades, 2);
}

// A stack carries up to eleven keys: a merge takes the other's keys while fewer than eleven are
// held, reads the other's list only up to its end marker or its eleventh key, and a full list
// of eleven (no end marker) is taken apart, rotated and saved whole.
TEST_F(ComporTrajeTest, AStackHoldsElevenKeysAndAMergeStopsAtEleven)
{
    struct Caso {
        const char* que;
        int32_t tengo;
        int32_t llegan;
        int32_t leidas;
        int32_t quedan;
    } const casos[] = {
        {"nine and one: ten", 9, 1, 1, 10},
        {"ten and one: eleven, the list full", 10, 1, 1, 11},
        {"ten and two: the twelfth is left out", 10, 2, 2, 11},
        {"eleven and one: nothing taken", 11, 1, 1, 11},
        {"one and a full list of eleven without its end marker", 1, 11, 11, 11},
    };
    for (const Caso& c : casos) {
        DatosTraje pila, otro;
        for (int32_t i = 0; i < c.tengo; ++i) pila.claves[i] = 3;
        pila.unidades = c.tengo;
        for (int32_t i = 0; i < c.llegan; ++i) otro.claves[i] = 4;
        EXPECT_EQ(ComporTraje::AnadeClaves(&pila, &otro), c.leidas) << c.que;
        EXPECT_EQ(pila.unidades, c.quedan) << c.que;
        for (int32_t i = 0; i < NUM_CLAVES_TRAJE; ++i)
            EXPECT_EQ(pila.claves[i], i < c.tengo ? 3 : (i < c.quedan ? 4 : UNIFORME_NINGUNO)) << c.que << " " << i;
    }
    // A full stack gives its last key first.
    DatosTraje lleno;
    for (int32_t i = 0; i < NUM_CLAVES_TRAJE; ++i) lleno.claves[i] = i;
    lleno.unidades = NUM_CLAVES_TRAJE;
    EXPECT_EQ(ComporTraje::SacaClaveUnidad(&lleno), NUM_CLAVES_TRAJE - 1);
    EXPECT_EQ(lleno.claves[NUM_CLAVES_TRAJE - 1], UNIFORME_NINGUNO);
    EXPECT_EQ(lleno.unidades, NUM_CLAVES_TRAJE - 1);
}

TEST_F(ComporTrajeTest, EveryUnitUpToTheEleventhTakesTheFirstKey)
{
    parametros.valores["MAXUNIFORMES"] = 12;
    Texto t("[ .TIPOTRAJE UNIFORME .TIPOUNIFORME UNIFORME_CABO .NUMUNIDADES 12 ]");
    ComporTraje traje;
    ASSERT_EQ(traje.Inicializa(t.Raiz()), 0);
    traje.PostActualiza();
    EXPECT_EQ(traje.GetDatos().unidades, 12);
    for (int32_t i = 0; i < NUM_CLAVES_TRAJE; ++i) EXPECT_EQ(traje.GetDatos().claves[i], 3) << i;
}

TEST_F(ComporTrajeTest, AFullListOfElevenKeysAndTheGraphicsComeBackFromASave)
{
    MundoObjetosFalso mundo;
    Bicho dueno;
    mundo.Nombra(&dueno, "Uniforme1");
    Texto t("[ .TIPOTRAJE UNIFORME .TIPOUNIFORME UNIFORME_CABO .OCULTAARMA 1 .GRAFICO 31 .GRAFICORESTAURA 7 ]");
    ComporTraje traje;
    ASSERT_EQ(traje.Inicializa(t.Raiz()), 0);
    ASSERT_EQ(traje.SetDueno(&dueno), 0);
    for (int32_t i = 0; i < NUM_CLAVES_TRAJE; ++i) traje.GetDatos().claves[i] = i;
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(traje.Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    ComporTraje cargado;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), n);
    ASSERT_EQ(cargado.Serializa(CARGA, &lectura), 0);
    for (int32_t i = 0; i < NUM_CLAVES_TRAJE; ++i) EXPECT_EQ(cargado.GetDatos().claves[i], i) << i;
    EXPECT_EQ(cargado.GetDatos().ocultaArma, 1);
    EXPECT_EQ(cargado.GetDatos().grafico, 31);
    EXPECT_EQ(cargado.GetDatos().graficoRestaura, 7);
    // A graphic number that is no animation is refused.
    for (const int32_t malo : {-1, 100000}) {
        for (const uint32_t palabra : {n - 8, n - 4}) {
            std::vector<uint8_t> roto = bytes;
            std::memcpy(&roto[palabra], &malo, 4);
            ComporTraje rechazado;
            FlujoLecturaMemoria l;
            l.SetDatos(roto.data(), n);
            EXPECT_NE(rechazado.Serializa(CARGA, &l), 0) << malo << " " << palabra;
        }
    }
    dueno.SetTipoCompor(0, nullptr);
}

TEST_F(ComporTrajeTest, GuardaYCarga)
{
    MundoObjetosFalso mundo;
    Bicho dueno;
    mundo.Nombra(&dueno, "Uniforme1");
    Texto t("[ .TIPOTRAJE UNIFORME .RANGO RANGO_OFICIAL .TIPOUNIFORME UNIFORME_OFICIAL .ESJAPONES 1 "
            ".NUMUNIDADES 2 .ZONAPRESO Celda ]");
    ComporTraje traje;
    ASSERT_EQ(traje.Inicializa(t.Raiz()), 0);
    ASSERT_EQ(traje.SetDueno(&dueno), 0);
    traje.PostActualiza();
    EXPECT_EQ(traje.GetDatos().zonaPreso, -1) << "no mission logic to find the zone in";
    traje.GetDatos().zonaPreso = 4;
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(traje.Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> bytes(datos, datos + n);
    EXPECT_EQ(bytes.size(), 1u + 4 + 10 + 32 + 4 + 10 + 44 + 8);

    ComporTraje cargado;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(bytes.data(), n);
    ASSERT_EQ(cargado.Serializa(CARGA, &lectura), 0);
    EXPECT_EQ(cargado.GetDueno(), &dueno);
    EXPECT_EQ(cargado.GetDatos().zonaPreso, 4);  // kept though the name is not saved
    EXPECT_STREQ(cargado.GetZonaPreso(), "");
    EXPECT_EQ(cargado.GetDatos().esJapones, 1);
    EXPECT_EQ(cargado.GetDatos().claves[1], 4);
    EXPECT_EQ(dueno.GetDatosTipo(), &cargado.GetDatos());
    for (uint32_t corte = 1; corte < n; ++corte) {
        ComporTraje roto;
        FlujoLecturaMemoria l;
        l.SetDatos(bytes.data(), corte);
        EXPECT_NE(roto.Serializa(CARGA, &l), 0) << corte;
    }
    dueno.SetTipoCompor(0, nullptr);
}

// The saved list of uniform keys is checked on load: only known keys, up to the end marker.
TEST_F(ComporTrajeTest, ASavedKeyListWithAnUnknownKeyOrAKeyPastItsEndIsRefused)
{
    MundoObjetosFalso mundo;
    Bicho dueno;
    mundo.Nombra(&dueno, "Uniforme1");
    Texto t("[ .TIPOTRAJE UNIFORME .RANGO RANGO_SOLDADO .TIPOUNIFORME UNIFORME_FUSILERO .NUMUNIDADES 2 ]");
    ComporTraje traje;
    ASSERT_EQ(traje.Inicializa(t.Raiz()), 0);
    ASSERT_EQ(traje.SetDueno(&dueno), 0);
    traje.PostActualiza();
    FlujoEscrituraMemoria escritura(64, 64);
    ASSERT_EQ(traje.Serializa(GRABA, &escritura), 0);
    uint32_t n = 0;
    const uint8_t* datos = escritura.GetDatos(n);
    const std::vector<uint8_t> buenos(datos, datos + n);
    const uint32_t claves = n - 4 * NUM_CLAVES_TRAJE - 8;  // the two graphic words follow the keys
    struct Caso {
        const char* que;
        int32_t indice;
        int32_t clave;
        bool vale;
    } const casos[] = {
        {"the saved list as it is", 0, 1, true},
        {"a known key in the first free slot", 2, 4, true},
        {"a key past the table", 1, 39, false},
        {"a negative key", 0, -1, false},
        {"a known key after the end marker", 3, 4, false},
    };
    for (const Caso& c : casos) {
        std::vector<uint8_t> bytes = buenos;
        std::memcpy(&bytes[claves + 4 * c.indice], &c.clave, 4);
        ComporTraje cargado;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(bytes.data(), n);
        EXPECT_EQ(cargado.Serializa(CARGA, &lectura) == 0, c.vale) << c.que;
    }
    dueno.SetTipoCompor(0, nullptr);
}

TEST(ComporTrajeRegistro, SeCreaPorSuNombre)
{
    Compor* c = RegistroCompor::CreaPorNombre("ComporTraje");
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<ComporTraje*>(c), nullptr);
    EXPECT_STREQ(RegistroCompor::GetNombreDeObjeto(c), "ComporTraje");
    delete c;
}

}  // namespace
