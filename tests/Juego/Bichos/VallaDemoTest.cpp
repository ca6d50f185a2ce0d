// The fence behaviour in the demo mission: what the wooden fence reads from its node and
// publishes, the scenario's list of fences and the ways over it the world prepares from it; a
// fence whose start has no floor stays uninitialised; the events that knock it down.
#include <gtest/gtest.h>

#include <algorithm>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescImpacto.h"
#include "Juego/Mundo/Mundo.h"
#include "base/CLista.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

class VallaDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        valla = escena.GetMundo().BuscaBicho("VallaMadera");
        ASSERT_NE(valla, nullptr);
    }
    escena_demo::EscenaDemo escena;
    Bicho* valla = nullptr;
};

TEST_F(VallaDemo, TheWoodenFencePublishesItsRailingAndGetsWaysOverBothSides)
{
    ASSERT_EQ(valla->GetTipoCompor(), TIPO_VALLA);
    const auto* d = static_cast<const DatosValla*>(valla->GetDatosTipo());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->posIni.x, 2700.0f);
    EXPECT_EQ(d->posFin.x, 2800.0f);
    EXPECT_EQ(d->posIni.y, 1582.0f);
    EXPECT_EQ(d->escenario, valla->GetEscenario());
    EXPECT_EQ(d->altura, 30.0f);
    EXPECT_EQ(d->holguraDerecha, 10.0f);
    EXPECT_EQ(d->holguraIzquierda, 10.0f);
    EXPECT_EQ(d->haciaDerecha, 1);
    EXPECT_EQ(d->haciaIzquierda, 1);
    EXPECT_EQ(d->derribada, 0);
    // The floor under its start: the fence's own sector, which nobody walks through.
    ASSERT_NE(d->poligonoValla, nullptr);
    EXPECT_TRUE(d->poligonoValla->ContienePunto({2700.0f, 1582.0f}));
    EXPECT_FALSE(d->poligonoValla->IsTransitable());
    Escenario* e = GetEscenariosMundoEnCurso()->GetEscenario(valla->GetEscenario());
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(std::count(e->vallas.begin(), e->vallas.end(), valla), 1);
    // Marked in its second object mask as a fence to vault.
    EXPECT_EQ(valla->GetEstado(PALABRA_COMPOR_2), MASCARA_B_VALLA);
    // A way over starts on each side, on the grass in front of the middle, and lands beyond.
    GeometriaEscenario* g = valla->GetPoligono()->geometria;
    for (const float y : {1582.0f - 22.14f, 1582.0f + 22.14f}) {
        SCOPED_TRACE(y);
        PoligonoMapa* inicio = g->GetPoligonoEnPunto(2750.0f, y);
        ASSERT_NE(inicio, nullptr);
        bool hay = false;
        for (int32_t i = 0; i < inicio->auxiliares.GetCuenta(); ++i) {
            const PasoValla& p = inicio->auxiliares[i];
            if (p.valla != valla) continue;
            hay = true;
            EXPECT_LT((p.inicio.y - 1582.0f) * (p.llegada.y - 1582.0f), 0.0f) << "lands on the other side";
        }
        EXPECT_TRUE(hay);
    }
}

