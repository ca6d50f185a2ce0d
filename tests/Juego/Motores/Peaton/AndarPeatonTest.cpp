// Walking to a point: the go-to requests (refusals, arrival radii, the turn-first tests), the
// walking step (its projection on the heading and its length along a slope), and the walking
// handlers through the real motor on a floor read from a described scene.
#include "AndarPeatonTest.h"

#include <algorithm>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/TorsionPeaton.h"

namespace {

using prueba::GradosBinarios;

class AndarPeaton : public prueba::BancoAndar {};

// The two requests from a soldier at the origin facing east: where the target lies, how fast and
// with which options, and what the request answers.
TEST_F(AndarPeaton, RequestsArriveWithinTheirRadiusAndRefuseNoSpeed)
{
    struct Caso {
        const char* que;
        bool esquivando;
        PosMundo punto;
        float velocidad;
        uint32_t opciones;
        int32_t estadoMotor;
        int32_t estadoPeaton;
    };
    const Caso casos[] = {
        {"exactly 2 units arrives", false, Punto(2, 0), 3, 0, MOV_TERMINADO, EP_FINALIZANDO},
        {"2.01 walks", false, Punto(2.01f, 0), 3, 0, MOV_EN_CURSO, EP_ANDANDO_A_PUNTO},
        {"the height is ignored", false, Punto(1, 1, 300), 3, 0, MOV_TERMINADO, EP_FINALIZANDO},
        {"running does not widen a point walk", false, Punto(3, 0), 6, 0x1, MOV_EN_CURSO, EP_ANDANDO_A_PUNTO},
        {"round occupants walking: 2", true, Punto(0, 2), 3, 0, MOV_TERMINADO, EP_FINALIZANDO},
        {"round occupants walking: 2.01", true, Punto(2.01f, 0), 3, 0, MOV_EN_CURSO, EP_ANDANDO_ESQUIVANDO},
        {"round occupants running: 4", true, Punto(4, 0), 6, 0x1, MOV_TERMINADO, EP_FINALIZANDO},
        {"round occupants running: 4.01", true, Punto(4.01f, 0), 6, 0x1, MOV_EN_CURSO, EP_ANDANDO_ESQUIVANDO},
        {"zero speed refused", false, Punto(50, 0), 0, 0, MOV_BLOQUEADO, EP_INTERRUMPIDO},
        {"negative speed refused", true, Punto(50, 0), -1, 0, MOV_BLOQUEADO, EP_INTERRUMPIDO},
        {"no speed at all refused", false, Punto(50, 0), std::nanf(""), 0, MOV_BLOQUEADO, EP_INTERRUMPIDO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0);
        MotorPeaton& m = MotorDe(b);
        const bool respuesta = c.esquivando ? m.IrAPosicionEntreOcupantes(&c.punto, c.velocidad, c.opciones)
                                            : m.IrAPosicion(&c.punto, c.velocidad, c.opciones);
        EXPECT_EQ(m.GetEstadoMotor(), c.estadoMotor);
        EXPECT_EQ(m.GetEstadoPeaton(), c.estadoPeaton);
        EXPECT_EQ(respuesta, c.estadoMotor != MOV_BLOQUEADO);
        EXPECT_EQ(b.GetPosicion().x, 0.0f) << "a request moves nobody";
    }
}

TEST_F(AndarPeaton, ARequestIsIgnoredWhileImmobilisedAndRefusedOutOfFreeMovement)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    const PosMundo lejos = Punto(100, 0);
    m.SetInmovilizado(true);
    EXPECT_FALSE(m.IrAPosicion(&lejos, 3, 0));
    EXPECT_FALSE(m.IrAPosicionEntreOcupantes(&lejos, 3, 0));
    EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(m.GetEstadoMotor(), MOV_PARADO);
    m.SetInmovilizado(false);
    ASSERT_TRUE(m.SetEstado(EP_ESCALA_QUIETO));
    EXPECT_FALSE(m.IrAPosicion(&lejos, 3, 0));
    EXPECT_EQ(m.GetEstadoMotor(), MOV_BLOQUEADO);
}

