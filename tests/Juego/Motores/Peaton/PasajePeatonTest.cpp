// Walking through a map passage, through the real motor on a scene of two rooms side by side:
// room A from x = 0 to 200 and room B from 200 to 400, both `alto` deep, sharing the edge x = 200
// (in A it runs from (200, 0) to (200, alto)). The soldier stands in A.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Mundo/MundoGrabaCargaBichos.h"
#include "Juego/Navegacion/EstadosMovimiento.h"
#include "AndarPeatonTest.h"
#include "PeatonEnSala.h"
#include "comun/GrabaEnMemoria.h"

namespace {

constexpr float SIN_RESULTADO = -1.0f;

uint32_t Grados(double grados) { return static_cast<uint32_t>(static_cast<int64_t>(grados * 4294967296.0 / 360.0)); }

class PasajePeaton : public prueba::PeatonEnSala {
protected:
    void SetUp() override
    {
        prueba::ConAnimador::SetUp();
        Construye(100.0f);
    }
    // The two rooms, `alto` deep; the soldier's room is `sala`.
    void Construye(float alto)
    {
        demo::MallaSector malla;
        prueba::Caja(malla, 0, 0, 200, alto, 0);
        prueba::Caja(malla, 200, 0, 400, alto, 0);
        lista = prueba::CargaEscena(malla.Termina("PASO", {}));
        ASSERT_TRUE(lista);
        sala = &prueba::Poligono(*lista->GetGeometria(0), 0);
        otra = &prueba::Poligono(*lista->GetGeometria(0), 1);
        paso = &prueba::Tramo(*sala, 200, 0, 200, alto);
        ASSERT_EQ(paso->vecino, otra);
    }
    // The soldier at (x, y) facing `rumbo`.
    void Pon(float x, float y, uint32_t rumbo = 0)
    {
        yo.PonPosicion({x, y, 0.0f});
        yo.SetPoligono(x < 200.0f ? sala : otra);
        yo.SetAngulo(rumbo);
    }
    // The passage walk toward (200, y) with the point beyond at (300, y).
    void Camina(float y, float velocidad = 3.0f, uint32_t opciones = 0)
    {
        const PosMundo punto{200.0f, y, 0.0f, sala};
        const Vector3D siguiente{300.0f, y, 0.0f};
        motor.SigueCamino(&punto, paso, velocidad, &siguiente, opciones);
    }
    // Ticks while the motor is moving, at most `maximo`; the states seen.
    std::vector<int32_t> Anda(int32_t maximo = 200)
    {
        std::vector<int32_t> estados;
        for (int32_t i = 0; i < maximo && motor.GetEstadoMotor() == MOV_EN_CURSO; ++i) {
            if (estados.empty() || estados.back() != motor.GetEstadoPeaton())
                estados.push_back(motor.GetEstadoPeaton());
            motor.InicioTick();
        }
        return estados;
    }
    static bool Contiene(const std::vector<int32_t>& v, int32_t e)
    {
        for (int32_t x : v)
            if (x == e) return true;
        return false;
    }

