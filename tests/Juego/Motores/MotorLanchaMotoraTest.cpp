// The motorboat motor on the demo river: how a trip starts (arrived at once, cruise, approach,
// straight, stern first), the ramped turn on either side, creeping along the line to a close
// target, hand driving with its sideways nudge, pushes and drift, refused steps, passages, and its
// save block with the bad input it must refuse.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/MotorLanchaMotora.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "Juego/Registros/RegistroMotor.h"
#include "base/AngulosBinarios.h"
#include "comun/EscenaDemoCompartida.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

// Degrees as the motor keeps them: read as floats, truncated to binary units.
uint32_t G(double grados)
{
    return static_cast<uint32_t>(static_cast<int64_t>(std::trunc(grados * 4294967296.0 / 360.0)));
}
int32_t Firmado(uint32_t a) { return static_cast<int32_t>(a); }

// On the river west of the bridge, where it runs nearly east-west: its middle line is at
// y 1147 at x 1150 and y 1155 at x 1300, with water 70 either side.
const Vector3D kRio{1200.0f, 1150.0f, 0.0f};

class MotorLanchaMotoraTest : public prueba::EscenaDemoCompartida {
protected:
    void SetUp() override
    {
        EscenaDemoCompartida::SetUp();
        exterior = GetNumEscenarioMundo("EXTERIOR");
        ASSERT_GE(exterior, 0);
        yo.SetCargado(1);
        // The bicho owns its volume.
        yo.SetVolumenColision(new VolumenColision);
        ASSERT_EQ(yo.GetVolumenColision()->SetCilindro(15.0f, 20.0f), 0);
        yo.SetTipoColision(3);
    }
    PoligonoMapa* Suelo(const Vector3D& p) { return GetPoligonoBajoPuntoMundo(exterior, p); }
    int32_t Configura(const char* texto = "[ ]", const Vector3D& donde = kRio, double rumbo = 0.0)
    {
        PoligonoMapa* suelo = Suelo(donde);
        EXPECT_NE(suelo, nullptr);
        Vector3D p = donde;
        if (suelo != nullptr) p.z = suelo->GetAlturaEn(p.x, p.y);
        yo.SetPosicion(p, suelo, G(rumbo));
        fichero = std::make_unique<FicheroDatosTexto>();
        EXPECT_EQ(fichero->LeeTexto(texto, nullptr), 0) << texto;
        const int32_t r = motor.Configura(fichero->GetRaiz(), &yo);
        motor.Recoloca();
        return r;
    }
    PosMundo Punto(float x, float y)
    {
        PosMundo p;
        p.x = x;
        p.y = y;
        p.poligono = Suelo(Vector3D{x, y, 0.0f});
        p.z = p.poligono != nullptr ? p.poligono->GetAlturaEn(x, y) : 0.0f;
        return p;
    }
    float Distancia(const Vector3D& a, const Vector3D& b) const { return std::hypot(a.x - b.x, a.y - b.y); }

    int32_t exterior = -1;
    std::unique_ptr<FicheroDatosTexto> fichero;
    Bicho yo;
    MotorLanchaMotora motor;
};

