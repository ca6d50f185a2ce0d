// The watcher part: its parameters, the sixteen watch programs chosen by the free directions
// around a guard, the sweeps, looking at positions and following targets, the look direction
// sent to the model and the vision, a dead or frozen owner, and the save record.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/ControlModeloSoldado.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ConoVision.h"
#include "Juego/Bichos/Dummy.h"
#include "Juego/Bichos/EscenasPrueba.h"
#include "Juego/Bichos/ServiciosVigilador.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/AngulosBinarios.h"
#include "data/FicheroDatos.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

using namespace prueba_escenas;

// Whole degrees of a binary angle, -179 to 180.
int32_t Grados(uint32_t angulo)
{
    const int32_t g = static_cast<int32_t>(std::lround(static_cast<int32_t>(angulo) * 360.0 / 4294967296.0));
    return g == -180 ? 180 : g;
}

// Records what the watcher asks of the rest of the game. The lines of sight are free in the
// directions (relative to the owner's heading, in degrees) listed in `libres`.
struct ServiciosAnotados : ServiciosVigilador {
    int32_t modo = -1;
    uint32_t amplitud = 0;
    float alcance = 0.0f;
    uint32_t direccionVista = 0;
    int32_t direccionesEnviadas = 0;
    bool vistaActiva = false;
    int32_t objetivosLimpiados = 0;
    int32_t evitaBichos = -1;
    int32_t estadoLogico = 0;
    uint32_t anguloVentana = 0;
    int32_t estadoGestor = 3;
    bool esperaGiro = false;
    std::vector<int32_t> giros;  // degrees, in order
    std::vector<std::string> clasesGiro;
    int32_t cancelaciones = 0;
    std::vector<int32_t> libres;
    Bicho* visible1 = nullptr;
    Bicho* visible2 = nullptr;
    struct Linea {
        Vector3D desde, hasta;
        PoligonoMapa* poligono;
    };
    std::vector<Linea> lineas;
    Bicho* dueno = nullptr;

    void SetModoVista(Vista*, int32_t m) override { modo = m; }
    void SetAmplitudVista(Vista*, uint32_t a) override { amplitud = a; }
    void SetAlcanceVista(Vista*, float a) override { alcance = a; }
    void SetDireccionVista(Vista*, uint32_t d) override
    {
        direccionVista = d;
        ++direccionesEnviadas;
    }
    uint32_t GetDireccionVista(Vista*) override { return direccionVista; }
    void ActivaVista(Vista*) override { vistaActiva = true; }
    void ApagaVista(Vista*) override { vistaActiva = false; }
    void LimpiaObjetivosVista(Vista*) override { ++objetivosLimpiados; }
    bool VeBichoLista1(Bicho*, Bicho* b) override { return b == visible1; }
    bool VeBichoLista2(Bicho*, Bicho* b) override { return b == visible2; }
    void SetMotorEvitaBichos(Bicho*, int32_t v) override { evitaBichos = v; }
    int32_t GetEstadoLogico(Bicho*) override { return estadoLogico; }
    uint32_t GetAnguloVentanaEnUso(Bicho*) override { return anguloVentana; }
    int32_t GetEstadoGestor(GestorMovimiento*) override { return estadoGestor; }
    bool IsPasoEsperaGiro(GestorMovimiento*) override { return esperaGiro; }
    void GirarAngulo(GestorMovimiento*, uint32_t a) override { Gira("GirarAngulo", a); }
    void GiraBarrido(GestorMovimiento*, uint32_t a) override { Gira("GiraBarrido", a); }
    void GiraBarridoRapido(GestorMovimiento*, uint32_t a) override { Gira("GiraBarridoRapido", a); }
    void CancelaGestor(GestorMovimiento*) override { ++cancelaciones; }
    bool IsLineaLibre(const Vector3D& d, PoligonoMapa* p, const Vector3D& h, Bicho*, Bicho*) override
    {
        lineas.push_back({d, h, p});
        const int32_t rumbo = Grados(static_cast<uint32_t>(AnguloDeVector(h.x - d.x, h.y - d.y)) - dueno->GetAngulo());
        for (int32_t l : libres) {
            if (Grados(GradosAAngulo(l)) == rumbo) return true;
        }
        return false;
    }
    void Gira(const char* clase, uint32_t a)
    {
        giros.push_back(Grados(a));
        clasesGiro.emplace_back(clase);
    }
};

int32_t g_vistaFalsa = 0;
int32_t g_gestorFalso = 0;
Vista* const VISTA = reinterpret_cast<Vista*>(&g_vistaFalsa);
GestorMovimiento* const GESTOR = reinterpret_cast<GestorMovimiento*>(&g_gestorFalso);

// A new animator of the soldier figure; null when it cannot be made.
Animador* AnimadorSoldado()
{
    auto* a = new Animador;
    if (a->ConfiguraPorNombre(0, "FIGURA.ANI", 10, 40, false) != 0) {
        delete a;
        return nullptr;
    }
    return a;
}

// The pose controller of an animator's model; null without one.
const ControlModeloSoldado* Pose(const Animador* a)
{
    if (a == nullptr || a->GetModelo() == nullptr) return nullptr;
    return dynamic_cast<const ControlModeloSoldado*>(a->GetModelo()->GetControlModelo());
}

// The head turn the model shows: its angle while on, none while off.
std::optional<uint32_t> Cabeza(const Animador* a)
{
    const ControlModeloSoldado* c = Pose(a);
    if (c == nullptr || (c->GetBanderas() & ControlModeloSoldado::kCabeza) == 0) return std::nullopt;
    return static_cast<uint32_t>(c->GetAnguloCabeza());
}

