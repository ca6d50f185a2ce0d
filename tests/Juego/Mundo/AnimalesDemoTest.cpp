// The walrus and the crocodile of the demo world: each loads with a configured pedestrian motor of
// its bending kind and an animator whose model is posed by its kind's controller, and when it turns
// in the running world the motor's bend reaches the posed model: the tail to the side of the turn,
// chest and neck to the other, the same bend mirrored when it turns back. They stand on firm
// ground beside the river.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "EngineGrafico/Animacion/GEControlAnimalCola.h"
#include "EngineGrafico/GraficosPrueba.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Animadores/Animador.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Animadores/ControlModeloAnimales.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Motores/Peaton/MotorPeaton.h"
#include "Juego/Motores/Peaton/TorsionPeaton.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Vistas/V_Visor.h"
#include "comun/EscenaDemo.h"
#include "comun/ImagenReferencia.h"
#include "formatos/GeometriaDemo.h"

namespace {

constexpr float GRADO = 0.017453292f;

// The engine controller that poses the animal's seven bending nodes; null when its model has none
// of the kind.
template <class Control>
GEControlAnimalCola* ControlDe(Bicho* b)
{
    Animador* a = b->GetAnimador();
    ModeloBicho* modelo = a != nullptr ? a->GetModelo() : nullptr;
    auto* control = modelo != nullptr ? dynamic_cast<Control*>(modelo->GetControlModelo()) : nullptr;
    return control != nullptr ? control->GetMotor() : nullptr;
}

struct CasoAnimal {
    const char* token;
    const char* imagen;  // the reference picture of the animal bent
    const char* representacion;
    int32_t tipo;
    GEControlAnimalCola* (*control)(Bicho*);
    float flexionMaxima[NUM_HUESOS_TORSION];  // degrees, as the demo data gives them
};

const CasoAnimal kAnimales[] = {
    {"Morsa",
     "animales_morsa_doblada.bmp",
     "MORSA.ANI",
     TORSION_MORSA,
     &ControlDe<ControlModeloMorsa>,
     {20, 10, 20, 10, 15, 20, 25}},
    {"Cocodrilo",
     "animales_cocodrilo_doblado.bmp",
     "COCODRILO.ANI",
     TORSION_COCODRILO,
     &ControlDe<ControlModeloCocodrilo>,
     {0, 8, 15, 12, 18, 24, 30}},
};

class AnimalesDemo : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), ""); }

    // `ticks` ticks of the world in which the animal turns in place toward `rumbo` at its turn
    // rate, committing each tick's heading step and updating its bend as the turning handlers do.
    void Gira(MotorPeaton& motor, uint32_t rumbo, int32_t ticks)
    {
        for (int32_t i = 0; i < ticks; ++i) {
            Desplazamiento paso = *motor.GetDesplazamiento();
            motor.CalculaPasoGiro(rumbo, paso);
            motor.AplicaGiroPaso(paso);
            motor.ActualizaTorsion();
            escena.Tick();
        }
    }

    // The exterior seen straight down (camera view 0) at zoom 2, centred on the bicho.
    bool Encuadra(const Bicho& b)
    {
        if (!escena.Muestra({0, 0, 0.0f, 0.0f, 1.0f}, kAncho, kAlto)) return false;
        const float mundo[3] = {b.GetPosicion().x, b.GetPosicion().y, b.GetPosicion().z};
        float plano[2];
        escena.GetVisor().GetTransformacion().Proyecta(plano, mundo);
        constexpr float kZoom = 2.0f;
        return escena.Muestra({0, 0, plano[0] - kAncho / 2 / kZoom, plano[1] - kAlto / 2 / kZoom, kZoom}, kAncho,
                              kAlto);
    }

    static constexpr int32_t kAncho = 160, kAlto = 120;
    escena_demo::EscenaDemo escena;
};

