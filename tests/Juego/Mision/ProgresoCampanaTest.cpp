// One profile's campaign progress: which missions are shown and playable at each level, the
// merging of results, and the profile's record in the profiles file with its code-table rows and
// its kind marks.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "CampanaPrueba.h"
#include "Juego/Mision/ProgresoCampana.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FlujoFicheroMemoria.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using namespace prueba_campana;
using Estados = std::array<int32_t, 3>;

// Four main missions, none depending on another.
const char* const kCuatro = "( [ .MIS A ] [ .MIS C ] [ .MIS E ] [ .MIS F ] )";

class Progreso : public EntornoCampana {
protected:
    void Lista(const char* texto) { ASSERT_EQ(LeeLista(lista, texto), 0); }
    Estados EstadoDe(const char* mision)
    {
        const ResultadoMision* r = progreso.BuscaMision(mision, mision);
        return r != nullptr ? r->estado : Estados{-1, -1, -1};
    }
    std::vector<uint8_t> Graba(ProgresoCampana& p, bool activo = false)
    {
        FlujoFicheroMemoria flujo;
        EXPECT_TRUE(p.Graba(&flujo, activo));
        return flujo.GetDatos();
    }

    ProgresoCampana progreso;
};

TEST_F(Progreso, ANewProfileHasItsFirstMissionPlayableAndTheNextTwoShown)
{
    Lista(kCuatro);
    progreso.Inicializa("Nuevo", 4);
    EXPECT_EQ(progreso.GetNumResultados(), 3);
    EXPECT_EQ(EstadoDe("A"), (Estados{1, 1, 1}));
    EXPECT_EQ(EstadoDe("C"), (Estados{2, 2, 2}));
    EXPECT_EQ(EstadoDe("E"), (Estados{2, 2, 2}));
    EXPECT_EQ(progreso.BuscaMision("F", "F"), nullptr);
    EXPECT_EQ(progreso.GetNumRanuras(), ProgresoCampana::NUM_RANURAS);
    EXPECT_EQ(progreso.GetId(), 4);
}

TEST_F(Progreso, FinishingAMissionOpensTheNextAtThatLevelAndTheLevelsBelow)
{
    Lista(kCuatro);
    const struct {
        int32_t nivel;
        Estados siguiente;
    } casos[] = {{2, {1, 1, 1}}, {1, {1, 1, 2}}, {0, {1, 2, 2}}};
    for (const auto& c : casos) {
        perfiles.SetDificultad(c.nivel);
        progreso.Inicializa("P", 0);
        const int32_t estadisticas[9] = {};
        progreso.RegistraResultado("A", "A", estadisticas, "C", "C");
        EXPECT_EQ(EstadoDe("C"), c.siguiente) << "level " << c.nivel;
        EXPECT_EQ(EstadoDe("A"), (Estados{1, 1, 1})) << "level " << c.nivel;
    }
}

TEST_F(Progreso, StartingAMissionMarksItPlayableAtTheCurrentLevelOnly)
{
    Lista(kCuatro);
    perfiles.SetDificultad(1);
    progreso.Inicializa("P", 0);
    EXPECT_TRUE(progreso.ActivaMision("C", "C"));
    EXPECT_EQ(EstadoDe("C"), (Estados{2, 1, 2}));
    EXPECT_FALSE(progreso.ActivaMision("C", "C")) << "already playable";
    EXPECT_TRUE(progreso.ActivaMision("F", "F")) << "in the list, without a record yet";
    EXPECT_EQ(EstadoDe("F"), (Estados{0, 1, 0}));
    EXPECT_FALSE(progreso.ActivaMision("Z", "Z")) << "not in the list";
    EXPECT_EQ(progreso.BuscaMision("Z", "Z"), nullptr);
}

TEST_F(Progreso, NoRecordIsAddedWhenTheShownMissionsAreTheLastMainOnes)
{
    Lista("( [ .MIS X ] [ .MIS Y ] [ .MIS Z ] )");
    progreso.Inicializa("P", 0);
    ASSERT_EQ(progreso.GetNumResultados(), 3);
    const int32_t estadisticas[9] = {};
    progreso.RegistraResultado("X", "X", estadisticas, "Y", "Y");
    EXPECT_EQ(progreso.GetNumResultados(), 3);
    EXPECT_EQ(EstadoDe("Y"), (Estados{1, 2, 2}));
}