    PoligonoMapa* otra = nullptr;
    TramoPoligono* paso = nullptr;
};

// ---- Being at the passage ------------------------------------------------------------------------

struct CasoEnPaso {
    const char* nombre;
    float x, y;
    bool enPaso;
    float t;  // SIN_RESULTADO: not looked at
};

// Within 2 units across the edge's length, or of the nearer end beyond it. A character square off
// the start point is as far from the edge as it stands.
TEST_F(PasajePeaton, AtThePassageWithinTwoUnitsOfTheEdgeOrOfItsNearerEnd)
{
    Prepara({}, 100.0f);
    Camina(50.0f);
    ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    const CasoEnPaso casos[] = {
        {"1.9 to the side", 198.1f, 50.0f, true, 0.5f},
        {"2.0 to the side", 198.0f, 50.0f, false, 0.5f},
        {"beyond the end, 1.9 off it", 199.0f, 101.6f, true, SIN_RESULTADO},
        {"beyond the end, 2.1 off it", 198.5f, 101.5f, false, SIN_RESULTADO},
        {"before the start, 1.9 off it", 199.9f, -1.9f, true, SIN_RESULTADO},
        {"square off the start point, 10 away", 190.0f, 0.0f, false, 0.0f},
    };
    for (const CasoEnPaso& c : casos) {
        SCOPED_TRACE(c.nombre);
        yo.PonPosicion({c.x, c.y, 0.0f});
        float t = -5.0f;
        EXPECT_EQ(motor.IsEnPaso(t), c.enPaso);
        if (c.t != SIN_RESULTADO) EXPECT_NEAR(t, c.t, 1e-5f);
    }
}

// On a track only the track counts: the edge beside it is not the passage.
TEST_F(PasajePeaton, OnATrackOnlyTheTrackIsThePassage)
{
    paso->subtramos.push_back(SubtramoPieza{{200, 40}, {200, 60}, 0});
    Prepara({}, 100.0f);
    const PosMundo punto{200.0f, 50.0f, 0.0f, sala};
    motor.SigueCaminoEntreOcupantes(&punto, paso, 3.0f, nullptr, 0, 0);
    ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_EQ(motor.GetCarrilPaso(), 0);
    float t = 0.0f;
    yo.PonPosicion({199.0f, 50.0f, 0.0f});
    EXPECT_TRUE(motor.IsEnPaso(t));
    EXPECT_NEAR(t, 0.5f, 1e-5f);
    yo.PonPosicion({199.0f, 70.0f, 0.0f});
    EXPECT_FALSE(motor.IsEnPaso(t)) << "beside the edge but 10 past the track's end";
}

// ---- The requests --------------------------------------------------------------------------------

// Standing at the passage the character is put across at once: the crossing point moved 0.2
// toward the far room's centre. At 2.0 units it walks there.
TEST_F(PasajePeaton, PutAcrossAtOnceAt1Point9AndWalksAt2)
{
    Prepara({}, 198.1f);
    Camina(50.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_FINALIZANDO);
    EXPECT_EQ(yo.GetPoligono(), otra);
    EXPECT_NEAR(yo.GetPosicion().x, 200.2f, 1e-4f);
    EXPECT_NEAR(yo.GetPosicion().y, 50.0f, 1e-4f);
    EXPECT_TRUE(motor.IsLlegoAPoligono()) << "the immediate crossing completes as a walked one";

    Pon(198.0f, 50.0f);
    motor.PasaAReposo();
    Camina(50.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_POR_PASO);
    EXPECT_EQ(yo.GetPoligono(), sala);
    EXPECT_EQ(motor.GetPasoEnUso(), paso);
    EXPECT_TRUE(motor.IsConSalidaPaso());
    EXPECT_FLOAT_EQ(motor.GetPuntoSalidaPaso().x, 300.0f);
}

// A crossing the floor rule refuses leaves the character where it stood, refused.
TEST_F(PasajePeaton, ARefusedImmediateCrossingMovesNothing)
{
    Prepara({}, 198.1f);
    motor.SetReglaSuelo(REGLA_DE_PIE);
    otra->flags |= POLIGONO_SOLOAGACHADO;
    Camina(50.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
    EXPECT_EQ(yo.GetPoligono(), sala);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, 198.1f);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, 50.0f);
    otra->flags &= ~POLIGONO_SOLOAGACHADO;
}

struct CasoRechazo {
    const char* nombre;
    int32_t tramo;  // 0 the passage, 1 its twin in B, 2 a border edge of A, 3 none
    float velocidad;
};

TEST_F(PasajePeaton, RefusedOffItsOwnPolygonWithoutNeighbourOrSpeed)
{
    const CasoRechazo casos[] = {
        {"the twin, whose polygon is B", 1, 3.0f},
        {"a border edge", 2, 3.0f},
        {"no edge", 3, 3.0f},
        {"no speed", 0, 0.0f},
    };
    Prepara({}, 100.0f);
    for (const CasoRechazo& c : casos) {
        SCOPED_TRACE(c.nombre);
        motor.PasaAReposo();
        Pon(100.0f, 50.0f);
        TramoPoligono* tramos[] = {paso, paso->gemelo, &prueba::Tramo(*sala, 0, 0, 200, 0), nullptr};
        const PosMundo punto{200.0f, 50.0f, 0.0f, sala};
        motor.SigueCamino(&punto, tramos[c.tramo], c.velocidad, nullptr, 0);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        motor.SigueCaminoEntreOcupantes(&punto, tramos[c.tramo], c.velocidad, nullptr, 0, -1);
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_BLOQUEADO);
        EXPECT_EQ(yo.GetPoligono(), sala);
    }
}

