// The tracked, wheeled and inflatable-boat motors over the demo world's exterior: drives to a point
// (at once, straight, turning on the spot, reversing), pushes, hand driving, sinking in the river,
// crash sounds against a house, circling, skids, the boat's drift, and their save blocks with the
// bad input they must refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/MotorOrugas.h"
#include "Juego/Motores/MotorRuedas.h"
#include "Juego/Motores/MotorZodiac.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// The river's middle line in the demo exterior, and the straight piece the map follows between two
// of its column lines.
float LineaRio(float x) { return 1100.0f + 220.0f * std::sin(x / 420.0f) + 60.0f * std::sin(x / 97.0f); }
float PiezaRio(float x, float x0, float x1)
{
    return LineaRio(x0) + (LineaRio(x1) - LineaRio(x0)) * (x - x0) / (x1 - x0);
}

uint32_t Grados(double g) { return GradosVehiculo(g); }

class MotoresVehiculoTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
    }
    int32_t Configura(MotorVehiculo& m, const std::string& texto = "[ ]")
    {
        fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(texto.c_str(), nullptr), 0) << texto;
        return m.Configura(fichero->GetRaiz(), &yo);
    }
    PoligonoMapa* Suelo(float x, float y) { return GetPoligonoBajoPuntoMundo(exterior, Vector3D{x, y, 0.0f}); }
    // The vehicle stands at (x, y) on the floor there, facing `rumbo`.
    void Pon(MotorVehiculo& m, float x, float y, uint32_t rumbo)
    {
        PoligonoMapa* s = Suelo(x, y);
        ASSERT_NE(s, nullptr) << x << " " << y;
        yo.SetPosicion(Vector3D{x, y, s->GetAlturaEn(x, y)}, s, rumbo);
        m.Recoloca();
    }
    int32_t IrA(MotorVehiculo& m, float x, float y, float velocidad)
    {
        PosMundo p;
        p.x = x;
        p.y = y;
        m.SetVelocidad(velocidad);
        return m.IrAPunto(&p);
    }
    // Ticks while the state word says moving (bounded); how many.
    int32_t Corre(MotorVehiculo& m, int32_t maximo = 500)
    {
        int32_t n = 0;
        while (n < maximo && m.GetEstadoMovimiento() == MOV_EN_CURSO) {
            m.InicioTick();
            ++n;
        }
        return n;
    }
    float Distancia(float x, float y) const { return std::hypot(yo.GetPosicion().x - x, yo.GetPosicion().y - y); }

    int32_t exterior = -1;
    std::unique_ptr<FicheroDatosTexto> fichero;
    Bicho yo;
};

TEST_F(MotoresVehiculoTest, TheRegistryMakesEachMotorAndConfigurationReadsItsKeys)
{
    struct Caso {
        const char* nombre;
        int32_t tipo;
    };
    for (const Caso& c : {Caso{"MotorOrugas", MOTOR_TIPO_ORUGAS}, Caso{"MotorRuedas", MOTOR_TIPO_RUEDAS},
                          Caso{"MotorZodiac", MOTOR_TIPO_ZODIAC}}) {
        SCOPED_TRACE(c.nombre);
        std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre(c.nombre));
        auto* v = dynamic_cast<MotorVehiculo*>(m.get());
        ASSERT_NE(v, nullptr);
        ASSERT_EQ(Configura(*v), 0);
        EXPECT_EQ(v->GetColisionActiva(), c.tipo);
        EXPECT_EQ(v->GetEstadoVehiculo(), 0);
        EXPECT_TRUE(v->IsTransferArmado());
        EXPECT_EQ(v->Configura(nullptr, nullptr), 1);
        EXPECT_FALSE(v->IsConfigurado());
    }
    MotorOrugas tanque;
    ASSERT_EQ(Configura(tanque, "[ .VELMAX 9 .ACEL 2 .ANFIBIO 1 .ATROPELLA_SIEMPRE 1 ]"), 0);
    EXPECT_EQ(tanque.GetVelocidadMax(), 9.0f);
    EXPECT_EQ(tanque.GetAceleracion(), 2.0f);
    EXPECT_TRUE(tanque.IsAnfibio());
    EXPECT_TRUE(tanque.IsAtropellaSiempre());
    EXPECT_EQ(tanque.GetTolerancia1(), 15.0f);
    EXPECT_EQ(tanque.GetTolerancia2(), 20.0f);
    EXPECT_EQ(tanque.GetOrillaB().y, -1e8f);
    // Only the value 1 switches a flag on.
    ASSERT_EQ(Configura(tanque, "[ .ANFIBIO 2 .ATROPELLA_SIEMPRE 2 ]"), 0);
    EXPECT_FALSE(tanque.IsAnfibio());
    EXPECT_FALSE(tanque.IsAtropellaSiempre());
    EXPECT_EQ(tanque.GetVelocidadMax(), 7.0f);

    MotorRuedas coche;
    ASSERT_EQ(Configura(coche), 0);
    EXPECT_EQ(coche.GetManiobrabilidad(), 0.5f);
    EXPECT_EQ(coche.GetAceleracion(), 0.1f);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_ANDANDO);
    MotorZodiac barca;
    ASSERT_EQ(Configura(barca), 0);
    EXPECT_EQ(barca.GetTolerancia1(), 0.1f);
    EXPECT_EQ(barca.GetVelocidadMax(), 3.2f);
    EXPECT_EQ(barca.GetRumboObjetivo(), Grados(3.0));
}

