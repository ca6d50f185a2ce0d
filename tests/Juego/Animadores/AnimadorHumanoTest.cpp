// The human animator on the demo figure: which request wins, which animation and cross-fade each
// applied request starts, the hit reaction by movement class, the advance by ground speed and
// turned angle, and the saved block.
#include "AnimadorPrueba.h"

#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/ModeloBicho.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "comun/GrabaEnMemoria.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

int32_t A(const char* nombre) { return GetIndiceAnimacion(nombre); }

constexpr uint32_t kGrado = 11930465u;  // one degree as a binary angle, rounded

// Records every animation the machine starts and every blood effect it asks for.
class HumanoPrueba : public AnimadorHumano {
public:
    struct Lanzada {
        int32_t animacion;
        ResultadoTransicion t;
        float frame;
    };
    std::vector<Lanzada> lanzadas;
    int32_t sangres = 0;

protected:
    int32_t Lanza(int32_t animacion, const ResultadoTransicion& t, float frame) override
    {
        lanzadas.push_back({animacion, t, frame});
        return AnimadorHumano::Lanza(animacion, t, frame);
    }
    void EmpiezaSangre() override { ++sangres; }
};

// The figure's sequences: QUIETO 11 frames, ANDAR 21, SALUDO 21.
const char* const kBloques =
    "[ .SEC QUIETO_DE_PIE .USAR QUIETO .CICLICA 1 ] [ .SEC ANDAR .CICLICA 1 ] [ .SEC ANDAR_SIGILO .USAR ANDAR "
    ".CICLICA 1 ] [ .SEC CORRER .USAR ANDAR .CICLICA 1 .PASOAVANCEPORVALOR 100 ] [ .SEC QUIETO_EN_ESCALA .USAR "
    "QUIETO ] [ .SEC SUBIR_ESCALA .USAR ANDAR .CICLICA 1 ] [ .SEC QUIETO_GIRO_90_DRH .USAR SALUDO ] [ .SEC "
    "QUIETO_GIRO_90_IZQ .USAR SALUDO ] [ .SEC HERIDO .USAR SALUDO ] [ .SEC "
    "QUIETO_EN_BARRA .USAR SALUDO ] ";