// Round occupants the edge must have tracks, and the track asked for must be one of them.
TEST_F(PasajePeaton, RoundOccupantsTheTrackMustExist)
{
    Prepara({}, 100.0f);
    const PosMundo punto{200.0f, 50.0f, 0.0f, sala};
    struct Caso {
        int32_t carriles;
        int32_t carril;
        int32_t esperado;
    } const casos[] = {{0, -1, MOV_BLOQUEADO},
                       {1, 1, MOV_BLOQUEADO},
                       {1, -2, MOV_BLOQUEADO},
                       {1, 0, MOV_EN_CURSO},
                       {1, -1, MOV_EN_CURSO}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.carriles << " tracks, track " << c.carril);
        paso->subtramos.clear();
        for (int32_t i = 0; i < c.carriles; ++i) paso->subtramos.push_back(SubtramoPieza{{200, 20}, {200, 80}, 0});
        motor.PasaAReposo();
        Pon(100.0f, 50.0f);
        motor.SigueCaminoEntreOcupantes(&punto, paso, 3.0f, nullptr, 0, c.carril);
        EXPECT_EQ(motor.GetEstadoMotor(), c.esperado);
    }
}

// Where no data divided the polygon into pieces, the free stretches the wall-section builder left
// on the edge are what the walk round occupants passes by: with one the walk runs across the edge
// and ends in the far room; an edge a solid wholly covers (a list with none) is refused.
TEST_F(PasajePeaton, RoundOccupantsTheFreeStretchesOfTheEdgeLetTheWalkThrough)
{
    struct Tramo {
        float desde, hasta;
    };
    struct Caso {
        const char* nombre;
        std::vector<Tramo> libres;
        int32_t alEmpezar;
        int32_t alAcabar;
    };
    const Caso casos[] = {
        {"no solid cut the edge: one stretch end to end", {{0.0f, 100.0f}}, MOV_EN_CURSO, MOV_TERMINADO},
        {"a solid across the edge, free on both sides", {{0.0f, 20.0f}, {40.0f, 100.0f}}, MOV_EN_CURSO, MOV_TERMINADO},
        {"wholly covered", {}, MOV_BLOQUEADO, MOV_BLOQUEADO},
    };
    Prepara({}, 100.0f);
    ASSERT_TRUE(paso->subtramos.empty());
    const PosMundo punto{200.0f, 50.0f, 0.0f, sala};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        paso->tramosPared = std::make_unique<std::vector<TramoPared>>();
        for (const Tramo& t : c.libres) {
            TramoPared& libre = paso->tramosPared->emplace_back();
            libre.inicio[0] = libre.fin[0] = 200.0f;
            libre.inicio[1] = t.desde;
            libre.fin[1] = t.hasta;
        }
        motor.PasaAReposo();
        Pon(100.0f, 50.0f);
        motor.SigueCaminoEntreOcupantes(&punto, paso, 3.0f, nullptr, 0, -1);
        EXPECT_EQ(motor.GetEstadoMotor(), c.alEmpezar);
        Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), c.alAcabar);
        EXPECT_EQ(yo.GetPoligono(), c.alAcabar == MOV_TERMINADO ? otra : sala);
        if (c.alAcabar == MOV_TERMINADO) EXPECT_NEAR(yo.GetPosicion().y, 50.0f, 1.0f);
    }
}

TEST_F(PasajePeaton, AnImmobilisedCharacterIgnoresTheRequest)
{
    Prepara({}, 198.1f);
    motor.SetInmovilizado(true);
    const int32_t antes = motor.GetEstadoMotor();
    Camina(50.0f);
    EXPECT_EQ(motor.GetEstadoMotor(), antes);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
    EXPECT_EQ(yo.GetPoligono(), sala);
}

// ---- The walk ------------------------------------------------------------------------------------

struct CasoMarcha {
    const char* nombre;
    float x, y;
    uint32_t rumbo;  // degrees
    float velocidad;
    uint32_t opciones;
    int32_t primero;  // the state the request enters
};

