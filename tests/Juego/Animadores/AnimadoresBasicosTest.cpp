// The simple, vehicle, fixed-weapon and animal animators on the demo figure: the vehicle's idle
// animation that runs with the movement, a put-and-forget animation that gives way to it, the
// simple animator that keeps playing, the animal's four-level machine; every class made and named
// by the registry, and their saves.
#include "AnimadorPrueba.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Registros/Registros.h"
#include "comun/GrabaEnMemoria.h"
#include "data/GrabaCarga.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <cstring>
#include <memory>
#include <string>

namespace {

int32_t A(const char* nombre) { return GetIndiceAnimacion(nombre); }

// QUIETO 11 frames, ANDAR 21, SALUDO 21.
const char* const kBloques =
    "[ .SEC QUIETO .CICLICA 1 ] [ .SEC QUIETO_DE_PIE .USAR QUIETO .CICLICA 1 ] [ .SEC ANDAR .CICLICA 1 ] "
    "[ .SEC CORRER .USAR ANDAR .CICLICA 1 .PASOAVANCEPORVALOR 40 ] [ .SEC HERIDO .USAR SALUDO .PONERYOLVIDAR 1 ] "
    "[ .SEC HABLAR_1 .USAR SALUDO .CICLICA 1 ]";

class AnimadoresBasicos : public prueba::ConAnimador {
protected:
    void Prepara(Animador& a)
    {
        Figura(kBloques);
        ASSERT_EQ(a.ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
    }
    void Tick(Animador& a, float x, float y = 0.0f, uint32_t angulo = 0)
    {
        a.Actualiza(&suelo, angulo, x, y, 0, false);
    }
    static float Frame(Animador& a) { return a.GetModelo()->GetAnimacion3d()->GetCursorA().tiempo; }
    void Recarga()
    {
        biblioteca.Vacia();
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
    }

    PoligonoMapa suelo;
};

TEST_F(AnimadoresBasicos, TheVehicleIdlesWithTheDistanceMoved)
{
    AnimadorVehiculoTanque v;
    Prepara(v);
    EXPECT_FALSE(v.IsQuietoIniciado());
    Tick(v, 0);  // first tick: "QUIETO" starts
    EXPECT_TRUE(v.IsQuietoIniciado());
    EXPECT_EQ(v.GetModo(), 1);
    EXPECT_EQ(v.GetAnimacionActual(), A("QUIETO"));
    Tick(v, 0);  // standing still: no advance
    EXPECT_FLOAT_EQ(Frame(v), 0.0f);
    Tick(v, 3.0f, 4.0f);  // 5 units: 5 × 0.02 × 11 frames
    EXPECT_NEAR(Frame(v), 1.1f, 1e-4f);
    Tick(v, 3.0f, 4.0f);
    EXPECT_NEAR(Frame(v), 1.1f, 1e-4f);
}

TEST_F(AnimadoresBasicos, APutAndForgetAnimationGivesWayToTheIdle)
{
    AnimadorArmaEstaticaCanion c;
    Prepara(c);
    Tick(c, 0);
    c.PideAnimacion(A("HERIDO"), -1.0f, 2.0f);
    EXPECT_EQ(c.GetModo(), 0);
    EXPECT_EQ(c.GetAnimacionActual(), A("HERIDO"));
    int32_t ticks = 0;
    while (c.GetAnimacionActual() == A("HERIDO") && ticks < 40) {
        Tick(c, 0);
        ++ticks;
    }
    // Started on tick 0; 20 frames at 2 per tick end on tick 10 and give way on the same tick.
    EXPECT_EQ(ticks, 11);
    EXPECT_EQ(c.GetAnimacionActual(), A("QUIETO"));
    EXPECT_EQ(c.GetModo(), 1);
    EXPECT_EQ(c.GetAnimacionPedida(), -1);
    // -1 is ignored; a negative speed is stored as 0.
    c.PideAnimacion(-1, 0.0f, 1.0f);
    EXPECT_EQ(c.GetModo(), 1);
    c.SetVelocidadAnimacion(-3.0f);
    EXPECT_EQ(c.GetVelocidad(), 0.0f);
}

TEST_F(AnimadoresBasicos, TheSimpleAnimatorKeepsPlayingWhenTheRequestIsWithdrawn)
{
    AnimadorSimple s;
    Prepara(s);
    s.PideAnimacion(A("HABLAR_1"), 2.0f, 0.5f);
    EXPECT_EQ(s.GetAnimacionActual(), A("HABLAR_1"));
    Tick(s, 0);  // the start tick
    EXPECT_FLOAT_EQ(Frame(s), 2.0f);
    s.QuitaAnimacion();
    EXPECT_EQ(s.GetAnimacionPedida(), -1);
    EXPECT_EQ(s.GetFrameInicial(), -1.0f);
    for (int32_t i = 0; i < 4; ++i) Tick(s, 0);
    EXPECT_EQ(s.GetAnimacionActual(), A("HABLAR_1"));
    EXPECT_FLOAT_EQ(Frame(s), 4.0f);
}

struct PasoAnimal {
    const char* nombre;
    std::function<void(AnimadorAnimal&)> pide;
    int32_t estado;
    bool indefinido;
    const char* animacion;
};

// A withdrawal answers, through the base class, what each animator's own rule gives: nothing for
// the simple one, the idle's play result for a vehicle (1 when its figure has no "QUIETO"), the
// state for an animal.
TEST_F(AnimadoresBasicos, AWithdrawalAnswersItsAnimatorsResult)
{
    const struct {
        const char* clase;
        const char* bloques;
        int32_t esperado;
    } casos[] = {
        {"AnimadorSimple", kBloques, 0},
        {"AnimadorVehiculo", kBloques, 0},
        {"AnimadorVehiculo", "[ .SEC HABLAR_1 .USAR SALUDO .CICLICA 1 ]", 1},
        {"AnimadorAnimal", kBloques, ANIMAL_LIBRE},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.clase);
        Recarga();
        Figura(c.bloques);
        std::unique_ptr<Animador> a(RegistroAnimador::CreaPorNombre(c.clase));
        ASSERT_NE(a, nullptr);
        ASSERT_EQ(a->ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
        a->PideAnimacion(A("HABLAR_1"), -1.0f, 1.0f);
        EXPECT_EQ(a->QuitaAnimacion(), c.esperado);
    }
}

TEST_F(AnimadoresBasicos, TheAnimalMachine)
{
    const PasoAnimal pasos[] = {
        {"walk", [](AnimadorAnimal& a) { a.PideAvanceAnimal(1); }, ANIMAL_AVANCE, false, "ANDAR"},
        {"a stand waits", [](AnimadorAnimal& a) { a.PideQuietoAnimal(1); }, ANIMAL_AVANCE, false, "ANDAR"},
        {"type 12 keeps the animation", [](AnimadorAnimal& a) { a.PideAvanceAnimal(12); }, ANIMAL_AVANCE, false,
         "ANDAR"},
        {"run", [](AnimadorAnimal& a) { a.PideAvanceAnimal(4); }, ANIMAL_AVANCE, false, "CORRER"},
        {"free animation", [](AnimadorAnimal& a) { a.PideAnimacion(A("HABLAR_1"), -1.0f, 1.0f); }, ANIMAL_LIBRE, false,
         "HABLAR_1"},
        {"a turn waits", [](AnimadorAnimal& a) { a.PideGiroAnimal(1, 0xF0000000u); }, ANIMAL_LIBRE, false, "HABLAR_1"},
        {"withdrawn: frozen", [](AnimadorAnimal& a) { a.QuitaAnimacion(); }, ANIMAL_LIBRE, true, "HABLAR_1"},
        {"placing decides nothing", [](AnimadorAnimal& a) { a.Coloca(0, 0, 0, 0, nullptr, 0); }, ANIMAL_LIBRE, true,
         "HABLAR_1"},
        {"the next turn applies at once", [](AnimadorAnimal& a) { a.PideGiroAnimal(2, 0x10000000u); }, ANIMAL_GIRO,
         false, "ANDAR"},
        {"turn withdrawn", [](AnimadorAnimal& a) { a.PideGiroAnimal(0, 0x10000000u); }, ANIMAL_GIRO, true, "ANDAR"},
        {"a move with a turn cleared applies", [](AnimadorAnimal& a) { a.PideAvanceAnimal(2); }, ANIMAL_AVANCE, false,
         "ANDAR"},
        {"move withdrawn", [](AnimadorAnimal& a) { a.PideAvanceAnimal(0); }, ANIMAL_AVANCE, true, "ANDAR"},
        {"stand", [](AnimadorAnimal& a) { a.PideQuietoAnimal(1); }, ANIMAL_QUIETO, false, "QUIETO_DE_PIE"},
    };
    AnimadorAnimalElefante a;
    Prepara(a);
    EXPECT_STREQ(a.GetNombreEstado(), "QUIETO");
    for (const PasoAnimal& p : pasos) {
        SCOPED_TRACE(p.nombre);
        p.pide(a);
        EXPECT_EQ(a.GetEstado(), p.estado);
        EXPECT_EQ(a.IsIndefinido(), p.indefinido);
        EXPECT_EQ(a.GetAnimacionActual(), A(p.animacion));
    }
    EXPECT_EQ(a.GetAnguloGiroPedido(), 0x10000000u);
    EXPECT_EQ(a.GetAnguloNominalGiro(), AnimadorAnimal::kGiroNominal);
    EXPECT_EQ(AnimadorAnimal::kGiroNominal, uint32_t(2147483648.0 * 22.0 / 180.0));
}

TEST_F(AnimadoresBasicos, TheAnimalAdvancesByItsStep)
{
    AnimadorAnimalCaballo a;
    Prepara(a);
    a.PideAvanceAnimal(3);  // walking: the animal advance table gives it 60 units a cycle
    Tick(a, 0);
    const float f0 = Frame(a);
    Tick(a, 30.0f);
    EXPECT_NEAR(Frame(a) - f0, 21.0f * 30.0f / 60.0f, 1e-4f);
    a.PideAvanceAnimal(4);  // CORRER has its own step of 40
    Tick(a, 30.0f);
    const float f1 = Frame(a);
    Tick(a, 50.0f);
    EXPECT_NEAR(std::fmod(Frame(a) - f1 + 21.0f, 21.0f), 21.0f * 20.0f / 40.0f, 1e-4f);  // cyclic
    // A frozen animal stays on its frame.
    a.PideAvanceAnimal(0);
    const float f2 = Frame(a);
    Tick(a, 90.0f);
    EXPECT_FLOAT_EQ(Frame(a), f2);
    // The animal has no configuration without an owner and a data node.
    AnimadorAnimal sinDueno;
    EXPECT_EQ(sinDueno.Configura(nullptr, nullptr, 0, false), 1);
}

TEST_F(AnimadoresBasicos, EveryClassIsMadeAndNamedByTheRegistry)
{
    for (uint32_t i = 0; i < RegistroAnimador::GetNumClases(); ++i) {
        const char* nombre = RegistroAnimador::GetNombrePorIndice(i);
        std::unique_ptr<Animador> a(RegistroAnimador::CreaPorNombre(nombre));
        ASSERT_NE(a, nullptr) << nombre;
        EXPECT_STREQ(RegistroAnimador::GetNombreDeObjeto(a.get()), nombre);
    }
}

struct CasoGuarda {
    const char* clase;
    uint32_t bloque;
    std::function<void(Animador&)> pon;
};

TEST_F(AnimadoresBasicos, SavesRoundTripWithTheirBlocks)
{
    const CasoGuarda casos[] = {
        {"AnimadorSimple", 12, [](Animador& a) { a.PideAnimacion(A("HABLAR_1"), 3.0f, 0.25f); }},
        {"AnimadorHumano", 72, [](Animador& a) { a.PideAvance(22); }},
        {"AnimadorVehiculo", 17, [](Animador& a) { a.PideAnimacion(A("HERIDO"), 1.0f, 2.0f); }},
        {"AnimadorVehiculoAscensor", 17, [](Animador&) {}},
        {"AnimadorArmaEstatica", 17, [](Animador& a) { a.SetVelocidadAnimacion(4.0f); }},
        {"AnimadorAnimal", 56, [](Animador& a) { a.PideGiroAnimal(1, 0xC0000000u); }},
        {"AnimadorAnimalCaballo", 56,
         [](Animador& a) {
             a.PideAnimacion(A("HABLAR_1"), -1.0f, 1.0f);
             a.QuitaAnimacion();
         }},
    };
    for (const CasoGuarda& c : casos) {
        SCOPED_TRACE(c.clase);
        std::unique_ptr<Animador> a(RegistroAnimador::CreaPorNombre(c.clase));
        ASSERT_NE(a, nullptr);
        Prepara(*a);
        Tick(*a, 1.0f);
        c.pon(*a);
        Animador* guardado = a.get();
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaAnimador(d, f, guardado); });
        const std::vector<uint8_t> base =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return a->Animador::Serializa(d, f); });
        char nombre[256] = {};
        std::strncpy(nombre, c.clase, sizeof nombre - 1);
        const size_t registroNombre = GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) {
                                          return GrabaCargaCadena(d, nombre, sizeof nombre, f);
                                      }).size();
        EXPECT_EQ(bytes.size(), registroNombre + base.size() + c.bloque);
        Animador* leido = nullptr;
        bool todo = false;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaAnimador(d, f, leido); }, bytes,
                                 &todo),
                  0);
        std::unique_ptr<Animador> dueno(leido);
        ASSERT_NE(leido, nullptr);
        EXPECT_TRUE(todo);
        EXPECT_STREQ(RegistroAnimador::GetNombreDeObjeto(leido), c.clase);
        EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaAnimador(d, f, leido); }),
                  bytes);
        // A record cut inside the class's block fails and leaves no animator.
        Animador* corto = reinterpret_cast<Animador*>(&leido);
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return GrabaCargaAnimador(d, f, corto); },
                                 std::vector<uint8_t>(bytes.begin(), bytes.end() - 1)),
                  1);
        EXPECT_EQ(corto, nullptr);
        a.reset();
        dueno.reset();
        Recarga();
    }
}

}  // namespace
