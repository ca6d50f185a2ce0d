// The quay of the demo mission: the springboard "Trampolin" along the quay aims its jump at the
// deep river south of it, and the post "Poste" on the grass north of it has its climbing point 18
// behind its heading, on walkable floor. Both are saved and loaded field by field.
#include <gtest/gtest.h>

#include <cmath>

#include "Juego/Bichos/Acciones.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ComporTrampolin.h"
#include "Juego/Comun/PosMundo.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "comun/EscenaDemo.h"
#include "comun/GrabaEnMemoria.h"

namespace {

class MuelleDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        trampolin = escena.GetMundo().BuscaBicho("Trampolin");
        poste = escena.GetMundo().BuscaBicho("Poste");
        ASSERT_NE(trampolin, nullptr);
        ASSERT_NE(poste, nullptr);
    }
    escena_demo::EscenaDemo escena;
    Bicho* trampolin = nullptr;
    Bicho* poste = nullptr;
};

TEST_F(MuelleDemo, TheSpringboardAimsAtTheRiverAndThePostHasItsClimbingPoint)
{
    ASSERT_EQ(trampolin->GetTipoCompor(), TIPO_COMPOR_TRAMPOLIN);
    auto* t = dynamic_cast<ComporTrampolin*>(trampolin->GetCompor());
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(trampolin->IsEstado(PALABRA_COMPOR_2, MASCARA_B_TRAMPOLIN));
    // The water lies on the left of A -> B: the ends stay, and the jump points there.
    EXPECT_FLOAT_EQ(t->datos.posA.x, 1060.0f);
    const float dx = t->datos.posB.x - t->datos.posA.x, dy = t->datos.posB.y - t->datos.posA.y;
    EXPECT_LT(DiferenciaAngulo(t->datos.anguloSalto, AnguloBinarioDe(-dy, dx)), 1024u);
    const float l = std::sqrt(dx * dx + dy * dy);
    const Vector3D agua{1075.0f - dy / l * 22.14f, 1087.75f + dx / l * 22.14f, 0.0f};
    const PoligonoMapa* p = escena.GetMundo().GetGeometriaEscenario(0)->GetPoligonoBajoPunto(agua.x, agua.y, agua.z);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->tipoTerreno, TERRENO_AGUA);

    ComporPoste* c = GetComporPoste(poste);
    ASSERT_NE(c, nullptr);
    EXPECT_FLOAT_EQ(c->altura, 300.0f);
    PosMundo punto;
    ASSERT_TRUE(c->GetPosicionBicho(poste, punto));
    EXPECT_NEAR(punto.x, 1102.0f, 1e-3f);
    EXPECT_NEAR(punto.y, 1040.0f, 1e-3f);
    ASSERT_NE(punto.poligono, nullptr);
    EXPECT_TRUE(punto.poligono->IsTransitable());

    // Saved and loaded: the same bytes again, and the kind published again.
    for (Compor* compor : {static_cast<Compor*>(t), static_cast<Compor*>(c)}) {
        const std::vector<uint8_t> bytes =
            GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); });
        ASSERT_FALSE(bytes.empty());
        ASSERT_EQ(CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); }, bytes), 0);
        EXPECT_EQ(GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return compor->Serializa(d, f); }), bytes);
    }
    EXPECT_EQ(trampolin->GetTipoCompor(), TIPO_COMPOR_TRAMPOLIN);
    EXPECT_EQ(poste->GetTipoCompor(), TIPO_COMPOR_POSTE);
}

}  // namespace
