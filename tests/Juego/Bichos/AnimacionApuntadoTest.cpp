// Aimed firing on a real animator: the set-up of the three weapon families and its refusals, the
// bend toward the target, the frames played once or held, the record's save, and the edge cases
// of the logical postures and aimed firing together.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "Juego/Animadores/AnimadorPrueba.h"
#include "Juego/Animadores/AnimadoresBasicos.h"
#include "Juego/Animadores/IndicesAnimacion.h"
#include "Juego/Bichos/AnimacionApuntado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Mapa/VolumenColision.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// An owner standing at the origin, 50 tall (aiming from z 41), whose figure has the pistol's draw
// animation and both variants but not its fire animation, the whole rifle family, and the Z
// weapon's fire animation with only its upper variant.
class AnimacionApuntadoTest : public prueba::ConAnimador {
protected:
    void SetUp() override
    {
        ConAnimador::SetUp();
        Figura("[ .SEC DESENFUNDAR_PISTOLA ] [ .SEC DISPARAR_PISTOLA_ARRIBA ] [ .SEC DISPARAR_PISTOLA_ABAJO ] "
               "[ .SEC DISPARAR_FUSIL .USAR ANDAR ] [ .SEC DISPARAR_FUSIL_ARRIBA ] [ .SEC DISPARAR_FUSIL_ABAJO ] "
               "[ .SEC DISPARAR_Z ] [ .SEC DISPARAR_Z_ARRIBA ] [ .SEC DISPARAR_FUSIL_EN_TIERRA ]");
        animador = new AnimadorSimple;
        ASSERT_EQ(animador->ConfiguraPorNombre(0, "FIGURA.ANI", 10.0f, 40.0f, false), 0);
        dueno.SetAnimador(animador);
        auto* v = new Cilindro;
        v->altura = 50.0f;
        dueno.SetVolumenColision(v);
        ASSERT_TRUE(dueno.TieneAnimacion(ANIM_DISPARAR_FUSIL));
        ASSERT_FALSE(dueno.TieneAnimacion(ANIM_DISPARAR_PISTOLA));
    }
    void TearDown() override
    {
        dueno.LiberaPartes();
        ConAnimador::TearDown();
    }
    int32_t Inicia(AnimacionApuntado& a, int32_t animacion, const Vector3D& p = {100, 0, 41}, uint8_t mantener = 0)
    {
        return a.Inicia(&dueno, p.x, p.y, p.z, animacion, mantener);
    }

    AnimadorSimple* animador = nullptr;
    Bicho dueno;
};

TEST_F(AnimacionApuntadoTest, SetUpByWeaponFamily)
{
    const struct {
        int32_t dada;
        int32_t resultado;
        int32_t base;
        int32_t arriba;
        int32_t abajo;
    } casos[] = {
        {ANIM_DESENFUNDAR_PISTOLA, 0, ANIM_DISPARAR_PISTOLA, ANIM_DISPARAR_PISTOLA_ARRIBA, ANIM_DISPARAR_PISTOLA_ABAJO},
        {ANIM_DISPARAR_PISTOLA, 1, ANIM_DISPARAR_PISTOLA, -1, -1},  // the owner lacks it
        {ANIM_DISPARAR_FUSIL, 0, ANIM_DISPARAR_FUSIL, ANIM_DISPARAR_FUSIL_ARRIBA, ANIM_DISPARAR_FUSIL_ABAJO},
        {ANIM_DISPARAR_Z, 1, ANIM_DISPARAR_Z, ANIM_DISPARAR_Z_ARRIBA, ANIM_DISPARAR_Z_ABAJO},  // no lower variant
        {ANIM_DISPARAR_FUSIL_EN_TIERRA, 1, ANIM_DISPARAR_FUSIL_EN_TIERRA, -1, -1},  // of no family
    };
    for (const auto& c : casos) {
        AnimacionApuntado a;
        EXPECT_EQ(Inicia(a, c.dada, {1, 2, 3}, 1), c.resultado) << c.dada;
        EXPECT_TRUE(a.IsActivo()) << "a refused set-up leaves the record active";
        EXPECT_EQ(a.GetBicho(), &dueno);
        EXPECT_EQ(a.GetObjetivo(), (Vector3D{1, 2, 3}));
        EXPECT_TRUE(a.IsMantenido());
        EXPECT_EQ(a.GetAnimacionBase(), c.base) << c.dada;
        EXPECT_EQ(a.GetVarianteArriba(), c.arriba) << c.dada;
        EXPECT_EQ(a.GetVarianteAbajo(), c.abajo) << c.dada;
        a.Termina();
        EXPECT_FALSE(a.IsActivo());
    }
    AnimacionApuntado sinDueno;
    EXPECT_EQ(sinDueno.Inicia(nullptr, 0, 0, 0, ANIM_DISPARAR_FUSIL, 0), 1);
}

