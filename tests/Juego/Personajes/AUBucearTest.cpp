// The diving action on the demo commando over the pond, whose dive zone leads down to the scenario
// FONDO_ESTANQUE: diving where the water has a dive destination, coming up, swimming under water,
// keyboard control, peeking up and back, submerged passages, what the status record learns, and
// the state kept in a save.
#include <gtest/gtest.h>

#include <cmath>

#include "AguaPrueba.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Motores/Peaton/ConstantesPeaton.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Personajes/AUBucear.h"
#include "comun/GrabaEnMemoria.h"

namespace {

// The demo river's middle line at x.
float CentroRio(float x) { return 1100.0f + 220.0f * std::sin(x / 420.0f) + 60.0f * std::sin(x / 97.0f); }

class AUBucearDemo : public prueba::AguaDemo {
protected:
    void SetUp() override
    {
        prueba::AguaDemo::SetUp();
        if (HasFatalFailure()) return;
        bucear = dynamic_cast<AUBucear*>(compor->BuscaAccion(AUBucear::ID));
        ASSERT_NE(bucear, nullptr) << "the commando's data give him the diving action";
    }
    // What the action hands to a fresh status record: its fifth capability word, or its second
    // flag word.
    uint32_t Acciones5()
    {
        ParametrosPersonaje registro;
        bucear->EntregaResultado(&registro);
        return registro.accionesPosibles5;
    }
    uint32_t Salidas()
    {
        ParametrosPersonaje registro;
        bucear->EntregaResultado(&registro);
        return registro.salidasVentana;
    }
    // Under the pond, diving.
    void Bucea()
    {
        Pon(fondo, 2450.0f, 1300.0f, FST_BUCEANDO);
        comando->SetPosicion({2450.0f, 1300.0f, -100.0f}, fondoEstanque, 0);
    }

    AUBucear* bucear = nullptr;
};

// The dive goes ahead only where the floor has a dive destination and the motor finds water there
// at the surface height of the destination; either way the action ends.
TEST_F(AUBucearDemo, DivingNeedsADiveDestinationWithWater)
{
    struct Caso {
        const char* nombre;
        int32_t escena;  // -1: the exterior
        float x, y;
        bool agua;
        int32_t escenaBuceo;  // expected; -2: the dive scene
        bool sumerge;
    } casos[] = {
        {"the pond", -1, 2450.0f, 1300.0f, true, -2, true},
        {"the pond, no water found", -1, 2450.0f, 1300.0f, false, -2, false},
        {"the river by night, no dive zone", GetNumEscenarioMundo("EXTERIOR_NOCHE"), 1000.0f, CentroRio(1000.0f), true,
         -1, false},
    };
    for (const Caso& c : casos) {
        motor.llamadas.clear();
        Pon(c.escena < 0 ? exterior : c.escena, c.x, c.y, FST_NADANDO);
        motor.agua = c.agua ? fondoEstanque : nullptr;
        Ordena(OrdenDe(V_SUMERGETE));
        EXPECT_FALSE(bucear->IsActiva()) << c.nombre;
        EXPECT_EQ(bucear->GetEscenarioBuceo(), c.escenaBuceo == -2 ? fondo : c.escenaBuceo) << c.nombre;
        EXPECT_EQ(motor.Hizo("Sumerge " + std::to_string(fondo)), c.sumerge) << c.nombre;
        if (c.sumerge) {
            EXPECT_EQ(bucear->GetEscenarioSalida(), exterior);
            EXPECT_FLOAT_EQ(motor.ultimoPunto.z, -45.0f) << "the dive point is at the surface";
            EXPECT_FLOAT_EQ(motor.ultimoPunto.x, 2450.0f);
        }
    }
    // The behaviour's dive event asks for the dive on the next tick.
    motor.llamadas.clear();
    Pon(exterior, 2450.0f, 1300.0f, FST_NADANDO);
    motor.agua = fondoEstanque;
    EXPECT_TRUE(bucear->ProcesaMensaje(AUBucear::EVENTO_SUMERGIRSE, nullptr));
    EXPECT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_SUMERGIRSE);
    bucear->Paso();
    EXPECT_TRUE(motor.Hizo("Sumerge " + std::to_string(fondo)));
    EXPECT_FALSE(bucear->IsActiva());
}