// A guard in scene 0 at (100, 100), heading 0, with a vision, a movement manager and a soldier
// model.
class ConoVisionTest : public EscenasSobre<prueba::ConAnimador> {
protected:
    ConoVisionTest()
    {
        PonServiciosVigilador(&s);
        s.dueno = &guardia;
        Pon(guardia, 0, {100, 100, 0});
        guardia.SetVista(VISTA);
        volumen.SetCilindro(50.0f, 10.0f);
        guardia.SetVolumenColision(&volumen);
        EXPECT_EQ(cono.Inicializa(nullptr), 0);
        EXPECT_EQ(cono.SetDueno(&guardia), 0);
        EXPECT_EQ(cono.SetGestorMovimiento(GESTOR), 0);
    }
    void SetUp() override
    {
        ConAnimador::SetUp();
        // Again after the game's installation, which hands over the motors' own watcher services.
        PonServiciosVigilador(&s);
        Representacion::creaControl = &Representacion::CreaControlRegistro;
        // The soldier figure: its model's pose controller takes the head turns.
        EscribeTexto("DATA\\ANIMS\\FIGURA.ANI", Ani("[ .SEC QUIETO ]", "", "SOLDADO"));
        guardia.SetAnimador(AnimadorSoldado());
        ASSERT_NE(Pose(guardia.GetAnimador()), nullptr);
    }
    void TearDown() override
    {
        guardia.SetAnimador(nullptr);
        ConAnimador::TearDown();
    }
    ~ConoVisionTest() override
    {
        guardia.SetVista(nullptr);
        guardia.SueltaVolumenColision();
        guardia.SetDummy(nullptr);
        guardia.SetObjetoPaso(0, nullptr);
        PonServiciosVigilador(nullptr);
    }
    void Ticks(int32_t n)
    {
        for (int32_t i = 0; i < n; ++i) cono.Actualiza();
    }
    // Ticks until the state leaves `estado` (at most `limite`); the ticks taken.
    int32_t TicksMientras(int32_t estado, int32_t limite = 400)
    {
        int32_t n = 0;
        while (cono.estado == estado && n < limite) {
            cono.Actualiza();
            ++n;
        }
        return n;
    }
    PosicionObjetivo En(int32_t escena, float x, float y) { return {{x, y, 0}, &suelo[escena]}; }

    ServiciosAnotados s;
    Bicho guardia;
    VolumenColision volumen;
    ConoVision cono;
};

TEST(ConoVisionParametros, DefaultsAndNodeAnglesAsBinaryAngles)
{
    ConoVision c;
    EXPECT_EQ(c.inicializado, 0);
    EXPECT_EQ(c.estado, VIGILA_REPOSO);
    ASSERT_EQ(c.Inicializa(nullptr), 0);
    ParametrosVision p;
    c.GetParametros(p);
    EXPECT_EQ(c.inicializado, 1);
    EXPECT_EQ(p.modoNormal, 1);
    EXPECT_EQ(p.modoA, 0);
    EXPECT_EQ(p.modoB, 1);
    EXPECT_EQ(p.amplitudNormal, 477218588u);  // 40 degrees, truncated
    EXPECT_EQ(p.maxBarrido, 0x20000000u);
    EXPECT_EQ(p.pasoBarrido, 35791394u);  // 3 degrees
    EXPECT_EQ(p.alcanceCorto, 300.0f);
    EXPECT_EQ(p.alcanceNormal, 600.0f);
    EXPECT_EQ(p.alcanceLargo, 601.0f);

    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .AMPL_NORMAL 90 .AMPL_CORTA 20 .AMPL_LARGA 120 .MAX_ANG_BARRIDO 30 "
                         ".LONG_CORTA 100 .LONG_NORMAL 250.5 .LONG_LARGA 900 ]",
                         nullptr),
              0);
    ASSERT_EQ(c.Inicializa(f.GetRaiz()), 0);
    c.GetParametros(p);
    EXPECT_EQ(p.amplitudNormal, 0x40000000u);
    EXPECT_EQ(p.amplitudCorta, GradosAAngulo(20.0));
    EXPECT_EQ(p.amplitudLarga, 0x55555555u);
    EXPECT_EQ(p.maxBarrido, 0x15555555u);
    EXPECT_EQ(p.alcanceCorto, 100.0f);
    EXPECT_EQ(p.alcanceNormal, 250.5f);
    EXPECT_EQ(p.alcanceLargo, 900.0f);
    EXPECT_EQ(GradosAAngulo(-45.0), 0xE0000000u);
}

TEST_F(ConoVisionTest, BindingSwitchesTheVisionOnWithTheNormalSet)
{
    EXPECT_TRUE(s.vistaActiva);
    EXPECT_EQ(s.modo, 1);
    EXPECT_EQ(s.amplitud, GradosAAngulo(40.0));
    EXPECT_EQ(s.alcance, 600.0f);
}