class AnimadorHumanoTest : public prueba::ConAnimador {
protected:
    void Prepara(HumanoPrueba& h, const std::string& extra = "")
    {
        Figura(std::string(kBloques) + extra);
        ASSERT_EQ(h.ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
    }
    // One tick at this place and facing.
    void Tick(HumanoPrueba& h, float x, float y, float z, uint32_t angulo = 0)
    {
        h.Actualiza(&suelo, angulo, x, y, z, false);
    }
    static float Frame(HumanoPrueba& h) { return h.GetModelo()->GetAnimacion3d()->GetCursorA().tiempo; }

    PoligonoMapa suelo;
};

// One step of a request sequence and the state it leaves.
struct Paso {
    const char* nombre;
    std::function<void(HumanoPrueba&)> pide;
    int32_t estado;
    bool indefinido;
    const char* lanzada;  // the animation started by this step; nullptr: none
    int32_t frames;
    bool sincronizada;
};

TEST_F(AnimadorHumanoTest, RequestsApplyByPriority)
{
    const std::vector<Paso> pasos = {
        {"stand at start", [](HumanoPrueba& h) { h.PideQuieto(7); }, HUMANO_QUIETO, false, "QUIETO_DE_PIE", 0, false},
        {"the same stand again", [](HumanoPrueba& h) { h.PideQuieto(7); }, HUMANO_QUIETO, false, nullptr, 0, false},
        {"walk wins over stand", [](HumanoPrueba& h) { h.PideAvance(1); }, HUMANO_AVANCE, false, "ANDAR", 5, false},
        {"a stand waits under a walk", [](HumanoPrueba& h) { h.PideQuieto(1); }, HUMANO_AVANCE, false, nullptr, 0,
         false},
        {"walk to run, same phase", [](HumanoPrueba& h) { h.PideAvance(22); }, HUMANO_AVANCE, false, "CORRER", 3, true},
        {"the same run again", [](HumanoPrueba& h) { h.PideAvance(22); }, HUMANO_AVANCE, false, nullptr, 0, false},
        {"a free animation wins", [](HumanoPrueba& h) { h.PideAnimacion(A("HERIDO"), -1.0f, 1.0f); }, HUMANO_LIBRE,
         false, "HERIDO", 0, false},
        {"a turn waits under it", [](HumanoPrueba& h) { h.PideGiro(1, 90 * kGrado); }, HUMANO_LIBRE, false, nullptr, 0,
         false},
        {"-1 changes nothing", [](HumanoPrueba& h) { h.PideAnimacion(-1, 0.0f, 1.0f); }, HUMANO_LIBRE, false, nullptr,
         0, false},
        {"withdrawn: undecided", [](HumanoPrueba& h) { h.QuitaAnimacion(); }, HUMANO_LIBRE, true, nullptr, 0, false},
        {"placing applies the turn", [](HumanoPrueba& h) { h.Coloca(0, 0, 0, 0, nullptr, 0); }, HUMANO_GIRO, false,
         "QUIETO_GIRO_90_IZQ", 0, false},
        {"turn withdrawn", [](HumanoPrueba& h) { h.PideGiro(0, 0); }, HUMANO_GIRO, true, nullptr, 0, false},
        {"the walk request comes back", [](HumanoPrueba& h) { h.Coloca(0, 0, 0, 0, nullptr, 0); }, HUMANO_AVANCE, false,
         "CORRER", 0, false},
        {"move withdrawn", [](HumanoPrueba& h) { h.PideAvance(0); }, HUMANO_AVANCE, true, nullptr, 0, false},
        {"undecided takes a stand at once", [](HumanoPrueba& h) { h.PideQuieto(1); }, HUMANO_QUIETO, false,
         "QUIETO_DE_PIE", 5, false},
        {"a turn from standing", [](HumanoPrueba& h) { h.PideGiro(1, 270 * kGrado); }, HUMANO_GIRO, false,
         "QUIETO_GIRO_90_DRH", 0, false},
    };
    HumanoPrueba h;
    Prepara(h);
    for (const Paso& p : pasos) {
        SCOPED_TRACE(p.nombre);
        const size_t antes = h.lanzadas.size();
        p.pide(h);
        EXPECT_EQ(h.GetEstado(), p.estado);
        EXPECT_EQ(h.IsIndefinido(), p.indefinido);
        if (p.lanzada == nullptr) {
            EXPECT_EQ(h.lanzadas.size(), antes);
            continue;
        }
        ASSERT_EQ(h.lanzadas.size(), antes + 1);
        const HumanoPrueba::Lanzada& l = h.lanzadas.back();
        EXPECT_EQ(l.animacion, A(p.lanzada));
        EXPECT_EQ(l.t.frames, p.frames);
        EXPECT_EQ(l.t.mezclar, p.frames != 0);
        EXPECT_EQ(l.t.sincronizada, p.sincronizada);
        EXPECT_EQ(h.GetAnimacionActual(), A(p.lanzada));
    }
    // A turn of 270 degrees plays the right turn and stores 90 degrees to perform.
    EXPECT_EQ(h.GetAnguloGiroPedido(), 0u - 270 * kGrado);
    EXPECT_NEAR(double(h.GetAnguloGiroPedido()) / kGrado, 90.0, 0.001);
    EXPECT_EQ(h.GetAnguloNominalGiro(), 0x40000000u);
}

TEST_F(AnimadorHumanoTest, StateNames)
{
    HumanoPrueba h;
    Prepara(h);
    EXPECT_STREQ(h.GetNombreEstado(), "QUIETO");
    h.PideAnimacion(A("HERIDO"), -1.0f, 1.0f);
    EXPECT_STREQ(h.GetNombreEstado(), "LIBRE");
    h.QuitaAnimacion();
    EXPECT_STREQ(h.GetNombreEstado(), "LIBRE  (Indef)");
    h.PideGiro(1, 10 * kGrado);
    EXPECT_STREQ(h.GetNombreEstado(), "GIRO");
    h.PideGiro(0, 0);
    EXPECT_STREQ(h.GetNombreEstado(), "GIRO   (Indef)");
}

TEST_F(AnimadorHumanoTest, StandRequestsThatChangeNoAnimation)
{
    HumanoPrueba h;
    Prepara(h);
    // QUIETO 33 before its own animation is set: the state changes, the animation does not.
    h.PideAvance(1);
    h.PideAvance(0);
    h.lanzadas.clear();
    h.PideQuieto(33);
    EXPECT_EQ(h.GetEstado(), HUMANO_QUIETO);
    EXPECT_EQ(h.GetTipoQuietoActual(), 33);
    EXPECT_EQ(h.GetAnimacionActual(), A("ANDAR"));
    ASSERT_EQ(h.lanzadas.size(), 1u);
    EXPECT_EQ(h.lanzadas[0].animacion, -1);
    // QuitaAnimacion while standing only clears the record, and answers 1.
    EXPECT_EQ(h.QuitaAnimacion(), 1);
    EXPECT_FALSE(h.IsIndefinido());
    EXPECT_EQ(h.GetAnimLibrePedida(), -1);
    // Type 15 starts the bar at its last frame.
    h.PideQuieto(15);
    EXPECT_EQ(h.lanzadas.back().animacion, A("QUIETO_EN_BARRA"));
    EXPECT_FLOAT_EQ(h.lanzadas.back().frame, 20.0f);
}

struct CasoHerido {
    const char* nombre;
    std::function<void(HumanoPrueba&)> antes;
    bool conHeridoAndar;
    int32_t estado;
    const char* animacion;  // playing afterwards
    int32_t clase;
    int32_t sangres;
};

TEST_F(AnimadorHumanoTest, HitReactionByMovementClass)
{
    const CasoHerido casos[] = {
        {"standing", [](HumanoPrueba&) {}, false, HUMANO_HERIDO, "HERIDO", 1, 0},
        {"walking without a wounded walk", [](HumanoPrueba& h) { h.PideAvance(1); }, false, HUMANO_HERIDO, "HERIDO", 1,
         0},
        {"walking with a wounded walk", [](HumanoPrueba& h) { h.PideAvance(1); }, true, HUMANO_HERIDO, "ANDAR_HERIDO",
         2, 0},
        {"climbing", [](HumanoPrueba& h) { h.PideAvance(31); }, false, HUMANO_AVANCE, "SUBIR_ESCALA", 5, 1},
    };
    for (const CasoHerido& c : casos) {
        SCOPED_TRACE(c.nombre);
        HumanoPrueba h;
        Prepara(h, c.conHeridoAndar ? " [ .SEC ANDAR_HERIDO .USAR ANDAR ]" : "");
        c.antes(h);
        h.PideHerido(A("HERIDO"));
        EXPECT_EQ(h.GetEstado(), c.estado);
        EXPECT_EQ(h.GetAnimacionActual(), A(c.animacion));
        EXPECT_EQ(h.GetClaseHeridoAplicada(), c.clase);
        EXPECT_EQ(h.sangres, c.sangres);
        if (c.estado == HUMANO_HERIDO) {
            EXPECT_FLOAT_EQ(h.lanzadas.back().frame, 3.0f);
        }
        h.Libera();
        biblioteca.Vacia();
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
    }
}

TEST_F(AnimadorHumanoTest, HitReactionEndsWithItsAnimationOrAConflictingRequest)
{
    HumanoPrueba h;
    Prepara(h);
    h.PideHerido(A("HERIDO"));
    ASSERT_EQ(h.GetEstado(), HUMANO_HERIDO);
    // A turn always wins over the hit reaction.
    h.PideGiro(1, 90 * kGrado);
    EXPECT_EQ(h.GetEstado(), HUMANO_GIRO);
    EXPECT_EQ(h.GetAnimHeridoPedida(), -1);
    // Standing: the reaction plays one frame per tick from frame 3, then the stand comes back.
    h.PideGiro(0, 0);
    h.Coloca(0, 0, 0, 0, nullptr, 0);
    h.PideHerido(A("HERIDO"));
    ASSERT_EQ(h.GetEstado(), HUMANO_HERIDO);
    Tick(h, 0, 0, 0);  // the start tick
    for (int32_t i = 0; i < 17; ++i) Tick(h, 0, 0, 0);
    EXPECT_FLOAT_EQ(Frame(h), 20.0f);
    EXPECT_TRUE(h.IsIndefinido());
    h.Coloca(0, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(h.GetEstado(), HUMANO_QUIETO);
    EXPECT_EQ(h.GetAnimacionActual(), A("QUIETO_DE_PIE"));
}

struct CasoAvance {
    int32_t tipo;
    float dx, dy, dz, grados, pasoAnim, escala, esperado;
};

TEST(AnimadorHumanoAvance, FramesByGroundSpeed)
{
    // 20-frame animations.
    const CasoAvance casos[] = {
        {1, 26, 0, 0, 0, -1, 1, 10.0f},  // walk: horizontal over 52
        {1, 0, 0, 0, 90, -1, 1, 20.0f * 12.5f / 52.0f},  // a turn on the spot advances the walk
        {1, 26, 0, 5, 0, 104, 1, 5.0f},  // the animation's own step
        {1, 26, 0, 0, 0, 52, 2, 5.0f},  // a model twice as big
        {8, 30, 0, 40, 0, -1, 1, 20.0f * 50.0f / 52.0f},  // 3D distance
        {10, 25, 0, 0, 0, -1, 1, 20.0f},  // wall walk over 25
        {12, 20.5f, 0, 0, 0, -1, 1, 20.0f},  // stairs down
        {13, 36.2f, 0, 0, 0, -1, 1, 20.0f},  // stairs up
        {16, 26, 0, 0, 0, 10, 1, 10.0f},  // fixed 52: the animation's step is ignored
        {22, 60, 0, 0, 0, -1, 1, 10.0f},  // run over 120
        {22, 0, 0, 0, 36, -1, 1, 20.0f * 11.0f / 120.0f},  // a run's turn
        {30, 25, 0, 0, 0, 100, 1, 10.0f},  // crawl, fixed 50
        {31, 50, 0, 26, 0, -1, 1, 10.0f},  // ladder: vertical only
        {41, 65, 0, 0, 0, -1, 1, 20.0f},  // swim over 65
        {44, 0, 0, 40, 0, 10, 1, 10.0f},  // dive, fixed 80
        {49, 0, 0, 14, 0, -1, 1, 10.0f},  // façade up over 28
        {51, 16.75f, 0, 0, 0, -1, 1, 20.0f},  // façade sideways
        {28, 100, 0, 0, 0, -1, 1, 0.0f},  // no animation: stays still
        {1, 26, 0, 0, 0, 0, 1, 10.0f},  // a zero step of its own uses the type's
    };
    for (const CasoAvance& c : casos) {
        SCOPED_TRACE(c.tipo);
        EXPECT_NEAR(AnimadorHumano::FramesAvance(c.tipo, c.dx, c.dy, c.dz, c.grados, 20.0f, c.pasoAnim, c.escala),
                    c.esperado, 1e-4f);
    }
    EXPECT_FLOAT_EQ(AnimadorHumano::GradosGirados(0, 0x40000000u), 90.0f);
    EXPECT_FLOAT_EQ(AnimadorHumano::GradosGirados(0x40000000u, 0), 90.0f);
    EXPECT_NEAR(AnimadorHumano::GradosGirados(0, 0x80000000u), 180.0f, 1e-4f);
}

TEST_F(AnimadorHumanoTest, WalkingAdvancesWithTheDistanceMoved)
{
    HumanoPrueba h;
    Prepara(h);
    h.PideAvance(1);
    Tick(h, 0, 0, 0);  // the start tick advances nothing
    const float f0 = Frame(h);
    Tick(h, 13.0f, 0, 0);  // ANDAR: 21 frames over 52 units
    EXPECT_NEAR(Frame(h) - f0, 21.0f * 13.0f / 52.0f, 1e-4f);
    Tick(h, 13.0f, 0, 0);  // standing still
    EXPECT_NEAR(Frame(h) - f0, 21.0f * 13.0f / 52.0f, 1e-4f);
    // Running uses its own step of 100 and the 3D distance.
    h.PideAvance(22);
    Tick(h, 13.0f, 0, 0);
    const float f1 = Frame(h);
    Tick(h, 13.0f, 30.0f, 40.0f);
    EXPECT_NEAR(Frame(h) - f1, 21.0f * 50.0f / 100.0f, 1e-3f);
}

TEST_F(AnimadorHumanoTest, TurningAdvancesWithTheAngleTurned)
{
    HumanoPrueba h;
    Prepara(h);
    h.PideGiro(1, 90 * kGrado);
    Tick(h, 0, 0, 0, 0);
    const float f0 = Frame(h);
    Tick(h, 0, 0, 0, 45 * kGrado);  // half of the requested turn: half the 21 frames
    EXPECT_NEAR(Frame(h) - f0, 10.5f, 1e-3f);
    // A type outside the turning ones advances nothing.
    h.PideGiro(9, 90 * kGrado);
}

TEST_F(AnimadorHumanoTest, FreeAnimations)
{
    HumanoPrueba h;
    Prepara(h, " [ .SEC HABLAR_1 .USAR SALUDO .PON_FINAL_TRAS_HERIDO 1 ] [ .SEC SALTITO .USAR SALUDO .PONERYOLVIDAR 1 ]"
               " [ .SEC CORRER_GIRO_IZQ .USAR SALUDO ]");
    // After a hit reaction, an animation marked so starts at its end.
    h.PideHerido(A("HERIDO"));
    h.PideAnimacion(A("HABLAR_1"), -1.0f, 1.0f);
    EXPECT_EQ(h.GetEstado(), HUMANO_HERIDO);  // a free animation waits under a hit reaction
    EXPECT_EQ(h.QuitaHerido(), HUMANO_HERIDO);  // the state code
    h.PideAnimacion(A("HABLAR_1"), -1.0f, 1.0f);
    EXPECT_EQ(h.GetEstado(), HUMANO_LIBRE);
    EXPECT_FLOAT_EQ(h.lanzadas.back().frame, 21.0f);
    EXPECT_FALSE(h.lanzadas.back().t.encontrada);
    // A put-and-forget animation withdraws its request when it ends, at the free speed.
    h.PideAnimacion(A("SALTITO"), -1.0f, 4.0f);
    Tick(h, 0, 0, 0);
    for (int32_t i = 0; i < 4; ++i) Tick(h, 0, 0, 0);
    EXPECT_FALSE(h.IsIndefinido());
    Tick(h, 0, 0, 0);
    EXPECT_TRUE(h.IsIndefinido());
    EXPECT_EQ(h.GetAnimLibrePedida(), -1);
    // Running with a turn layers the turn over the run.
    h.PideAvance(26);
    h.Coloca(0, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(h.GetEstado(), HUMANO_AVANCE);
    EXPECT_EQ(h.GetTipoAvanceActual(), 26);
    EXPECT_EQ(h.GetAnimacionActual(), A("CORRER"));
    EXPECT_TRUE(h.GetModelo()->GetAnimacion3d()->GetModo() & GEAnimacion3d::kMezcla);
}

TEST_F(AnimadorHumanoTest, SaveRoundTripInEveryState)
{
    const std::function<void(HumanoPrueba&)> estados[] = {
        [](HumanoPrueba&) {},
        [](HumanoPrueba& h) { h.PideHerido(A("HERIDO")); },
        [](HumanoPrueba& h) { h.PideAnimacion(A("HERIDO"), 2.0f, 0.5f); },
        [](HumanoPrueba& h) {
            h.PideAnimacion(A("HERIDO"), 2.0f, 0.5f);
            h.QuitaAnimacion();
        },
        [](HumanoPrueba& h) { h.PideGiro(2, 200 * kGrado); },
        [](HumanoPrueba& h) {
            h.PideAvance(22);
            h.PideQuieto(0);
            h.SetAnimacionQuieto(A("HERIDO"));
        },
    };
    for (const auto& pon : estados) {
        HumanoPrueba h;
        Prepara(h);
        pon(h);
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return h.Serializa(d, f); });
        const std::vector<uint8_t> base =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return h.Animador::Serializa(d, f); });
        EXPECT_EQ(bytes.size(), base.size() + AnimadorHumano::kTamBloque);
        HumanoPrueba leido;
        bool todo = false;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }, bytes, &todo),
                  0);
        EXPECT_TRUE(todo);
        EXPECT_EQ(leido.GetEstado(), h.GetEstado());
        EXPECT_EQ(leido.IsIndefinido(), h.IsIndefinido());
        EXPECT_STREQ(leido.GetNombreEstado(), h.GetNombreEstado());
        EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return leido.Serializa(d, f); }), bytes);
        // Every cut of the block fails and leaves the animator released.
        for (size_t n = base.size(); n < bytes.size(); n += 5) {
            HumanoPrueba corto;
            EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return corto.Serializa(d, f); },
                                     std::vector<uint8_t>(bytes.begin(), bytes.begin() + long(n))),
                      1);
            EXPECT_FALSE(corto.IsConfigurado());
        }
        biblioteca.Vacia();
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
    }
    // An animator that was not configured saves no block.
    HumanoPrueba suelto;
    EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return suelto.Serializa(d, f); }).size(), 1u);
}

}  // namespace