TEST_F(MotorLanchaMotoraTest, TheRegistryMakesItAndConfigurationReadsItsKeys)
{
    std::unique_ptr<Motor> m(RegistroMotor::CreaPorNombre("MotorLanchaMotora"));
    ASSERT_NE(m, nullptr);
    EXPECT_NE(dynamic_cast<MotorLanchaMotora*>(m.get()), nullptr);

    struct Caso {
        const char* texto;
        uint32_t maxima, aceleracionAngular;
        float velocidadMax, aceleracion;
    };
    for (const Caso& c :
         {Caso{"[ ]", G(1.3f), G(0.15f), 4.0f, 1.0f},
          Caso{"[ .VELANGULARMAX 2 .ACELANGULAR 0.5 .VELMAX 6 .ACEL 0.25 ]", G(2), G(0.5), 6.0f, 0.25f}}) {
        SCOPED_TRACE(c.texto);
        ASSERT_EQ(Configura(c.texto), 0);
        EXPECT_EQ(motor.GetColisionActiva(), MOTOR_TIPO_LANCHA_MOTORA);
        EXPECT_EQ(motor.GetVelocidadAngularMax(), c.maxima);
        EXPECT_EQ(motor.GetAceleracionAngular(), c.aceleracionAngular);
        EXPECT_EQ(motor.GetVelocidadMax(), c.velocidadMax);
        EXPECT_EQ(motor.GetAceleracion(), c.aceleracion);
        uint32_t ritmo = 0;
        EXPECT_EQ(*motor.GetVelocidadAngular(&ritmo), G(3));
        EXPECT_EQ(motor.GetSubestado(), LANCHA_PARADA);
        EXPECT_EQ(motor.GetTolerancia1(), 0.1f);
        EXPECT_EQ(motor.GetFiltroPoligono(), &FiltroPoligonoLancha);
        // On the water the boat swims.
        EXPECT_EQ(yo.GetEstadoFisico(), FST_NADANDO);
    }
    // The commanded speed stays within the maximum either way.
    ASSERT_EQ(Configura(), 0);
    for (const auto& [pedida, queda] : {std::pair{10.0f, 4.0f}, std::pair{-10.0f, -4.0f}, std::pair{2.5f, 2.5f}}) {
        motor.SetVelocidad(pedida);
        EXPECT_EQ(motor.GetVelocidadOrdenada(), queda);
        EXPECT_EQ(motor.GetVelocidad(), queda);
    }
    // Only water floors are the boat's: the grass of the bank is not.
    EXPECT_TRUE(FiltroPoligonoLancha(Suelo(kRio), nullptr));
    EXPECT_FALSE(FiltroPoligonoLancha(Suelo(Vector3D{1200.0f, 1300.0f, 0.0f}), nullptr));
    EXPECT_FALSE(FiltroPoligonoLancha(nullptr, nullptr));
}

TEST_F(MotorLanchaMotoraTest, ATripStartsByHowFarAndAtWhatAngleTheTargetLies)
{
    struct Caso {
        const char* que;
        double rumbo;
        float x, y;
        int32_t subestado;
        bool atras;
    };
    for (const Caso& c : {
             Caso{"within 40 units: arrived at once", 0, 1230, 1160, LANCHA_LLEGADA, false},
             Caso{"ahead within 5 degrees: straight", 0, 1290, 1154, LANCHA_RECTA, false},
             Caso{"behind: straight, stern first", 0, 1100, 1150, LANCHA_RECTA, true},
             Caso{"300 away and 60 degrees off: cruise", 60, 1500, 1150, LANCHA_CRUCERO, false},
             Caso{"close and square to the heading: approach", 90, 1260, 1150, LANCHA_APROXIMACION, false},
             Caso{"close and 20 degrees off: cruise", 20, 1270, 1150, LANCHA_CRUCERO, false},
             Caso{"close, behind and 30 degrees off: cruise stern first", 150, 1270, 1150, LANCHA_CRUCERO, true},
         }) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura("[ ]", kRio, c.rumbo), 0);
        const PosMundo destino = Punto(c.x, c.y);
        motor.IrA(&destino, 3.0f, 0);
        EXPECT_EQ(motor.GetSubestado(), c.subestado);
        EXPECT_EQ(motor.IsMarchaAtras(), c.atras);
        if (c.subestado == LANCHA_LLEGADA) {
            EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
            EXPECT_FALSE(motor.IsMoviendose());
            continue;
        }
        EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_EN_CURSO);
        EXPECT_TRUE(motor.IsMoviendose());
        uint32_t destinoRumbo = 0;
        motor.GetAnguloDestino(&destinoRumbo);
        const uint32_t haciaElPunto = static_cast<uint32_t>(AnguloDeVector(c.x - kRio.x, c.y - kRio.y));
        EXPECT_LE(std::abs(Firmado(destinoRumbo - haciaElPunto - (c.atras ? 0x80000000u : 0u))), 2);
        // A straight run starts with the heading taken at once.
        if (c.subestado == LANCHA_RECTA) {
            EXPECT_EQ(yo.GetAngulo(), destinoRumbo);
        }
    }
}

