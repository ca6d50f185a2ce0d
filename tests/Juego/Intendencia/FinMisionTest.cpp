// End-of-mission rules: reading, binding, the choice among the situations by priority and delay,
// the VIPs, the escape vehicle, the flags, the demo mode, the network wait and the saved form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "MisionIntendenciaPrueba.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Intendencia/FinMision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_intendencia;

constexpr uint32_t ENTIDAD_MUERTO = 0x1;
constexpr uint32_t ENTIDAD_CAIDO = 0x800000;

// A world of characters by name and a mission logic with two flags ("EXITO", "ABORTO") and the
// demo mode; the end rules under test report to `mision`.
class FinDelMundo : public ::testing::Test {
protected:
    void SetUp() override
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
    }
    void TearDown() override
    {
        fin.reset();
        logica.reset();
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
    Bicho* Nuevo(const char* nombre)
    {
        auto* b = new Bicho;
        EXPECT_EQ(b->Crea(nombre, "ALIADO", "", nullptr), 0);
        EXPECT_TRUE(mundo.AnadeBicho(b));
        mundo.AplicaOperacionesListas();
        return b;
    }
    // The mission logic from its flags and demo mode, then the end rules from their section.
    FinMision& Lee(const std::string& seccion, const char* demo = "[ ]")
    {
        logica = std::make_unique<IntendenciaLeida>(std::string("[ .FLAGS ( EXITO ABORTO ) .MODODEMO ") + demo + " ]");
        EXPECT_EQ(logica->resultado, 0);
        EXPECT_EQ(texto.LeeTexto(seccion.c_str(), nullptr), 0) << seccion;
        fin = std::make_unique<FinMision>(logica->intendencia, &mision);
        EXPECT_EQ(fin->Lee(texto.GetRaiz()), 0);
        return *fin;
    }
    void Flag(const char* nombre) { logica->intendencia.GetFlags()->SetFlag(nombre, 1); }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) fin->Actualiza();
    }
    std::vector<int32_t> Resultados() const
    {
        std::vector<int32_t> r;
        for (const FinPedido& f : mision.fines) r.push_back(f.resultado);
        return r;
    }

    Mundo mundo;
    Mundo* anterior = nullptr;
    MisionPrueba mision;
    FicheroDatosTexto texto;
    std::unique_ptr<IntendenciaLeida> logica;
    std::unique_ptr<FinMision> fin;
};

TEST_F(FinDelMundo, ReadingTheSection)
{
    FinMision& f =
        Lee("[ .VEHICULOHUIDA CAMION .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( ABORTO AB01 NADA AB02 SOBRA ) "
            ".FLAG_CONSEGUIDO EXITO ] .ZONA_HUIDA NINGUNA .OBJETIVOS ( O1 O2 ) "
            ".BICHOSVIP ( [ .BICHO V1 .TIENEQUEHUIR 1 ] [ .BICHO V2 .TIENEQUEHUIR 2 ] [ ] ) ]");
    EXPECT_EQ(f.GetEstado(), FinMision::ACTIVO);
    EXPECT_EQ(f.GetNumAbortos(), 2);  // half the items
    EXPECT_EQ(f.GetFlagAborto(0), 1);
    EXPECT_EQ(f.GetFlagAborto(1), -1);  // an unknown flag is never consulted
    EXPECT_EQ(f.GetTextoAborto(1), Codigo("AB02"));
    EXPECT_EQ(f.GetFlagExito(), 0);
    EXPECT_EQ(f.GetZonaHuida(), -1);
    EXPECT_EQ(f.GetNumObjetivos(), 2);
    EXPECT_EQ(f.GetNumVips(), 3);
    EXPECT_EQ(Lee("[ .DESACTIVAR_FINMISION 1 ]").GetEstado(), FinMision::APAGADO);
    // Eleven abort pairs are a data error.
    FinMision otra(logica->intendencia, &mision);
    FicheroDatosTexto largo;
    ASSERT_EQ(
        largo.LeeTexto("[ .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( A a B b C c D d E e F f G g H h I i J j K k ) ] ]",
                       nullptr),
        0);
    EXPECT_EQ(otra.Lee(largo.GetRaiz()), 1);
}

