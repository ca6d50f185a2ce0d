// Mission statistics: grades against ranges, the weighted total, the time, hits and deaths by
// category, reading the score section, points earned, ranks and the saved form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "MisionIntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Intendencia/EstadisticasMision.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

using namespace prueba_intendencia;

const char* const kPesos = R"([ .DATOS_POR_NOMBRE (
  ( PONDERACION_TIEMPO_EMPLEADO INT 10 ) ( PONDERACION_MEDIA_OBJETIVOS_SECUNDARIOS_CONSEGUIDOS INT 10 )
  ( PONDERACION_BAJAS_ENEMIGAS INT 10 ) ( PONDERACION_BAJAS_ENEMIGAS_SIN_DISPARAR INT 10 )
  ( PONDERACION_MEDIA_ENEMIGOS_AMORDAZADOS INT 10 ) ( PONDERACION_DANO_RECIBIDO INT 10 )
  ( PONDERACION_MEDIA_VECES_VISTO INT 10 ) ( PONDERACION_ESCENARIOS_VISITADOS INT 10 ) ) ])";

class Estadisticas : public ::testing::Test {
protected:
    void SetUp() override
    {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(kPesos, nullptr), 0);
        parametros.LeeDe(*f.GetRaiz());
        anteriores = g_ParGlobal;
        g_ParGlobal = &parametros;
    }
    void TearDown() override { g_ParGlobal = anteriores; }
    // Statistics read from the text of a score section.
    void Lee(EstadisticasMision& e, const char* texto)
    {
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(texto, nullptr), 0) << texto;
        EXPECT_EQ(e.Lee(f.GetRaiz()), 0);
    }
    // The statistics given `n` scenario marks, all visited, through their saved form.
    static void PonEscenariosVisitados(EstadisticasMision& e, uint32_t n)
    {
        std::vector<uint8_t> b = Graba(e);
        ASSERT_GE(b.size(), 4u);
        b.resize(b.size() - 4);
        for (int32_t k = 0; k < 4; ++k) b.push_back(uint8_t(n >> (8 * k)));
        b.insert(b.end(), n, uint8_t('S'));
        ASSERT_EQ(Carga(e, b, b.size()), 0);
    }
    ParGlobal parametros;
    ParGlobal* anteriores = nullptr;
    MisionPrueba mision;
};

TEST(EstadisticasNota, AValueAgainstARange)
{
    const struct {
        uint32_t valor;
        int32_t p0, p1;
        uint8_t nota;
    } casos[] = {
        // More is better: the step of a fifth is just above 20 in single precision.
        {100, 0, 100, 5},
        {80, 0, 100, 3},
        {81, 0, 100, 4},
        {19, 0, 100, 1},
        {0, 0, 100, 1},
        {150, 0, 100, 5},
        {5, 10, 20, 1},
        // Fewer is better.
        {0, 100, 0, 5},
        {100, 100, 0, 1},
        {150, 100, 0, 1},
        {40, 100, 0, 2},
        {39, 100, 0, 3},
        // Equal ends.
        {7, 30, 30, 255},
    };
    for (const auto& c : casos)
        EXPECT_EQ(EstadisticasMision::CalculaNota(c.valor, c.p0, c.p1), c.nota)
            << c.valor << " in (" << c.p0 << ", " << c.p1 << ")";
}

