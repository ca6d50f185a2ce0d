// The decoy and doll cursors: which floor takes a decoy or a doll (shore yes, water, underwater
// and outside the map no; the doll also needs walkable floor), the order a click sends, and the
// doll's indifference to double and right clicks.
#include "AccionesCursorPrueba.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Ordenes/AccionCursorSenueloMuneco.h"
#include "Juego/Ordenes/TablasAccionesCursor.h"

namespace {

using namespace prueba_acciones;

constexpr uint8_t TERRENO_ORILLA = 3;

class CursoresSenuelo : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        senuelo.InicializaFila(nullptr);
        muneco.InicializaFila(nullptr);
    }
    // The pick over polygon 0 of scene 0, given that terrain and flags.
    PuntoCursor Sobre(uint8_t terreno, uint32_t flags)
    {
        PoligonoMapa* suelo = GetPoligono(0, 0);
        suelo->tipoTerreno = terreno;
        suelo->flags = flags;
        return Punto(12.0f, 7.0f, 0, 0);
    }
    Orden Clic(AccionCursor& accion, const PuntoCursor& punto, int32_t tipo = RATON_CLIC)
    {
        accion.ProcesaRaton(Evento(tipo, punto), &p.bicho);
        return Enviada();
    }

    AccionCursorPonSenuelo senuelo;
    AccionCursorUsaMuneco muneco;
    Personaje p;
};

TEST_F(CursoresSenuelo, TheFloorRulesOfTheDecoyAndTheDoll)
{
    struct Caso {
        const char* que;
        uint8_t terreno;
        uint32_t flags;
        bool senuelo, muneco;
    } const casos[] = {
        {"walkable ground", TERRENO_TIERRA, POLIGONO_TRANSITABLE, true, true},
        {"walkable shore", TERRENO_ORILLA, POLIGONO_TRANSITABLE, true, true},
        {"water", TERRENO_CURSOR_AGUA, POLIGONO_TRANSITABLE, false, false},
        {"underwater", TERRENO_CURSOR_BAJO_AGUA, POLIGONO_TRANSITABLE, false, false},
        {"outside the map", TERRENO_TIERRA, POLIGONO_TRANSITABLE | POLIGONO_FUERA_MAPA, false, false},
        {"ground that is not walkable", TERRENO_TIERRA, 0, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        const PuntoCursor punto = Sobre(c.terreno, c.flags);
        EXPECT_EQ(senuelo.GetCursor(punto, &p.bicho), c.senuelo ? 172 : 173);
        EXPECT_EQ(muneco.GetCursor(punto, &p.bicho), c.muneco ? 170 : 171);
        const Orden a = Clic(senuelo, punto);
        EXPECT_EQ(a.tipo, c.senuelo ? V_PON_SENUELO : 0);
        const Orden b = Clic(muneco, punto);
        EXPECT_EQ(b.tipo, c.muneco ? V_USA_MUNECO : 0);
        if (c.senuelo) {
            EXPECT_FLOAT_EQ(a.Get<ParametrosPunto>()->pos.x, 12.0f);
            EXPECT_FLOAT_EQ(a.Get<ParametrosPunto>()->pos.y, 7.0f);
            EXPECT_EQ(a.Get<ParametrosPunto>()->pos.poligono, GetPoligono(0, 0));
        }
    }
    // No floor under the pointer: neither.
    const PuntoCursor nada = Punto(12.0f, 7.0f, 0, -1);
    EXPECT_EQ(senuelo.GetCursor(nada, &p.bicho), 173);
    EXPECT_EQ(muneco.GetCursor(nada, &p.bicho), 171);
}

// The decoy runs on a double click and stops a walk on a right click; the doll does nothing on
// either, and answers every bicho and solid as valid.
TEST_F(CursoresSenuelo, DoubleAndRightClicks)
{
    const PuntoCursor punto = Sobre(TERRENO_TIERRA, POLIGONO_TRANSITABLE);
    const Orden doble = Clic(senuelo, punto, RATON_DOBLE_CLIC);
    EXPECT_EQ(doble.tipo, V_PON_SENUELO);
    EXPECT_EQ(doble.correr, 1);
    EXPECT_EQ(Clic(muneco, punto, RATON_DOBLE_CLIC).tipo, 0) << "a doll's double click does nothing";

    EXPECT_EQ(Clic(senuelo, punto, RATON_SUELTA_DERECHO).tipo, 0);
    EXPECT_TRUE(senuelo.IsCancelablePorClicDerecho(&p.bicho));
    p.parametros.banderasEstado |= ESTADO_YENDO_A_PUNTO;
    EXPECT_EQ(Clic(senuelo, punto, RATON_SUELTA_DERECHO).tipo, V_DEJA_DE_IR);
    EXPECT_FALSE(senuelo.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_EQ(Clic(muneco, punto, RATON_SUELTA_DERECHO).tipo, 0);
    EXPECT_TRUE(muneco.IsCancelablePorClicDerecho(&p.bicho));

    Bicho otro;
    EXPECT_FALSE(senuelo.IsValidoSobreBicho(&otro, &p.bicho));
    EXPECT_FALSE(senuelo.IsValidoSobreObjeto(nullptr, &p.bicho));
    EXPECT_TRUE(muneco.IsValidoSobreBicho(&otro, &p.bicho));
    EXPECT_TRUE(muneco.IsValidoSobreObjeto(nullptr, &p.bicho));
}

TEST_F(CursoresSenuelo, TheTableMakesBoth)
{
    EXPECT_STREQ(FilasAccionesCursor[AccionCursorUsaMuneco::INDICE].clase, "AccionCursorUsaMuneco");
    EXPECT_STREQ(FilasAccionesCursor[AccionCursorPonSenuelo::INDICE].clase, "AccionCursorPonSenuelo");
    int32_t resultado = -1;
    for (int32_t i : {AccionCursorUsaMuneco::INDICE, AccionCursorPonSenuelo::INDICE}) {
        AccionCursor* a = FilasAccionesCursor[i].crea(FilasAccionesCursor[i].parametros, resultado);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(resultado, 0);
        FilasAccionesCursor[i].destruye(a);
    }
}

}  // namespace