TEST_F(MotorLanchaMotoraTest, ATurnRampsUpToTheRateOnEitherSideAndNeverBeyondIt)
{
    // The rate is +3 degrees: a turn towards negative headings used to grow without end.
    for (double giro : {90.0, -90.0}) {
        SCOPED_TRACE(giro);
        ASSERT_EQ(Configura("[ ]", kRio, 0.0), 0);
        motor.GiraHacia(G(giro));
        ASSERT_EQ(motor.GetSubestado(), LANCHA_GIRO);
        std::vector<int32_t> pasos;
        for (int32_t i = 0; i < 200 && motor.GetSubestado() == LANCHA_GIRO; ++i) {
            const uint32_t antes = yo.GetAngulo();
            motor.InicioTick();
            pasos.push_back(Firmado(yo.GetAngulo() - antes));
        }
        ASSERT_GT(pasos.size(), 25u);
        EXPECT_EQ(motor.GetSubestado(), LANCHA_DERIVA);
        const int32_t lado = giro > 0 ? 1 : -1;
        EXPECT_EQ(pasos[0], lado * Firmado(G(0.15f)));
        EXPECT_EQ(pasos[1], lado * 2 * Firmado(G(0.15f)));
        int32_t mayor = 0;
        for (size_t i = 0; i < pasos.size(); ++i) {
            EXPECT_EQ(pasos[i] > 0 ? 1 : -1, lado) << i;
            EXPECT_LE(std::abs(pasos[i]), Firmado(G(3))) << i;
            mayor = std::max(mayor, std::abs(pasos[i]));
        }
        EXPECT_EQ(mayor, Firmado(G(3)));
        // The turn ends within 5 degrees of the target heading.
        EXPECT_LE(std::abs(Firmado(yo.GetAngulo() - G(giro))), Firmado(G(5)));
    }
}

TEST_F(MotorLanchaMotoraTest, ACloseTargetSquareToTheHeadingIsApproachedCreepingAlongTheLine)
{
    ASSERT_EQ(Configura("[ ]", kRio, 90.0), 0);
    const PosMundo destino = Punto(1260.0f, 1150.0f);
    motor.IrA(&destino, 3.0f, 0);
    ASSERT_EQ(motor.GetSubestado(), LANCHA_APROXIMACION);
    for (int32_t i = 0; i < 20; ++i) {
        const Vector3D antes = yo.GetPosicion();
        motor.InicioTick();
        ASSERT_EQ(motor.GetSubestado(), LANCHA_APROXIMACION) << i;
        // 0.3 a tick along the line to the target, whatever the heading does meanwhile.
        EXPECT_NEAR(yo.GetPosicion().x - antes.x, 0.3f, 2e-4f) << i;
        EXPECT_NEAR(yo.GetPosicion().y - antes.y, 0.0f, 2e-4f) << i;
    }
    EXPECT_LT(Firmado(yo.GetAngulo()), Firmado(G(90))) << "it turns towards the target meanwhile";
}

TEST_F(MotorLanchaMotoraTest, ACruiseTurnsRunsStraightAndDriftsToRestAtTheTarget)
{
    ASSERT_EQ(Configura("[ ]", Vector3D{1120.0f, 1150.0f, 0.0f}, 30.0), 0);
    const PosMundo destino = Punto(1440.0f, 1100.0f);
    motor.IrA(&destino, 3.0f, 0);
    ASSERT_EQ(motor.GetSubestado(), LANCHA_CRUCERO);
    std::vector<int32_t> vistos;
    for (int32_t i = 0; i < 400 && motor.GetSubestado() != LANCHA_PARADA; ++i) {
        motor.InicioTick();
        if (vistos.empty() || vistos.back() != motor.GetSubestado()) vistos.push_back(motor.GetSubestado());
        ASSERT_NE(motor.GetSubestado(), LANCHA_BLOQUEADA) << i;
    }
    EXPECT_EQ(vistos, (std::vector<int32_t>{LANCHA_CRUCERO, LANCHA_RECTA, LANCHA_DERIVA, LANCHA_PARADA}));
    EXPECT_LT(Distancia(yo.GetPosicion(), Vector3D{destino.x, destino.y, 0.0f}), 45.0f);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_TERMINADO);
    EXPECT_FALSE(motor.IsMoviendose());
}