TEST_F(MotoresVehiculoTest, TheTerrainFiltersTellLandFromWater)
{
    PoligonoMapa hierba, nieve, vado, agua, estanque, agachado, prohibido, farola;
    hierba.flags = nieve.flags = vado.flags = agua.flags = estanque.flags = POLIGONO_TRANSITABLE;
    nieve.tipoTerreno = TERRENO_NIEVE;
    vado.tipoTerreno = TERRENO_ORILLA;
    agua.tipoTerreno = TERRENO_AGUA;
    estanque.tipoTerreno = TERRENO_SUBMARINO;
    agachado.flags = POLIGONO_TRANSITABLE | POLIGONO_SOLOAGACHADO;
    prohibido.flags = POLIGONO_TRANSITABLE | POLIGONO_INTRANSITABLE_VEHICULOS;
    farola.flags = POLIGONO_FAROLA;
    struct Caso {
        const char* que;
        const PoligonoMapa* p;
        bool tierra, anfibio, ruedas, barca;
    };
    for (const Caso& c :
         {Caso{"grass", &hierba, true, true, true, false}, Caso{"snow", &nieve, true, true, true, false},
          Caso{"ford", &vado, false, true, false, true}, Caso{"river", &agua, false, true, false, true},
          Caso{"pond", &estanque, false, true, false, true}, Caso{"crouch only", &agachado, true, true, false, false},
          Caso{"no vehicles", &prohibido, false, false, false, false},
          Caso{"lamp post floor", &farola, true, true, true, false},
          Caso{"none", nullptr, false, false, false, false}}) {
        SCOPED_TRACE(c.que);
        EXPECT_EQ(MotorOrugas::FiltroTierra(c.p, nullptr), c.tierra);
        EXPECT_EQ(MotorOrugas::FiltroAnfibio(c.p, nullptr), c.anfibio);
        EXPECT_EQ(MotorRuedas::FiltroRuedas(c.p, nullptr), c.ruedas);
        EXPECT_EQ(MotorZodiac::FiltroBarca(c.p, nullptr), c.barca);
    }
}

// ---- The tracked vehicle ---------------------------------------------------------------------------------

TEST_F(MotoresVehiculoTest, ATrackedVehicleChoosesHowToDriveByWhereThePointLies)
{
    // Facing east (+x) on the grass north of the river.
    struct Caso {
        const char* que;
        float dx, dy;
        int32_t estado;
        int32_t palabra;
        bool atras;
    };
    for (const Caso& c : {Caso{"50 units ahead: there at once", 50, 0, ORUGAS_LLEGADO, MOV_TERMINADO, false},
                          Caso{"50 units behind: there at once", -30, -40, ORUGAS_LLEGADO, MOV_TERMINADO, false},
                          Caso{"straight ahead", 51, 0, ORUGAS_RECTO, MOV_EN_CURSO, false},
                          Caso{"near and off: on the spot", 100, 100, ORUGAS_GIRA_EN_SITIO, MOV_EN_CURSO, false},
                          Caso{"150 away and off: on the spot", 90, 120, ORUGAS_GIRA_EN_SITIO, MOV_EN_CURSO, false},
                          Caso{"beyond 150: turning on the way", 90, 120.5f, ORUGAS_GIRA_Y_AVANZA, MOV_EN_CURSO, false},
                          Caso{"1.9 degrees off: straight", 100, 3.32f, ORUGAS_RECTO, MOV_EN_CURSO, false},
                          Caso{"2.1 degrees off: on the spot", 100, 3.67f, ORUGAS_GIRA_EN_SITIO, MOV_EN_CURSO, false},
                          Caso{"far and off: turning on the way", 300, 300, ORUGAS_GIRA_Y_AVANZA, MOV_EN_CURSO, false},
                          Caso{"right angle: still forwards", 0, 120, ORUGAS_GIRA_EN_SITIO, MOV_EN_CURSO, false},
                          Caso{"behind: reversing", -100, -20, ORUGAS_GIRA_EN_SITIO, MOV_EN_CURSO, true},
                          Caso{"far behind: reversing", -300, 10, ORUGAS_GIRA_Y_AVANZA, MOV_EN_CURSO, true}}) {
        SCOPED_TRACE(c.que);
        MotorOrugas m;
        ASSERT_EQ(Configura(m), 0);
        m.SetVelocidadAngular(Grados(4.0));
        Pon(m, 1071.5f, 690.5f, 0);
        IrA(m, 1071.5f + c.dx, 690.5f + c.dy, 4.0f);
        EXPECT_EQ(m.GetEstadoVehiculo(), c.estado);
        EXPECT_EQ(m.GetEstadoMovimiento(), c.palabra);
        if (c.estado == ORUGAS_LLEGADO) continue;
        EXPECT_EQ(m.IsMarchaAtras(), c.atras);
        EXPECT_EQ(m.GetVelocidadOrdenada(), c.atras ? -4.0f : 4.0f);
        // Every drive gets there, the reversing ones with the rear leading; a drive that turns on
        // the way ends as it passes the point abeam.
        Corre(m);
        EXPECT_EQ(m.GetEstadoMovimiento(), MOV_TERMINADO);
        EXPECT_LT(Distancia(1071.5f + c.dx, 690.5f + c.dy), c.estado == ORUGAS_GIRA_Y_AVANZA ? 16.0f : 4.0f);
        if (c.atras)
            EXPECT_GT(DistanciaRumbos(yo.GetAngulo(), static_cast<uint32_t>(AnguloDeVector(c.dx, c.dy))), ANGULO_90);
    }
}

