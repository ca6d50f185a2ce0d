// The electric fence's placed graphic: with "ANIM" the fence shows that set over its line, a strip
// 8 wide from "POS_A" to "POS_B" standing at "POS_A"; without it, none. On a floor 0 to 300 by 0 to
// 300 of scene 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporVallaElectrificable.h"
#include "Juego/Bichos/ObjetoMundo.h"
#include "Juego/Mundo/EscenasNombradas.h"
#include "ObjetosPrueba.h"
#include "data/FicheroDatos.h"

namespace {

class VallaElectrificableGrafico : public prueba_graficos::ConObjetos {
protected:
    prueba_mundo::EscenasNombradas escenas{{{"EXTERIOR", std::vector<float>{0, 0, 300, 300, 0}}}};
};

TEST_F(VallaElectrificableGrafico, TheGraphicStandsOverTheFenceLineOnlyWithAnim)
{
    struct Caso {
        const char* nombre;
        const char* claves;
        bool conGrafico;
    } casos[] = {
        {"with ANIM", ".ANIM SOLDADO", true},
        {"without ANIM", "", false},
        {"with an ANIM set that is not there", ".ANIM NINGUNO", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        FicheroDatosTexto fichero;
        const std::string texto = std::string("[ .ESC 0 .POS_A ( 100 100 0 ) .POS_B ( 130 140 0 ) ") + k.claves + " ]";
        ASSERT_EQ(fichero.LeeTexto(texto.c_str(), nullptr), 0);
        auto* c = new ComporVallaElectrificable;
        ASSERT_EQ(c->Inicializa(fichero.GetRaiz()), 0);
        Bicho valla;
        valla.SetNombre("Valla");
        valla.SetEscenario(0);
        valla.SetPoligono(escenas.Suelo(0));
        valla.PonPosicion({115.0f, 120.0f, 0.0f});
        ASSERT_EQ(valla.SetCompor(c), 0);
        c->PostActualiza();
        const ObjetoMundo* o = valla.GetObjetoMundo();
        ASSERT_EQ(o != nullptr, k.conGrafico);
        if (o == nullptr) continue;
        EXPECT_TRUE(o->IsInicializado());
        EXPECT_EQ(o->visible, 1);
        EXPECT_EQ(o->angulo, 0);
        EXPECT_FLOAT_EQ(o->posicion.x, 100.0f);
        EXPECT_FLOAT_EQ(o->posicion.y, 100.0f);
        EXPECT_FLOAT_EQ(o->alturaVolumen, 90.0f);
        ASSERT_EQ(o->numPuntosVolumen, 4);
        // Along the fence (0.6, 0.8) for 50, and 4 to either side (-0.8, 0.6).
        const Punto2D esperados[4] = {{3.2f, -2.4f}, {33.2f, 37.6f}, {26.8f, 42.4f}, {-3.2f, 2.4f}};
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_NEAR(o->GetPuntosVolumen()[i].x, esperados[i].x, 1e-3f) << i;
            EXPECT_NEAR(o->GetPuntosVolumen()[i].y, esperados[i].y, 1e-3f) << i;
        }
        // The cut shows the set's "CORTADA", when it has one; the graphic stays.
        valla.RecibeEvento(ComporVallaElectrificable::EVENTO_CORTA, nullptr);
        EXPECT_EQ(c->datos.cortada, 1);
        EXPECT_EQ(valla.GetObjetoMundo(), o);
    }
}

}  // namespace