TEST_F(MotorLanchaMotoraTest, ATurnKeyAlmostAtRestNudgesTheBoatSidewaysInstead)
{
    struct Caso {
        uint32_t tecla;
        double lado;  // the nudge's direction from the heading
    };
    for (const Caso& c : {Caso{CONTROL_GIRA_IZQUIERDA, 90.0}, Caso{CONTROL_GIRA_DERECHA, -90.0}}) {
        SCOPED_TRACE(c.lado);
        ASSERT_EQ(Configura("[ ]", kRio, 30.0), 0);
        EXPECT_TRUE(motor.Conduce(G(2), 2.0f, 4.0f, 0.0f, 0.0f));
        EXPECT_EQ(motor.GetSubestado(), LANCHA_MANUAL);
        const Vector3D antes = yo.GetPosicion();
        motor.ControlManual(c.tecla);
        motor.InicioTick();
        const float a = (30.0f + float(c.lado)) * 3.14159265f / 180.0f;
        EXPECT_NEAR(yo.GetPosicion().x - antes.x, 0.025f * std::cos(a), 1e-4f);
        EXPECT_NEAR(yo.GetPosicion().y - antes.y, 0.025f * std::sin(a), 1e-4f);
        EXPECT_EQ(yo.GetAngulo(), G(30)) << "a nudge does not turn";
        EXPECT_FALSE(motor.IsMoviendose()) << "no drive or turn key acted";
    }
    // Under way faster than 0.8 a tick, the same key turns the boat and moves it no sideways.
    ASSERT_EQ(Configura("[ ]", kRio, 0.0), 0);
    motor.Conduce(G(2), 2.0f, 4.0f, 0.0f, 0.0f);
    for (int32_t i = 0; i < 6; ++i) {
        motor.ControlManual(CONTROL_ADELANTE);
        motor.InicioTick();
    }
    ASSERT_GT(motor.GetModuloVelocidad(), 0.8f);
    EXPECT_TRUE(motor.IsMoviendose());
    EXPECT_EQ(motor.GetVelocidad(), 2.0f);
    motor.ControlManual(CONTROL_ADELANTE | CONTROL_GIRA_IZQUIERDA);
    motor.InicioTick();
    EXPECT_GT(Firmado(yo.GetAngulo()), 0);
    uint32_t ritmo = 0;
    EXPECT_EQ(*motor.GetVelocidadAngular(&ritmo), G(2));
}