TEST_F(MotoresVehiculoTest, ATrackedVehicleTurnsOnTheSpotBeforeANearPointAndAtSpeedTimesCosineBeforeAFarOne)
{
    MotorOrugas m;
    ASSERT_EQ(Configura(m), 0);
    m.SetVelocidadAngular(Grados(4.0));
    Pon(m, 1071.5f, 690.5f, 0);
    IrA(m, 1171.5f, 790.5f, 5.0f);
    ASSERT_EQ(m.GetEstadoVehiculo(), ORUGAS_GIRA_EN_SITIO);
    while (m.GetEstadoVehiculo() == ORUGAS_GIRA_EN_SITIO) {
        m.InicioTick();
        EXPECT_EQ(yo.GetPosicion().x, 1071.5f);
        EXPECT_EQ(yo.GetPosicion().y, 690.5f);
    }
    EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_RECTO);
    EXPECT_LE(DistanciaRumbos(yo.GetAngulo(), ANGULO_45), Grados(2.0));

    // A far point: the first step advances by the speed times the cosine of the angle off.
    MotorOrugas lejos;
    ASSERT_EQ(Configura(lejos), 0);
    lejos.SetVelocidadAngular(Grados(1.0));
    Pon(lejos, 1071.5f, 690.5f, 0);
    IrA(lejos, 1371.5f, 990.5f, 5.0f);
    ASSERT_EQ(lejos.GetEstadoVehiculo(), ORUGAS_GIRA_Y_AVANZA);
    lejos.InicioTick();
    const float avance = std::hypot(yo.GetPosicion().x - 1071.5f, yo.GetPosicion().y - 690.5f);
    const float angulo = UnidadesARadianes(static_cast<int32_t>(yo.GetAngulo()));
    EXPECT_NEAR(avance, 5.0f * std::cos(static_cast<float>(M_PI / 4) - angulo), 0.01f);
}

TEST_F(MotoresVehiculoTest, PushesAreAveragedAlongTheAxisAndACrossPushOnlySetsThePushedState)
{
    struct Caso {
        const char* que;
        std::vector<Punto2D> empujes;
        Punto2D suma;  // before the tick
        float avance;  // along the axis in the tick
    };
    for (const Caso& c :
         {Caso{"one along the axis", {{2, 0}}, {2, 0}, 2.0f}, Caso{"two averaged", {{2, 0}, {4, 0}}, {6, 0}, 3.0f},
          Caso{"slanted: its share along the axis", {{2, 2}}, {4, 0}, 4.0f},
          Caso{"across the axis", {{0, 3}}, {0, 0}, 0.0f},
          Caso{"too large for the axis", {{0.2f, 20}}, {0, 0}, 0.0f}}) {
        SCOPED_TRACE(c.que);
        MotorOrugas m;
        ASSERT_EQ(Configura(m), 0);
        Pon(m, 1071.5f, 690.5f, 0);
        for (const Punto2D& v : c.empujes) {
            const Empuje e{nullptr, Vector3D{}, v.x, v.y};
            m.Empuja(&e);
        }
        EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_EMPUJADO);
        EXPECT_NEAR(m.GetSumaEmpujes().x, c.suma.x, 1e-4f);
        EXPECT_NEAR(m.GetSumaEmpujes().y, c.suma.y, 1e-4f);
        m.InicioTick();
        EXPECT_NEAR(yo.GetPosicion().x - 1071.5f, c.avance, 1e-4f);
        EXPECT_EQ(yo.GetPosicion().y, 690.5f);
        // No push the next tick: it coasts, then stops.
        EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_EMPUJADO);
        m.InicioTick();
        EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_INERCIA);
        for (int32_t i = 0; i < 50; ++i) m.InicioTick();
        EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_PARADO);
    }
    // An immobilised vehicle takes no push.
    MotorOrugas m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, 1071.5f, 690.5f, 0);
    m.Inmoviliza();
    const Empuje e{nullptr, Vector3D{}, 2, 0};
    m.Empuja(&e);
    EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_INMOVIL);
}

