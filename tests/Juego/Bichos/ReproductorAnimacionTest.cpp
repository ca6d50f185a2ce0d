// The animation player: frame counting, the state it reports, the noise at the event frame, and
// the mark and frame queries.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ReproductorAnimacion.h"
#include "Juego/Bichos/ServiciosGraficosBicho.h"

namespace {

// Animation 7 has 10 frames, moves the bicho and its unnamed event and "PISADA" mark are at frame
// 4; animation 8 has 3 frames and no displacement; the bicho has no other animation.
struct GraficosAnimados : ServiciosGraficosBicho {
    std::vector<int32_t> puestas;
    int32_t quitadas = 0;
    int32_t PonAnimacion(Animador*, int32_t a, float, float) override
    {
        puestas.push_back(a);
        return 0;
    }
    int32_t QuitaAnimacion(Animador*) override { return ++quitadas, 0; }
    bool TieneAnimacion(Animador*, int32_t a) override { return a == 7 || a == 8; }
    int32_t GetNumFramesAnim(Animador*, int32_t a) override { return a == 7 ? 10 : a == 8 ? 3 : 0; }
    bool AnimacionTieneDesplazamiento(Animador*, int32_t a) override { return a == 7; }
    int32_t BuscaMarca(Animador*, int32_t a, const char* marca) override
    {
        if (a != 7) return -1;
        return marca == nullptr || std::strcmp(marca, "PISADA") == 0 ? 4 : -1;
    }
};

struct RuidosAnotados : ServiciosReproductor {
    std::vector<uint32_t> ruidos;
    std::vector<float> parametros;
    void EmiteRuidoYSonido(uint32_t r, const Vector3D&, PoligonoMapa*, Bicho*, float p) override
    {
        ruidos.push_back(r);
        parametros.push_back(p);
    }
};

class ReproductorAnimacionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonServiciosGraficosBicho(&graficos);
        PonServiciosReproductor(&ruidos);
        bicho.animador = reinterpret_cast<Animador*>(&marcador);
        ASSERT_EQ(r.Inicializa(), 0);
        r.SetDueno(&bicho);
    }
    void TearDown() override
    {
        bicho.animador = nullptr;
        PonServiciosGraficosBicho(nullptr);
        PonServiciosReproductor(nullptr);
    }
    int marcador = 0;
    GraficosAnimados graficos;
    RuidosAnotados ruidos;
    Bicho bicho;
    ReproductorAnimacion r;
};

TEST_F(ReproductorAnimacionTest, CountsFramesDownToFinished)
{
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_TERMINADO);
    EXPECT_EQ(r.Lanza(7), 10);
    EXPECT_EQ(graficos.puestas, std::vector<int32_t>{7});
    for (int32_t esperado = 10; esperado >= 1; --esperado) {
        EXPECT_EQ(r.Actualiza(), esperado);
        EXPECT_EQ(r.GetEstado(), REPRODUCTOR_EN_CURSO);
    }
    EXPECT_EQ(r.Actualiza(), 0);
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_TERMINADO);
    // A missing animation finishes at once.
    EXPECT_EQ(r.Lanza(99), 2);
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_TERMINADO);
    // Stopped: the request is cancelled and updates change nothing.
    r.Lanza(8);
    r.Para();
    EXPECT_EQ(graficos.quitadas, 1);
    const int32_t antes = r.framesRestantes;
    r.Actualiza();
    EXPECT_EQ(r.framesRestantes, antes);
    EXPECT_EQ(r.GetEstado(), REPRODUCTOR_PARADO);
}

TEST_F(ReproductorAnimacionTest, NoiseAtTheEventFrameOrAtOnce)
{
    // With displacement: pending until played frame 4 (the fifth update).
    r.LanzaConRuido(7, 0x50495341u, 3.0f);
    for (int i = 0; i < 4; ++i) r.Actualiza();
    EXPECT_TRUE(ruidos.ruidos.empty());
    EXPECT_TRUE(r.IsEnMarca(7, "PISADA"));
    EXPECT_TRUE(r.IsEnFrame(7, 4));
    r.Actualiza();
    ASSERT_EQ(ruidos.ruidos.size(), 1u);
    EXPECT_EQ(ruidos.parametros[0], 3.0f);
    EXPECT_EQ(r.ruidoPendiente, 0u);
    // Without displacement: at once.
    r.LanzaConRuido(8, 0x41424344u, 1.0f);
    EXPECT_EQ(ruidos.ruidos.size(), 2u);
    // A pending noise survives a new Lanza and is never emitted when its frame is not reached.
    r.PonRuido(0x45464748u, 1e8f);
    r.Lanza(8);
    for (int i = 0; i < 5; ++i) r.Actualiza();
    EXPECT_EQ(ruidos.ruidos.size(), 2u);
    EXPECT_EQ(r.ruidoPendiente, 0x45464748u);
}

TEST_F(ReproductorAnimacionTest, MarkQueries)
{
    r.Lanza(7);
    EXPECT_EQ(r.GetFrameMarca(7, "PISADA"), 4);
    EXPECT_FALSE(r.IsEnMarca(7, "OTRA"));
    EXPECT_TRUE(r.TieneMarca(7, "PISADA"));
    EXPECT_FALSE(r.TieneMarca(7, "OTRA"));
    EXPECT_FALSE(r.TieneMarca(8, "PISADA"));
    EXPECT_TRUE(r.TieneAnimacion(7));
    EXPECT_FALSE(r.TieneAnimacion(8));
    EXPECT_EQ(r.GetNumFrames(8), 3);
    EXPECT_EQ(r.GetAnclaje(7), 0);
}

}  // namespace