TEST_F(AnimacionApuntadoTest, TheBendTowardTheTarget)
{
    // The target one unit short of 100 away and 100 above or below the aiming height: 45 degrees.
    const struct {
        int32_t animacion;
        Vector3D objetivo;
        float ratio;
    } casos[] = {
        {ANIM_DISPARAR_FUSIL, {99.9f, 0, 141}, 0.75f},
        {ANIM_DISPARAR_FUSIL, {0, 99.9f, -59}, 0.75f},
        {ANIM_DESENFUNDAR_PISTOLA, {99.9f, 0, 141}, 0.5f * 18.0f / 17.0f},
        {ANIM_DISPARAR_Z, {99.9f, 0, 141}, 0.6f},
        {ANIM_DISPARAR_FUSIL_EN_TIERRA, {99.9f, 0, 141}, 0.5f},  // any other base: the plain ratio
        {ANIM_DISPARAR_FUSIL, {0.9f, 0, 1041}, 1.0f},  // nearly straight up: limited to 1
        {ANIM_DISPARAR_FUSIL, {100, 0, 41}, 0.0f},
    };
    for (const auto& c : casos) {
        AnimacionApuntado a;
        Inicia(a, c.animacion, c.objetivo);
        EXPECT_NEAR(a.CalculaInclinacion(), c.ratio, 1e-4f) << c.animacion << " z " << c.objetivo.z;
    }
}

TEST_F(AnimacionApuntadoTest, PlaysOnceOrHolds)
{
    const int32_t frames = dueno.GetFramesAnimacion(ANIM_DISPARAR_FUSIL);
    ASSERT_GT(frames, 1);
    AnimacionApuntado a;
    ASSERT_EQ(Inicia(a, ANIM_DISPARAR_FUSIL, {99.9f, 0, 141}), 0);
    for (int32_t i = 1; i < frames; ++i) EXPECT_TRUE(a.Actualiza()) << i;
    EXPECT_FALSE(a.Actualiza()) << "no frames remain";
    EXPECT_EQ(a.GetLlamadas(), frames);
    EXPECT_NEAR(a.GetRatioInicial(), 0.75f, 1e-4f);
    EXPECT_EQ(animador->GetAnimacionActual(), ANIM_DISPARAR_FUSIL);
    // Held: never finishes; the first call's ratio is kept as the target moves.
    AnimacionApuntado h;
    ASSERT_EQ(Inicia(h, ANIM_DISPARAR_FUSIL, {99.9f, 0, 141}, 1), 0);
    for (int32_t i = 0; i < frames + 3; ++i) EXPECT_TRUE(h.Actualiza());
    h.SetObjetivo({100, 0, 41});
    EXPECT_TRUE(h.Actualiza());
    EXPECT_NEAR(h.GetRatioInicial(), 0.75f, 1e-4f);
    EXPECT_NEAR(h.CalculaInclinacion(), 0.0f, 1e-4f);
    // Without an owner nothing plays.
    AnimacionApuntado vacia;
    EXPECT_FALSE(vacia.Actualiza());
}