TEST_F(Estadisticas, TheSectionOfTheCurrentDifficultyGivesTheRanges)
{
    EstadisticasMision e(nullptr, &mision);
    FicheroDatosTexto f;
    ASSERT_EQ(
        f.LeeTexto("[ .SCORE ( [ .DIFICULTAD FACIL .BAJAS ( 9 9 ) ] [ .DIFICULTAD NORMAL .DANO_RECIBIDO ( 100 0 ) "
                   ".BAJAS ( 0 4 ) .VECES_VISTO ( 5 0 ) .TIEMPO_EMPLEADO ( [ .HORAS 1 .MINUTOS 2 .SEGUNDOS 3 ] "
                   "[ .HORAS 0 .MINUTOS 0 .SEGUNDOS 4 ] ) ] ) ]",
                   nullptr),
        0);
    ASSERT_EQ(e.Lee(f.GetRaiz()->GetHijo("SCORE")), 0);
    EXPECT_FALSE(e.IsErrorDatos());
    EXPECT_EQ(e.GetRangoTiempo()[0], 90000 + 2 * 1500 + 3 * 25);
    EXPECT_EQ(e.GetRangoTiempo()[1], 100);
    EXPECT_EQ(e.GetRangoBajas()[1], 4);
    // One range grades the enemies down, the silent takedowns and the gagged.
    EXPECT_EQ(e.GetNotaBajasEnemigas(), 1);
    EXPECT_EQ(e.GetNotaBajasSinDisparar(), 1);
    EXPECT_EQ(e.GetNotaAmordazados(), 1);
    EXPECT_EQ(e.GetNotaDanoRecibido(), 5);
    EXPECT_EQ(e.GetNotaVecesVisto(), 5);
    EXPECT_TRUE(e.IsYaHecha());

    // A short or missing key: the total is 255, the single grades still computable.
    ASSERT_EQ(f.LeeTexto("[ .SCORE ( [ .DIFICULTAD NORMAL .DANO_RECIBIDO ( 100 ) .BAJAS ( 0 4 ) .VECES_VISTO ( 5 0 ) "
                         ".TIEMPO_EMPLEADO ( [ .HORAS 1 .MINUTOS 2 ] [ .HORAS 0 .MINUTOS 0 .SEGUNDOS 4 ] ) ] ) ]",
                         nullptr),
              0);
    ASSERT_EQ(e.Lee(f.GetRaiz()->GetHijo("SCORE")), 0);
    EXPECT_TRUE(e.IsErrorDatos());
    EXPECT_EQ(e.GetPuntuacionTotal(), 255);
    EXPECT_EQ(e.GetNotaVecesVisto(), 5);
    // No block of the difficulty: ranges stay 0 (equal ends).
    mision.dificultad = 2;
    ASSERT_EQ(e.Lee(f.GetRaiz()->GetHijo("SCORE")), 0);
    EXPECT_EQ(e.GetNotaVecesVisto(), 255);
    // Out of the list, or a concept not scored: 0.
    mision.dificultad = 1;
    ASSERT_EQ(e.Lee(f.GetRaiz()->GetHijo("SCORE")), 0);
    mision.entrada.conceptos = EstadisticasMision::TIEMPO;
    EXPECT_EQ(e.GetNotaVecesVisto(), 0);
    mision.entrada = EntradaPuntuacionMision{};
    EXPECT_EQ(e.GetNotaTiempoEmpleado(), 0);
}

TEST_F(Estadisticas, TheWeightedTotalIsSummedInThirtyTwoBits)
{
    EstadisticasMision e(nullptr, &mision);
    FicheroDatosTexto f;
    ASSERT_EQ(
        f.LeeTexto("( [ .DIFICULTAD NORMAL .DANO_RECIBIDO ( 100 0 ) .BAJAS ( 100 0 ) .VECES_VISTO ( 100 0 ) "
                   ".TIEMPO_EMPLEADO ( [ .HORAS 0 .MINUTOS 0 .SEGUNDOS 0 ] [ .HORAS 0 .MINUTOS 0 .SEGUNDOS 4 ] ) ] )",
                   nullptr),
        0);
    ASSERT_EQ(e.Lee(f.GetRaiz()), 0);
    for (int32_t i = 0; i < 100; ++i) e.CuentaTick();
    PonEscenariosVisitados(e, 3);
    // Seven concepts graded 5, weights 10 (no secondary objectives: not weighed): 350 / 70. A
    // byte-wide sum would give 94 / 70 = 1.
    const uint8_t notas[] = {e.GetNotaTiempoEmpleado(),     e.GetNotaBajasEnemigas(), e.GetNotaBajasSinDisparar(),
                             e.GetNotaAmordazados(),        e.GetNotaDanoRecibido(),  e.GetNotaVecesVisto(),
                             e.GetNotaEscenariosVisitados()};
    for (uint8_t n : notas) EXPECT_EQ(n, 5);
    EXPECT_EQ(e.GetNotaObjetivosSecundarios(), 0);
    EXPECT_EQ(e.GetPuntuacionTotal(), 5);
    // Nothing scored: no weights, the total is the sum itself.
    mision.entrada.conceptos = 0;
    EXPECT_EQ(e.GetPuntuacionTotal(), 0);
}