// Each mask of free directions selects its program: the body turns, the counted sweeps and the
// waits in order, until the program ends in state 15 with the normal set.
TEST_F(ConoVisionTest, WatchProgramsFollowTheFreeDirectionMask)
{
    struct Caso {
        std::vector<int32_t> libres;  // degrees from the heading
        int32_t programa;
        std::vector<int32_t> giros;
        int32_t barridos;  // counted-sweep steps
    };
    const Caso casos[] = {
        {{}, 0, {}, 0},
        {{-45}, 1, {-45}, 0},
        {{45}, 2, {45}, 0},
        {{-45, 45}, 3, {}, 1},
        {{135}, 4, {135}, 0},
        {{-45, 135}, 5, {-45, 180}, 0},
        {{45, 135}, 6, {90}, 1},
        {{-45, 45, 135}, 7, {135}, 1},
        {{225}, 8, {-135}, 0},
        {{-45, 225}, 9, {-90}, 1},
        {{45, 225}, 10, {45, 180}, 0},
        {{-45, 45, 225}, 11, {-135}, 1},
        {{135, 225}, 12, {180}, 1},
        {{-45, 135, 225}, 13, {-90, -135}, 1},
        {{45, 135, 225}, 14, {90, 135}, 1},
        {{-45, 45, 135, 225}, 15, {90, 180}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.programa);
        s.libres = c.libres;
        s.giros.clear();
        s.lineas.clear();
        s.estadoGestor = 2;  // each turn ends as soon as it starts
        guardia.SetAngulo(ANGULO_90);  // the mask is relative to the heading
        cono.Detiene();
        cono.PonEstadoFijo();
        EXPECT_EQ(cono.programa, c.programa);
        EXPECT_EQ(cono.estado, VIGILA_PROGRAMA);
        EXPECT_EQ(s.evitaBichos, 0);
        int32_t barridos = 0;
        bool enExtremo = false;
        int32_t n = 0;
        s.modo = -1;
        while (cono.estado == VIGILA_PROGRAMA && n++ < 400) {
            cono.Actualiza();
            const bool ahora = cono.desvioMirada == GradosAAngulo(60.0);
            if (ahora && !enExtremo) ++barridos;
            enExtremo = ahora;
        }
        EXPECT_EQ(cono.estado, VIGILA_PROGRAMA_TERMINADO);
        EXPECT_EQ(s.giros, c.giros);
        EXPECT_EQ(barridos, c.barridos);
        EXPECT_EQ(cono.desvioMirada, 0u);
        EXPECT_EQ(s.modo, 1);  // the normal set again
        EXPECT_EQ(s.evitaBichos, 1);
    }
}

// The four probes lie 15 units away at the height of the collision volume, from the guard's
// floor, or from the floor of what it rides.
TEST_F(ConoVisionTest, FreeDirectionProbesStandAroundTheOwner)
{
    guardia.SetAngulo(0);
    s.libres = {45};
    EXPECT_EQ(cono.CalculaMascaraLibre(), 2);
    ASSERT_EQ(s.lineas.size(), 4u);
    const int32_t rumbos[4] = {-45, 45, 135, -135};
    for (int32_t i = 0; i < 4; ++i) {
        const auto& l = s.lineas[i];
        EXPECT_FLOAT_EQ(l.desde.z, 50.0f);
        EXPECT_FLOAT_EQ(l.hasta.z, 50.0f);
        EXPECT_NEAR(std::hypot(l.hasta.x - l.desde.x, l.hasta.y - l.desde.y), 15.0f, 1e-3f);
        EXPECT_EQ(Grados(static_cast<uint32_t>(AnguloDeVector(l.hasta.x - l.desde.x, l.hasta.y - l.desde.y))),
                  rumbos[i]);
        EXPECT_EQ(l.poligono, &suelo[0]);
    }
    Bicho camion;
    Pon(camion, 1, {0, 0, 0});
    guardia.PonVehiculo(&camion);
    s.lineas.clear();
    cono.CalculaMascaraLibre();
    ASSERT_FALSE(s.lineas.empty());
    EXPECT_EQ(s.lineas[0].poligono, &suelo[1]);
    guardia.PonVehiculo(nullptr);
}

// A guard with only its right-front side free turns 45 degrees, waits 8 ticks and ends.
TEST_F(ConoVisionTest, RightFrontFreeTurnsWaitsAndEnds)
{
    s.libres = {45};
    s.estadoGestor = 1;
    cono.PonEstadoFijo();
    Ticks(5);
    EXPECT_EQ(s.giros, std::vector<int32_t>{45});
    EXPECT_EQ(s.clasesGiro[0], "GirarAngulo");
    EXPECT_EQ(cono.estado, VIGILA_PROGRAMA);  // the turn has not ended
    s.estadoGestor = 4;  // a failed turn ends the step too
    const int32_t n = TicksMientras(VIGILA_PROGRAMA);
    EXPECT_EQ(cono.estado, VIGILA_PROGRAMA_TERMINADO);
    // A tick ends the turn, one starts the wait, nine count 8 down to 0, one ends the program.
    EXPECT_EQ(n, 12);
    EXPECT_TRUE(cono.IsTerminado());
}

TEST_F(ConoVisionTest, ProgramTurnsOfARiderUseTheQuickTurn)
{
    Bicho camion;
    Pon(camion, 0, {0, 0, 0});
    guardia.PonVehiculo(&camion);
    s.libres = {-45};
    s.estadoGestor = 2;
    cono.PonEstadoFijo();
    TicksMientras(VIGILA_PROGRAMA);
    ASSERT_EQ(s.clasesGiro.size(), 1u);
    EXPECT_EQ(s.clasesGiro[0], "GiraBarridoRapido");
    guardia.PonVehiculo(nullptr);
}

TEST_F(ConoVisionTest, CountedSweepGoesRightLeftAndBackToTheCentre)
{
    cono.IniciaBarridoAmplio(2);
    EXPECT_TRUE(cono.IsOcupado());
    int32_t maximo = 0, minimo = 0, quietos = 0;
    uint32_t anterior = cono.desvioMirada;
    const int32_t n = TicksMientras(VIGILA_BARRIDO_CONTADO);
    (void)n;
    // Replay with a record of the path.
    cono.IniciaBarridoAmplio(2);
    cono.desvioMirada = 0;
    while (cono.estado == VIGILA_BARRIDO_CONTADO) {
        cono.Actualiza();
        const int32_t g = Grados(cono.desvioMirada);
        maximo = std::max(maximo, g);
        minimo = std::min(minimo, g);
        if (cono.desvioMirada == anterior) ++quietos;
        anterior = cono.desvioMirada;
    }
    EXPECT_EQ(maximo, 60);
    EXPECT_EQ(minimo, -60);
    EXPECT_EQ(cono.desvioMirada, 0u);
    EXPECT_EQ(cono.estado, VIGILA_BARRIDO_TERMINADO);
    EXPECT_EQ(cono.cuentaBarridos, -1);
    EXPECT_GE(quietos, 16);  // a pause of 8 ticks at each end
    EXPECT_EQ(Grados(s.direccionVista), 0);
}

