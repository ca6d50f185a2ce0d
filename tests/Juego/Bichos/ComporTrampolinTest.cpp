// The springboard between two floors side by side, west (x 0 to 100) and east (100 to 200), each
// land or water: a board from (100, 50) to (100, 150) has the west on its left.
#include <gtest/gtest.h>

#include <string>

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ComporTrampolin.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "comun/GrabaEnMemoria.h"
#include "data/FicheroDatos.h"

namespace {

demo::SectorDescrito Orilla(uint8_t oeste, uint8_t este)
{
    demo::MallaSector malla;
    prueba::Caja(malla, 0, 0, 100, 200, 0).terreno = oeste;
    prueba::Caja(malla, 100, 0, 200, 200, 0).terreno = este;
    return malla.Termina("RIO", {});
}

TEST(ComporTrampolin, TheJumpPointsToTheWaterOnEitherSideOrStaysWithout)
{
    const uint32_t haciaOeste = AnguloBinarioDe(-1.0f, 0.0f), haciaEste = AnguloBinarioDe(1.0f, 0.0f);
    struct Caso {
        const char* nombre;
        uint8_t oeste, este;
        uint32_t angulo;
        bool invertida;  // the ends swapped
    } casos[] = {
        {"water on the left", TERRENO_AGUA, TERRENO_TIERRA, haciaOeste, false},
        {"water on the right: the ends swap", TERRENO_TIERRA, TERRENO_AGUA, haciaEste, true},
        {"water on both sides: the left wins", TERRENO_AGUA, TERRENO_AGUA, haciaOeste, false},
        {"water on neither: the angle is kept", TERRENO_TIERRA, TERRENO_TIERRA, 0u, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        prueba_mundo::EscenasNombradas escenas{"RIO", Orilla(k.oeste, k.este)};
        FicheroDatosTexto fichero;
        ASSERT_EQ(fichero.LeeTexto("[ .POS_A ( 100 50 0 ) .POS_B ( 100 150 0 ) ]", nullptr), 0);
        auto* c = new ComporTrampolin;
        ASSERT_EQ(c->Inicializa(fichero.GetRaiz()), 0);
        Bicho tabla;
        tabla.SetEscenario(0);
        tabla.SetPoligono(escenas.Suelo(0));
        tabla.PonPosicion({100.0f, 100.0f, 0.0f});
        ASSERT_EQ(tabla.SetCompor(c), 0);
        EXPECT_EQ(tabla.GetTipoCompor(), TIPO_COMPOR_TRAMPOLIN);
        EXPECT_EQ(tabla.GetDatosTipo(), &c->datos);
        EXPECT_TRUE(tabla.IsEstado(PALABRA_COMPOR_2, MASCARA_B_TRAMPOLIN));
        c->PostActualiza();
        EXPECT_EQ(c->datos.anguloSalto, k.angulo);
        EXPECT_FLOAT_EQ(c->datos.posA.y, k.invertida ? 150.0f : 50.0f);
        EXPECT_FLOAT_EQ(c->datos.posB.y, k.invertida ? 50.0f : 150.0f);

        // Saved and loaded field by field; the kind is published again; a short block is refused.
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c->Serializa(d, f); });
        ComporTrampolin copia;
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return copia.Serializa(d, f); }, bytes), 0);
        EXPECT_EQ(copia.datos.anguloSalto, k.angulo);
        EXPECT_FLOAT_EQ(copia.datos.posA.y, c->datos.posA.y);
        const std::vector<uint8_t> corto(bytes.begin(), bytes.end() - 1);
        ComporTrampolin mala;
        EXPECT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return mala.Serializa(d, f); }, corto), 1);
        EXPECT_FALSE(mala.IsInicializado());

        c->QuitaDueno();
        EXPECT_EQ(tabla.GetTipoCompor(), 0);
        EXPECT_FALSE(tabla.IsEstado(PALABRA_COMPOR_2, MASCARA_B_TRAMPOLIN));
    }
}

}  // namespace