// From anywhere in A the walk reaches the edge and ends just across it, in B, arrived; a target
// behind the character is turned to first, a runner runs into the curve.
TEST_F(PasajePeaton, TheWalkEndsAcrossTheEdgeInTheFarRoom)
{
    const CasoMarcha casos[] = {
        {"walking straight", 100.0f, 50.0f, 0, 3.0f, 0, EP_ANDANDO_POR_PASO},
        {"running straight", 60.0f, 30.0f, 0, 6.0f, 0x1, EP_ANDANDO_POR_PASO},
        {"walking, the target behind", 150.0f, 50.0f, 180, 3.0f, 0, EP_GIRANDO_HACIA_PASO},
        {"running, the target behind", 150.0f, 50.0f, 180, 6.0f, 0x1, EP_ANDANDO_POR_PASO},
    };
    Prepara({}, 100.0f);
    for (const CasoMarcha& c : casos) {
        SCOPED_TRACE(c.nombre);
        motor.PasaAReposo();
        motor.SetVectorVelocidad({0.0f, 0.0f});
        Pon(c.x, c.y, Grados(c.rumbo));
        Camina(50.0f, c.velocidad, c.opciones);
        EXPECT_EQ(motor.GetEstadoPeaton(), c.primero);
        const std::vector<int32_t> estados = Anda();
        EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
        EXPECT_EQ(yo.GetPoligono(), otra);
        EXPECT_GT(yo.GetPosicion().x, 200.0f);
        EXPECT_LT(yo.GetPosicion().x, 200.0f + c.velocidad + 0.5f);
        EXPECT_TRUE(Contiene(estados, EP_ANDANDO_POR_PASO));
    }
}

TEST_F(PasajePeaton, RoundOccupantsTheWalkEndsAcrossTheTrack)
{
    paso->subtramos.push_back(SubtramoPieza{{200, 40}, {200, 60}, 0});
    Prepara({}, 100.0f);
    const PosMundo punto{200.0f, 50.0f, 0.0f, sala};
    motor.SigueCaminoEntreOcupantes(&punto, paso, 3.0f, nullptr, 0, 0);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_ANDANDO_POR_PASO_ESQUIVANDO);
    Anda();
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), otra);
    EXPECT_GT(yo.GetPosicion().x, 200.0f);
    EXPECT_NEAR(yo.GetPosicion().y, 50.0f, 1.0f);
}

// With the start-walking turns a target far behind is turned to in place first, round occupants.
TEST_F(PasajePeaton, RoundOccupantsATargetBehindIsTurnedToFirst)
{
    paso->subtramos.push_back(SubtramoPieza{{200, 0}, {200, 100}, 0});
    Prepara({"COMIENZA_ANDAR_GIRO_90_IZQ", "COMIENZA_ANDAR_GIRO_180_IZQ", "COMIENZA_ANDAR_GIRO_90_DRH",
             "COMIENZA_ANDAR_GIRO_180_DRH"},
            150.0f);
    ASSERT_NE(motor.GetCapacidades() & CAP_COMIENZA_ANDAR_GIRO, 0u);
    yo.SetAngulo(Grados(180));
    const PosMundo punto{200.0f, 50.0f, 0.0f, sala};
    motor.SigueCaminoEntreOcupantes(&punto, paso, 3.0f, nullptr, 0, -1);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_GIRANDO_HACIA_PASO_ESQUIVANDO);
    const std::vector<int32_t> estados = Anda();
    EXPECT_TRUE(Contiene(estados, EP_ANDANDO_POR_PASO_ESQUIVANDO));
    EXPECT_EQ(motor.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), otra);
}

// ---- The crossing point and the step kept in its polygon ------------------------------------------

struct CasoCruce {
    float t;
    float y;  // where on the edge, before the move toward the far centre
};