TEST_F(Progreso, FinishingADependentMissionOpensTheMainMissionAfterTheOneItDependsOn)
{
    Lista(kListaABCD);
    perfiles.SetDificultad(1);
    progreso.Inicializa("P", 0);
    EXPECT_EQ(progreso.BuscaMision("B", "CB"), nullptr) << "a dependent mission is not shown by itself";
    const int32_t estadisticas[9] = {};
    progreso.RegistraResultado("CA", "A", estadisticas, "CB", "B");
    const ResultadoMision* b = progreso.BuscaMision("B", "CB");
    const ResultadoMision* c = progreso.BuscaMision("C", "CC");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(b->estado[1], 1);
    EXPECT_EQ(c->estado[1], 1);
    EXPECT_EQ(c->estado[0], 1);
}

TEST_F(Progreso, MergingKeepsMaximaTheMinimumCounterAndTheBestTime)
{
    Lista(kCuatro);
    perfiles.SetDificultad(2);
    progreso.Inicializa("P", 0);
    ResultadoMision& r = *progreso.BuscaMision("C", "C");
    const struct {
        std::array<int32_t, 3> tiempo;
        std::array<int32_t, 3> guardado;
    } casos[] = {
        {{-1, -1, -1}, {-1, -1, -1}},  // no time known
        {{1, 2, 3}, {1, 2, 3}},  // the first time
        {{1, 3, 0}, {1, 2, 3}},  // a worse time keeps the first
        {{1, 2, 3}, {1, 2, 3}},  // an equal time keeps it too
        {{0, -1, 0}, {1, 2, 3}},  // a time with a part unknown never changes it
        {{0, 59, 59}, {0, 59, 59}},  // a better time replaces it
    };
    for (const auto& c : casos) {
        const int32_t estadisticas[9] = {};
        progreso.FusionaResultado(r, estadisticas, 0, 0, c.tiempo[0], c.tiempo[1], c.tiempo[2], 1);
        EXPECT_EQ(r.mejorTiempo[2], c.guardado) << c.tiempo[0] << ":" << c.tiempo[1] << ":" << c.tiempo[2];
    }
    const int32_t primeras[9] = {5, 1, 1, 1, 1, 1, 1, 1, 9};
    const int32_t segundas[9] = {3, 2, 0, 0, 0, 0, 0, 0, 9};
    progreso.FusionaResultado(r, primeras, 7, -4, -1, -1, -1, 1);
    progreso.FusionaResultado(r, segundas, 2, 3, -1, -1, -1, 1);
    EXPECT_EQ(r.estadisticas[0][2], 5);
    EXPECT_EQ(r.estadisticas[1][2], 2);
    EXPECT_EQ(r.bonificacion[2], 7);
    EXPECT_EQ(r.contador[2], -4);
    EXPECT_EQ(r.estadisticas[0][1], 0) << "only the current level merges";
    EXPECT_EQ(r.estado, (Estados{2, 2, 1}));
}

TEST_F(Progreso, TheSpecialModeRecordsNoStatisticsButStillOpensTheNextMission)
{
    Lista(kCuatro);
    Configuracion configuracion;
    g_Configuracion = &configuracion;
    const int32_t estadisticas[9] = {50, 4, 4, 4, 4, 4, 4, 4, 4};
    for (bool especial : {false, true}) {
        configuracion.especial = especial;
        progreso.Inicializa("P", 0);
        progreso.RegistraResultado("A", "A", estadisticas, "C", "C");
        EXPECT_EQ(progreso.BuscaMision("A", "A")->estadisticas[0][0], especial ? 0 : 50);
        EXPECT_EQ(EstadoDe("C")[0], 1) << "special " << especial;
        EXPECT_EQ(progreso.GetTotal(), 0) << "no statistics compute a total";
    }
    g_Configuracion = nullptr;
}