TEST_F(AnimacionApuntadoTest, SaveRoundTrips)
{
    AnimacionApuntado a;
    ASSERT_EQ(Inicia(a, ANIM_DESENFUNDAR_PISTOLA, {5, 6, 7}, 1), 0);
    a.Actualiza();
    a.Actualiza();
    FlujoEscrituraMemoria w(64, 64);
    ASSERT_EQ(a.GrabaCarga(GRABA, &w, &dueno), 0);
    uint32_t n = 0;
    const uint8_t* p = w.GetDatos(n);
    const std::vector<uint8_t> bytes(p, p + n);
    auto carga = [&](AnimacionApuntado& c, const std::vector<uint8_t>& b, size_t largo, Bicho* poseedor) {
        FlujoLecturaMemoria r;
        r.SetDatos(b.data(), uint32_t(largo));
        return c.GrabaCarga(CARGA, &r, poseedor);
    };
    AnimacionApuntado c;
    ASSERT_EQ(carga(c, bytes, bytes.size(), &dueno), 0);
    EXPECT_TRUE(c.IsActivo());
    EXPECT_EQ(c.GetBicho(), &dueno);
    EXPECT_EQ(c.GetObjetivo(), (Vector3D{5, 6, 7}));
    EXPECT_TRUE(c.IsMantenido());
    EXPECT_EQ(c.GetAnimacionBase(), ANIM_DISPARAR_PISTOLA);
    EXPECT_EQ(c.GetVarianteAbajo(), ANIM_DISPARAR_PISTOLA_ABAJO);
    EXPECT_EQ(c.GetLlamadas(), 2);
    EXPECT_FLOAT_EQ(c.GetRatioInicial(), a.GetRatioInicial());
    for (size_t largo = 1; largo < bytes.size(); ++largo) {
        AnimacionApuntado corto;
        EXPECT_NE(carga(corto, bytes, largo, &dueno), 0) << largo;
    }
    // An animation past the table fails the load; without an owner the record stays inactive.
    std::vector<uint8_t> malos = bytes;
    const size_t posBase = 1 + 5 + 12 + 1;
    malos[posBase + 3] = 0x7f;
    AnimacionApuntado m;
    EXPECT_NE(carga(m, malos, malos.size(), &dueno), 0);
    AnimacionApuntado huerfana;
    EXPECT_EQ(carga(huerfana, bytes, bytes.size(), nullptr), 0);
    EXPECT_FALSE(huerfana.IsActivo());
    AnimacionApuntado inactiva;
    FlujoEscrituraMemoria w2(8, 8);
    ASSERT_EQ(inactiva.GrabaCarga(GRABA, &w2, nullptr), 0);
    EXPECT_EQ(w2.GetLongitud(), 1u);
}

// The owner keeps at most one record: made when the firing starts (its animator stops stepping on
// its own), discarded at once when the set-up refuses, and when the firing stops or the owner
// releases its parts.
TEST_F(AnimacionApuntadoTest, TheOwnersRecord)
{
    dueno.IniciaApuntado({99.9f, 0, 141}, ANIM_DISPARAR_FUSIL);
    AnimacionApuntado* primero = dueno.GetApuntador();
    ASSERT_NE(primero, nullptr);
    EXPECT_TRUE(primero->IsActivo());
    EXPECT_FALSE(primero->IsMantenido());
    EXPECT_FALSE(animador->IsPasoAutomatico());
    dueno.ContinuaApuntado({1, 2, 3}, ANIM_DISPARAR_FUSIL);
    ASSERT_EQ(dueno.GetApuntador(), primero) << "a running record is kept and restarted";
    EXPECT_TRUE(primero->IsMantenido());
    EXPECT_EQ(primero->GetObjetivo(), (Vector3D{1, 2, 3}));
    dueno.SetObjetivoApuntado({4, 5, 6});
    EXPECT_EQ(primero->GetObjetivo(), (Vector3D{4, 5, 6}));
    dueno.TerminaApuntado();
    EXPECT_EQ(dueno.GetApuntador(), nullptr);
    EXPECT_TRUE(animador->IsPasoAutomatico());
    dueno.IniciaApuntado({99.9f, 0, 141}, ANIM_DISPARAR_Z);
    EXPECT_EQ(dueno.GetApuntador(), nullptr) << "refused: discarded at once";
    EXPECT_TRUE(animador->IsPasoAutomatico());
    dueno.ContinuaApuntado({99.9f, 0, 141}, ANIM_DESENFUNDAR_PISTOLA);
    ASSERT_NE(dueno.GetApuntador(), nullptr);
    dueno.LiberaPartes();
    EXPECT_EQ(dueno.GetApuntador(), nullptr);
}

