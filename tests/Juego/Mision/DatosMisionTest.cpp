// The per-mission data: the footstep tables and the footstep played for a polygon's ground kind,
// and the marker rows with their frame animation.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mision/DatosMision.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/SonidoFisicoCallado.h"
#include "Juego/Bichos/SonidosMundo.h"
#include "base/GeneradorAleatorio.h"
#include "sound/GestorSndFis.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

// The sounds played and preloaded, as their four characters.
class OidoPasos : public SonidoFisicoCallado {
public:
    uint32_t ReproduceEnPosicion(GestorSndFis*, uint32_t c, const Vector3D& p, int32_t e, float v, int32_t g,
                                 const char*) override
    {
        tocados.push_back(Texto(c));
        escenario = e;
        volumen = v;
        grupo = g;
        x = p.x;
        return 1;
    }
    int32_t PrecargaSonido(GestorSndFis*, uint32_t c) override
    {
        precargados.push_back(Texto(c));
        return 0;
    }

    std::vector<std::string> tocados, precargados;
    int32_t escenario = 0, grupo = -1;
    float volumen = 0.0f, x = 0.0f;
};

class PasosMision : public ::testing::Test {
protected:
    void SetUp() override
    {
        PonPropio(mundo.Gestores().GetGestorSndFis(), new GestorSndFis);
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        PonCaraSonidoFisico(&oido);
    }
    void TearDown() override
    {
        PonCaraSonidoFisico(nullptr);
        InstalacionJuego::PublicaMundo(anterior);
    }
    Mundo mundo;
    Mundo* anterior = nullptr;
    OidoPasos oido;
};

TEST(TablasPasos, BothTablesHoldTheSixteenGroundKinds)
{
    for (int32_t i = 0; i < NUM_FILAS_PASOS; ++i) {
        EXPECT_EQ(GetTablaPasos(0)[i].tipoSuelo, i);
        for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(GetTablaPasos(0)[i].codigos[k], GetTablaPasos(7)[i].codigos[k]);
    }
    // Kinds 2, 3, 8 and 9 share their sounds; so do 0 and 6, 1 and 10, 13 and 14.
    for (int32_t otro : {3, 8, 9}) EXPECT_EQ(GetTablaPasos(0)[otro].codigos[2], GetTablaPasos(0)[2].codigos[2]);
    EXPECT_EQ(SonidoFisicoCallado::Texto(GetTablaPasos(0)[2].codigos[0]), "PSF1");
    EXPECT_EQ(SonidoFisicoCallado::Texto(GetTablaPasos(1)[15].codigos[3]), "PAG4");
    EXPECT_EQ(SonidoFisicoCallado::Texto(GetTablaPasos(0)[12].codigos[1]), "PMR2");
}

TEST_F(PasosMision, EveryCodeOfBothTablesIsPreloaded)
{
    PrecargaPasos();
    EXPECT_EQ(oido.precargados.size(), 2u * 16u * 4u);
    EXPECT_EQ(oido.precargados.front(), "PAT1");
    EXPECT_EQ(oido.precargados.back(), "PAG4");
}

TEST_F(PasosMision, AFootstepPlaysTheDrawnSoundOfTheGroundKind)
{
    PoligonoMapa poligono;
    poligono.terrenoGrafico = 5;
    PrecargaPasos();  // the generator starts from its seed
    GeneradorAleatorio esperado;
    esperado.Siembra("SONIDO_PASOS");
    for (int32_t i = 0; i < 8; ++i) {
        ReproducePaso({12.0f, 0.0f, 0.0f}, &poligono, i & 1, 0.75f);
        const int32_t k = esperado.Siguiente() & 3;
        ASSERT_EQ(oido.tocados.size(), size_t(i + 1));
        EXPECT_EQ(oido.tocados.back(), "PAM" + std::to_string(k + 1));
    }
    EXPECT_FLOAT_EQ(oido.volumen, 0.75f);
    EXPECT_FLOAT_EQ(oido.x, 12.0f);
    EXPECT_EQ(oido.grupo, 0);
    EXPECT_EQ(oido.escenario, -1);  // a polygon of no scenario of the world
}

TEST_F(PasosMision, NoFootstepOffTheTablesOrWithoutAPolygon)
{
    PoligonoMapa poligono;
    poligono.terrenoGrafico = 16;
    ReproducePaso({}, &poligono, 0, 1.0f);
    ReproducePaso({}, nullptr, 0, 1.0f);
    EXPECT_TRUE(oido.tocados.empty());
}

TEST(Marcadores, RowsFramesAndModes)
{
    DatosMision datos;
    EXPECT_FALSE(datos.IsConfigurado());
    ASSERT_EQ(datos.PreparaMarcadores(nullptr), 0);
    EXPECT_TRUE(datos.IsConfigurado());
    const struct {
        int32_t fila, frames, modo;
    } casos[] = {{0, 6, 1}, {1, 6, 1}, {2, 1, 1}, {4, 1, 1}, {5, 16, 1}, {6, 9, 5}, {7, 1, 1}, {26, 1, 1}};
    for (const auto& c : casos) {
        EXPECT_EQ(datos.GetFila(c.fila).numFrames, c.frames) << c.fila;
        EXPECT_EQ(datos.GetFila(c.fila).ticksPorFrame, 2) << c.fila;
        EXPECT_EQ(datos.GetModoMarcador(c.fila), c.modo) << c.fila;
        EXPECT_EQ(datos.GetGraficoMarcador(c.fila), nullptr);  // no libraries: every frame missing
    }
    EXPECT_EQ(datos.GetModoMarcador(27), 0);
    EXPECT_EQ(datos.GetGraficoMarcador(-1), nullptr);
    datos.Libera();
    EXPECT_FALSE(datos.IsConfigurado());
    EXPECT_EQ(datos.GetFila(5).numFrames, 0);
}

TEST(Marcadores, EachRowMovesOneFrameEveryTwoUpdatesAndWraps)
{
    DatosMision datos;
    datos.PreparaMarcadores(nullptr);
    for (int32_t i = 0; i < 13; ++i) datos.Actualiza();
    EXPECT_EQ(datos.GetFila(0).frame, 0);  // six frames, twelve updates round
    EXPECT_EQ(datos.GetFila(0).contador, 1);
    EXPECT_EQ(datos.GetFila(5).frame, 6);
    EXPECT_EQ(datos.GetFila(2).frame, 0);  // one frame: always that frame
    EXPECT_EQ(datos.GetFila(6).frame, 6);
    // Set up again: the counters start over.
    datos.PreparaMarcadores(nullptr);
    EXPECT_EQ(datos.GetFila(5).frame, 0);
    EXPECT_EQ(datos.GetFila(5).contador, 0);
}

}  // namespace
