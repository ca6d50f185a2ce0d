// The cursor actions of a diver, a swimmer and a character burying itself: each table gives the
// floor under the pointer, the mouse event and the order the click sends (or the cursor shown).
#include "AccionesCursorPrueba.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Ordenes/AccionCursorAgua.h"
#include "Juego/Ordenes/AccionCursorEntierrate.h"

namespace {

using namespace prueba_acciones;

constexpr int32_t RATON_DOBLE_CLIC_DERECHO = 522;

class AguaSuelo : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        ASSERT_EQ(bucea.InicializaFila(nullptr), 0);
        ASSERT_EQ(nada.InicializaFila(nullptr), 0);
        ASSERT_EQ(entierra.InicializaFila(nullptr), 0);
        // Scene 0: plain floor, water, an automatic passage. Scene 1: diggable, under water, plain.
        GetPoligono(0, 1)->tipoTerreno = TERRENO_CURSOR_AGUA;
        GetPoligono(0, 2)->flags |= POLIGONO_AUTOTRANSFER_PEATONES;
        GetPoligono(1, 0)->flags |= POLIGONO_ENTERRABLE;
        GetPoligono(1, 1)->tipoTerreno = TERRENO_CURSOR_BAJO_AGUA;
        p.bicho.SetPoligono(GetPoligono(0, 1));
    }
    Orden Clic(AccionCursor& accion, int32_t evento, int32_t escena, int32_t poligono)
    {
        accion.ProcesaRaton(Evento(evento, Punto(escena * 100.0f + poligono * 10.0f + 5.0f, 5, escena, poligono)),
                            &p.bicho);
        return Enviada();
    }
    AccionCursorBuceaAPunto bucea;
    AccionCursorNadar nada;
    AccionCursorEntierrate entierra;
    Personaje p;
};

TEST_F(AguaSuelo, LosCursoresSegunElSuelo)
{
    const struct {
        const char* caso;
        AccionCursor* accion;
        int32_t escena, poligono, cursor;
    } casos[] = {
        {"diving: a passage of the diver's scene", &bucea, 0, 2, 64},
        {"diving: a passage of another scene", &bucea, 1, 2, 1},
        {"diving: water", &bucea, 0, 1, 1},
        {"swimming: water", &nada, 0, 1, 27},
        {"swimming: under water", &nada, 1, 1, 27},
        {"swimming: floor", &nada, 0, 0, 0},
        {"burying: diggable", &entierra, 1, 0, 116},
        {"burying: plain floor", &entierra, 0, 0, 117},
        {"burying: no floor", &entierra, 0, -1, 117},
    };
    for (const auto& c : casos) {
        const float x = c.escena * 100.0f + (c.poligono < 0 ? 0 : c.poligono) * 10.0f + 5.0f;
        EXPECT_EQ(c.accion->GetCursor(Punto(x, 5, c.escena, c.poligono), &p.bicho), c.cursor) << c.caso;
    }
    EXPECT_TRUE(bucea.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_FALSE(nada.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_FALSE(nada.IsValidoSobreBicho(&p.bicho, &p.bicho));
}

TEST_F(AguaSuelo, LasOrdenesDeCadaClic)
{
    const struct {
        const char* caso;
        AccionCursor* accion;
        int32_t modo, evento, escena, poligono, tipo;
    } casos[] = {
        {"diving: a right click stops", &bucea, 1, RATON_SUELTA_DERECHO, 0, 0, V_PARA_BUCEAR},
        {"diving: a right double click stops too", &bucea, 1, RATON_DOBLE_CLIC_DERECHO, 0, 0, V_PARA_BUCEAR},
        {"diving: to water", &bucea, 1, RATON_CLIC, 0, 1, V_BUCEA_A_PUNTO},
        {"diving: to water under water", &bucea, 1, RATON_DOBLE_CLIC, 1, 1, V_BUCEA_A_PUNTO},
        {"diving: never onto dry floor", &bucea, 1, RATON_CLIC, 0, 0, V_NULO},
        {"swimming: a right click stops", &nada, 5, RATON_SUELTA_DERECHO, 0, 0, V_PARA_NADAR},
        {"swimming: on through water", &nada, 5, RATON_CLIC, 0, 1, V_NADA_A_PUNTO},
        {"swimming: out onto walkable floor", &nada, 5, RATON_CLIC, 0, 0, V_SAL_DEL_AGUA_EN_PUNTO},
        {"swimming: no floor", &nada, 5, RATON_CLIC, 0, -1, V_NULO},
        {"burying: diggable floor", &entierra, 1, RATON_CLIC, 1, 0, V_ENTIERRATE},
        {"burying while carrying a body buries the body", &entierra, 27, RATON_CLIC, 1, 0, V_ENTIERRA_MUERTO},
        {"burying: other floor walks there", &entierra, 1, RATON_DOBLE_CLIC, 0, 0, V_VETE_A_PUNTO},
        {"burying: a right click while still sends nothing", &entierra, 1, RATON_SUELTA_DERECHO, 0, 0, V_NULO},
    };
    for (const auto& c : casos) {
        p.bicho.SetEstadoFisico(c.modo);
        const Orden o = Clic(*c.accion, c.evento, c.escena, c.poligono);
        EXPECT_EQ(o.tipo, c.tipo) << c.caso;
        if (c.evento == RATON_DOBLE_CLIC && o.tipo != V_NULO) EXPECT_EQ(o.correr, 1) << c.caso;
        if (o.tipo == V_BUCEA_A_PUNTO || o.tipo == V_ENTIERRATE || o.tipo == V_NADA_A_PUNTO) {
            ASSERT_NE(o.Get<ParametrosPunto>(), nullptr) << c.caso;
            EXPECT_EQ(o.Get<ParametrosPunto>()->pos.poligono, GetPoligono(c.escena, c.poligono)) << c.caso;
        }
    }
    p.Palabra(PALABRA_ESTADO) = ESTADO_YENDO_A_PUNTO;
    EXPECT_EQ(Clic(entierra, RATON_SUELTA_DERECHO, 0, 0).tipo, V_DEJA_DE_IR) << "a right click while walking";
}

// A swimmer clicking floor that is neither water nor walkable climbs out at the nearest walkable
// point; with none near, nothing is sent.
TEST_F(AguaSuelo, UnaOrillaNoTransitableBuscaElPuntoMasCercano)
{
    p.bicho.SetEstadoFisico(5);
    GetPoligono(1, 1)->tipoTerreno = 0;
    GetPoligono(1, 2)->flags &= ~POLIGONO_TRANSITABLE;
    Orden o = Clic(nada, RATON_CLIC, 1, 2);
    ASSERT_EQ(o.tipo, V_SAL_DEL_AGUA_EN_PUNTO);
    ASSERT_NE(o.Get<ParametrosPunto>(), nullptr);
    EXPECT_NE(o.Get<ParametrosPunto>()->pos.poligono, GetPoligono(1, 2));
    EXPECT_TRUE(o.Get<ParametrosPunto>()->pos.poligono->flags & POLIGONO_TRANSITABLE);
    for (int32_t i = 0; i < 3; ++i) GetPoligono(1, i)->flags &= ~POLIGONO_TRANSITABLE;
    EXPECT_EQ(Clic(nada, RATON_CLIC, 1, 2).tipo, V_NULO);
}

}  // namespace