// A target 100 degrees off the heading: turned toward first only when walking, or running from a
// move with option 0x4; 60 degrees off, only a figure with the start-walking turns turns first,
// and not on a leg that continues a route.
TEST_F(AndarPeaton, TurnFirstTests)
{
    struct Caso {
        const char* que;
        double grados;
        uint32_t opciones;
        bool conGiros;
        int32_t estado;
    };
    const Caso casos[] = {
        {"100 degrees walking turns", 100, 0, false, EP_GIRANDO_HACIA_PUNTO},
        {"100 degrees running runs into the curve", 100, 0x1, false, EP_ANDANDO_A_PUNTO},
        {"100 degrees running with 0x4 from a move turns", 100, 0x5, false, EP_GIRANDO_HACIA_PUNTO},
        {"90 degrees walking walks", 90, 0, false, EP_ANDANDO_A_PUNTO},
        {"60 degrees with the start turns turns", 60, 0, true, EP_GIRANDO_HACIA_PUNTO},
        {"60 degrees without them walks", 60, 0, false, EP_ANDANDO_A_PUNTO},
        {"60 degrees continuing a route walks", 60, 0x2, true, EP_ANDANDO_A_PUNTO},
        {"40 degrees walks", 40, 0, true, EP_ANDANDO_A_PUNTO},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0, c.conGiros ? prueba::kAnimacionesAndar : std::vector<std::string>{});
        MotorPeaton& m = MotorDe(b);
        const double r = c.grados * 3.14159265358979 / 180.0;
        const PosMundo punto = Punto(static_cast<float>(100 * std::cos(r)), static_cast<float>(100 * std::sin(r)));
        ASSERT_TRUE(m.IrAPosicion(&punto, 3, c.opciones));
        EXPECT_EQ(m.GetEstadoPeaton(), c.estado);
        EXPECT_EQ(m.GetEstadoMotor(), MOV_EN_CURSO);
        EXPECT_EQ(m.IsEncadenado(), (c.opciones & 0x2) != 0);
        EXPECT_EQ(m.GetVelocidadGiro(), (c.opciones & 0x1) ? GradosBinarios(15) : GradosBinarios(8));
    }
}

// The start-walking turn animation leaves layer 3 cleared whatever the variation: a variation
// without a turn animation (the box carrier's) does not keep its walking code there.
TEST_F(AndarPeaton, TheStartTurnAnimationClearsLayerThree)
{
    for (const uint32_t variacion : {0u, 4u}) {
        SCOPED_TRACE(variacion);
        Bicho& b = Soldado({0, 0, 0}, 0, prueba::kAnimacionesAndar);
        MotorPeaton& m = MotorDe(b);
        m.SetTipoMarcha(variacion);
        const double r = 60.0 * 3.14159265358979 / 180.0;
        const PosMundo punto = Punto(static_cast<float>(100 * std::cos(r)), static_cast<float>(100 * std::sin(r)));
        ASSERT_TRUE(m.IrAPosicion(&punto, 3, 0));
        ASSERT_EQ(m.GetEstadoPeaton(), EP_GIRANDO_HACIA_PUNTO);
        EXPECT_TRUE(m.IsGiroAnimado());
        EXPECT_EQ(m.GetPeticion().GetCapa2(), 0);
    }
}