TEST_F(MotoresVehiculoTest, HandDrivingWithBothSpeedsZeroStillTurns)
{
    MotorOrugas m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, 1071.5f, 690.5f, 0);
    ASSERT_TRUE(m.Conduce(Grados(3.0), 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(m.Conduce(Grados(3.0), 0.0f, 0.0f, 0.0f, 0.0f)) << "manual control was on already";
    for (int32_t i = 0; i < 10; ++i) {
        m.ControlManual(CONTROL_ADELANTE | CONTROL_GIRA_IZQUIERDA);
        m.InicioTick();
    }
    EXPECT_EQ(yo.GetPosicion().x, 1071.5f);
    EXPECT_EQ(yo.GetPosicion().y, 690.5f);
    EXPECT_GT(static_cast<int32_t>(yo.GetAngulo()), static_cast<int32_t>(Grados(20.0)));
    EXPECT_TRUE(m.IsMoviendose());
    EXPECT_EQ(m.GetVelocidad(), 0.0f);

    // With a speed, forward moves along the heading and back reverses; the fast key picks the
    // fast speed.
    MotorOrugas c;
    ASSERT_EQ(Configura(c), 0);
    Pon(c, 1071.5f, 690.5f, 0);
    ASSERT_TRUE(c.Conduce(Grados(3.0), 2.0f, 5.0f, 0.0f, 0.0f));
    for (int32_t i = 0; i < 20; ++i) {
        c.ControlManual(CONTROL_ADELANTE | CONTROL_ACCION);
        c.InicioTick();
    }
    EXPECT_NEAR(yo.GetPosicion().x, 1071.5f + 20 * 5.0f, 30.0f);
    EXPECT_EQ(c.GetVelocidad(), 5.0f);
    const float x = yo.GetPosicion().x;
    for (int32_t i = 0; i < 30; ++i) {
        c.ControlManual(CONTROL_ATRAS);
        c.InicioTick();
    }
    EXPECT_LT(yo.GetPosicion().x, x);
    EXPECT_EQ(c.GetVelocidad(), -2.0f);
    EXPECT_TRUE(c.TerminaControlManual());
    EXPECT_FALSE(c.IsConduccionManual());
}

TEST_F(MotoresVehiculoTest, AnAmphibiousTankSinksInTheRiverAndRisesOnLand)
{
    // West of the ford, whose sandbar the mission closes at its start.
    const float x = 480.0f, centro = PiezaRio(x, 400.0f, 550.0f);
    PoligonoMapa* rio = Suelo(x, centro);
    ASSERT_NE(rio, nullptr);
    ASSERT_EQ(rio->tipoTerreno, TERRENO_AGUA);

    // A land tank will not enter it.
    MotorOrugas tierra;
    ASSERT_EQ(Configura(tierra), 0);
    Pon(tierra, x, centro - 100, ANGULO_90);
    IrA(tierra, x, centro + 200, 5.0f);
    Corre(tierra);
    EXPECT_EQ(tierra.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_EQ(tierra.GetEstadoVehiculo(), ORUGAS_BLOQUEADO);
    EXPECT_LT(yo.GetPosicion().y, centro - 60);

    MotorOrugas m;
    ASSERT_EQ(Configura(m, "[ .ANFIBIO 1 ]"), 0);
    Pon(m, x, centro - 100, ANGULO_90);
    IrA(m, x, centro + 200, 5.0f);
    ASSERT_EQ(m.GetEstadoVehiculo(), ORUGAS_RECTO);
    float maximo = 0.0f;
    bool entro = false, salio = false;
    for (int32_t i = 0; i < 200 && m.GetEstadoMovimiento() == MOV_EN_CURSO; ++i) {
        const float antes = m.GetHundimiento();
        const Vector3D desde = yo.GetPosicion();
        m.InicioTick();
        const float recorrido = std::hypot(yo.GetPosicion().x - desde.x, yo.GetPosicion().y - desde.y);
        const bool agua = yo.GetPoligono()->tipoTerreno >= TERRENO_AGUA;
        const float esperado = agua ? std::min(antes + HUNDIMIENTO_POR_UNIDAD * recorrido, HUNDIMIENTO_MAXIMO)
                                    : std::max(antes - HUNDIMIENTO_POR_UNIDAD * recorrido, 0.0f);
        ASSERT_NEAR(m.GetHundimiento(), esperado, 1e-3f) << "tick " << i;
        EXPECT_EQ(m.IsEnAgua(), agua);
        entro = entro || agua;
        salio = salio || (entro && !agua);
        maximo = std::max(maximo, m.GetHundimiento());
    }
    EXPECT_TRUE(entro);
    EXPECT_TRUE(salio);
    EXPECT_EQ(maximo, HUNDIMIENTO_MAXIMO);
    EXPECT_EQ(m.GetEstadoMovimiento(), MOV_TERMINADO);
    // Out on the far bank and stopped: it keeps the depth it has until it moves again.
    const float queda = m.GetHundimiento();
    for (int32_t i = 0; i < 5; ++i) m.InicioTick();
    EXPECT_EQ(m.GetHundimiento(), queda);
    EXPECT_NE(m.GetOrillaA().x, 1e8f);
}

TEST_F(MotoresVehiculoTest, CrashSoundsComeEvery35TicksWhileScrapingAnd15AfterAHardStop)
{
    // The second row's first house: x 1700 to 1800, y 500 to 650.
    auto* punto = new VolumenColision;
    punto->SetPunto(20.0f);
    yo.SetVolumenColision(punto);

    MotorOrugas m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, 1690, 520, Grados(60.0));
    ASSERT_TRUE(m.Conduce(Grados(3.0), 6.0f, 6.0f, 0.0f, 0.0f));
    std::vector<int32_t> sonidos;
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t antes = m.GetTicksEspera();
        m.ControlManual(CONTROL_ADELANTE);
        m.InicioTick();
        if (m.GetTicksEspera() > antes) sonidos.push_back(i);
        if (yo.GetPosicion().y > 640.0f) break;
    }
    // Sliding south along the west wall: one sound, its countdown of 35 running.
    ASSERT_EQ(sonidos.size(), 1u);
    EXPECT_GT(yo.GetPosicion().y, 560.0f);
    EXPECT_LT(yo.GetPosicion().x, 1700.0f);

    // Kept against the wire fence (y 1580) by the turn key: a sound every 35 ticks.
    MotorOrugas v;
    ASSERT_EQ(Configura(v), 0);
    Pon(v, 1650.5f, 1565.5f, Grados(20.0));
    ASSERT_TRUE(v.Conduce(Grados(1.0), 6.0f, 6.0f, 0.0f, 0.0f));
    std::vector<int32_t> roces;
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t antes = v.GetTicksEspera();
        v.ControlManual(CONTROL_ADELANTE | (i % 3 == 0 ? CONTROL_GIRA_IZQUIERDA : 0u));
        v.InicioTick();
        if (v.GetTicksEspera() > antes) roces.push_back(i);
    }
    ASSERT_GE(roces.size(), 2u) << yo.GetPosicion().x << " " << yo.GetPosicion().y;
    for (size_t k = 1; k < roces.size(); ++k) EXPECT_EQ(roces[k] - roces[k - 1], 35);

    // Off the east edge of the map there is no floor to slide along.
    MotorOrugas n;
    ASSERT_EQ(Configura(n), 0);
    Pon(n, 3047, 690, 0);
    ASSERT_TRUE(n.Conduce(Grados(3.0), 5.0f, 5.0f, 0.0f, 0.0f));
    std::vector<int32_t> cuentas;
    for (int32_t i = 0; i < 10; ++i) {
        n.ControlManual(CONTROL_ADELANTE);
        n.InicioTick();
        cuentas.push_back(n.GetTicksEspera());
    }
    // The stop after a move of more than 3.5 sounds once, counted down from 15.
    const auto golpe = std::find(cuentas.begin(), cuentas.end(), 14);
    ASSERT_NE(golpe, cuentas.end());
    EXPECT_EQ(std::count(cuentas.begin(), cuentas.end(), 14), 1);
    EXPECT_LT(yo.GetPosicion().x, 3072.0f);
    yo.SetVolumenColision(nullptr);
}

