// The timing table: the ring keeps the last 500 samples and, following, shows the last ten; the
// slowest list stays sorted and an equal of its last entry does not enter a full list; scrolling
// keeps the last page full.
#include <gtest/gtest.h>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "sound/EstadisticasSonido.h"

namespace {

void Anota(EstadisticasSonido& e, int32_t vuelta, float paso1, float paso12 = 0.0f)
{
    MuestraTiempos& m = e.GetMuestraActual();
    m = MuestraTiempos{};
    m.vuelta = vuelta;
    m.codigo = 0x41424344;
    m.pasos[0] = paso1;
    m.pasos[11] = paso12;
    e.AnotaMuestra();
}

}  // namespace

TEST(EstadisticasSonido, ElAnilloGuardaLasUltimas500)
{
    EstadisticasSonido e;
    EXPECT_TRUE(e.IsInicializado());
    for (int32_t i = 1; i <= 501; ++i) Anota(e, i, 0.01f);
    EXPECT_EQ(e.GetNumHistorial(), 500u);
    EXPECT_EQ(e.GetHistorial(0).vuelta, 2);  // the first one gave way
    EXPECT_EQ(e.GetHistorial(499).vuelta, 501);
    EXPECT_FLOAT_EQ(e.GetHistorial(499).total, 0.01f);
    GESuperficieMemoria superficie;
    ASSERT_EQ(superficie.CreaOffscreen(640, 480, 16, 0xF800, 0x07E0, 0x001F), 0);
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    for (int32_t modo = 0; modo < 3; ++modo) {
        e.SetModo(modo);
        e.SetBarras(modo == 1);
        e.Pinta(lienzo);
    }
    EXPECT_EQ(e.GetScrollHistorial(), 490u);  // following: the last ten
    e.SetScrollHistorial(1000);
    EXPECT_EQ(e.GetScrollHistorial(), 490u);
    e.MueveHistorial(-500);
    EXPECT_EQ(e.GetScrollHistorial(), 0u);
    e.Pinta(lienzo);
    EXPECT_EQ(e.GetScrollHistorial(), 0u);  // no longer following
    e.SigueHistorial();
    e.Pinta(lienzo);
    EXPECT_EQ(e.GetScrollHistorial(), 490u);
}

TEST(EstadisticasSonido, LosMasLentosOrdenados)
{
    EstadisticasSonido e;
    const float totales[] = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};
    for (float t : totales) Anota(e, 0, t);
    ASSERT_EQ(e.GetNumTardones(), 20u);
    for (uint32_t i = 1; i < 20; ++i) EXPECT_GE(e.GetTardon(i - 1).total, e.GetTardon(i).total);
    EXPECT_FLOAT_EQ(e.GetTardon(19).total, 1.0f);
    Anota(e, 77, 1.0f);  // equal to the last: not entered
    EXPECT_FLOAT_EQ(e.GetTardon(19).total, 1.0f);
    EXPECT_NE(e.GetTardon(19).vuelta, 77);
    Anota(e, 88, 0.5f, 9.5f);  // the steps make its total: the slowest
    EXPECT_EQ(e.GetTardon(0).vuelta, 88);
    EXPECT_FLOAT_EQ(e.GetTardon(0).total, 10.0f);
    e.MueveTardones(100);
    EXPECT_EQ(e.GetScrollTardones(), 10u);
}