// The edge cases of the logical postures and of aimed firing, one row each.
TEST_F(AnimacionApuntadoTest, EdgeCasesOfPosturesAndAimedFiring)
{
    EstadoLogico estado;
    ASSERT_EQ(estado.Inicializa(), 0);
    estado.SetBicho(&dueno);
    AnimacionApuntado reiniciado;
    const struct {
        const char* caso;
        std::function<double()> obtenido;
        double esperado;
    } casos[] = {
        {"GetAlturaEstado (9) is 35", [] { return EstadoLogico::GetAlturaEstado(EL_MEDIA_ALTURA); }, 35},
        {"a character in MEDIA_ALTURA is 50 tall",
         [&] {
             estado.SetEstado(EL_MEDIA_ALTURA, nullptr);
             return estado.GetAltura();
         },
         50},
        {"an index past 11 is \"INVALIDO\"", [] { return std::strcmp(EstadoLogico::GetNombre(12), "INVALIDO"); }, 0},
        {"-1 is \"INVALIDO\" too", [] { return std::strcmp(EstadoLogico::GetNombre(-1), "INVALIDO"); }, 0},
        {"GetIndice (\"INVALIDO\") is -1", [] { return EstadoLogico::GetIndice("INVALIDO"); }, -1},
        {"-1 is refused as a state", [&] { return estado.SolicitaEstado(-1, nullptr); }, 1},
        {"weapon kind 0 fires nothing",
         [&] {
             estado.SetTipoArma(0);
             return estado.GetAnimDisparar();
         },
         -1},
        {"weapon kind 22 draws nothing",
         [&] {
             estado.SetTipoArma(22);
             return estado.GetAnimDesenfundar();
         },
         -1},
        {"weapon kind 21 throws a grenade",
         [&] {
             estado.SetTipoArma(21);
             return estado.GetAnimDisparar();
         },
         ANIM_LANZA_GRANADA},
        {"under water a character is its own height",
         [&] {
             dueno.SetEstadoFisico(6);
             const float h = estado.GetAltura();
             dueno.SetEstadoFisico(1);
             return h;
         },
         50},
        {"DESENFUNDAR_PISTOLA is set up without DISPARAR_PISTOLA",
         [&] {
             AnimacionApuntado a;
             return Inicia(a, ANIM_DESENFUNDAR_PISTOLA);
         },
         0},
        {"and fires DISPARAR_PISTOLA",
         [&] {
             AnimacionApuntado a;
             Inicia(a, ANIM_DESENFUNDAR_PISTOLA);
             return a.GetAnimacionBase();
         },
         ANIM_DISPARAR_PISTOLA},
        {"DISPARAR_FUSIL_EN_TIERRA is refused",
         [&] {
             AnimacionApuntado a;
             return Inicia(a, ANIM_DISPARAR_FUSIL_EN_TIERRA);
         },
         1},
        {"DISPARAR_Z without DISPARAR_Z_ABAJO is refused",
         [&] {
             AnimacionApuntado a;
             return Inicia(a, ANIM_DISPARAR_Z);
         },
         1},
        {"a restarted set-up counts calls from 0",
         [&] {
             Inicia(reiniciado, ANIM_DISPARAR_FUSIL);
             reiniciado.Actualiza();
             reiniciado.Actualiza();
             Inicia(reiniciado, ANIM_DISPARAR_FUSIL);
             return reiniciado.GetLlamadas();
         },
         0},
    };
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(c.obtenido(), c.esperado) << c.caso;
}

}  // namespace