// ---- The record in the file ----------------------------------------------------------------------

TEST_F(Progreso, ARecordReadsBackAndWritesTheSameBytes)
{
    Lista("( [ .MIS DEMO ] [ .MIS TU02 .DIR TU02 ] [ .MIS SB ] )");
    progreso.Inicializa("Nombre", 3);
    progreso.SetDificultadPerfil(2);
    progreso.SetRanura(1, "Antes del puente", "12/03/24", "10:15:00");
    progreso.SetTextoRedA("RED-A");
    const int32_t estadisticas[9] = {7, 6, 5, 4, 3, 2, 1, 0, 9};
    progreso.RegistraResultado("DEMO", "DEMO", estadisticas, "TU02", "TU02");
    const std::vector<uint8_t> bytes = Graba(progreso);

    FlujoFicheroMemoria flujo(bytes);
    ProgresoCampana leido;
    ASSERT_EQ(leido.Lee(&flujo, "PERFILES.DAT"), 0);
    EXPECT_EQ(flujo.Posicion(), int32_t(bytes.size()));
    EXPECT_STREQ(leido.GetNombre(), "Nombre");
    EXPECT_EQ(leido.GetDificultadPerfil(), 2);
    EXPECT_STREQ(leido.GetTextoRedA(), "RED-A");
    EXPECT_STREQ(leido.GetTextoRedB(), "-");
    ASSERT_NE(leido.GetRanura(1), nullptr);
    EXPECT_EQ(leido.GetRanura(1)->descripcion, "Antes del puente");
    EXPECT_EQ(leido.GetRanura(1)->fecha, "12/03/24");
    EXPECT_FALSE(leido.GetRanura(0)->descripcion);
    const ResultadoMision* demo = leido.BuscaMision("DEMO", "DEMO");
    ASSERT_NE(demo, nullptr);
    EXPECT_EQ(demo->estadisticas[0][0], 7);
    EXPECT_EQ(Graba(leido), bytes);

    // The demo mission is stored as its rows after the fixed ones in both tables.
    const size_t resultados = 4 + 4 + 6 + 4 + 12;
    ASSERT_GE(Entero(bytes, resultados), 1);
    EXPECT_EQ(Entero(bytes, resultados + 4), 21);
    EXPECT_EQ(Entero(bytes, resultados + 8), 17);
    EXPECT_EQ(GetFilaFicheroMision("demo"), 21);
    EXPECT_EQ(GetFilaCarpetaMision("DEMO"), 17);
}