TEST_F(MotorLanchaMotoraTest, HandDrivingGainsSpeedUpToTheManualSpeedAndCoastsWithoutKeys)
{
    ASSERT_EQ(Configura("[ .ACEL 0.5 ]", Vector3D{1160.0f, 1150.0f, 0.0f}, 0.0), 0);
    ASSERT_TRUE(motor.Conduce(G(2), 1.5f, 3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(motor.Conduce(G(2), 1.5f, 3.0f, 0.0f, 0.0f)) << "manual control was on already";
    float anterior = 0.0f;
    for (int32_t i = 0; i < 30; ++i) {
        motor.ControlManual(CONTROL_ADELANTE);
        motor.InicioTick();
        const float v = motor.GetModuloVelocidad();
        EXPECT_GE(v + 1e-5f, anterior) << i;
        EXPECT_LE(v, 1.5f + 1e-4f) << i;
        anterior = v;
    }
    EXPECT_NEAR(anterior, 1.5f, 0.01f);
    EXPECT_GT(motor.GetVectorVelocidad()->x, 0.0f);
    // The fast key picks the fast speed.
    motor.ControlManual(CONTROL_ADELANTE | CONTROL_ACCION);
    motor.InicioTick();
    EXPECT_EQ(motor.GetVelocidad(), 3.0f);
    // Without keys the boat coasts, slower every tick, and reads as not moving.
    const float lanzada = motor.GetModuloVelocidad();
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    EXPECT_LT(motor.GetModuloVelocidad(), lanzada * 0.5f);
    EXPECT_FALSE(motor.IsMoviendose());
    EXPECT_EQ(motor.GetVelocidad(), 0.0f);
    // Astern the speed turns negative.
    motor.ControlManual(CONTROL_ATRAS);
    motor.InicioTick();
    EXPECT_EQ(motor.GetVelocidad(), -1.5f);
    EXPECT_TRUE(motor.TerminaControlManual());
    EXPECT_FALSE(motor.IsConduccionManual());
    motor.ControlManual(CONTROL_ADELANTE);
    EXPECT_EQ(motor.GetVelocidad(), -1.5f) << "keys are ignored once manual driving ended";
}

TEST_F(MotorLanchaMotoraTest, StepsOffTheWaterAreRefused)
{
    // Driven by hand into the north bank, the boat stops and stays under hand driving.
    ASSERT_EQ(Configura("[ ]", Vector3D{1200.0f, 1110.0f, 0.0f}, -90.0), 0);
    motor.Conduce(G(2), 3.0f, 3.0f, 0.0f, 0.0f);
    for (int32_t i = 0; i < 60; ++i) {
        motor.ControlManual(CONTROL_ADELANTE);
        motor.InicioTick();
        ASSERT_TRUE(FiltroPoligonoLancha(yo.GetPoligono(), nullptr)) << i;
    }
    EXPECT_EQ(motor.GetSubestado(), LANCHA_MANUAL);
    EXPECT_GT(yo.GetPosicion().y, 1080.0f) << "still on the water";
    // Sent on a trip across the bank, it ends blocked.
    ASSERT_EQ(Configura("[ ]", Vector3D{1200.0f, 1150.0f, 0.0f}, 90.0), 0);
    const PosMundo tierra = Punto(1200.0f, 1400.0f);
    motor.IrA(&tierra, 3.0f, 0);
    ASSERT_EQ(motor.GetSubestado(), LANCHA_RECTA);
    for (int32_t i = 0; i < 100 && motor.GetSubestado() == LANCHA_RECTA; ++i) motor.InicioTick();
    EXPECT_EQ(motor.GetSubestado(), LANCHA_BLOQUEADA);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
    EXPECT_TRUE(FiltroPoligonoLancha(yo.GetPoligono(), nullptr));
}

TEST_F(MotorLanchaMotoraTest, PushesAlongTheHeadingMoveTheBoatWhichThenDriftsToRest)
{
    struct Caso {
        const char* que;
        float dx, dy;
        bool mueve;
    };
    // Only the share along the heading (east) counts; a push across it only sets the state.
    for (const Caso& c : {Caso{"along", 2.0f, 0.0f, true}, Caso{"across", 0.0f, 2.0f, false}}) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura(), 0);
        Empuje empuje;
        empuje.dx = c.dx;
        empuje.dy = c.dy;
        motor.Empuja(&empuje);
        EXPECT_EQ(motor.GetSubestado(), LANCHA_EMPUJADA);
        EXPECT_EQ(motor.GetNumEmpujes(), 1);
        const Vector3D antes = yo.GetPosicion();
        motor.InicioTick();
        EXPECT_EQ(motor.GetNumEmpujes(), 0);
        if (c.mueve) {
            EXPECT_NEAR(yo.GetPosicion().x - antes.x, 2.0f, 1e-3f);
        } else {
            EXPECT_EQ(yo.GetPosicion().x, antes.x);
        }
        EXPECT_EQ(yo.GetPosicion().y, antes.y);
        for (int32_t i = 0; i < 300 && motor.GetSubestado() != LANCHA_PARADA; ++i) motor.InicioTick();
        EXPECT_EQ(motor.GetSubestado(), LANCHA_PARADA);
        EXPECT_FALSE(motor.IsInercia());
    }
    // Two pushes in a tick are averaged.
    ASSERT_EQ(Configura(), 0);
    Empuje a, b;
    a.dx = 1.0f;
    b.dx = 3.0f;
    motor.Empuja(&a);
    motor.Empuja(&b);
    const float x = yo.GetPosicion().x;
    motor.InicioTick();
    EXPECT_NEAR(yo.GetPosicion().x - x, 2.0f, 1e-3f);
}