TEST_F(ConoVisionTest, EndlessSweepIsNotRestartedAndFollowsNewParameters)
{
    cono.Barre();
    EXPECT_EQ(cono.estado, VIGILA_BARRIDO);
    Ticks(10);
    const uint32_t desvio = cono.desvioMirada;
    const uint32_t destino = cono.destinoMirada;
    const int32_t paso = cono.pasoMirada;
    cono.Barre();
    EXPECT_EQ(cono.desvioMirada, desvio);
    EXPECT_EQ(cono.destinoMirada, destino);
    EXPECT_EQ(cono.pasoMirada, paso);
    int32_t maximo = 0, minimo = 0;
    for (int32_t i = 0; i < 200; ++i) {
        cono.Actualiza();
        maximo = std::max(maximo, Grados(cono.desvioMirada));
        minimo = std::min(minimo, Grados(cono.desvioMirada));
    }
    EXPECT_EQ(maximo, 45);
    EXPECT_EQ(minimo, -45);
    ParametrosVision p;
    cono.GetParametros(p);
    p.maxBarrido = GradosAAngulo(20.0);
    cono.SetParametros(p);
    EXPECT_EQ(cono.extremoBarridoA, GradosAAngulo(20.0));
    EXPECT_EQ(Grados(cono.extremoBarridoB), -20);
    Ticks(30);
    maximo = minimo = 0;
    for (int32_t i = 0; i < 200; ++i) {
        cono.Actualiza();
        maximo = std::max(maximo, Grados(cono.desvioMirada));
        minimo = std::min(minimo, Grados(cono.desvioMirada));
    }
    EXPECT_EQ(maximo, 20);
    EXPECT_EQ(minimo, -20);
}

TEST_F(ConoVisionTest, LookingAtAPositionEndsByTheTurnsOutcome)
{
    struct Caso {
        int32_t escena;
        bool fija;
        int32_t gestor;
        int32_t esperado;
    };
    const Caso casos[] = {
        {0, false, 2, VIGILA_POSICION_VISTA},       {0, false, 4, VIGILA_POSICION_FALLIDA},
        {0, false, 1, VIGILA_MIRA_POSICION},        {1, false, 2, VIGILA_POSICION_FALLIDA},
        {0, true, 2, VIGILA_POSICION_FIJA_VISTA},   {0, true, 4, VIGILA_MIRA_POSICION_FIJA},
        {1, true, 2, VIGILA_POSICION_FIJA_FALLIDA},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.escena << " " << c.fija << " " << c.gestor);
        cono.Detiene();
        s.giros.clear();
        s.estadoGestor = 1;
        guardia.SetAngulo(ANGULO_90);
        const PosicionObjetivo p = En(c.escena, 100, 200);  // straight ahead
        if (c.fija) {
            cono.MiraAPosicionFija(p);
        } else {
            cono.MiraAPosicion(p, 0);
        }
        if (c.escena == 0) {
            ASSERT_EQ(s.giros.size(), 1u);
            EXPECT_EQ(s.giros[0], 0);
            EXPECT_EQ(Grados(cono.desvioMirada), 0);
        } else {
            EXPECT_TRUE(s.giros.empty());
        }
        s.estadoGestor = c.gestor;
        cono.Actualiza();
        EXPECT_EQ(cono.estado, c.esperado);
    }
    // To the left of a guard facing +y: a quarter turn to the left.
    cono.Detiene();
    cono.MiraAPosicion(En(0, 0, 100), 0);
    EXPECT_EQ(s.giros.back(), 90);
    EXPECT_EQ(Grados(cono.desvioMirada), 90);
}

TEST_F(ConoVisionTest, ATargetPositionOfAnotherSceneRestsTheWatcher)
{
    cono.desvioMirada = ANGULO_30;
    cono.MiraAPosicionObjetivo(En(1, 0, 0), PIDE_MODO_A);
    EXPECT_EQ(cono.estado, VIGILA_REPOSO);
    EXPECT_EQ(cono.desvioMirada, 0u);
    cono.MiraAPosicionObjetivo({{0, 0, 0}, nullptr}, 0);
    EXPECT_EQ(cono.estado, VIGILA_POSICION_FALLIDA);
    cono.MiraAPosicionObjetivo(En(0, 200, 100), 0);
    EXPECT_EQ(cono.estado, VIGILA_MIRA_POSICION);
}

