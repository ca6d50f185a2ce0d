// A mission is not played without the fall height that takes a character under the water: the
// global parameter has no default, so the load fails naming it.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Motores/Peaton/AguaPeaton.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

using prueba_mision::EntornoMision;

class ParametroAguaMision : public EntornoMision {
protected:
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

TEST_F(ParametroAguaMision, AMissingDiveHeightFailsTheLoadNamingIt)
{
    struct Caso {
        const char* datos;
        const char* falta;
    };
    for (const Caso& c :
         {Caso{"( MAXDISTANCIAORDENAR_2 FLOAT 2250000 )", "DISTANCIA_CAIDA_SUMERGIRSE"},
          Caso{"( MAXDISTANCIAORDENAR_2 FLOAT 2250000 ) ( distancia_caida_sumergirse FLOAT 90 )", nullptr}}) {
        SCOPED_TRACE(c.datos);
        Parametros(c.datos);
        if (c.falta != nullptr) {
            EXPECT_STREQ(GetParametroAguaQueFalta(), c.falta);
            EXPECT_NE(mision.Carga("DEMO", "DEMO"), 0);
        } else {
            EXPECT_EQ(GetParametroAguaQueFalta(), nullptr);
            EXPECT_EQ(mision.Carga("DEMO", "DEMO"), 0);
        }
        mision.Descarga();
    }
}

}  // namespace