// Coming up needs a swimmable surface above; the action ends with the done reply once the motor
// has brought him up, and without it when the motor is blocked.
TEST_F(AUBucearDemo, EmergingEndsWhenTheMotorIsUp)
{
    Bucea();
    motor.nado = nullptr;
    Ordena(OrdenDe(V_EMERGE));
    EXPECT_FALSE(motor.Hizo("EmergeDirecto " + std::to_string(exterior)));
    EXPECT_FALSE(bucear->IsActiva());
    for (int32_t final : {MOV_TERMINADO, MOV_BLOQUEADO}) {
        motor.llamadas.clear();
        voces.voces.clear();
        motor.nado = estanque;
        motor.estadoMotor = MOV_EN_CURSO;
        Ordena(OrdenDe(V_EMERGE));
        EXPECT_TRUE(motor.Hizo("EmergeDirecto " + std::to_string(exterior)));
        ASSERT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_EMERGIENDO);
        bucear->Paso();
        EXPECT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_EMERGIENDO);
        motor.estadoMotor = final;
        bucear->Paso();
        EXPECT_FALSE(bucear->IsActiva());
        EXPECT_EQ(voces.voces, final == MOV_TERMINADO ? std::vector<int32_t>{VOZ_HECHO} : std::vector<int32_t>{});
    }
    // Replaced while coming up, the motor is stopped.
    motor.estadoMotor = MOV_EN_CURSO;
    Ordena(OrdenDe(V_EMERGE));
    ASSERT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_EMERGIENDO);
    motor.llamadas.clear();
    bucear->Finaliza(FIN_ORDEN);
    EXPECT_TRUE(motor.Hizo("Para"));
}

// A point under water is swum to; a point of the surface scene makes him come up instead; a
// swimmer is not diving, so the order ends the action.
TEST_F(AUBucearDemo, ASwimUnderWaterGoesToThePointOrUp)
{
    Bucea();
    Ordena(OrdenPunto(V_BUCEA_A_PUNTO, fondo, 2420.0f, 1250.0f));
    EXPECT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_A_PUNTO);
    TerminaMarcha(true);
    bucear->Paso();
    EXPECT_FALSE(bucear->IsActiva());

    motor.nado = estanque;
    Ordena(OrdenPunto(V_BUCEA_A_PUNTO, exterior, 2420.0f, 1250.0f));
    EXPECT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_EMERGIENDO);
    EXPECT_TRUE(motor.Hizo("EmergeDirecto " + std::to_string(exterior)));
    bucear->Finaliza(FIN_PROPIO);

    Pon(exterior, 2450.0f, 1300.0f, FST_NADANDO);
    Orden orden = OrdenPunto(V_BUCEA_A_PUNTO, exterior, 2420.0f, 1250.0f);
    EXPECT_TRUE(bucear->ProcesaOrden(&orden));
    EXPECT_FALSE(bucear->IsActiva());
    // "Come up at the shore" is taken and changes nothing; "stop diving" ends.
    Orden orilla = OrdenPunto(V_EMERGE_A_ORILLA_EN_PUNTO, exterior, 2420.0f, 1250.0f);
    motor.llamadas.clear();
    EXPECT_TRUE(bucear->ProcesaOrden(&orilla));
    EXPECT_TRUE(motor.llamadas.empty());
    EXPECT_FALSE(bucear->IsActiva());
}