// The walking step: toward the target at the move's speed, projected on the heading, and on a
// slope kept to its length along the surface.
TEST_F(AndarPeaton, TheStepFollowsTheHeadingAndShortensOnSlopes)
{
    struct Caso {
        const char* que;
        Vector3D desde;
        double rumbo;
        float largo;  // the horizontal length of the step
    };
    const float v = 5.0f;
    const Caso casos[] = {
        {"flat, facing the target", {0, 0, 0}, 0, v},
        {"flat, 60 degrees off", {0, 0, 0}, 60, v * 0.5f},
        {"flat, facing away", {0, 0, 0}, 180, 0},
        {"up the slope", {2500, 0, 250}, 0, v / std::sqrt(1.25f)},
        {"down the slope", {2500, 0, 250}, 180, v / std::sqrt(1.25f)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado(c.desde, GradosBinarios(c.rumbo));
        MotorPeaton& m = MotorDe(b);
        const float sentido = c.rumbo == 180 && c.desde.x > 0 ? -1.0f : 1.0f;
        m.SetPosReferencia({c.desde.x + sentido * 100, c.desde.y, c.desde.z});
        m.SetVelocidad(v);
        m.PasoAndar(true);
        const Desplazamiento& paso = *m.GetDesplazamiento();
        EXPECT_NEAR(std::hypot(paso.dx, paso.dy), c.largo, 1e-3f);
        EXPECT_NEAR(Distancia(paso.destino, c.desde), c.largo, 1e-3f);
        if (paso.poligono != nullptr)
            EXPECT_NEAR(paso.destino.z, paso.poligono->GetAlturaEn(paso.destino.x, paso.destino.y), 1e-3f);
    }
}

TEST_F(AndarPeaton, TurnSideOfTheNextPoint)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    m.SetPosReferencia({100, 0, 0});
    struct Caso {
        Vector3D siguiente;
        int32_t lado;
    };
    for (const Caso c : {Caso{{200, 0, 0}, 0}, Caso{{200, 26, 0}, 0}, Caso{{200, 27, 0}, 1}, Caso{{100, -50, 0}, 2},
                         Caso{{200, 100, 0}, 1}}) {
        EXPECT_EQ(m.GetLadoGiroSiguiente(&c.siguiente), c.lado) << c.siguiente.y;
    }
    EXPECT_EQ(m.GetLadoGiroSiguiente(nullptr), 0);
}

// ---- The walking handlers -------------------------------------------------------------------------

// A point walk ends within 2 units of the point and never past it, wherever the speed puts the
// last step; a target within one step of the walk round occupants arrives on the first tick,
// though the radius of a walker (2) is smaller than the step.
TEST_F(AndarPeaton, WalksEndOnTheTarget)
{
    struct Caso {
        const char* que;
        bool esquivando;
        float distancia;
        float velocidad;
        int32_t ticksMaximos;
    };
    const Caso casos[] = {
        {"point walk at 3", false, 40, 3, 40},          {"point walk at 4.9", false, 40, 4.9f, 40},
        {"point walk at 7.3", false, 40, 7.3f, 40},     {"round occupants at 3", true, 40, 3, 40},
        {"one step: 2.5 units at 5", true, 2.5f, 5, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0);
        MotorPeaton& m = MotorDe(b);
        const PosMundo punto = Punto(c.distancia, 0);
        ASSERT_TRUE(c.esquivando ? m.IrAPosicionEntreOcupantes(&punto, c.velocidad, 0)
                                 : m.IrAPosicion(&punto, c.velocidad, 0));
        const int32_t ticks = TicksMientras(
            m, {EP_ANDANDO_A_PUNTO, EP_GIRANDO_HACIA_PUNTO, EP_ANDANDO_ESQUIVANDO, EP_GIRANDO_HACIA_PUNTO_ESQUIVANDO},
            200);
        EXPECT_LE(ticks, c.ticksMaximos);
        EXPECT_EQ(m.GetEstadoPeaton(), EP_FINALIZANDO);
        EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
        if (c.esquivando) {
            // Arrived by the radius or by the step's length: at most one step off.
            EXPECT_LE(Distancia(b.GetPosicion(), {c.distancia, 0, 0}), c.velocidad);
        } else {
            EXPECT_LE(Distancia(b.GetPosicion(), {c.distancia, 0, 0}), 2.0f);
            EXPECT_LE(b.GetPosicion().x, c.distancia + 1e-3f) << "never beyond a point walk's target";
        }
        // The end state rests on the next tick.
        m.InicioTick();
        EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
        EXPECT_FLOAT_EQ(m.GetModuloVelocidad(), 0.0f);
    }
}