TEST_F(MotoresVehiculoTest, ATrackedVehicleTurnsToAHeadingPausesAndIsImmobilised)
{
    MotorOrugas m;
    ASSERT_EQ(Configura(m), 0);
    m.SetVelocidadAngular(Grados(4.0));
    Pon(m, 1071.5f, 690.5f, 0);
    m.GiraHacia(Grados(1.0));
    EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_LLEGADO);
    m.GiraHacia(ANGULO_90);
    EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_GIRA_A_RUMBO);
    m.Pausa();
    EXPECT_TRUE(m.IsPausado());
    m.InicioTick();
    EXPECT_EQ(yo.GetAngulo(), 0u) << "paused: no step";
    m.Reanuda();
    Corre(m);
    EXPECT_EQ(m.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_LT(DistanciaRumbos(yo.GetAngulo(), ANGULO_90), Grados(2.0));
    m.Inmoviliza();
    IrA(m, 1371.5f, 690.5f, 4.0f);
    m.GiraHacia(0);
    EXPECT_FALSE(m.Conduce(Grados(3.0), 1, 1, 0, 0));
    EXPECT_EQ(m.GetEstadoVehiculo(), ORUGAS_INMOVIL);
    EXPECT_EQ(m.GetVelocidadOrdenada(), 0.0f);
}

// ---- The wheeled vehicle -----------------------------------------------------------------------------------

TEST_F(MotoresVehiculoTest, ACarSteersByItsManoeuvrabilityAndGivesUpWhenCircling)
{
    struct Caso {
        const char* que;
        float dx, dy, velocidad, maniobrabilidad;
        int32_t palabra;
    };
    for (const Caso& c :
         {Caso{"ahead", 200, 0, 5, 0.5f, MOV_TERMINADO}, Caso{"wide turn", 250, 250, 5, 0.5f, MOV_TERMINADO},
          Caso{"behind: reversing", -200, 10, 5, 0.5f, MOV_TERMINADO},
          Caso{"inside its turning circle", 0, 40, 5, 0.3f, MOV_BLOQUEADO}}) {
        SCOPED_TRACE(c.que);
        MotorRuedas m;
        ASSERT_EQ(Configura(m, "[ .MANIOBRABILIDAD " + std::to_string(c.maniobrabilidad) + " ]"), 0);
        Pon(m, 1071.5f, 690.5f, 0);
        IrA(m, 1071.5f + c.dx, 690.5f + c.dy, c.velocidad);
        uint32_t rumbo = yo.GetAngulo();
        for (int32_t i = 0; i < 600 && m.GetEstadoMovimiento() == MOV_EN_CURSO; ++i) {
            const Vector3D desde = yo.GetPosicion();
            m.InicioTick();
            // The heading moves at most the manoeuvrability for each unit travelled.
            const double recorrido = std::hypot(yo.GetPosicion().x - desde.x, yo.GetPosicion().y - desde.y);
            ASSERT_LE(DistanciaRumbos(yo.GetAngulo(), rumbo), Grados(recorrido * c.maniobrabilidad * 1.001) + 16) << i;
            rumbo = yo.GetAngulo();
        }
        EXPECT_EQ(m.GetEstadoMovimiento(), c.palabra);
        if (c.palabra == MOV_TERMINADO)
            EXPECT_LT(Distancia(1071.5f + c.dx, 690.5f + c.dy), 8.0f);
        else
            EXPECT_EQ(m.GetEstadoVehiculo(), RUEDAS_BLOQUEADO);
    }
    MotorRuedas m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, 1071.5f, 690.5f, 0);
    IrA(m, 1072.5f, 691.5f, 5.0f);
    EXPECT_EQ(m.GetEstadoVehiculo(), RUEDAS_LLEGADO) << "within 2 units";
    IrA(m, 1074.5f, 690.5f, 5.0f);
    EXPECT_EQ(m.GetEstadoVehiculo(), RUEDAS_RECTO);
}