// The request bits choose a member of each set; a request of 0 leaves the normal set.
TEST_F(ConoVisionTest, PendingParametersPickTheAlternativeSets)
{
    FicheroDatosTexto f;
    ASSERT_EQ(f.LeeTexto("[ .AMPL_CORTA 10 .AMPL_LARGA 80 .LONG_CORTA 100 .LONG_LARGA 900 ]", nullptr), 0);
    ASSERT_EQ(cono.Inicializa(f.GetRaiz()), 0);
    ASSERT_EQ(cono.SetDueno(&guardia), 0);
    ASSERT_EQ(cono.SetGestorMovimiento(GESTOR), 0);
    cono.parametros.modoA = 2;
    cono.parametros.modoB = 3;
    struct Caso {
        uint32_t bits;
        int32_t modo;
        int32_t amplitud;
        float alcance;
    };
    const Caso casos[] = {
        {0, 1, 40, 600.0f},
        {PIDE_MODO_A, 2, 40, 600.0f},
        {PIDE_MODO_B, 3, 40, 600.0f},
        {PIDE_MODO_A | PIDE_MODO_B, 2, 40, 600.0f},
        {PIDE_ALCANCE_LARGO | PIDE_ALCANCE_CORTO, 1, 40, 900.0f},
        {PIDE_ALCANCE_CORTO, 1, 40, 100.0f},
        {PIDE_AMPLITUD_LARGA, 1, 80, 600.0f},
        {PIDE_AMPLITUD_CORTA | PIDE_MODO_B | PIDE_ALCANCE_CORTO, 3, 10, 100.0f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.bits);
        s.estadoGestor = 1;
        cono.Detiene();
        cono.MiraAPosicion(En(0, 300, 100), c.bits);
        s.estadoGestor = 2;
        cono.Actualiza();
        ASSERT_EQ(cono.estado, VIGILA_POSICION_VISTA);
        cono.AplicaParametrosVista(0, 0, 0.0f);
        cono.Actualiza();  // state 13 applies the request every tick
        EXPECT_EQ(s.modo, c.bits == 0 ? 0 : c.modo);
        if (c.bits != 0) {
            EXPECT_EQ(Grados(s.amplitud), c.amplitud);
            EXPECT_EQ(s.alcance, c.alcance);
        }
    }
}

TEST_F(ConoVisionTest, FollowingATargetTurnsThenWatchesItWhileSeen)
{
    Bicho intruso;
    Pon(intruso, 0, {100, 300, 0});  // straight ahead of a guard facing +y
    guardia.SetAngulo(ANGULO_90);
    s.visible1 = &intruso;
    ReferenciaObjetivo r;
    r.SetBicho(&intruso);
    cono.SigueReferencia(r, PIDE_ALCANCE_LARGO);
    EXPECT_EQ(cono.estado, VIGILA_GIRA_A_OBJETIVO);
    cono.Actualiza();
    EXPECT_EQ(cono.estado, VIGILA_VE_OBJETIVO);
    cono.Actualiza();
    EXPECT_EQ(s.alcance, 601.0f);  // the request applies while it is watched
    // Following the same target again changes nothing.
    cono.SigueReferencia(r, 0);
    EXPECT_EQ(cono.estado, VIGILA_VE_OBJETIVO);
    // It moves to the guard's left: the head and the body follow.
    intruso.PonPosicion({0, 100, 0});
    s.giros.clear();
    cono.Actualiza();
    EXPECT_EQ(Grados(cono.desvioMirada), 90);
    ASSERT_FALSE(s.giros.empty());
    EXPECT_EQ(s.giros.back(), 90);
    // Out of sight: lost.
    s.visible1 = nullptr;
    cono.Actualiza();
    EXPECT_EQ(cono.estado, VIGILA_OBJETIVO_PERDIDO);
    EXPECT_TRUE(cono.IsFallido());
    EXPECT_EQ(Grados(cono.desvioMirada), 90);
    // Leaving a failed state zeroes the look offset.
    cono.IniciaBarridoAmplio(1);
    EXPECT_EQ(cono.desvioMirada, 0u);
}

TEST_F(ConoVisionTest, FollowingFailsOrRestsByWhereTheTargetIs)
{
    Bicho lejos;
    Pon(lejos, 1, {0, 0, 0});
    ReferenciaObjetivo r;
    r.SetBicho(&lejos);
    cono.SigueReferencia(r, 0);
    EXPECT_EQ(cono.estado, VIGILA_REPOSO);
    cono.MiraAObjetivo(r, 0);
    EXPECT_EQ(cono.estado, VIGILA_OBJETIVO_PERDIDO);
    ReferenciaObjetivo vacia;
    cono.SigueReferencia(vacia, 0);
    EXPECT_EQ(cono.estado, VIGILA_OBJETIVO_PERDIDO);
    // A target in the guard's scene but unseen is lost on the first tick.
    Bicho cerca;
    Pon(cerca, 0, {150, 100, 0});
    r.SetBicho(&cerca);
    cono.MiraAObjetivo(r, 0);
    EXPECT_EQ(cono.estado, VIGILA_GIRA_A_OBJETIVO);
    cono.Actualiza();
    EXPECT_EQ(cono.estado, VIGILA_OBJETIVO_PERDIDO);
}

TEST_F(ConoVisionTest, ALinkedWatchersTargetCountsAsSeen)
{
    Bicho intruso;
    Pon(intruso, 0, {100, 300, 0});
    ReferenciaObjetivo r;
    r.SetBicho(&intruso);
    EXPECT_FALSE(cono.IsObjetivoActual(r));
    ConoVision otro;
    ASSERT_EQ(otro.Inicializa(nullptr), 0);
    cono.EnlazaVigilador(&otro);
    EXPECT_FALSE(cono.IsObjetivoActual(r));  // the other has no target
    otro.objetivo.SetBicho(&intruso);
    EXPECT_TRUE(cono.IsObjetivoActual(r));
    intruso.PonPosicion({101, intruso.GetPosicion().y, intruso.GetPosicion().z});
    r.SetBicho(&intruso);
    EXPECT_FALSE(cono.IsObjetivoActual(r));  // the other's cached place differs
    cono.EnlazaVigilador(nullptr);
    s.visible1 = &intruso;
    EXPECT_TRUE(cono.IsObjetivoActual(r));
}