// A long animal walking to a point off its heading bends with the turn of every walking tick, on
// the plain walk and on the walk round occupants alike; straight ahead it stays straight.
TEST_F(AndarPeaton, ALongAnimalBendsAsItTurnsOnItsWalk)
{
    const char* morsa = ".ANIMALES_TORSIONABLES [ .TIPO MORSA .ACEL_TORSION_COLA1 90 .MAX_TORSION_COLA1 20 "
                        ".MAX_VEL_ANG_TORSION_COLA1 5 ]";
    const struct {
        const char* que;
        bool esquivando;
        float y;
        bool dobla;
    } casos[] = {
        {"point walk to the side", false, 60, true},
        {"round occupants to the side", true, 60, true},
        {"point walk straight ahead", false, 0, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0, {}, morsa);
        MotorPeaton& m = MotorDe(b);
        ASSERT_EQ(m.GetTipoTorsion(), TORSION_MORSA);
        const PosMundo punto = Punto(60, c.y);
        ASSERT_TRUE(c.esquivando ? m.IrAPosicionEntreOcupantes(&punto, 3, 0) : m.IrAPosicion(&punto, 3, 0));
        float mayor = 0.0f;
        for (int32_t n = 0; n < 60 && m.GetEstadoMotor() == MOV_EN_CURSO; ++n) {
            m.InicioTick();
            mayor = std::max(mayor, std::fabs(m.GetBloqueTorsion(TORSION_MORSA)->actual[HUESO_COLA1]));
        }
        EXPECT_EQ(mayor > 0.0f, c.dobla) << mayor;
    }
}

// A runner overshooting its only waypoint is pulled back onto it, not left past it.
TEST_F(AndarPeaton, AnOvershotWaypointCountsAsReached)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    const PosMundo punto = Punto(30, 1.5f);
    ASSERT_TRUE(m.IrAPosicion(&punto, 5.4f, 0x1));
    float mejor = 1e9f;
    int32_t ticks = 0;
    while (m.GetEstadoPeaton() == EP_ANDANDO_A_PUNTO && ticks < 50) {
        m.InicioTick();
        mejor = std::min(mejor, Distancia(b.GetPosicion(), {30, 1.5f, 0}));
        ++ticks;
    }
    EXPECT_EQ(m.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_LT(mejor, 2.0f);
    EXPECT_LE(b.GetPosicion().x, 30.0f + 1e-3f);
}