TEST_F(MotoresVehiculoTest, AParkedCarCannotTurnAndAMovingOneTurnsByTheKeysAndItsSpeed)
{
    MotorRuedas m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, 1071.5f, 690.5f, 0);
    ASSERT_TRUE(m.Conduce(Grados(3.0), 2.0f, 4.0f, 6.0f, 0.0f));
    for (int32_t i = 0; i < 5; ++i) {
        m.ControlManual(CONTROL_GIRA_IZQUIERDA);
        m.InicioTick();
    }
    EXPECT_EQ(yo.GetAngulo(), 0u);
    EXPECT_EQ(m.GetContadorGiro(), -5);
    EXPECT_FALSE(m.IsMoviendose());
    // Moving at 2 with manoeuvrability 0.5 the car may turn 1 degree a tick, less than the key's 2.
    for (int32_t i = 0; i < 10; ++i) {
        const uint32_t antes = yo.GetAngulo();
        m.ControlManual(CONTROL_ADELANTE | CONTROL_GIRA_IZQUIERDA);
        m.InicioTick();
        EXPECT_LE(DistanciaRumbos(yo.GetAngulo(), antes), Grados(1.0) + 16);
    }
    EXPECT_GT(yo.GetAngulo(), Grados(5.0));
    EXPECT_LT(yo.GetAngulo(), Grados(10.0) + 160);
    EXPECT_EQ(m.GetVelocidad(), 2.0f);
    struct Caso {
        uint32_t teclas;
        float velocidad;
    };
    for (const Caso& c : {Caso{CONTROL_ADELANTE | CONTROL_ACCION, 4.0f}, Caso{CONTROL_ADELANTE | CONTROL_ACCION2, 6.0f},
                          Caso{CONTROL_ATRAS, -2.0f}}) {
        m.ControlManual(c.teclas);
        m.InicioTick();
        EXPECT_EQ(m.GetVelocidad(), c.velocidad);
    }
}

TEST_F(MotoresVehiculoTest, ASharpTurnAtTopSpeedSkidsForTwelveTicksUnlessHeldOrCountered)
{
    struct Caso {
        const char* que;
        uint32_t teclasDerrapando;
        int32_t minimo, maximo;  // ticks the skid lasts
    };
    for (const Caso& c : {Caso{"released", 0, 1, 3}, Caso{"held the skid's way", CONTROL_GIRA_IZQUIERDA, 30, 30},
                          Caso{"countered", CONTROL_GIRA_DERECHA, 1, 3}}) {
        SCOPED_TRACE(c.que);
        MotorRuedas m;
        ASSERT_EQ(Configura(m, "[ .MANIOBRABILIDAD 0.5 ]"), 0);
        Pon(m, 720, 690, 0);
        ASSERT_TRUE(m.Conduce(Grados(3.0), 2.0f, 4.0f, 8.0f, 0.0f));
        EXPECT_FLOAT_EQ(m.GetUmbralDerrape(), 0.975f * 8.0f);
        int32_t i = 0;
        for (; i < 60 && m.GetDerrape() == SIN_DERRAPE; ++i) {
            m.ControlManual(CONTROL_ADELANTE | CONTROL_ACCION2 | (i >= 20 ? CONTROL_GIRA_IZQUIERDA : 0u));
            m.InicioTick();
        }
        ASSERT_EQ(m.GetDerrape(), DERRAPE_CRECIENTE) << "after " << i << " ticks";
        EXPECT_EQ(m.GetTiempoDerrape(), TICKS_DERRAPE);
        EXPECT_EQ(m.GetContadorGiro(), 0);
        int32_t dura = 0;
        for (; dura < 30 && m.GetDerrape() != SIN_DERRAPE; ++dura) {
            m.ControlManual(CONTROL_ADELANTE | CONTROL_ACCION2 | c.teclasDerrapando);
            m.InicioTick();
        }
        EXPECT_GE(dura, c.minimo);
        EXPECT_LE(dura, c.maximo);
    }
}

// ---- The inflatable boat -------------------------------------------------------------------------------------

