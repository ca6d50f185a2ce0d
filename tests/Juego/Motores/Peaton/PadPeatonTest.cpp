// Walking and swimming by the pad: the speed grows 0.8 a tick along the heading up to the pad's
// speed with no sideways drift, the first turn of a walk is 18 degrees and later ones 16, a
// released stick stops a walker at once and slides a runner 25 ticks, a swimmer stops into its
// floating idle, a wall turns the step into a slide along it, and a step onto an automatic
// transfer carries the walker through it once, without bouncing back.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Motores/Peaton/EstadosPeaton.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Mundo/ListaTransfers.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "PeatonEnSala.h"
#include "base/AngulosBinarios.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"

namespace {

constexpr uint32_t G1 = 11930464u;
constexpr uint32_t G16 = 190887435u;
constexpr uint32_t G18 = 214748364u;

class PadPeaton : public prueba::PeatonEnSala {
protected:
    // One tick with the stick held toward `rumbo`.
    void Empuja(uint32_t rumbo, float rapidez, bool corre)
    {
        motor.MueveEnDireccion(rumbo, rapidez, corre);
        motor.InicioTick();
    }
    float X() const { return yo.GetPosicion().x; }
};

// Held along the heading the step grows by exactly 0.8 a tick up to the pad's speed; a velocity
// across the heading left from before never moves the walker off its line.
TEST_F(PadPeaton, AcceleratesAlongTheHeadingWithoutDrift)
{
    Prepara({}, 20.0f);
    motor.SetVectorVelocidad({0.0f, 3.0f});
    const float esperados[] = {0.8f, 1.6f, 2.4f, 3.2f, 4.0f, 4.5f, 4.5f};
    for (const float e : esperados) {
        const float antes = X();
        Empuja(0, 4.5f, false);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_PAD_ANDANDO);
        EXPECT_NEAR(X() - antes, e, 1e-4f);
        EXPECT_FLOAT_EQ(yo.GetPosicion().y, 50.0f);
    }
    EXPECT_FLOAT_EQ(motor.GetAceleracionMarcha(), 0.8f);
}

// A pad walk turns fast at first so the character answers the stick at once: 18 degrees on its first
// tick, taking the heading outright when it lies within 18, then 16 degrees a tick.
TEST_F(PadPeaton, TurnsEighteenThenSixteenDegrees)
{
    Prepara({}, 100.0f);
    struct Caso {
        const char* que;
        uint32_t pad;
        uint32_t rumbo;
    };
    const Caso casos[] = {
        {"first turn toward 20 degrees left", 20 * G1, G18},
        {"snaps within 18", 20 * G1, 20 * G1},
        {"a later turn right", 20 * G1 - 60 * G1, 20 * G1 - G16},
        {"and again", 20 * G1 - 60 * G1, 20 * G1 - 2 * G16},
    };
    for (const Caso& c : casos) {
        Empuja(c.pad, 0.5f, false);
        EXPECT_EQ(yo.GetAngulo(), c.rumbo) << c.que;
    }
}

// Releasing the stick: a walker stops at once; a runner upright slides 25 ticks, 5.27 the first
// tick and 0.16 less each later one (the last 1.43) with "CORRER_FRENADA", whatever its speed.
TEST_F(PadPeaton, ReleasingTheStickStopsOrSlides)
{
    struct Caso {
        const char* que;
        bool corre;
        float rapidez;
        size_t deslizamiento;
    };
    const Caso casos[] = {
        {"walking", false, 3.0f, 0},
        {"running", true, 6.0f, 25},
        {"running slowly", true, 2.0f, 25},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        Prepara({"CORRER_FRENADA"}, 10.0f);
        for (int32_t t = 0; t < 8; ++t) Empuja(0, c.rapidez, c.corre);
        motor.InicioTick();
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_PAD_PARANDO);
        EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez() == ANIM_CORRER_FRENADA, c.corre);
        std::vector<float> pasos;
        for (int32_t t = 0; t < 40 && motor.GetEstadoPeaton() == EP_PAD_PARANDO; ++t) {
            const float antes = X();
            motor.InicioTick();
            if (X() != antes) pasos.push_back(X() - antes);
        }
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
        ASSERT_EQ(pasos.size(), c.deslizamiento);
        if (!pasos.empty()) {
            EXPECT_NEAR(pasos.front(), 5.27f, 1e-4f);
            EXPECT_NEAR(pasos.back(), 1.43f, 1e-3f);
            for (size_t i = 1; i < pasos.size(); ++i) EXPECT_NEAR(pasos[i - 1] - pasos[i], 0.16f, 1e-4f) << i;
        }
        // A new stick input walks again from rest.
        Empuja(0, 1.0f, false);
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_PAD_ANDANDO);
    }
}

// A swimmer whose animation set floats stops into "NADAR_A_QUIETO_NADAR"; one without does not.
TEST_F(PadPeaton, ASwimmerStopsIntoItsFloatingIdle)
{
    for (const bool flota : {true, false}) {
        SCOPED_TRACE(flota);
        Prepara(flota ? std::vector<std::string>{"QUIETO_NADAR", "NADAR_A_QUIETO_NADAR"} : std::vector<std::string>{},
                50.0f);
        motor.SetModoSuelo(SUELO_AGUA);
        for (int32_t t = 0; t < 3; ++t) Empuja(0, 2.0f, true);
        motor.InicioTick();
        motor.InicioTick();
        EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL);
        EXPECT_EQ(motor.GetPeticion().GetUltimaUnaVez() == ANIM_NADAR_A_QUIETO_NADAR, flota);
    }
}