// Parameters outside the edge give the point 2% from the nearer end; every crossing point moves
// 0.2 toward the far room's centre (300, 50).
TEST_F(PasajePeaton, CrossingPointsStayOffTheEndsAndMoveTowardTheFarCentre)
{
    Prepara({}, 100.0f);
    Camina(50.0f);
    const CasoCruce casos[] = {{1.5f, 98.0f}, {1.0f, 98.0f}, {0.0f, 2.0f}, {-0.3f, 2.0f}, {0.5f, 50.0f}};
    for (const CasoCruce& c : casos) {
        SCOPED_TRACE(c.t);
        motor.PuntoCruce(c.t);
        const Desplazamiento& d = *motor.GetDesplazamiento();
        EXPECT_EQ(d.poligono, otra);
        const float dx = d.destino.x - 200.0f;
        const float dy = d.destino.y - c.y;
        EXPECT_NEAR(std::hypot(dx, dy), 0.2f, 1e-4f);
        const float cx = 300.0f - 200.0f;
        const float cy = 50.0f - c.y;
        EXPECT_NEAR(dx * cy - dy * cx, 0.0f, 1e-3f) << "along the way to the centre";
        EXPECT_NEAR(d.dx, d.destino.x - 100.0f, 1e-4f) << "the step from where the character stands";
        EXPECT_EQ(yo.GetPoligono(), sala) << "without a crossed step nothing moves";
    }
}

// A step that would leave the floor ends half-way to its boundary; one inside is left alone.
TEST_F(PasajePeaton, AStepLeavingTheFloorEndsHalfWayToItsBoundary)
{
    Prepara({}, 190.0f);
    Desplazamiento& d = *motor.GetDesplazamiento();
    d.destino = {220.0f, 50.0f, 0.0f};
    d.poligono = otra;
    motor.LimitaPasoAlPoligono();
    EXPECT_EQ(d.poligono, sala);
    EXPECT_NEAR(d.destino.x, 195.0f, 1e-4f);
    EXPECT_NEAR(d.destino.y, 50.0f, 1e-4f);
    d.destino = {196.0f, 60.0f, 0.0f};
    motor.LimitaPasoAlPoligono();
    EXPECT_FLOAT_EQ(d.destino.x, 196.0f);
    EXPECT_FLOAT_EQ(d.destino.y, 60.0f);
}

// The walking step toward the passage says when it crossed it, and where it ends.
TEST_F(PasajePeaton, TheStepTowardThePassageTellsWhetherItCrossed)
{
    Prepara({}, 190.0f);
    Camina(50.0f, 5.0f);
    motor.PasoAndarHaciaPoligono(true);
    EXPECT_FALSE(motor.IsLlegoAPoligono());
    EXPECT_EQ(motor.GetDesplazamiento()->poligono, sala);
    EXPECT_NEAR(motor.GetDesplazamiento()->destino.x, 195.0f, 1e-4f);
    yo.PonPosicion({197.0f, 50.0f, 0.0f});
    motor.PasoAndarHaciaPoligono(true);
    EXPECT_TRUE(motor.IsLlegoAPoligono());
    EXPECT_EQ(motor.GetDesplazamiento()->poligono, otra);
}

// ---- Creatures at the passage ---------------------------------------------------------------------

class PasajeConOtro : public PasajePeaton {
protected:
    void PonOtro(float x, float y, float z)
    {
        auto* v = new VolumenColision;
        v->SetCilindro(44.0f, 12.0f);
        otro.SetVolumenColision(v);
        otro.SetNombre("Otro");
        otro.PonPosicion({x, y, z});
        otro.SetPoligono(x < 200.0f ? sala : otra);
    }
    Bicho otro;
};

// Without a pedestrian motor in service, a creature stands in the passage's way when its height
// lies within 50 of the edge's ends.
TEST_F(PasajeConOtro, AnObstacleAtThePassageByTheEdgesHeights)
{
    Prepara({}, 100.0f);
    Camina(50.0f);
    struct Caso {
        float z;
        bool obstaculo;
    } const casos[] = {{0.0f, true}, {49.0f, true}, {51.0f, false}, {-49.0f, true}, {-51.0f, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.z);
        PonOtro(205.0f, 50.0f, c.z);
        EXPECT_EQ(motor.IsObstaculoEnPaso(&otro), c.obstaculo);
    }
    EXPECT_FALSE(motor.IsObstaculoEnPaso(&yo)) << "never the character itself";
}