TEST_F(Estadisticas, TheScenariosGradeNeverReadsPastTheMarks)
{
    const struct {
        uint32_t escenarios;
        uint8_t nota;
    } casos[] = {{1, 5}, {2, 5}, {3, 5}, {11, 5}};
    for (const auto& c : casos) {
        EstadisticasMision e(nullptr, &mision);
        e.Lee(nullptr);
        PonEscenariosVisitados(e, c.escenarios);
        EXPECT_EQ(e.GetNotaEscenariosVisitados(), c.nota) << c.escenarios;
        EXPECT_EQ(e.GetMarcas().size(), c.escenarios);
    }
    // No marks: not graded; one of three visited: 1 * 5 / 2.
    EstadisticasMision e(nullptr, &mision);
    e.Lee(nullptr);
    EXPECT_EQ(e.GetNotaEscenariosVisitados(), 0);
    PonEscenariosVisitados(e, 3);
    std::vector<uint8_t> b = Graba(e);
    b[b.size() - 1] = b[b.size() - 2] = 'N';
    ASSERT_EQ(Carga(e, b, b.size()), 0);
    EXPECT_EQ(e.GetNotaEscenariosVisitados(), 2);
    e.MarcaEscenario(2);
    e.MarcaEscenario(3);  // past the marks: nothing
    EXPECT_EQ(e.GetNotaEscenariosVisitados(), 5);
}

// The statistics are read before the world has counted its scenarios: the marks follow the count
// the world gives once it has it, and a scenario entered then is marked.
TEST_F(Estadisticas, TheMarksFollowTheScenariosTheWorldCountsAfterTheStatisticsAreRead)
{
    Mundo* anterior = g_Mundo;
    Mundo mundo;
    g_Mundo = &mundo;
    EstadisticasMision e(nullptr, &mision);
    e.Lee(nullptr);
    EXPECT_EQ(e.GetNotaEscenariosVisitados(), 0) << "no scenarios yet: not graded";
    mundo.SetNumEscenariosMundo(3);
    e.MarcaEscenario(1);
    EXPECT_EQ(e.GetNumEscenarios(), 3);
    EXPECT_EQ(e.GetMarcas(), (std::vector<uint8_t>{'N', 'S', 'N'}));
    EXPECT_EQ(e.GetNotaEscenariosVisitados(), 2);
    e.MarcaEscenario(2);
    EXPECT_EQ(e.GetNotaEscenariosVisitados(), 5);
    g_Mundo = anterior;
}

TEST(EstadisticasTiempo, TicksAsHoursMinutesSeconds)
{
    const struct {
        uint32_t ticks;
        int32_t h, m, s;
    } casos[] = {{3 * 90000 + 5 * 25, 3, 0, 5}, {90000, 1, 0, 0}, {25, 0, 0, 1}, {24, 0, 0, 0}, {1500 * 61, 1, 1, 0}};
    for (const auto& c : casos) {
        EstadisticasMision e;
        for (uint32_t t = 0; t < c.ticks; ++t) e.CuentaTick();
        int32_t h = -1, m = -1, s = -1;
        e.GetTiempo(h, m, s);
        char texto[16];
        std::snprintf(texto, sizeof texto, "%02d:%02d:%02d", h, m, s);
        char esperado[16];
        std::snprintf(esperado, sizeof esperado, "%02d:%02d:%02d", c.h, c.m, c.s);
        EXPECT_STREQ(texto, esperado) << c.ticks;
    }
}

TEST(EstadisticasCuentas, HitsAndDeathsCountByCategory)
{
    auto nuevo = [](Bicho& b, const char* bando, int32_t compor, int32_t vida) {
        ASSERT_EQ(b.Crea("B", bando, "", nullptr), 0);
        b.SetTipoCompor(compor, nullptr);
        b.SetVida(vida);
    };
    Bicho aliado, civil, aleman, otroAleman, neutral;
    nuevo(aliado, "ALIADO", 0, 100);
    nuevo(civil, "ALIADO", 28, 100);
    nuevo(aleman, "ALEMAN", 30, 80);
    nuevo(otroAleman, "ALEMAN", 30, 80);
    nuevo(neutral, "NEUTRAL", 0, 10);
    auto impacto = [](int32_t codigo, int32_t clase, int32_t dano) {
        DescImpacto d;
        d.codigo = codigo;
        d.clase = clase;
        d.dano = dano;
        return d;
    };
    EstadisticasMision e;
    e.Lee(nullptr);
    const struct {
        Bicho* fuente;
        Bicho* victima;
        DescImpacto d;
    } golpes[] = {
        {&aliado, &aleman, impacto(2, 1, 0)},  // half the life: 40, silent
        {&aliado, &aleman, impacto(5, 0, 7)},  // the amount: 7
        {&aleman, &aliado, impacto(3, 2, 0)},  // the whole life: 100, not silent (a German)
        {&aleman, &otroAleman, impacto(1, 0, 9)},  // same category: nothing
        {&aliado, &aliado, impacto(1, 0, 9)},     {&civil, &neutral, impacto(3, 3, 0)},  // 10
    };
    for (const auto& g : golpes) e.NotificaImpacto(g.fuente, g.victima, &g.d);
    EXPECT_EQ(e.GetImpactosDados(0), 2u);
    EXPECT_EQ(e.GetDanoDado(0), 47);
    EXPECT_EQ(e.GetImpactosRecibidos(2), 2u);
    EXPECT_EQ(e.GetDanoRecibido(2), 47);
    EXPECT_EQ(e.GetDanoRecibido(0), 100);
    EXPECT_EQ(e.GetDanoDado(1), 10);
    EXPECT_EQ(e.GetDanoRecibido(3), 10);
    EXPECT_EQ(e.GetGolpesSigilo(), 1u);
    // Deaths by the side the character was created with.
    aleman.SetBandoActual(0);
    e.NotificaMuerte(&aleman);
    e.NotificaMuerte(&civil);
    e.CierraSigilo();
    e.NotificaMuerte(&otroAleman);
    e.NotificaImpacto(&aliado, &otroAleman, &golpes[0].d);
    EXPECT_EQ(e.GetMuertes(2), 2u);
    EXPECT_EQ(e.GetMuertes(1), 1u);
    EXPECT_EQ(e.GetMuertesSigilo(), 1u);
    EXPECT_EQ(e.GetGolpesSigilo(), 1u);
}

