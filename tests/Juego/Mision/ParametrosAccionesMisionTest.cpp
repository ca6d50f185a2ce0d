// A mission is not played without the global parameters the cursor actions read: its load fails
// when "MAXDISTANCIAORDENAR_2" is missing, and goes on when it is there.
#include <gtest/gtest.h>

#include "Juego/Ordenes/ParametrosAccionesCursor.h"
#include "Juego/Mision/MisionPrueba.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

using prueba_mision::EntornoMision;

class ParametrosAccionesMision : public EntornoMision {
protected:
    // Global parameters read from the named values' text.
    void Parametros(const char* datos)
    {
        FicheroDatosTexto texto;
        ASSERT_EQ(texto.LeeTexto((std::string("[ .DATOS_POR_NOMBRE ( ") + datos + " ) ]").c_str(), nullptr), 0);
        parametros.LeeDe(*texto.GetRaiz());
        g_ParGlobal = &parametros;
    }
    void TearDown() override
    {
        mision.Descarga();
        g_ParGlobal = nullptr;
        EntornoMision::TearDown();
    }
    ParGlobal parametros;
};

TEST_F(ParametrosAccionesMision, AMissingDistanceFailsTheLoadNamingIt)
{
    Parametros("( GRABACARGASENCILLO BOOL 0 )");
    EXPECT_STREQ(GetParametroAccionesQueFalta(), "MAXDISTANCIAORDENAR_2");
    EXPECT_EQ(GetMaxDistanciaOrdenar2(), 0.0f);
    EXPECT_NE(mision.Carga("DEMO", "DEMO"), 0);
}

TEST_F(ParametrosAccionesMision, WithTheDistanceTheMissionLoads)
{
    Parametros("( maxdistanciaordenar_2 FLOAT 2250000 ) ( DISTANCIA_CAIDA_SUMERGIRSE FLOAT 200 )");
    EXPECT_EQ(GetParametroAccionesQueFalta(), nullptr);
    EXPECT_EQ(GetMaxDistanciaOrdenar2(), 2250000.0f);
    EXPECT_EQ(mision.Carga("DEMO", "DEMO"), 0);
}

}  // namespace