// Running on land with the brake animation at 5.5 units a tick or more, the runner with one
// waypoint left brakes once within 55 units; slower, or without the animation, it walks on.
TEST_F(AndarPeaton, BrakingStartsWithin55Units)
{
    struct Caso {
        const char* que;
        float velocidad;
        uint32_t opciones;
        bool conFrenada;
        bool frena;
    };
    const Caso casos[] = {
        {"running at 6 with the brake", 6, 0x1, true, true},
        {"running at 5.5 with the brake", 5.5f, 0x1, true, true},
        {"running at 5.4", 5.4f, 0x1, true, false},
        {"without the brake animation", 6, 0x1, false, false},
        {"walking at 6", 6, 0, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Bicho& b = Soldado({0, 0, 0}, 0, c.conFrenada ? prueba::kAnimacionesAndar : std::vector<std::string>{});
        MotorPeaton& m = MotorDe(b);
        const PosMundo punto = Punto(300, 0);
        ASSERT_TRUE(m.IrAPosicion(&punto, c.velocidad, c.opciones));
        TicksMientras(m, {EP_ANDANDO_A_PUNTO}, 200);
        if (c.frena) {
            EXPECT_EQ(m.GetEstadoPeaton(), EP_FRENANDO_LLEGADA);
            const float resto = 300.0f - b.GetPosicion().x;
            EXPECT_LT(resto, 55.0f);
            EXPECT_GE(resto, 55.0f - c.velocidad);
        } else {
            EXPECT_EQ(m.GetEstadoPeaton(), EP_FINALIZANDO);
            EXPECT_NEAR(b.GetPosicion().x, 300.0f, 2.0f);
        }
    }
}

// The start state turns (stepping as it turns) until the target is within 15 degrees.
TEST_F(AndarPeaton, TheStartTurnsUntil15DegreesOff)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    const PosMundo detras = Punto(-100, 10);
    ASSERT_TRUE(m.IrAPosicion(&detras, 3, 0));
    ASSERT_EQ(m.GetEstadoPeaton(), EP_GIRANDO_HACIA_PUNTO);
    const int32_t ticks = TicksMientras(m, {EP_GIRANDO_HACIA_PUNTO}, 40);
    EXPECT_EQ(m.GetEstadoPeaton(), EP_ANDANDO_A_PUNTO);
    const Vector3D& p = b.GetPosicion();
    const uint32_t hacia = static_cast<uint32_t>(AnguloDeVector(-100 - p.x, 10 - p.y));
    EXPECT_LT(DiferenciaAngulos(hacia, b.GetAngulo()), GradosBinarios(15));
    // About 175 degrees at 8 a tick.
    EXPECT_GE(ticks, 19);
    EXPECT_LE(ticks, 22);
}