TEST_F(FinDelMundo, AMissingNameSwitchesTheRulesOff)
{
    Nuevo("V1");
    const struct {
        const char* seccion;
        int32_t resultado;
    } casos[] = {
        {"[ .BICHOSVIP ( [ .BICHO V1 ] ) ]", 0},
        {"[ .BICHOSVIP ( [ .BICHO V1 ] ) .OBJETIVOS ( NADIE ) ]", 1},
        {"[ .VEHICULOHUIDA NINGUNO .BICHOSVIP ( [ .BICHO V1 ] ) ]", 1},
    };
    for (const auto& c : casos) {
        FinMision& f = Lee(c.seccion);
        EXPECT_EQ(f.Vincula(), c.resultado) << c.seccion;
        EXPECT_EQ(f.GetEstado(), c.resultado ? FinMision::APAGADO : FinMision::ACTIVO) << c.seccion;
    }
}

// Arming by hand: priority, once-only rows, delays, the early end of a long wait.
TEST_F(FinDelMundo, ArmingBySituationPriorityAndDelay)
{
    const struct {
        const char* caso;
        std::vector<int32_t> codigos;
        std::vector<int32_t> resultados;  // endings at once
        int32_t armada;
    } casos[] = {
        {"a lower priority arriving later is dropped", {2, 6}, {}, 2},
        {"an abort over some escapers in ends those at once", {1, 8}, {1}, 8},
        {"a higher priority over a short wait replaces it", {4, 3}, {1}, 3},
        {"accomplished ends at once with the score", {9}, {3}, -1},
        {"an unknown code is the first row", {99}, {1}, -1},
        {"the first row may end again and again", {0, 0}, {1, 1}, -1},
        {"a once-only row fires once", {2, 2}, {}, 2},
        {"a failure row of the mission-specific logic", {5}, {2}, -1},
    };
    for (const auto& c : casos) {
        mision.fines.clear();
        FinMision& f = Lee("[ ]");
        for (int32_t codigo : c.codigos) f.LanzaFin(codigo);
        EXPECT_EQ(Resultados(), c.resultados) << c.caso;
        EXPECT_EQ(f.GetSituacionArmada(), c.armada) << c.caso;
    }
    // A dropped once-only situation is lost for good.
    mision.fines.clear();
    FinMision& f = Lee("[ ]");
    f.LanzaFin(8);
    f.LanzaFin(6);
    Ticks(100);
    EXPECT_EQ(Resultados(), std::vector<int32_t>{1});
    f.LanzaFin(6);
    EXPECT_FALSE(f.IsArmado());
}

TEST_F(FinDelMundo, AnArmedSituationEndsOnTheTickItsDelayRunsOut)
{
    FinMision& f = Lee("[ .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( ABORTO AB01 ) ] ]");
    ASSERT_EQ(f.Vincula(), 0);
    Flag("ABORTO");
    Ticks(99);
    EXPECT_TRUE(mision.fines.empty());
    EXPECT_EQ(f.GetRestante(), 1);
    Ticks(1);
    ASSERT_EQ(Resultados(), std::vector<int32_t>{1});
    // Situation 8's text is the pair's, from the mission's own table; the rules keep evaluating.
    EXPECT_EQ(mision.fines[0].texto, "texto de la mision");
    EXPECT_EQ(f.GetSituacion(FinMision::GetFilaCodigo(8)).texto, Codigo("AB01"));
    EXPECT_EQ(f.GetEstado(), FinMision::ACTIVO);
    EXPECT_TRUE(f.IsFracasoPendiente());
}

// The situations the rules choose themselves, each from a world set up by its case.
const char* const kVipsSinExito =
    "[ .OBJETIVOS_ESPECIALES [ .FLAG_CONSEGUIDO EXITO ] .BICHOSVIP ( [ .BICHO V1 ] [ .BICHO V2 ] ) ]";