TEST_F(AnimalesDemo, TheAnimalsBendTheirModelsWhenTheyTurn)
{
    for (const CasoAnimal& c : kAnimales) {
        SCOPED_TRACE(c.token);
        Bicho* b = escena.GetMundo().BuscaBicho(c.token);
        ASSERT_NE(b, nullptr);
        auto* motor = dynamic_cast<MotorPeaton*>(b->GetMotor());
        ASSERT_NE(motor, nullptr);
        EXPECT_TRUE(motor->IsConfigurado());
        EXPECT_EQ(motor->GetTipoTorsion(), c.tipo);
        EXPECT_EQ(b->GetEstadoFisico(), FST_ANDANDO);
        ASSERT_NE(b->GetAnimador(), nullptr);
        EXPECT_STREQ(b->GetAnimador()->GetNombreRepresentacion(), c.representacion);
        GEControlAnimalCola* control = c.control(b);
        ASSERT_NE(control, nullptr);
        for (int32_t hueso = 0; hueso < NUM_HUESOS_TORSION; ++hueso) EXPECT_EQ(control->angulos[hueso], 0.0f);

        // At the motor's full turn rate every bone but the root heads for its full bend; after
        // twelve ticks the slowest has reached it. The tail bends one way, chest and neck the other.
        motor->SetVelocidadAngular(10 * GRADO_BINARIO);
        const uint32_t inicio = b->GetAngulo();
        Gira(*motor, inicio + 170 * GRADO_BINARIO, 12);
        EXPECT_NE(b->GetAngulo(), inicio);
        const float signo = control->angulos[HUESO_COLA4] > 0.0f ? 1.0f : -1.0f;
        for (int32_t hueso = HUESO_PECHO; hueso < NUM_HUESOS_TORSION; ++hueso) {
            const float lado = hueso == HUESO_PECHO || hueso == HUESO_CUELLO ? -signo : signo;
            EXPECT_NEAR(control->angulos[hueso], lado * c.flexionMaxima[hueso] * GRADO, 1e-5f) << hueso;
        }
        EXPECT_EQ(control->angulos[HUESO_RAIZ], 0.0f);

        // The bent body as the viewer draws it (the second frame: the first streams the background).
        ASSERT_TRUE(Encuadra(*b));
        prueba::LienzoPrueba lienzo(kAncho, kAlto);
        for (int32_t fotograma = 0; fotograma < 2; ++fotograma) {
            escena.Tick();
            lienzo.Llena(0);
            escena.Pinta(lienzo.lienzo);
        }
        EXPECT_TRUE(referencia::Compara(&lienzo.Pixel(0, 0), kAncho, kAlto, "Juego/Mundo", c.imagen));

        // Turning back the other way, past where it started, mirrors the bend.
        Gira(*motor, inicio - 40 * GRADO_BINARIO, 16);
        EXPECT_EQ(b->GetAngulo(), inicio - 40 * GRADO_BINARIO);
        for (int32_t hueso = HUESO_PECHO; hueso < NUM_HUESOS_TORSION; ++hueso) {
            const float lado = hueso == HUESO_PECHO || hueso == HUESO_CUELLO ? signo : -signo;
            EXPECT_NEAR(control->angulos[hueso], lado * c.flexionMaxima[hueso] * GRADO, 1e-5f) << hueso;
        }
    }
}

// Each stands on firm ground a few steps from the river: 20 units toward the water lies the bank.
TEST_F(AnimalesDemo, TheAnimalsStandOnFirmGroundBesideTheRiver)
{
    const struct {
        const char* token;
        float haciaElRio;  // the y step toward the water
    } casos[] = {{"Morsa", 20.0f}, {"Cocodrilo", -20.0f}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.token);
        Bicho* b = escena.GetMundo().BuscaBicho(c.token);
        ASSERT_NE(b, nullptr);
        auto* motor = dynamic_cast<MotorPeaton*>(b->GetMotor());
        ASSERT_NE(motor, nullptr);
        EXPECT_TRUE(motor->EsSueloFirme(b->GetPoligono()));
        const Vector3D& p = b->GetPosicion();
        MallaMapa& malla = GetMallaMapa();
        PoligonoMapa* orilla = malla.GetPoligonoBajoPunto(malla.GetGeometriaEscenario(0), p.x, p.y + c.haciaElRio, p.z);
        ASSERT_NE(orilla, nullptr);
        EXPECT_NE(orilla->zonas[0] & (1u << demo::ZONA_RIO), 0u);
        EXPECT_EQ(b->GetPoligono()->zonas[0] & (1u << demo::ZONA_RIO), 0u);
    }
}

// A point ahead and above pitches the walrus's root toward it at its rate, one degree an update;
// the crocodile's root has no rate and stays level.
TEST_F(AnimalesDemo, TheRootPitchesTowardAPointAtItsRate)
{
    for (const CasoAnimal& c : kAnimales) {
        SCOPED_TRACE(c.token);
        Bicho* b = escena.GetMundo().BuscaBicho(c.token);
        ASSERT_NE(b, nullptr);
        auto* motor = dynamic_cast<MotorPeaton*>(b->GetMotor());
        ASSERT_NE(motor, nullptr);
        GEControlAnimalCola* control = c.control(b);
        ASSERT_NE(control, nullptr);
        const Vector3D aqui = b->GetPosicion();
        const Vector3D punto{aqui.x + 50.0f, aqui.y, aqui.z + 50.0f};
        EXPECT_EQ(motor->FijaTorsionRaiz(&punto), 0);
        Gira(*motor, b->GetAngulo(), 3);
        EXPECT_NEAR(control->angulos[HUESO_RAIZ], c.tipo == TORSION_MORSA ? 3.0f * GRADO : 0.0f, 1e-5f);
    }
}

}  // namespace