// The in-place turn: at its own speed, stopping on the heading, resting when there.
TEST_F(AndarPeaton, TurnInPlaceStopsOnTheHeading)
{
    Bicho& b = Soldado({0, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    m.SetAnguloDestino(GradosBinarios(100));
    m.SetGiroEnSitio(GradosBinarios(30), false);
    ASSERT_TRUE(m.SetEstado(EP_GIRANDO));
    m.GetDesplazamiento()->destino = b.GetPosicion();
    m.GetDesplazamiento()->poligono = b.GetPoligono();
    const uint32_t esperados[] = {GradosBinarios(30), GradosBinarios(60), GradosBinarios(90) + 1, GradosBinarios(100)};
    for (int32_t i = 0; i < 4; ++i) {
        m.InicioTick();
        EXPECT_NEAR(static_cast<double>(b.GetAngulo()), static_cast<double>(esperados[i]), 4.0) << i;
    }
    EXPECT_EQ(m.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_EQ(m.GetEstadoMotor(), MOV_TERMINADO);
}

// A swimmer that arrives stops its stroke with the floating animations, when it has them.
TEST_F(AndarPeaton, ASwimmerArrivingStopsItsStroke)
{
    for (const bool flota : {true, false}) {
        SCOPED_TRACE(flota);
        Bicho& b = Soldado({0, 0, 0}, 0,
                           flota ? std::vector<std::string>{"QUIETO_NADAR", "NADAR_A_QUIETO_NADAR"}
                                 : std::vector<std::string>{});
        MotorPeaton& m = MotorDe(b);
        m.SetModoSuelo(SUELO_AGUA);
        const PosMundo punto = Punto(20, 0);
        ASSERT_TRUE(m.IrAPosicion(&punto, 2, 0));
        TicksMientras(m, {EP_ANDANDO_A_PUNTO}, 40);
        ASSERT_EQ(m.GetEstadoPeaton(), EP_FINALIZANDO);
        m.InicioTick();
        EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
        EXPECT_EQ(m.GetPeticion().GetUltimaUnaVez() == ANIM_NADAR_A_QUIETO_NADAR, flota);
    }
}

// With the floor's edge 20 units behind, the character turns away 10 degrees a tick while the
// probe 35 units behind it still meets the edge, then rests.
TEST_F(AndarPeaton, TurnsAwayFromAnEdgeBehind)
{
    Bicho& b = Soldado({-1980, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    ASSERT_TRUE(m.SetEstado(EP_ESPERA_CONFIGURADO));
    std::vector<uint32_t> rumbos;
    for (int32_t i = 0; i < 12 && m.GetEstadoPeaton() == EP_ESPERA_CONFIGURADO; ++i) {
        m.InicioTick();
        rumbos.push_back(b.GetAngulo());
    }
    EXPECT_EQ(m.GetEstadoPeaton(), EP_NORMAL);
    ASSERT_EQ(rumbos.size(), 7u);
    for (size_t i = 0; i + 1 < rumbos.size(); ++i)
        EXPECT_EQ(rumbos[i], static_cast<uint32_t>((i + 1) * GradosBinarios(10))) << i;
    EXPECT_EQ(rumbos.back(), rumbos[5]) << "free behind: no more turning";
    EXPECT_NEAR(b.GetPosicion().x, -1980.0f, 1e-4f);
}

// A step refused by the floor with nothing to re-plan ends on the target only when the character
// could walk straight there; a target on a floor it may not take gives the walk up where it stands.
TEST_F(AndarPeaton, ARefusedStepNeverJumpsOntoAForbiddenFloor)
{
    Bicho& b = Soldado({1990, 0, 0}, 0);
    MotorPeaton& m = MotorDe(b);
    m.SetReglaSuelo(REGLA_DE_PIE);
    pendiente->flags |= POLIGONO_SOLOAGACHADO;  // the slope refuses an upright walker
    const PosMundo punto = Punto(2100, 0, 50);
    ASSERT_TRUE(m.IrAPosicion(&punto, 5, 0));
    TicksMientras(m, {EP_ANDANDO_A_PUNTO}, 20);
    EXPECT_EQ(m.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_LT(b.GetPosicion().x, 2000.0f);
    pendiente->flags &= ~POLIGONO_SOLOAGACHADO;
}

// Walking round occupants, a step that crosses onto the slope and meets a crate there, past a
// target still on the floor, is snapped back onto the target: the character stands there on the
// floor, at the floor's height, not on the slope's plane beyond its edge.
TEST_F(AndarPeaton, AStepSnappedOntoTheTargetKeepsToTheFloorUnderIt)
{
    Bicho& b = Soldado({1996, 0, 0}, 0);
    b.SetTipoColision(4);
    MotorPeaton& m = MotorDe(b);
    bichos.push_back(std::make_unique<Bicho>());
    Bicho& caja = *bichos.back();
    auto* v = new VolumenColision;
    v->SetCilindro(50.0f, 12.0f);
    caja.SetVolumenColision(v);
    caja.SetTipoColision(1);
    caja.PonPosicion({2010, 0, 5});
    caja.SetPoligono(pendiente);
    pendiente->ocupantes.Inicializa(4, 4);
    pendiente->flags |= POLIGONO_HAY_BICHOS_ESQUIVAR;
    const int32_t i = pendiente->ocupantes.Anade(1);
    pendiente->ocupantes[i] = std::make_unique<ReferenciaSolido>();
    pendiente->ocupantes[i]->SetBicho(&caja);
    const PosMundo punto = Punto(1998.5f, 0);
    ASSERT_TRUE(m.IrAPosicionEntreOcupantes(&punto, 5, 0));
    ASSERT_EQ(m.GetEstadoPeaton(), EP_ANDANDO_ESQUIVANDO);
    m.InicioTick();
    EXPECT_EQ(m.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_FLOAT_EQ(b.GetPosicion().x, 1998.5f);
    EXPECT_EQ(b.GetPoligono(), suelo);
    EXPECT_FLOAT_EQ(b.GetPosicion().z, 0.0f);
}

}  // namespace