TEST_F(MotoresVehiculoTest, TheBoatLimitsItsSpeedAndDriftsToAHalt)
{
    MotorZodiac m;
    ASSERT_EQ(Configura(m), 0);
    struct Caso {
        float pedida, dada;
    };
    for (const Caso& c : {Caso{10.0f, 3.2f}, Caso{-10.0f, -3.2f}, Caso{2.0f, 2.0f}}) {
        m.SetVelocidad(c.pedida);
        EXPECT_EQ(m.GetVelocidadOrdenada(), c.dada);
    }
    const float x0 = 1020.0f, x1 = 1130.0f;
    Pon(m, x0, PiezaRio(x0, 1000, 1150), 0);
    ASSERT_GE(yo.GetPoligono()->tipoTerreno, TERRENO_AGUA);
    EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO) << "afloat";
    IrA(m, x1, PiezaRio(x1, 1000, 1150), 3.0f);
    EXPECT_EQ(m.GetEstadoVehiculo(), ZODIAC_GIRA_HACIA_PUNTO);
    EXPECT_TRUE(m.IsConVectorAproximacion());
    for (int32_t i = 0; i < 200 && m.GetEstadoVehiculo() != ZODIAC_DERIVA; ++i) m.InicioTick();
    ASSERT_EQ(m.GetEstadoVehiculo(), ZODIAC_DERIVA);
    EXPECT_EQ(m.GetEstadoMovimiento(), MOV_TERMINADO) << "arrival is reported as the drift starts";
    EXPECT_EQ(m.GetVelocidadOrdenada(), 0.0f);
    // Drifting keeps 82 % of the velocity and 75 % of the heading step each tick.
    bool visto = false;
    while (m.GetEstadoVehiculo() == ZODIAC_DERIVA) {
        const Punto2D v = *m.GetVectorVelocidad();
        const int32_t giro = m.GetPasoGiro();
        m.InicioTick();
        if (m.GetEstadoVehiculo() != ZODIAC_DERIVA) break;
        EXPECT_NEAR(m.GetVectorVelocidad()->x, DERIVA_VELOCIDAD * v.x, 1e-4f);
        EXPECT_NEAR(m.GetVectorVelocidad()->y, DERIVA_VELOCIDAD * v.y, 1e-4f);
        EXPECT_NEAR(m.GetPasoGiro(), giro * 0.75, 2.0 + std::abs(giro) * 1e-6);
        visto = true;
    }
    EXPECT_TRUE(visto);
    EXPECT_EQ(m.GetEstadoVehiculo(), ZODIAC_PARADO);
    EXPECT_LT(Distancia(x1, PiezaRio(x1, 1000, 1150)), 20.0f);
}

TEST_F(MotoresVehiculoTest, TheBoatBacksUpSternFirstAndNeverLeavesTheWater)
{
    const float x0 = 1100.0f, x1 = 1030.0f;
    MotorZodiac m;
    ASSERT_EQ(Configura(m), 0);
    Pon(m, x0, PiezaRio(x0, 1000, 1150), 0);
    IrA(m, x1, PiezaRio(x1, 1000, 1150), 2.0f);
    EXPECT_TRUE(m.IsMarchaAtras());
    EXPECT_EQ(m.GetVelocidad(), -2.0f);
    for (int32_t i = 0; i < 300 && m.GetEstadoVehiculo() != ZODIAC_DERIVA; ++i) m.InicioTick();
    EXPECT_EQ(m.GetEstadoVehiculo(), ZODIAC_DERIVA);
    // The stern faces the point: the bow looks away from it.
    const uint32_t haciaPunto =
        static_cast<uint32_t>(AnguloDeVector(x1 - x0, PiezaRio(x1, 1000, 1150) - PiezaRio(x0, 1000, 1150)));
    EXPECT_GT(DistanciaRumbos(yo.GetAngulo(), haciaPunto), ANGULO_90);

    // Towards the bank: blocked at the water's edge.
    MotorZodiac n;
    ASSERT_EQ(Configura(n), 0);
    Pon(n, x0, PiezaRio(x0, 1000, 1150), ANGULO_270);
    IrA(n, x0, PiezaRio(x0, 1000, 1150) - 150, 3.0f);
    for (int32_t i = 0; i < 300 && n.GetEstadoMovimiento() == MOV_EN_CURSO; ++i) n.InicioTick();
    EXPECT_EQ(n.GetEstadoVehiculo(), ZODIAC_BLOQUEADO);
    EXPECT_GE(yo.GetPoligono()->tipoTerreno, TERRENO_AGUA);
}

// ---- Saves ---------------------------------------------------------------------------------------------------