TEST(AUBucearTeclas, TheKeysMakeTheControlWord)
{
    struct Caso {
        uint8_t teclas[7];
        uint32_t palabra;
    } casos[] = {
        {{0, 0, 0, 0, 0, 0, 0}, 0},    {{1, 0, 0, 0, 0, 0, 0}, 0x8},  {{0, 1, 0, 0, 0, 0, 0}, 0x4},
        {{0, 0, 1, 0, 0, 0, 0}, 0x1},  {{0, 0, 0, 1, 0, 0, 0}, 0x2},  {{0, 0, 0, 0, 1, 0, 0}, 0x40},
        {{0, 0, 0, 0, 0, 1, 0}, 0x10}, {{0, 0, 0, 0, 0, 0, 7}, 0x20}, {{1, 1, 1, 1, 1, 1, 1}, 0x7f},
    };
    for (const Caso& c : casos) EXPECT_EQ(AUBucear::PalabraTeclas(c.teclas), c.palabra);
}

// A keyboard order drives the motor for that tick; a word of the action key alone, or of no key,
// is ignored; a tick without a keyboard order ends the control.
TEST_F(AUBucearDemo, KeyboardControlNeedsAnOrderEveryTick)
{
    Bucea();
    Orden teclas = OrdenDe(V_BUCEA_SEGUN_TECLADO);
    teclas.Get<ParametrosTeclas>()->teclas[4] = 1;  // the action key alone
    Ordena(teclas);
    EXPECT_FALSE(bucear->IsActiva());
    teclas = OrdenDe(V_BUCEA_SEGUN_TECLADO);
    teclas.Get<ParametrosTeclas>()->teclas[2] = 1;  // forward
    Ordena(teclas);
    ASSERT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_TECLADO);
    EXPECT_TRUE(bucear->IsTecladoActivo());
    EXPECT_TRUE(motor.Hizo("Adelante"));
    bucear->Paso();
    EXPECT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_TECLADO) << "the order of this tick";
    bucear->Paso();
    EXPECT_FALSE(bucear->IsActiva()) << "no order this tick";
}

// Peeking up shows the surface above the diver and leaves the peek set after the action ends,
// until the order to stop peeking takes the camera back.
TEST_F(AUBucearDemo, PeekingUpAndBack)
{
    Bucea();
    Ordena(OrdenDe(V_ASOMA_BUCEANDO));
    ASSERT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_ASOMANDOSE);
    EXPECT_TRUE(motor.Hizo("EmergeEnSitio"));
    motor.estadoMotor = MOV_TERMINADO;
    bucear->Paso();
    EXPECT_FALSE(bucear->IsActiva());
    EXPECT_TRUE(bucear->IsAsomado());
    EXPECT_EQ(bucear->GetPoligonoSuperficie(), estanque);
    EXPECT_FLOAT_EQ(bucear->GetPuntoSuperficie().z, estanque->GetAlturaEn(2450.0f, 1300.0f));
    EXPECT_NE(Salidas() & AUBucear::ASOMADO_BUCEANDO, 0u);
    Ordena(OrdenDe(V_DESASOMA_BUCEANDO));
    EXPECT_FALSE(bucear->IsAsomado());
    EXPECT_EQ(Salidas() & AUBucear::ASOMADO_BUCEANDO, 0u);
    // Where the scene has no surface scene, he does not peek.
    motor.llamadas.clear();
    Pon(exterior, 1470.0f, 900.0f, FST_BUCEANDO);
    Ordena(OrdenDe(V_ASOMA_BUCEANDO));
    EXPECT_FALSE(motor.Hizo("EmergeEnSitio"));
    EXPECT_FALSE(bucear->IsActiva());
}