// Pushed slantwise into the wall at x = 200 the step slides along it: the walker stays inside the
// room and goes on up the wall, until the corner ends the walk. Input in another activity is
// ignored.
TEST_F(PadPeaton, AWallTurnsTheStepIntoASlideAndOtherActivitiesIgnoreThePad)
{
    Prepara({}, 185.0f);
    yo.SetAngulo(30 * G1);
    for (int32_t t = 0; t < 8; ++t) {
        Empuja(30 * G1, 4.0f, false);
        ASSERT_EQ(motor.GetEstadoPeaton(), EP_PAD_ANDANDO) << t;
        EXPECT_LT(X(), 200.0f) << t;
    }
    EXPECT_GT(X(), 199.0f) << "against the wall";
    EXPECT_GT(yo.GetPosicion().y, 57.0f) << "and along it";
    // Into the corner nothing is left to slide along: the walk ends there, inside the room.
    int32_t t = 0;
    for (; t < 40 && motor.GetEstadoPeaton() == EP_PAD_ANDANDO; ++t) Empuja(45 * G1, 4.0f, false);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_NORMAL) << t;
    EXPECT_LT(X(), 200.0f);
    EXPECT_LT(yo.GetPosicion().y, 100.0f);
    ASSERT_TRUE(motor.SetEstado(EP_BARRA_QUIETO));
    motor.MueveEnDireccion(0, 4.0f, false);
    EXPECT_EQ(motor.GetEstadoPeaton(), EP_BARRA_QUIETO);
    EXPECT_FALSE(motor.IsEntradaPad());
}

// In the demo world: a soldier steered onto the building door's automatic transfer is carried to
// its other end once, and walking on from there does not carry it back.
TEST(PadPeatonDemo, OneTransferAndNoBounce)
{
    escena_demo::EscenaDemo escena;
    ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 2), "");
    InicializaRegistrosClases();
    ListaTransfers* lista = escena.GetMundo().Gestores().GetListaTransfers().get();
    ASSERT_NE(lista, nullptr);
    const Transfer* transfer = nullptr;
    CIteradorLista<Transfer*> it;
    for (it.Inicia(&lista->lista, true); !it.IsFinal(); it.Avanza())
        if ((it.Actual()->automatico & AUTOTRANSFER_PEATONES) && it.Actual()->poligonoOrigen != nullptr) {
            transfer = it.Actual();
            break;
        }
    it.Termina();
    ASSERT_NE(transfer, nullptr);
    // A walkable neighbour of the origin, and a start inside it close to the shared edge.
    PoligonoMapa* origen = transfer->poligonoOrigen;
    const TramoPoligono* borde = nullptr;
    for (int32_t i = 0; i < origen->numTramos && borde == nullptr; ++i)
        if (origen->tramos[i].vecino != nullptr && origen->tramos[i].vecino->IsTransitable() &&
            !MotorPeaton::IsPoligonoCambioEscenario(origen->tramos[i].vecino))
            borde = &origen->tramos[i];
    ASSERT_NE(borde, nullptr);
    const Punto2D medio{borde->origen->x + borde->dx * 0.5f, borde->origen->y + borde->dy * 0.5f};
    const Vector3D& c = origen->centro;
    const float dx = c.x - medio.x, dy = c.y - medio.y;
    const float n = std::sqrt(dx * dx + dy * dy);
    const Vector3D inicio{medio.x - dx / n * 6.0f, medio.y - dy / n * 6.0f, 0.0f};
    Bicho* b = escena.GetMundo().BuscaBicho("Comando");
    ASSERT_NE(b, nullptr);
    auto* m = dynamic_cast<MotorPeaton*>(b->GetMotor());
    ASSERT_NE(m, nullptr);
    const uint32_t rumbo = static_cast<uint32_t>(AnguloDeVector(dx, dy));
    b->SetPosicion(Vector3D{inicio.x, inicio.y, borde->vecino->GetAlturaEn(inicio.x, inicio.y)}, borde->vecino, rumbo);
    // Steered toward the origin until carried through.
    int32_t t = 0;
    for (; t < 30 && b->GetPoligono() != transfer->poligonoDestino; ++t) {
        ASSERT_NE(b->GetPoligono(), origen) << "never left standing on the origin";
        m->MueveEnDireccion(rumbo, 2.0f, false);
        m->InicioTick();
    }
    ASSERT_EQ(b->GetPoligono(), transfer->poligonoDestino) << "carried through within " << t << " ticks";
    EXPECT_EQ(b->GetEscenario(), transfer->escenarioDestino);
    EXPECT_TRUE(m->IsRecienTransferido());
    // Walking straight on in the other scene carries it nowhere else.
    const uint32_t adelante = b->GetAngulo();
    for (int32_t k = 0; k < 6; ++k) {
        m->MueveEnDireccion(adelante, 2.0f, false);
        m->InicioTick();
        EXPECT_EQ(b->GetEscenario(), transfer->escenarioDestino) << k;
        EXPECT_NE(b->GetPoligono(), origen) << k;
    }
}

}  // namespace