TEST_F(FinDelMundo, TheRulesChooseTheirSituation)
{
    enum Preparacion { NADA, VIP_MUERTO, VIPS_CAIDOS, OBJETIVO_VIVO, UNO_A_BORDO, TODOS_A_BORDO, VEHICULO_ROTO };
    const struct {
        const char* caso;
        const char* seccion;
        Preparacion preparacion;
        int32_t dificultad;
        int32_t armada;
        std::vector<int32_t> resultados;
    } casos[] = {
        {"without VIPs nothing ends", "[ .OBJETIVOS ( O1 ) ]", VIP_MUERTO, 1, -1, {}},
        {"a VIP dies", kVipsSinExito, VIP_MUERTO, 1, 2, {}},
        {"a VIP dies on easy: not situation 2", kVipsSinExito, VIP_MUERTO, 0, -1, {}},
        {"every VIP dead or fallen, even on easy",
         "[ .BICHOSVIP ( [ .BICHO V1 ] [ .BICHO V2 ] ) ]",
         VIPS_CAIDOS,
         0,
         3,
         {}},
        {"no objectives and no escapers: accomplished at once", "[ .BICHOSVIP ( [ .BICHO V1 ] ) ]", NADA, 1, -1, {3}},
        {"the success flag not yet set",
         "[ .OBJETIVOS_ESPECIALES [ .FLAG_CONSEGUIDO EXITO ] .BICHOSVIP ( [ .BICHO V1 ] ) ]",
         NADA,
         1,
         -1,
         {}},
        {"escapers in, an objective alive: the warning",
         "[ .OBJETIVOS ( O1 ) .BICHOSVIP ( [ .BICHO V1 ] ) ]",
         OBJETIVO_VIVO,
         1,
         -1,
         {1}},
        {"one escaper of two aboard",
         "[ .VEHICULOHUIDA CAMION .BICHOSVIP ( [ .BICHO V1 .TIENEQUEHUIR 1 ] "
         "[ .BICHO V2 .TIENEQUEHUIR 1 ] ) ]",
         UNO_A_BORDO,
         1,
         1,
         {}},
        {"every escaper aboard",
         "[ .VEHICULOHUIDA CAMION .BICHOSVIP ( [ .BICHO V1 .TIENEQUEHUIR 1 ] ) ]",
         TODOS_A_BORDO,
         1,
         -1,
         {3}},
        {"the escape vehicle destroyed",
         "[ .VEHICULOHUIDA CAMION .BICHOSVIP ( [ .BICHO V1 .TIENEQUEHUIR 1 ] ) ]",
         VEHICULO_ROTO,
         1,
         6,
         {}},
    };
    for (const auto& c : casos) {
        mundo.Libera();
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        Bicho* v1 = Nuevo("V1");
        Bicho* v2 = Nuevo("V2");
        Nuevo("O1");
        Bicho* camion = Nuevo("CAMION");
        mision.fines.clear();
        mision.dificultad = c.dificultad;
        FinMision& f = Lee(c.seccion);
        ASSERT_EQ(f.Vincula(), 0) << c.caso;
        switch (c.preparacion) {
        case VIP_MUERTO: v1->PonEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO); break;
        case VIPS_CAIDOS:
            v1->PonEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO);
            v2->PonEstado(PALABRA_ENTIDAD, ENTIDAD_CAIDO);
            break;
        case UNO_A_BORDO: v1->PonVehiculo(camion); break;
        case TODOS_A_BORDO: v1->PonVehiculo(camion); break;
        case VEHICULO_ROTO: camion->PonEstado(PALABRA_ENTIDAD, ENTIDAD_MUERTO); break;
        default: break;
        }
        f.Actualiza();
        EXPECT_EQ(f.GetSituacionArmada(), c.armada) << c.caso;
        EXPECT_EQ(Resultados(), c.resultados) << c.caso;
    }
    mision.dificultad = 1;
}