TEST_F(ConoVisionTest, FollowingAPositionTurnsTheHeadTenDegreesATick)
{
    guardia.SetAngulo(0);
    cono.SigueObjetivoPos(En(0, 100, 200), PIDE_MODO_A);  // 90 degrees to the left
    EXPECT_EQ(cono.estado, VIGILA_SIGUE_POSICION);
    cono.parametros.modoA = 2;
    s.modo = 1;
    std::vector<int32_t> camino;
    for (int32_t i = 0; i < 11; ++i) {
        cono.Actualiza();
        camino.push_back(Grados(cono.desvioMirada));
    }
    EXPECT_EQ(camino, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 90, 90}));
    EXPECT_EQ(s.modo, 2);  // applied once the vision looks there
    EXPECT_TRUE(s.giros.empty());  // the body does not turn
    cono.SigueObjetivo(En(1, 0, 0), 0);
    EXPECT_EQ(cono.estado, VIGILA_REPOSO);
    EXPECT_EQ(cono.desvioMirada, 0u);
}

// The look direction sent to the head of the owner's model and of its dummy's, and to the
// vision, by what the owner is doing. A head turn sent off leaves the model's head straight.
TEST_F(ConoVisionTest, LookDirectionByTurningAndWindow)
{
    Dummy dummy;
    dummy.flags = FL_DUMMY_ACTIVO;
    dummy.angulo = ANGULO_10;
    dummy.animador = AnimadorSoldado();
    ASSERT_NE(Pose(dummy.animador), nullptr);
    Bicho ventana;
    struct Caso {
        bool girando;
        int32_t estadoLogico;
        bool usaVentana;
        uint32_t desvio;
        uint32_t cabeza;
        int32_t flag;
        bool aLaVista;
    };
    const Caso casos[] = {
        {false, 0, false, 0, 0, 0, false},
        {false, 0, false, ANGULO_30, ANGULO_30, 1, true},
        {false, 0, true, ANGULO_30, ANGULO_30, 1, true},
        {true, 0, false, ANGULO_30, 0, 0, true},
        {false, 3, false, ANGULO_30, ANGULO_30 + ANGULO_270, 1, true},
        {false, 3, true, ANGULO_60, ANGULO_30, 0, true},
        {false, 3, true, 0u - ANGULO_60, 0u - ANGULO_30, 0, true},
        {true, 3, false, ANGULO_30, ANGULO_30 + ANGULO_270, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.girando << " " << c.estadoLogico << " " << c.usaVentana);
        s.estadoGestor = c.girando ? 1 : 3;
        s.esperaGiro = c.girando;
        s.estadoLogico = c.estadoLogico;
        guardia.SetDummy(&dummy);
        guardia.SetObjetoPaso(0, c.usaVentana ? &ventana : nullptr);
        s.direccionVista = 0;
        s.direccionesEnviadas = 0;
        cono.Congela();
        cono.desvioMirada = c.desvio;
        cono.Actualiza();
        if (c.flag != 0) {
            EXPECT_EQ(Cabeza(guardia.GetAnimador()), c.cabeza);
            EXPECT_EQ(Cabeza(dummy.animador), c.usaVentana ? c.cabeza + ANGULO_10 : c.cabeza);
        } else {
            EXPECT_EQ(Cabeza(guardia.GetAnimador()), std::nullopt);
            EXPECT_EQ(Cabeza(dummy.animador), std::nullopt);
        }
        EXPECT_EQ(s.direccionesEnviadas, c.aLaVista ? 1 : 0);
        if (c.aLaVista) {
            EXPECT_EQ(s.direccionVista, c.cabeza);
        }
    }
    cono.Descongela();
}

TEST_F(ConoVisionTest, ADeadOwnerRestsTheWatcherWhateverItDoes)
{
    Bicho intruso;
    Pon(intruso, 0, {100, 300, 0});
    ReferenciaObjetivo r;
    r.SetBicho(&intruso);
    for (uint32_t bit : {0x1u, 0x20u}) {
        for (int32_t actividad = 0; actividad < 4; ++actividad) {
            SCOPED_TRACE(testing::Message() << bit << " " << actividad);
            guardia.QuitaEstado(PALABRA_ENTIDAD, 0x21);
            s.vistaActiva = true;
            if (actividad == 0) cono.PonEstadoFijo();
            if (actividad == 1) cono.Barre();
            if (actividad == 2) cono.SigueReferencia(r, PIDE_MODO_A);
            if (actividad == 3) cono.IniciaBarridoAmplio(3);
            Ticks(3);
            s.modo = -1;
            s.objetivosLimpiados = 0;
            guardia.SetGiroCabeza(ANGULO_30, 1);
            ASSERT_EQ(Cabeza(guardia.GetAnimador()), ANGULO_30);
            guardia.PonEstado(PALABRA_ENTIDAD, bit);
            cono.Actualiza();
            EXPECT_EQ(cono.estado, VIGILA_REPOSO);
            EXPECT_EQ(Cabeza(guardia.GetAnimador()), std::nullopt);
            EXPECT_FALSE(s.vistaActiva);
            EXPECT_EQ(s.objetivosLimpiados, 1);
            EXPECT_EQ(s.modo, 1);
            if (actividad == 0) {
                EXPECT_EQ(s.evitaBichos, 1);
            }
        }
    }
    guardia.QuitaEstado(PALABRA_ENTIDAD, 0x21);
}

TEST_F(ConoVisionTest, WhileFrozenTheStateDoesNotAdvance)
{
    cono.IniciaBarridoAmplio(1);
    Ticks(2);
    cono.Congela();
    EXPECT_EQ(cono.desvioMirada, 0u);
    const int32_t cuenta = cono.cuentaBarridos;
    Ticks(100);
    EXPECT_EQ(cono.estado, VIGILA_BARRIDO_CONTADO);
    EXPECT_EQ(cono.desvioMirada, 0u);
    EXPECT_EQ(cono.cuentaBarridos, cuenta);
    cono.Descongela();
    TicksMientras(VIGILA_BARRIDO_CONTADO);
    EXPECT_EQ(cono.estado, VIGILA_BARRIDO_TERMINADO);
}