TEST_F(Progreso, TheResultsOfEveryDemoMissionAreWrittenAndReadBack)
{
    Lista("( [ .MIS DEMO ] [ .MIS DEMO_NOCHE .DIR DEMO_NOCHE .DEPENDE_DE DEMO ] [ .MIS DEMO_EXTRA .DIR DEMO ] )");
    progreso.Inicializa("Nombre", 0);
    const int32_t estadisticas[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const struct {
        const char *carpeta, *fichero;
    } misiones[] = {{"DEMO", "DEMO"}, {"DEMO_NOCHE", "DEMO_NOCHE"}, {"DEMO", "DEMO_EXTRA"}};
    for (const auto& m : misiones) progreso.RegistraResultado(m.carpeta, m.fichero, estadisticas, nullptr, nullptr);
    testing::internal::CaptureStderr();
    FlujoFicheroMemoria flujo(Graba(progreso));
    const std::string aviso = testing::internal::GetCapturedStderr();
    EXPECT_EQ(aviso, "") << "every result has its rows";
    ProgresoCampana leido;
    ASSERT_EQ(leido.Lee(&flujo), 0);
    for (const auto& m : misiones) {
        const ResultadoMision* r = leido.BuscaMision(m.fichero, m.carpeta);
        ASSERT_NE(r, nullptr) << m.fichero;
        EXPECT_EQ(r->estado, progreso.BuscaMision(m.fichero, m.carpeta)->estado) << m.fichero;
    }
}

TEST_F(Progreso, TheFirstMissionOfTheListIsAlwaysWrittenPlayable)
{
    Lista("( [ .MIS TU01 ] )");
    progreso.Inicializa("P", 0);
    progreso.BuscaMision("TU01", "TU01")->estado = {0, 2, 0};
    const std::vector<uint8_t> bytes = Graba(progreso);
    // The id, the name "P", the level, the totals, the count, then the result's status at 176.
    const size_t estado = 4 + 4 + 1 + 4 + 12 + 4 + 176;
    EXPECT_EQ(Entero(bytes, estado), 1);
    EXPECT_EQ(Entero(bytes, estado + 4), 1);
    EXPECT_EQ(Entero(bytes, estado + 8), 1);
}

TEST_F(Progreso, AnEmptyRecordIsItsIdAlone)
{
    std::vector<uint8_t> bytes;
    Pon(bytes, -1);
    FlujoFicheroMemoria flujo(bytes);
    ASSERT_EQ(progreso.Lee(&flujo), 0);
    EXPECT_TRUE(progreso.IsCargado());
    EXPECT_EQ(Graba(progreso), bytes);
}

// A record with one result whose rows are given.
std::vector<uint8_t> RegistroConFilas(int32_t filaFichero, int32_t filaCarpeta)
{
    std::vector<uint8_t> b;
    Pon(b, 7);
    PonTexto(b, "Siete");
    for (int i = 0; i < 4; ++i) Pon(b, 0);
    Pon(b, 1);
    Pon(b, filaFichero);
    Pon(b, filaCarpeta);
    for (int i = 0; i < 45; ++i) Pon(b, 0);
    Pon(b, 0);  // marks
    PonTexto(b, "-");
    PonTexto(b, "-");
    Pon(b, 0);  // slots
    return b;
}

TEST_F(Progreso, ARowOutsideTheCodeTablesRefusesTheRecordNamingFileAndRow)
{
    const struct {
        int32_t fichero, carpeta, fila;
    } casos[] = {{24, 0, 24}, {-1, 0, -1}, {0, 19, 19}, {0, -1, -1}};
    for (const auto& c : casos) {
        const std::vector<uint8_t> bytes = RegistroConFilas(c.fichero, c.carpeta);
        FlujoFicheroMemoria flujo(bytes);
        testing::internal::CaptureStderr();
        EXPECT_EQ(progreso.Lee(&flujo, "OUTPUT\\PERFILES.DAT"), ProgresoCampana::LECTURA_RECHAZADA);
        const std::string aviso = testing::internal::GetCapturedStderr();
        EXPECT_NE(aviso.find("OUTPUT\\PERFILES.DAT: profile 7, result 0: the row " + std::to_string(c.fila)),
                  std::string::npos)
            << aviso;
        EXPECT_EQ(flujo.Posicion(), int32_t(bytes.size())) << "the stream stands after the record";
        EXPECT_FALSE(progreso.IsCargado());
    }
    FlujoFicheroMemoria valido(RegistroConFilas(20, 16));
    EXPECT_EQ(progreso.Lee(&valido), 0);
    EXPECT_NE(progreso.BuscaMision("TU03", "TU03"), nullptr);
}

TEST_F(Progreso, TheFirstMissionsStatusesAreKeptAsReadAndForcedOnlyWhenWritten)
{
    Lista("( [ .MIS TU01 ] [ .MIS TU02 ] )");
    std::vector<uint8_t> bytes = RegistroConFilas(0, 0);
    // The id, the name "Siete", the level, the totals, the count, the rows, the fourteen triples.
    const size_t estado = 4 + 9 + 4 + 12 + 4 + 8 + 168;
    for (size_t i = 0; i < 3; ++i) bytes[estado + 4 * i] = 2;
    FlujoFicheroMemoria flujo(bytes);
    ASSERT_EQ(progreso.Lee(&flujo), 0);
    EXPECT_EQ(EstadoDe("TU01"), (Estados{2, 2, 2}));
    const std::vector<uint8_t> escrito = Graba(progreso);
    EXPECT_EQ(Entero(escrito, estado), 1);
    EXPECT_EQ(Entero(escrito, estado + 4), 1);
    EXPECT_EQ(Entero(escrito, estado + 8), 1);
}

TEST_F(Progreso, ACutOrOversizedRecordIsRefusedWithoutReadingPastItsBytes)
{
    const std::vector<uint8_t> bytes = RegistroConFilas(0, 0);
    for (size_t corte = 0; corte < bytes.size(); ++corte) {
        FlujoFicheroMemoria flujo(std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(corte)));
        EXPECT_EQ(progreso.Lee(&flujo), ProgresoCampana::LECTURA_DANADA) << "cut at " << corte;
    }
    // The name's length, the result count, the mark count and the slot count, each far beyond the
    // bytes there.
    for (size_t campo : {size_t(4), size_t(29), size_t(33 + 188), size_t(33 + 188 + 4 + 5 + 5)}) {
        std::vector<uint8_t> grande = bytes;
        grande[campo + 3] = 0x7F;
        FlujoFicheroMemoria flujo(grande);
        EXPECT_EQ(progreso.Lee(&flujo), ProgresoCampana::LECTURA_DANADA) << "count at " << campo;
    }
    std::vector<uint8_t> sinNombre = bytes;
    sinNombre[4] = 0;  // a name of length 0
    FlujoFicheroMemoria flujo(sinNombre);
    EXPECT_EQ(progreso.Lee(&flujo), ProgresoCampana::LECTURA_DANADA);
}