TEST_F(MotorLanchaMotoraTest, OrdersStopPauseAndHoldTheBoat)
{
    ASSERT_EQ(Configura(), 0);
    const PosMundo destino = Punto(1290.0f, 1154.0f);
    motor.IrA(&destino, 3.0f, 0);
    motor.InicioTick();
    motor.Pausa();
    EXPECT_TRUE(motor.IsPausado());
    const Vector3D quieto = yo.GetPosicion();
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().x, quieto.x) << "paused, it proposes no step";
    motor.Reanuda();
    EXPECT_EQ(motor.GetSubestado(), LANCHA_RECTA);
    struct Caso {
        const char* que;
        void (MotorLanchaMotora::*orden)();
        int32_t subestado, palabra;
    };
    for (const Caso& c : {Caso{"Para", &MotorLanchaMotora::Para, LANCHA_PARADA, MOV_TERMINADO},
                          Caso{"Detiene", &MotorLanchaMotora::Detiene, LANCHA_PARADA, MOV_PARADO},
                          Caso{"Inmoviliza", &MotorLanchaMotora::Inmoviliza, LANCHA_INMOVILIZADA, MOV_TERMINADO}}) {
        SCOPED_TRACE(c.que);
        ASSERT_EQ(Configura(), 0);
        motor.IrA(&destino, 3.0f, 0);
        motor.InicioTick();
        (motor.*c.orden)();
        EXPECT_EQ(motor.GetSubestado(), c.subestado);
        EXPECT_EQ(motor.GetEstadoMovimiento(), c.palabra);
        EXPECT_FALSE(motor.IsMoviendose());
    }
    // Held, every command is ignored.
    motor.IrA(&destino, 3.0f, 0);
    motor.GiraHacia(G(90));
    EXPECT_FALSE(motor.Conduce(G(2), 1.0f, 2.0f, 0.0f, 0.0f));
    EXPECT_FALSE(motor.SituaEnPosicion(yo.GetPoligono(), &kRio, 0, false));
    EXPECT_EQ(motor.GetSubestado(), LANCHA_INMOVILIZADA);
}

TEST_F(MotorLanchaMotoraTest, PlacingAndStraightMovesCheckTheWaterAndTheOtherBodies)
{
    ASSERT_EQ(Configura(), 0);
    const Vector3D cesped{1200.0f, 1300.0f, 0.0f};
    EXPECT_FALSE(motor.SituaEnPosicion(Suelo(cesped), &cesped, 0, true));
    EXPECT_EQ(motor.GetSubestado(), LANCHA_BLOQUEADA);
    EXPECT_EQ(motor.GetEstadoMovimiento(), MOV_BLOQUEADO);
    const Vector3D otro{1250.0f, 1150.0f, Suelo(kRio)->GetAlturaEn(1250.0f, 1150.0f)};
    EXPECT_TRUE(motor.SituaEnPosicion(Suelo(otro), &otro, G(45), true));
    EXPECT_EQ(motor.GetSubestado(), LANCHA_LLEGADA);
    EXPECT_EQ(yo.GetPosicion().x, 1250.0f);
    EXPECT_EQ(yo.GetAngulo(), G(45));
    EXPECT_TRUE(motor.IsMovidoEsteTick());
    motor.IrADirectoA(Vector3D{1230.0f, 1150.0f, otro.z}, G(180));
    EXPECT_EQ(motor.GetSubestado(), LANCHA_LLEGADA);
    EXPECT_EQ(yo.GetPosicion().x, 1230.0f);
    EXPECT_EQ(yo.GetAngulo(), G(180));
    EXPECT_NEAR(motor.GetVectorVelocidad()->x, -20.0f, 1e-4f);
}

TEST_F(MotorLanchaMotoraTest, APassageIsTakenOnlyWhenItIsOneForVehicles)
{
    ASSERT_EQ(Configura(), 0);
    // The footbridge's north deck carries characters on foot across, not vehicles.
    PoligonoMapa* pasarela = GetPoligonoBajoPuntoMundo(exterior, Vector3D{925.0f, 1197.0f, 0.0f});
    ASSERT_NE(pasarela, nullptr);
    ASSERT_NE(pasarela->flags & POLIGONO_AUTOTRANSFER_PEATONES, 0u);
    motor.AplicaImpacto(pasarela);
    const Vector3D antes = yo.GetPosicion();
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().x, antes.x);
    EXPECT_EQ(yo.GetPosicion().y, antes.y);
    EXPECT_EQ(motor.GetPasajePendiente(), pasarela);
    motor.AplicaImpacto(nullptr);
    motor.InicioTick();
    EXPECT_EQ(motor.GetPasajePendiente(), nullptr);

    // The same passage made one for vehicles, leading onto the river: the boat is carried there,
    // its heading turned by the passage's two headings. The shared world gets the passage back.
    Transfer* pasaje = g_Mundo->Gestores().GetListaTransfers()->BuscaTransfer(pasarela);
    ASSERT_NE(pasaje, nullptr);
    const Transfer original = *pasaje;
    struct Devuelve {
        Transfer* t;
        Transfer antes;
        ~Devuelve() { *t = antes; }
    } devuelve{pasaje, original};
    const Vector3D agua{1250.0f, 1150.0f, Suelo(kRio)->GetAlturaEn(1250.0f, 1150.0f)};
    pasaje->automatico = AUTOTRANSFER_VEHICULOS;
    pasaje->poligonoDestino = Suelo(agua);
    pasaje->posicionDestino[0] = agua.x;
    pasaje->posicionDestino[1] = agua.y;
    pasaje->posicionDestino[2] = agua.z;
    pasaje->anguloOrigen = G(30);
    pasaje->anguloDestino = G(120);
    motor.AplicaImpacto(pasarela);
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().x, agua.x);
    EXPECT_EQ(yo.GetPosicion().y, agua.y);
    EXPECT_EQ(yo.GetAngulo(), G(120) - G(30));
    EXPECT_EQ(motor.GetSubestado(), LANCHA_LLEGADA);
    // Taken once: it waits for the pending passage to clear before another is taken.
    yo.SetPosicion(antes, Suelo(antes), 0);
    motor.InicioTick();
    EXPECT_EQ(yo.GetPosicion().x, antes.x);
}