TEST_F(AUBucearDemo, TheRecordSaysWhereHeMayDiveAndComeUp)
{
    struct Caso {
        const char* nombre;
        bool buceando;
        bool encontrado;
        uint32_t bits;
    } casos[] = {
        {"swimming over the pond", false, true, AUBucear::PUEDE_BUCEAR | AUBucear::PUEDE_SUMERGIRSE},
        {"swimming, no water below", false, false, AUBucear::PUEDE_BUCEAR},
        {"diving under a surface", true, true, AUBucear::PUEDE_BUCEAR | AUBucear::PUEDE_EMERGER},
        {"diving, no surface", true, false, AUBucear::PUEDE_BUCEAR},
    };
    for (const Caso& c : casos) {
        if (c.buceando)
            Bucea();
        else
            Pon(exterior, 2450.0f, 1300.0f, FST_NADANDO);
        motor.agua = c.encontrado ? fondoEstanque : nullptr;
        motor.nado = c.encontrado ? estanque : nullptr;
        const uint32_t bits =
            Acciones5() & (AUBucear::PUEDE_BUCEAR | AUBucear::PUEDE_SUMERGIRSE | AUBucear::PUEDE_EMERGER);
        EXPECT_EQ(bits, c.bits) << c.nombre;
    }
}

// A usable submerged passage is reached and used (into the water: placed diving); an unusable one
// ends the action; one whose entry mode is the swimming surface is reached and nothing happens.
TEST_F(AUBucearDemo, ASubmergedPassageIsReachedAndUsed)
{
    struct Caso {
        const char* nombre;
        int32_t modo;
        bool bloqueado;
        bool activa;
        bool colocado;
    } casos[] = {
        {"into the water", 2, false, true, true},
        {"to the swimming surface", 4, false, true, false},
        {"blocked", 2, true, false, false},
    };
    for (const Caso& c : casos) {
        motor.llamadas.clear();
        Bucea();
        PreparaPaso(c.modo, fondo, 2420.0f, 1250.0f);
        datosPaso.bloqueada = c.bloqueado ? 1 : 0;
        motor.agua = fondoEstanque;
        Ordena(OrdenBicho(V_USA_TRANSFER_SUMERGIDO, &paso));
        ASSERT_EQ(bucear->IsActiva(), c.activa) << c.nombre;
        if (!c.activa) continue;
        EXPECT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_A_TRANSFER);
        TerminaMarcha(true);
        bucear->Paso();
        EXPECT_FALSE(bucear->IsActiva()) << c.nombre;
        EXPECT_EQ(motor.Hizo("IrAPosicionEscenario " + std::to_string(COLOCA_BUCEANDO)), c.colocado) << c.nombre;
    }
}

TEST_F(AUBucearDemo, TheStateSurvivesASave)
{
    Bucea();
    Ordena(OrdenDe(V_ASOMA_BUCEANDO));
    motor.estadoMotor = MOV_TERMINADO;
    bucear->Paso();
    ASSERT_TRUE(bucear->IsAsomado());
    Ordena(OrdenPunto(V_BUCEA_A_PUNTO, fondo, 2420.0f, 1250.0f));
    ASSERT_EQ(bucear->GetEstado(), AUBucear::BUCEAR_A_PUNTO);
    GanchoGrabaMundo gancho(escena.GetMundo());
    GanchoGrabaMundo::Instalado puesto(gancho);
    const std::vector<uint8_t> bytes =
        GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return bucear->Serializa(d, f); });
    AUBucear cargada;
    bool todo = false;
    ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }, bytes, &todo), 0);
    EXPECT_TRUE(todo);
    EXPECT_EQ(cargada.GetEstado(), AUBucear::BUCEAR_A_PUNTO);
    EXPECT_EQ(cargada.GetPoligonoSuperficie(), estanque);
    EXPECT_EQ(cargada.GetPuntoSuperficie(), bucear->GetPuntoSuperficie());
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return cargada.Serializa(d, f); }), bytes);
    // Cut short, the load fails and leaves the action idle.
    AUBucear corta;
    const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 2);
    EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corta.Serializa(d, f); }, corto), 1);
    EXPECT_EQ(corta.GetEstado(), AUBucear::BUCEAR_QUIETO);
}

}  // namespace