template <class M>
std::vector<uint8_t> Graba(M& m)
{
    return GrabaEnMemoria([&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
}

template <class M>
int32_t Carga(M& m, const std::vector<uint8_t>& bytes, bool* todo = nullptr)
{
    return CargaDeMemoria([&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); }, bytes, todo);
}

// A motor whose base block can be saved alone, to find where its own block starts.
template <class M>
struct Abierto : M {
    size_t InicioPropio()
    {
        return GrabaEnMemoria([this](int32_t d, FlujoGrabaCarga* f) { return this->SerializaBase(d, f); }).size();
    }
};

TEST_F(MotoresVehiculoTest, SavesGoOnWhereTheyStoppedAndRefuseBadStatesAndShortBlocks)
{
    Abierto<MotorOrugas> tanque;
    ASSERT_EQ(Configura(tanque, "[ .ANFIBIO 1 ]"), 0);
    Pon(tanque, 1071.5f, 690.5f, 0);
    IrA(tanque, 1371.5f, 890.5f, 4.0f);
    for (int32_t i = 0; i < 5; ++i) tanque.InicioTick();
    const std::vector<uint8_t> bytes = Graba(tanque);
    MotorOrugas copia;
    bool todo = false;
    ASSERT_EQ(Carga(copia, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_TRUE(copia.IsAnfibio());
    EXPECT_EQ(copia.GetEstadoVehiculo(), tanque.GetEstadoVehiculo());
    EXPECT_EQ(copia.GetFiltroPoligono(), &MotorOrugas::FiltroAnfibio);

    Abierto<MotorRuedas> coche;
    ASSERT_EQ(Configura(coche), 0);
    Pon(coche, 1071.5f, 690.5f, 0);
    ASSERT_TRUE(coche.Conduce(Grados(3.0), 2.0f, 4.0f, 8.0f, 0.0f));
    coche.ControlManual(CONTROL_ADELANTE | CONTROL_GIRA_DERECHA);
    coche.InicioTick();
    const std::vector<uint8_t> bytesCoche = Graba(coche);
    MotorRuedas copiaCoche;
    ASSERT_EQ(Carga(copiaCoche, bytesCoche), 0);
    EXPECT_EQ(Graba(copiaCoche), bytesCoche);
    EXPECT_EQ(copiaCoche.GetUmbralDerrape(), coche.GetUmbralDerrape());

    Abierto<MotorZodiac> barca;
    ASSERT_EQ(Configura(barca), 0);
    Pon(barca, 1020, PiezaRio(1020, 1000, 1150), 0);
    IrA(barca, 1130, PiezaRio(1130, 1000, 1150), 3.0f);
    barca.InicioTick();
    const std::vector<uint8_t> bytesBarca = Graba(barca);
    MotorZodiac copiaBarca;
    ASSERT_EQ(Carga(copiaBarca, bytesBarca), 0);
    EXPECT_EQ(Graba(copiaBarca), bytesBarca);
    EXPECT_TRUE(copiaBarca.IsConVectorAproximacion());

    // A state out of range, a sink depth out of range, a skid out of range, and a cut block.
    const size_t t0 = tanque.InicioPropio(), c0 = coche.InicioPropio(), b0 = barca.InicioPropio();
    struct Caso {
        const char* que;
        const std::vector<uint8_t>* bytes;
        size_t donde;
        std::vector<uint8_t> valor;
        int32_t cual;  // 0 tank, 1 car, 2 boat
    };
    // The tank's sink depth follows two states, the flag and the two shore points.
    const size_t hundimiento = t0 + 4 + 4 + 1 + 12 + 12;
    const size_t derrape = bytesCoche.size() - 16;
    const size_t contador = bytesCoche.size() - 4;
    for (const Caso& c : {Caso{"tank state 12", &bytes, t0, {12, 0, 0, 0}, 0},
                          Caso{"tank state negative", &bytes, t0, {0xFF, 0xFF, 0xFF, 0xFF}, 0},
                          Caso{"tank paused state 40", &bytes, t0 + 4, {40, 0, 0, 0}, 0},
                          Caso{"tank sinking 100", &bytes, hundimiento, {0, 0, 0xC8, 0x42}, 0},
                          Caso{"tank sinking not a number", &bytes, hundimiento, {0, 0, 0xC0, 0x7F}, 0},
                          Caso{"car state 11", &bytesCoche, c0, {11, 0, 0, 0}, 1},
                          Caso{"car skid 3", &bytesCoche, derrape, {3, 0, 0, 0}, 1},
                          Caso{"car turn counter 9", &bytesCoche, contador, {9, 0, 0, 0}, 1},
                          Caso{"boat state 11", &bytesBarca, b0, {11, 0, 0, 0}, 2}}) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malo = *c.bytes;
        std::copy(c.valor.begin(), c.valor.end(), malo.begin() + std::ptrdiff_t(c.donde));
        MotorOrugas t;
        MotorRuedas r;
        MotorZodiac z;
        MotorVehiculo* m =
            c.cual == 0 ? static_cast<MotorVehiculo*>(&t) : (c.cual == 1 ? static_cast<MotorVehiculo*>(&r) : &z);
        EXPECT_NE(CargaDeMemoria([m](int32_t d, FlujoGrabaCarga* f) { return m->Serializa(d, f); }, malo), 0);
        EXPECT_FALSE(m->IsConfigurado());
        EXPECT_EQ(m->GetEstadoVehiculo(), 0);
    }
    for (const std::vector<uint8_t>* b : {&bytes, &bytesCoche, &bytesBarca}) {
        for (size_t corte : {size_t{1}, size_t{5}, b->size() / 2}) {
            std::vector<uint8_t> cortado(b->begin(), b->end() - std::ptrdiff_t(corte));
            MotorOrugas t;
            MotorRuedas r;
            MotorZodiac z;
            MotorVehiculo* m = b == &bytes ? static_cast<MotorVehiculo*>(&t)
                                           : (b == &bytesCoche ? static_cast<MotorVehiculo*>(&r) : &z);
            EXPECT_NE(CargaDeMemoria([m](int32_t d, FlujoGrabaCarga* f) { return m->Serializa(d, f); }, cortado), 0);
            EXPECT_FALSE(m->IsConfigurado());
        }
    }
}

// A save that runs out of room part-way fails and leaves the live motor as it was: still
// configured, and saving it again gives the same bytes.
TEST_F(MotoresVehiculoTest, ASaveCutShortLeavesEachMotorAsItWas)
{
    MotorOrugas tanque;
    MotorRuedas coche;
    MotorZodiac barca;
    for (MotorVehiculo* m : {static_cast<MotorVehiculo*>(&tanque), static_cast<MotorVehiculo*>(&coche),
                             static_cast<MotorVehiculo*>(&barca)}) {
        ASSERT_EQ(Configura(*m), 0);
        const std::vector<uint8_t> bytes = Graba(*m);
        for (uint32_t limite = 0; limite < bytes.size(); ++limite) {
            FlujoQueFalla flujo(limite);
            EXPECT_EQ(m->Serializa(GRABA, &flujo), 1) << limite;
            ASSERT_TRUE(m->IsConfigurado()) << limite;
            ASSERT_EQ(Graba(*m), bytes) << limite;
        }
    }
}

}  // namespace