TEST_F(Progreso, AClearedNameIsWrittenSoThatTheRecordStillReads)
{
    progreso.Inicializa("P", 0);
    progreso.SetNombre(nullptr);
    FlujoFicheroMemoria flujo(Graba(progreso));
    ProgresoCampana leido;
    ASSERT_EQ(leido.Lee(&flujo), 0);
    EXPECT_STREQ(leido.GetNombre(), "-");
}

// ---- Kind marks ----------------------------------------------------------------------------------

TEST_F(Progreso, EachProfileKeepsItsOwnMarksAndOnlyTheActiveOneTakesTheWorlds)
{
    progreso.Inicializa("P", 0);
    std::vector<uint8_t> sinMundo = Graba(progreso, true);
    EXPECT_EQ(progreso.GetNumMarcas(), 0) << "written with no world: a count of 0";

    Mundo mundo;
    Mundo* anterior = g_Mundo;
    InstalacionJuego::PublicaMundo(&mundo);
    mundo.PonTipoBichoMarcado(3);
    mundo.PonTipoBichoMarcado(129);
    Graba(progreso, true);
    ASSERT_EQ(progreso.GetNumMarcas(), ProgresoCampana::NUM_PALABRAS_MARCAS);
    EXPECT_TRUE(progreso.IsMarcado(3));
    EXPECT_TRUE(progreso.IsMarcado(129));
    EXPECT_FALSE(progreso.IsMarcado(4));

    // Another profile, not active, keeps its own marks whatever the world holds.
    ProgresoCampana otro;
    otro.Inicializa("Q", 1);
    FlujoFicheroMemoria flujo(Graba(progreso, false));
    ASSERT_EQ(otro.Lee(&flujo), 0);
    mundo.PonTipoBichoMarcado(50);
    Graba(otro, false);
    EXPECT_TRUE(otro.IsMarcado(3));
    EXPECT_FALSE(otro.IsMarcado(50));

    // And with no world at all the marks read stay.
    InstalacionJuego::PublicaMundo(nullptr);
    Graba(otro, true);
    EXPECT_TRUE(otro.IsMarcado(129));

    // The mission's load marks a profile's kinds in the world.
    Mundo nuevo;
    InstalacionJuego::PublicaMundo(&nuevo);
    otro.AplicaMarcas();
    EXPECT_TRUE(nuevo.IsTipoBichoMarcado(3));
    EXPECT_TRUE(nuevo.IsTipoBichoMarcado(129));
    EXPECT_FALSE(nuevo.IsTipoBichoMarcado(50));
    InstalacionJuego::PublicaMundo(anterior);
}

}  // namespace