TEST_F(VallaDemo, AFenceWithoutFloorUnderItsStartStaysUninitialised)
{
    struct Caso {
        const char* nodo;
        int32_t resultado;
    };
    const Caso casos[] = {
        {"[ .POSINI ( 2700 1582 0 ) .POSFIN ( 2800 1582 0 ) .ESC EXTERIOR .ABI SALTO ]", 0},
        {"[ .POSINI ( 2700 1582 0 ) .POSFIN ( 2800 1582 0 ) .ESC NINGUNO .ABI SALTO ]", 1},
        {"[ .POSINI ( 2700 1582 0 ) .POSFIN ( 2800 1582 0 ) .ABI SALTO ]", 1},
        {"[ .POSINI ( -50 -50 0 ) .POSFIN ( 10 10 0 ) .ESC EXTERIOR .ABI SALTO ]", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nodo);
        FicheroDatosTexto f;
        ASSERT_EQ(f.LeeTexto(c.nodo, nullptr), 0);
        ComporValla v;
        EXPECT_EQ(v.Inicializa(f.GetRaiz()), c.resultado);
        EXPECT_EQ(v.IsInicializado(), c.resultado == 0);
        // The crossing's sequence is read whatever the result.
        EXPECT_STREQ(v.datos.nombreAbi, "SALTO");
        if (c.resultado == 0) {
            // What the node leaves out: no height nor clearances, crossed from both sides.
            EXPECT_EQ(v.datos.altura, 0.0f);
            EXPECT_EQ(v.datos.haciaDerecha, 1);
            EXPECT_EQ(v.datos.haciaIzquierda, 1);
            EXPECT_EQ(v.datos.especial, 0);
        }
    }
}

TEST_F(VallaDemo, OnlyItsOwnEventOrAHeavyImpactKnocksItDown)
{
    struct Caso {
        int32_t evento;
        int32_t impacto;  // -1: no parameter
        bool derribada;
    };
    const Caso casos[] = {{51, -1, true}, {6, 8, true}, {6, 9, true}, {6, 7, false}, {6, -1, false}, {5, 8, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.evento << " " << c.impacto);
        ComporValla v;
        DescImpacto descriptor;
        descriptor.codigo = c.impacto;
        ImpactoBicho impacto;
        impacto.descriptor = &descriptor;
        v.RecibeEvento(c.evento, c.impacto < 0 ? nullptr : &impacto);
        EXPECT_EQ(v.datos.derribada != 0, c.derribada);
    }
}

TEST_F(VallaDemo, UnboundTheOwnerPublishesNothing)
{
    ComporValla* v = dynamic_cast<ComporValla*>(valla->GetCompor());
    ASSERT_NE(v, nullptr);
    valla->PonEstado(PALABRA_COMPOR_2, 0x4u);  // a bit of someone else's
    v->QuitaDueno();
    EXPECT_EQ(valla->GetTipoCompor(), 0);
    EXPECT_EQ(valla->GetDatosTipo(), nullptr);
    EXPECT_EQ(valla->GetEstado(PALABRA_COMPOR_2), 0x4u);
    ASSERT_EQ(v->SetDueno(valla), 0);
    EXPECT_EQ(valla->GetTipoCompor(), TIPO_VALLA);
    EXPECT_EQ(valla->GetEstado(PALABRA_COMPOR_2), 0x4u | MASCARA_B_VALLA);
}

// A character before the fence finds it among the nearby things by the fence's bit of the second
// object mask, and not by the other masks.
TEST_F(VallaDemo, ACharacterBeforeTheFenceFindsItByItsMask)
{
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    ASSERT_NE(comando, nullptr);
    PoligonoMapa* hierba = valla->GetPoligono()->geometria->GetPoligonoEnPunto(2750.0f, 1545.0f);
    ASSERT_NE(hierba, nullptr);
    comando->SetPosicion({2750.0f, 1545.0f, 0.0f}, hierba, 0x40000000u);  // facing the fence
    struct Caso {
        uint32_t a, b, c;
        bool hallada;
    };
    for (const Caso& c : {Caso{0, MASCARA_B_VALLA, 0, true}, Caso{MASCARA_B_VALLA, 0, 0, false},
                          Caso{0, 0, MASCARA_B_VALLA, false}, Caso{0, 0x4u, 0, false}}) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " " << c.c);
        CLista<Bicho*> cerca;
        escena.GetMundo().RecogeBichosCercanos(cerca, comando, 60.0f, c.a, c.b, c.c);
        EXPECT_EQ(cerca.Contiene(valla), c.hallada);
    }
}

}  // namespace