// The clear point of a passage a creature stands across: the crossing of the widened circle
// farther from the point beyond; a creature away from the passage point leaves it alone.
TEST_F(PasajeConOtro, TheClearPointOfThePassage)
{
    Prepara({}, 100.0f);
    Camina(50.0f);
    const float alcance = 12.0f + motor.GetAlturaPostura();
    Vector3D claro;
    PonOtro(205.0f, 50.0f, 0.0f);
    ASSERT_TRUE(motor.CortaPaso(&otro, claro));
    const float medio = std::sqrt(1.15f * alcance * 1.15f * alcance - 25.0f);
    EXPECT_NEAR(claro.x, 200.0f, 1e-4f);
    EXPECT_NEAR(claro.y, 50.0f + medio, 1e-2f) << "both 1.15 R off; the second on a tie";
    PonOtro(205.0f, 50.0f + alcance + 1.0f, 0.0f);
    EXPECT_FALSE(motor.CortaPaso(&otro, claro));
}

// A passage wholly covered by the creature: the clear point at 5 or 95% of the edge, whichever is
// farther from the creature's centre.
TEST_F(PasajeConOtro, AWhollyCoveredPassageClearsAtFiveOrNinetyFivePercent)
{
    Construye(20.0f);
    Prepara({}, 100.0f);
    yo.PonPosicion({100.0f, 10.0f, 0.0f});
    const PosMundo punto{200.0f, 10.0f, 0.0f, sala};
    motor.SigueCamino(&punto, paso, 3.0f, nullptr, 0);
    ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    Vector3D claro;
    PonOtro(205.0f, 12.0f, 0.0f);
    ASSERT_TRUE(motor.CortaPaso(&otro, claro));
    EXPECT_NEAR(claro.y, 1.0f, 1e-4f);
    PonOtro(205.0f, 8.0f, 0.0f);
    ASSERT_TRUE(motor.CortaPaso(&otro, claro));
    EXPECT_NEAR(claro.y, 19.0f, 1e-4f);
}

// Without a running world there is no creature list: the whole move is free.
TEST_F(PasajeConOtro, WithoutAWorldTheWholeMoveIsFree)
{
    Prepara({}, 100.0f);
    PonOtro(210.0f, 50.0f, 0.0f);
    Desplazamiento paso{};
    paso.destino = {220.0f, 50.0f, 0.0f};
    paso.poligono = otra;
    EXPECT_FLOAT_EQ(motor.FraccionLibre(paso, {40.0f, 0.0f}), 1.0f);
}

// A creature found in the contact grid across the leg to the passage moves the walk's target to
// the clear point of the edge, and is asked to make way; only while the switch is on.
class PasoEnRejilla : public prueba::BancoAndar {
protected:
    void TearDown() override
    {
        if (escena != nullptr && escena->rejillaColision) escena->rejillaColision->Vacia();
        prueba::BancoAndar::TearDown();
    }
};

TEST_F(PasoEnRejilla, ACreatureAcrossThePassageMovesTheTargetToTheClearPoint)
{
    TramoPoligono& borde = prueba::Tramo(*suelo, 2000, -2000, 2000, 2000);
    ASSERT_EQ(borde.vecino, pendiente);
    Bicho caja;
    caja.SetCargado(1);
    auto* v = new VolumenColision;
    v->SetCilindro(40.0f, 12.0f);
    caja.SetVolumenColision(v);
    caja.PonPosicion({2005, 0, 0});
    caja.SetPoligono(pendiente);
    escena->rejillaColision->AnadeBicho(&caja);
    for (const bool activo : {false, true}) {
        SCOPED_TRACE(activo ? "switch on" : "switch off");
        parametros.esquivarPeatones = activo;
        Bicho& b = Soldado({1900, 0, 0}, 0);
        MotorPeaton& m = MotorDe(b);
        const PosMundo punto{2000, 0, 0, suelo};
        const Vector3D siguiente{2100, 0, 0};
        m.SigueCamino(&punto, &borde, 3.0f, &siguiente, 0);
        ASSERT_EQ(m.GetEstadoPeaton(), EP_ANDANDO_POR_PASO);
        m.BuscaBichoEnPaso(suelo);
        const Vector3D objetivo = *CLista<Vector3D*>::Valor(const_cast<CLista<Vector3D*>&>(m.GetPuntos()).GetPrimero());
        if (!activo) {
            EXPECT_EQ(m.GetBichoEnDestino(), nullptr);
            EXPECT_FLOAT_EQ(objetivo.y, 0.0f);
            continue;
        }
        EXPECT_EQ(m.GetBichoEnDestino(), &caja);
        const float r = 1.15f * (12.0f + m.GetAlturaPostura());
        EXPECT_NEAR(objetivo.x, 2000.0f, 1e-3f);
        EXPECT_NEAR(objetivo.y, std::sqrt(r * r - 25.0f), 1e-2f) << "the second of two equally far";
    }
    escena->rejillaColision->Vacia();
}