TEST_F(MotorLanchaMotoraTest, TheSaveLoadsBackAndRefusesBadFieldsAndCutBlocks)
{
    ASSERT_EQ(Configura("[ .VELMAX 5 ]"), 0);
    const PosMundo destino = Punto(1290.0f, 1154.0f);
    motor.IrA(&destino, 3.0f, 0);
    motor.InicioTick();
    motor.InicioTick();
    auto rutina = [](MotorLanchaMotora& m) {
        return [&m](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); };
    };
    const std::vector<uint8_t> bytes = GrabaEnMemoria(rutina(motor));
    MotorLanchaMotora copia;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria(rutina(copia), bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(copia.GetSubestado(), LANCHA_RECTA);
    EXPECT_EQ(copia.GetVelocidadMax(), 5.0f);
    EXPECT_EQ(copia.GetVelocidadOrdenada(), 3.0f);
    EXPECT_EQ(copia.GetObjetivo().x, 1290.0f);
    EXPECT_EQ(copia.GetVectorVelocidad()->x, motor.GetVectorVelocidad()->x);
    EXPECT_EQ(copia.GetFiltroPoligono(), &FiltroPoligonoLancha);

    // The motor's own block: 21 bytes of states and keys, two displacements, 107 bytes of the
    // drive, the passage, its armed byte and the two factors again.
    const size_t paso = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) {
                            return GrabaCargaDesplazamiento(d, motor.GetDesplazamiento(), f);
                        }).size();
    PoligonoMapa* ninguno = nullptr;
    const size_t pasaje =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaPunteroPoligono(d, &ninguno, f); }).size();
    const size_t propio = 21 + 2 * paso + 107 + pasaje + 9;
    const size_t inicio = bytes.size() - propio;
    const size_t marcha = inicio + 21 + 2 * paso;
    struct Caso {
        const char* que;
        size_t donde;
        uint32_t valor;
    };
    for (const Caso& c :
         {Caso{"sub-state 12", inicio, 12}, Caso{"negative sub-state", inicio, 0xFFFFFFFFu},
          Caso{"paused before the pause", inicio + 4, LANCHA_PAUSADA}, Caso{"nudge side 2", inicio + 15, 2},
          Caso{"negative push count", marcha + 81, 0xFFFFFFFFu}, Caso{"speed factor 0", bytes.size() - 8, 0},
          Caso{"start factor not a number", bytes.size() - 4, 0x7FC00000u}}) {
        SCOPED_TRACE(c.que);
        std::vector<uint8_t> malo = bytes;
        for (int32_t i = 0; i < 4; ++i) malo[c.donde + size_t(i)] = uint8_t(c.valor >> (8 * i));
        MotorLanchaMotora m;
        EXPECT_NE(CargaDeMemoria(rutina(m), malo), 0);
        EXPECT_FALSE(m.IsConfigurado());
        EXPECT_EQ(m.GetSubestado(), LANCHA_PARADA);
    }
    for (size_t corte : {size_t(1), size_t(9), propio}) {
        SCOPED_TRACE(corte);
        std::vector<uint8_t> cortado(bytes.begin(), bytes.end() - std::ptrdiff_t(corte));
        MotorLanchaMotora m;
        EXPECT_NE(CargaDeMemoria(rutina(m), cortado), 0);
        EXPECT_FALSE(m.IsConfigurado());
    }
}

}  // namespace