TEST_F(ConoVisionTest, BackToRestCancelsTheTurnAndClearsTheTargets)
{
    cono.MiraAPosicion(En(0, 0, 0), PIDE_MODO_A);
    cono.VuelveAReposo();
    EXPECT_EQ(cono.estado, VIGILA_REPOSO);
    EXPECT_EQ(s.cancelaciones, 1);
    EXPECT_EQ(s.objetivosLimpiados, 1);
    EXPECT_EQ(cono.GetTipoEstado(), 1);
    cono.Barre();
    EXPECT_EQ(cono.GetTipoEstado(), 0);
    cono.estado = VIGILA_OBJETIVO_PERDIDO;
    EXPECT_EQ(cono.GetTipoEstado(), 2);
}

// ---- Save ----

// A world that names the bichos of a test and the two floors of the scenes.
class MundoVigilador : public MundoGrabaCarga {
public:
    MundoVigilador(std::vector<Bicho*> b, PoligonoMapa* s) : bichos(std::move(b)), suelo(s)
    {
        PonMundoGrabaCarga(this);
    }
    ~MundoVigilador() override { PonMundoGrabaCarga(nullptr); }
    const char* NombreBicho(const Bicho* b) override { return b->GetNombre(); }
    Bicho* BuscaBicho(const char* n) override
    {
        for (Bicho* b : bichos) {
            if (std::string(b->GetNombre()) == n) return b;
        }
        return nullptr;
    }
    bool IndicesPoligono(const PoligonoMapa* p, int32_t& poligono, int32_t& escena) override
    {
        poligono = 0;
        escena = p == &suelo[0] ? 0 : p == &suelo[1] ? 1 : -1;
        return true;
    }
    PoligonoMapa* BuscaPoligono(int32_t escena, int32_t poligono) override
    {
        return poligono == 0 && escena >= 0 && escena < 2 ? &suelo[escena] : nullptr;
    }
    Referenciable* ReferenciableDeBicho(Bicho* b) override { return b; }
    Bicho* BichoDeReferenciable(Referenciable* r) override { return dynamic_cast<Bicho*>(r); }

    const char* NombreEnte(const Ente*) override { return nullptr; }
    Ente* BuscaEnte(const char*) override { return nullptr; }
    const char* NombreArea(const Area*) override { return nullptr; }
    Area* BuscaArea(const char*) override { return nullptr; }
    const char* NombrePosicion(const PosicionNombrada*) override { return nullptr; }
    PosicionNombrada* BuscaPosicion(const char*) override { return nullptr; }
    const char* NombreLuz(const Luz*) override { return nullptr; }
    Luz* BuscaLuz(const char*) override { return nullptr; }
    const char* NombreRuta(const Ruta*) override { return nullptr; }
    Ruta* BuscaRuta(const char*) override { return nullptr; }
    const char* NombreCable(const Cable*) override { return nullptr; }
    Cable* BuscaCable(const char*) override { return nullptr; }
    const char* NombreScriptEvento(const ScriptEvento*) override { return nullptr; }
    ScriptEvento* BuscaScriptEvento(const char*) override { return nullptr; }
    const char* NombreParedGolpeable(const ParedGolpeableDatos*) override { return nullptr; }
    ParedGolpeableDatos* BuscaParedGolpeable(const char*) override { return nullptr; }
    Bicho* BichoDeEnte(const Ente*) override { return nullptr; }
    Ente* GetEnteDeBicho(const Bicho*) override { return nullptr; }
    Ente* EnteAdjuntoDeBicho(Bicho*) override { return nullptr; }
    Bicho* BichoDeDummy(const Dummy* d) override { return d->dueno; }
    Dummy* GetDummyDeBicho(const Bicho* b) override
    {
        for (DummyFalso* d : dummies) {
            if (d->dueno == b) return D(d);
        }
        return nullptr;
    }
    std::vector<DummyFalso*> dummies;
    int32_t ClaveObjetoEfecto(const ObjetoEfecto*) override { return -1; }
    ObjetoEfecto* BuscaObjetoEfecto(int32_t) override { return nullptr; }
    int32_t GetIndiceRuido(const Ruido*) override { return -1; }
    Ruido* GetRuidoPorIndice(int32_t) override { return nullptr; }
    int32_t ClaveDescripcionFachada(const DescripcionFachada*) override { return -1; }
    DescripcionFachada* BuscaDescripcionFachada(int32_t) override { return nullptr; }
    int32_t GetIndicePathTool(const PathTool*) override { return -1; }
    PathTool* GetPathTool(int32_t) override { return nullptr; }
    int32_t ClaveCableDinamico(const CableDinamico*) override { return -1; }
    CableDinamico* BuscaCableDinamico(int32_t) override { return nullptr; }
    PoligonoMapa* DuenoTramo(const TramoPoligono*, int32_t&) override { return nullptr; }
    TramoPoligono* GetTramo(PoligonoMapa*, int32_t) override { return nullptr; }
    bool HayBancoGrafos() override { return false; }
    int32_t GetIndiceGrafo(const GrafoRailes*) override { return -1; }
    GrafoRailes* GetGrafoPorIndice(int32_t) override { return nullptr; }
    GrafoRailes* GetGrafoPorClave(int32_t) override { return nullptr; }
    int32_t ClaveGrafo(const GrafoRailes*) override { return -1; }
    int32_t ClaveNodo(const NodoGrafoRailes*, GrafoRailes*&) override { return -1; }
    NodoGrafoRailes* BuscaNodo(GrafoRailes*, int32_t) override { return nullptr; }
    int32_t ClaveArista(const AristaGrafoRailes*, GrafoRailes*&) override { return -1; }
    AristaGrafoRailes* BuscaArista(GrafoRailes*, int32_t) override { return nullptr; }
    Bicho* CreaBicho() override { return nullptr; }
    Ente* CreaEntePorNombre(const char*) override { return nullptr; }
    Referenciable* ReferenciableDeEnte(Ente*) override { return nullptr; }
    Ente* EnteDeReferenciable(Referenciable*) override { return nullptr; }

private:
    std::vector<Bicho*> bichos;
    PoligonoMapa* suelo;
};