TEST_F(Estadisticas, PointsAreEarnedByMinorMissionsAndCompletedQzNotDoneBefore)
{
    const struct {
        const char* caso;
        EntradaPuntuacionMision entrada;
        int32_t cuenta;
        const char* fichero;
        bool puntua;
    } casos[] = {
        {"not in the list", {false, 0xFF, 1}, 0, "DEMO", false},
        {"a minor mission", {true, 0xFF, 1}, 0, "DEMO", true},
        {"a minor mission done before", {true, 0xFF, 1}, 2, "DEMO", false},
        {"no record of it: taken as done", {true, 0xFF, 1}, -1, "DEMO", false},
        {"a main mission", {true, 0xFF, 0}, 0, "DEMO", false},
        {"QZ without its pieces", {true, 0xFF, 0}, 0, "QZ", false},
    };
    for (const auto& c : casos) {
        mision.entrada = c.entrada;
        mision.cuentaPerfil = c.cuenta;
        mision.fichero = c.fichero;
        EstadisticasMision e(nullptr, &mision);
        e.Lee(nullptr);
        EXPECT_EQ(e.IsPuntuable(), c.puntua) << c.caso;
    }
}

TEST_F(Estadisticas, RanksOfPoints)
{
    const struct {
        int32_t puntos, rango;
    } casos[] = {{-5, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {47, 9}, {48, 10}, {1000, 10}};
    for (const auto& c : casos) EXPECT_EQ(EstadisticasMision::GetRangoDePuntos(c.puntos), c.rango) << c.puntos;
    mision.puntos = 24;
    EstadisticasMision e(nullptr, &mision);
    EXPECT_EQ(e.GetRangoCampana(), 6);
}

TEST_F(Estadisticas, TheSavedFormComesBackAndEveryCutFails)
{
    EstadisticasMision e(nullptr, &mision);
    Lee(e, "( [ .DIFICULTAD NORMAL .DANO_RECIBIDO ( 1 2 ) .BAJAS ( 3 4 ) .VECES_VISTO ( 5 6 ) "
           ".TIEMPO_EMPLEADO ( [ .HORAS 0 .MINUTOS 0 .SEGUNDOS 1 ] [ .HORAS 0 .MINUTOS 0 .SEGUNDOS 2 ] ) ] )");
    e.CuentaTick();
    e.CuentaCarga();
    e.CuentaVecesVisto();
    e.CierraSigilo();
    PonEscenariosVisitados(e, 2);
    const std::vector<uint8_t> bytes = Graba(e);
    EstadisticasMision copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_EQ(copia.GetTicks(), 1u);
    EXPECT_EQ(copia.GetNumEscenarios(), 2);
    for (size_t n = 0; n < bytes.size(); ++n) {
        EstadisticasMision corta;
        EXPECT_EQ(Carga(corta, bytes, n), 1) << n;
    }
    // A mark count larger than the bytes that follow is refused before anything is made.
    std::vector<uint8_t> grande = bytes;
    grande[grande.size() - 6] = 0xFF;
    EstadisticasMision otra;
    EXPECT_EQ(Carga(otra, grande, grande.size()), 1);
}

}  // namespace