// ---- The save ---------------------------------------------------------------------------------------

// A world that names edges by their polygon and their place in its ring.
class MundoConTramos : public MundoGrabaCargaBichos {
public:
    using MundoGrabaCargaBichos::MundoGrabaCargaBichos;
    PoligonoMapa* DuenoTramo(const TramoPoligono* t, int32_t& indice) override
    {
        indice = static_cast<int32_t>(t - t->poligono->tramos);
        return t->poligono;
    }
    TramoPoligono* GetTramo(PoligonoMapa* dueno, int32_t indice) override
    {
        return indice >= 0 && indice < dueno->numTramos ? &dueno->tramos[indice] : nullptr;
    }
};

// A passage walk saved mid-walk loads into a fresh motor with its edge, track and points, saves
// the same bytes, and walks on to the same end; the track and the two bytes are range-checked.
TEST_F(PasajePeaton, APassageWalkSavedMidWalkGoesOnAlike)
{
    paso->subtramos.push_back(SubtramoPieza{{200, 0}, {200, 100}, 0});
    MundoConTramos mundo({&yo}, lista->GetGeometria(0));
    Prepara({}, 100.0f);
    Camina(50.0f);
    for (int32_t i = 0; i < 10; ++i) motor.InicioTick();
    ASSERT_EQ(motor.GetEstadoMotor(), MOV_EN_CURSO);
    const auto graba = [](MotorPeaton& m) {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return m.Serializa(d, f); });
    };
    const std::vector<uint8_t> antes = graba(motor);
    const Vector3D donde = yo.GetPosicion();
    MotorPeaton cargado;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargado.Serializa(d, f); }, antes), 0);
    EXPECT_EQ(graba(cargado), antes);
    EXPECT_EQ(cargado.GetPasoEnUso(), paso);
    EXPECT_EQ(cargado.GetCarrilPaso(), -1);
    EXPECT_FLOAT_EQ(cargado.GetPuntoPaso().y, 50.0f);
    EXPECT_TRUE(cargado.IsConSalidaPaso());
    EXPECT_FLOAT_EQ(cargado.GetPuntoSalidaPaso().x, 300.0f);

    Anda();
    const Vector3D fin = yo.GetPosicion();
    yo.PonPosicion(donde);
    yo.SetPoligono(sala);
    for (int32_t i = 0; i < 200 && cargado.GetEstadoMotor() == MOV_EN_CURSO; ++i) cargado.InicioTick();
    EXPECT_EQ(cargado.GetEstadoMotor(), MOV_TERMINADO);
    EXPECT_EQ(yo.GetPoligono(), otra);
    EXPECT_FLOAT_EQ(yo.GetPosicion().x, fin.x);
    EXPECT_FLOAT_EQ(yo.GetPosicion().y, fin.y);

    // The tail after the passage fields: the placement's fall and scene-change fields (16 bytes),
    // the two point lists and the solid being passed.
    const size_t cola = 16 + 4 + 12 * static_cast<size_t>(motor.GetNumPuntosEsquiva()) + 4 +
                        12 * static_cast<size_t>(motor.GetNumPuntos()) + 1 + 12;
    const size_t carril = antes.size() - cola - 30;
    struct Caso {
        const char* nombre;
        size_t en;
        std::vector<uint8_t> valor;
        int32_t esperado;
    } const casos[] = {
        {"track 0, the edge's one", carril, {0, 0, 0, 0}, 0},
        {"track 1, beyond the edge's", carril, {1, 0, 0, 0}, 1},
        {"track -2", carril, {0xFE, 0xFF, 0xFF, 0xFF}, 1},
        {"a point beyond given as 2", antes.size() - cola - 2, {2}, 1},
        {"crossed as 2", antes.size() - cola - 1, {2}, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<uint8_t> bytes = antes;
        for (size_t i = 0; i < c.valor.size(); ++i) bytes[c.en + i] = c.valor[i];
        MotorPeaton otro;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return otro.Serializa(d, f); }, bytes),
                  c.esperado);
    }
}

}  // namespace