std::vector<uint8_t> Graba(ConoVision& c)
{
    FlujoEscrituraMemoria w(64, 64);
    EXPECT_EQ(c.GrabaCargaParteCompor(GRABA, &w), 0);
    uint32_t n = 0;
    const uint8_t* d = w.GetDatos(n);
    return std::vector<uint8_t>(d, d + n);
}

TEST_F(ConoVisionTest, SaveRecordRoundTripsAndRefusesBadRecords)
{
    Bicho intruso;
    guardia.SetNombre("Guardia");
    intruso.SetNombre("Intruso");
    Pon(intruso, 1, {5, 6, 7});
    MundoVigilador mundoGraba({&guardia, &intruso}, suelo);
    cono.objetivo.SetBicho(&intruso);
    cono.posObjetivo = En(1, 8, 9);
    cono.parametros.modoA = 3;
    cono.parametros.alcanceLargo = 777.5f;
    s.libres = {-45, 135, 225};
    cono.PonEstadoFijo();
    Ticks(3);
    cono.parametrosPendientes = PIDE_MODO_B | PIDE_AMPLITUD_CORTA;
    cono.giroEnSitio = 1;
    const std::vector<uint8_t> datos = Graba(cono);
    // The record ends with the 46 bytes of the state: the state first, the two bytes last.
    ASSERT_GT(datos.size(), 46u + 44u);
    EXPECT_EQ(datos[datos.size() - 46], static_cast<uint8_t>(cono.estado));
    EXPECT_EQ(datos[datos.size() - 1], 1);

    ConoVision cargado;
    FlujoLecturaMemoria r;
    r.SetDatos(datos.data(), static_cast<uint32_t>(datos.size()));
    ASSERT_EQ(cargado.GrabaCargaParteCompor(CARGA, &r), 0);
    EXPECT_EQ(cargado.dueno, &guardia);
    EXPECT_EQ(cargado.objetivo.GetBicho(), &intruso);
    EXPECT_EQ(cargado.objetivo.GetPosPunto().poligono, &suelo[1]);
    EXPECT_EQ(cargado.posObjetivo.poligono, &suelo[1]);
    EXPECT_EQ(cargado.posObjetivo.posicion.y, 9.0f);
    EXPECT_EQ(cargado.parametros.modoA, 3);
    EXPECT_EQ(cargado.parametros.alcanceLargo, 777.5f);
    EXPECT_EQ(cargado.estado, cono.estado);
    EXPECT_EQ(cargado.programa, 13);
    EXPECT_EQ(cargado.pasoPrograma, cono.pasoPrograma);
    EXPECT_EQ(cargado.parametrosPendientes, cono.parametrosPendientes);
    EXPECT_EQ(cargado.giroEnSitio, 1);
    EXPECT_EQ(cargado.gestorMovimiento, nullptr);  // bound again by the owner
    EXPECT_EQ(Graba(cargado), datos);

    // Every cut record fails.
    for (size_t n = 0; n < datos.size(); ++n) {
        ConoVision c;
        FlujoLecturaMemoria rc;
        rc.SetDatos(datos.data(), static_cast<uint32_t>(n));
        EXPECT_NE(c.GrabaCargaParteCompor(CARGA, &rc), 0) << n;
    }
    // A program number outside the table is refused.
    std::vector<uint8_t> malo = datos;
    const size_t programa = datos.size() - 2 - 4 - 4;
    malo[programa] = 16;
    ConoVision c;
    r.SetDatos(malo.data(), static_cast<uint32_t>(malo.size()));
    EXPECT_NE(c.GrabaCargaParteCompor(CARGA, &r), 0);
    EXPECT_EQ(c.inicializado, 0);
    // A point target: the dummy comes back through its bicho's name, with both positions.
    Bicho caja;
    caja.SetNombre("Caja");
    Pon(caja, 0, {1, 2, 3});
    DummyFalso punto;
    punto.dueno = &caja;
    punto.posicion = {4, 5, 6};
    punto.sector = &suelo[1];
    MundoVigilador conCaja({&guardia, &caja}, suelo);
    conCaja.dummies.push_back(&punto);
    cono.objetivo.SetPunto(D(&punto));
    const std::vector<uint8_t> conPunto = Graba(cono);
    ConoVision cargadoPunto;
    r.SetDatos(conPunto.data(), static_cast<uint32_t>(conPunto.size()));
    ASSERT_EQ(cargadoPunto.GrabaCargaParteCompor(CARGA, &r), 0);
    EXPECT_EQ(cargadoPunto.objetivo.GetDummy(), D(&punto));
    EXPECT_EQ(cargadoPunto.objetivo.GetBicho(), &caja);
    EXPECT_EQ(cargadoPunto.objetivo.GetPosPunto().posicion.y, 5.0f);
    EXPECT_EQ(cargadoPunto.objetivo.GetPosPunto().poligono, &suelo[1]);
    EXPECT_EQ(cargadoPunto.objetivo.GetPosicion().posicion.z, 3.0f);
    // An uninitialised watcher saves one byte.
    ConoVision vacio;
    EXPECT_EQ(Graba(vacio), std::vector<uint8_t>{0});
}

}  // namespace