TEST_F(FinDelMundo, TheWarningInTheZoneComesBackEachTimeTheEscapersReturn)
{
    Bicho* v1 = Nuevo("V1");
    Bicho* camion = Nuevo("CAMION");
    Nuevo("O1");
    FinMision& f = Lee("[ .VEHICULOHUIDA CAMION .OBJETIVOS ( O1 ) .BICHOSVIP ( [ .BICHO V1 .TIENEQUEHUIR 1 ] ) ]");
    ASSERT_EQ(f.Vincula(), 0);
    const struct {
        bool aBordo;
        size_t avisos;
    } pasos[] = {{true, 1}, {true, 1}, {false, 1}, {true, 2}, {true, 2}, {false, 2}, {true, 3}};
    for (const auto& p : pasos) {
        v1->PonVehiculo(p.aBordo ? camion : nullptr);
        f.Actualiza();
        EXPECT_EQ(mision.fines.size(), p.avisos);
    }
    // The objective falls: the death notice completes the rules, and the escapers aboard win.
    Bicho* o1 = BuscaBichoMundoEnCurso("O1");
    f.NotificaMuerte(o1);
    f.NotificaMuerte(o1);
    EXPECT_TRUE(f.IsCompletada());
    f.Actualiza();
    EXPECT_EQ(mision.fines.back().resultado, 3);
    EXPECT_EQ(mision.fines.back().valores.size(), 9u);
}

TEST_F(FinDelMundo, TheDemoModeRaisesItsEventKeepsRunningAndEndsWhenItsTimeIsOver)
{
    Nuevo("V1");
    FinMision& f = Lee("[ .BICHOSVIP ( [ .BICHO V1 ] ) ]", "[ .HAYMODODEMO 1 .TIEMPODEMO 3 .EVENTOALINICIO DEMO ]");
    ASSERT_EQ(f.Vincula(), 0);
    ModoDemo& demo = logica->intendencia.GetDemo();
    f.Actualiza();
    EXPECT_TRUE(demo.IsActivo());
    EXPECT_EQ(demo.GetEventoInicio(), Codigo("DEMO"));
    EXPECT_TRUE(mision.fines.empty());
    f.Actualiza();
    f.Actualiza();
    EXPECT_TRUE(mision.fines.empty());
    f.Actualiza();
    EXPECT_TRUE(demo.IsTiempoAcabado());
    EXPECT_EQ(Resultados(), std::vector<int32_t>{3});
}

TEST_F(FinDelMundo, AScoredEndWaitsForTheNetworkGame)
{
    mision.redLista = false;
    FinMision& f = Lee("[ ]");
    f.LanzaFin(9);
    EXPECT_EQ(f.GetEstado(), FinMision::ESPERA_RED);
    Ticks(3);
    EXPECT_TRUE(mision.fines.empty());
    EXPECT_EQ(mision.pausas, 1);
    mision.redLista = true;
    f.Actualiza();
    EXPECT_EQ(Resultados(), std::vector<int32_t>{3});
    EXPECT_EQ(f.GetEstado(), FinMision::ACTIVO);
}

TEST_F(FinDelMundo, TheSavedFormComesBackAndIsChecked)
{
    Nuevo("V1");
    Nuevo("O1");
    Nuevo("CAMION");
    FinMision& f = Lee("[ .VEHICULOHUIDA CAMION .OBJETIVOS_ESPECIALES [ .FLAGS_ABORTADOS ( ABORTO AB01 ) "
                       ".FLAG_CONSEGUIDO EXITO ] .OBJETIVOS ( O1 ) .BICHOSVIP ( [ .BICHO V1 .TIENEQUEHUIR 1 ] ) ]");
    ASSERT_EQ(f.Vincula(), 0);
    f.LanzaFin(2);
    const std::vector<uint8_t> bytes = Graba(f);
    FinMision copia(logica->intendencia, &mision);
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_EQ(copia.GetSituacionArmada(), 2);
    // Found again by name, the vehicle included: it is not taken for destroyed.
    copia.Revincula();
    copia.Actualiza();
    EXPECT_FALSE(copia.IsVehiculoDestruido());
    EXPECT_EQ(copia.GetSituacionArmada(), 2);
    EXPECT_EQ(copia.Vincula(), 0);
    for (size_t n = 0; n < bytes.size(); ++n) {
        FinMision corta(logica->intendencia, &mision);
        EXPECT_EQ(Carga(corta, bytes, n), 1) << n;
    }
    // A flag index past the mission's flags is refused (the success flag is the sixth word
    // after the twenty marks).
    std::vector<uint8_t> malo = bytes;
    malo[20 + 5 * 4] = 7;
    FinMision otra(logica->intendencia, &mision);
    EXPECT_EQ(Carga(otra, malo, malo.size()), 1);
}

}  // namespace
