// The trap cursor actions: which floor takes a foot trap, a pit or a trip wire, the trip wire's
// second point kept between 20 and 300 units from the first, and the order each click sends.
#include "AccionesCursorPrueba.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Ordenes/AccionCursorTrampas.h"

namespace {

using namespace prueba_acciones;

constexpr uint8_t TERRENO_ORILLA = 3;
constexpr uint32_t PRIMER_PUNTO_CABLE = 0x10;

class Trampas : public AccionesCursor {
protected:
    void SetUp() override
    {
        AccionesCursor::SetUp();
        ASSERT_EQ(cepo.InicializaFila(nullptr), 0);
        ASSERT_EQ(foso.InicializaFila(nullptr), 0);
        ASSERT_EQ(cable.InicializaFila(nullptr), 0);
        p.bicho.SetPoligono(GetPoligono(0, 0));
    }
    // Scene 0's polygon 0 as it is asked: terrain, flags set and flags cleared.
    PoligonoMapa* Suelo(uint8_t terreno, uint32_t con, uint32_t sin)
    {
        PoligonoMapa* s = GetPoligono(0, 0);
        s->tipoTerreno = terreno;
        s->flags = (s->flags | con) & ~sin;
        return s;
    }
    // The trip wire's first point chosen at (5, 5, 0).
    void PrimerPunto()
    {
        p.parametros.banderasEstado |= PRIMER_PUNTO_CABLE;
        p.parametros.puntoTrampaCable = Vector3D{5.0f, 5.0f, 0.0f};
    }
    Orden Clic(AccionCursor& accion, int32_t evento, const PuntoCursor& punto)
    {
        accion.ProcesaRaton(Evento(evento, punto), &p.bicho);
        return Enviada();
    }
    AccionCursorPonCepo cepo;
    AccionCursorExcavaTrampaFoso foso;
    AccionCursorTiendeTrampaCable cable;
    Personaje p;
};

// The floor rules of the foot trap and the trip wire's first point: shore floor is valid, water,
// underwater and outside the map are not; the foot trap takes floor that is not walkable, the wire
// does not, nor floor of another scenario.
TEST_F(Trampas, TheFloorEachTrapTakes)
{
    const struct {
        const char* caso;
        uint8_t terreno;
        uint32_t con, sin;
        int32_t cepo, cable;
    } casos[] = {
        {"ground", TERRENO_TIERRA, 0, 0, 151, 157},
        {"shore", TERRENO_ORILLA, 0, 0, 151, 157},
        {"water", TERRENO_CURSOR_AGUA, 0, 0, 152, 159},
        {"underwater", TERRENO_CURSOR_BAJO_AGUA, 0, 0, 152, 159},
        {"outside the map", TERRENO_TIERRA, POLIGONO_FUERA_MAPA, 0, 152, 159},
        {"not walkable", TERRENO_TIERRA, 0, POLIGONO_TRANSITABLE, 151, 159},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Suelo(c.terreno, c.con, c.sin);
        const PuntoCursor punto = Punto(5, 5, 0, 0);
        EXPECT_EQ(cepo.GetCursor(punto, &p.bicho), c.cepo);
        EXPECT_EQ(cable.GetCursor(punto, &p.bicho), c.cable);
        Suelo(TERRENO_TIERRA, POLIGONO_TRANSITABLE, POLIGONO_FUERA_MAPA);
    }
    EXPECT_EQ(cepo.GetCursor(Punto(5, 5, 0, -1), &p.bicho), 152);
    EXPECT_EQ(cable.GetCursor(Punto(105, 5, 1, 0), &p.bicho), 159) << "another scenario, even for the first point";
    Bicho sinRegistro;
    sinRegistro.SetPoligono(GetPoligono(0, 0));
    EXPECT_EQ(cable.GetCursor(Punto(5, 5, 0, 0), &sinRegistro), 159);
}

// The second point: exactly 20 or 300 units from the first is taken, 19.9 or 300.1 is not.
TEST_F(Trampas, TheTripWireSecondPointLiesBetweenTwentyAndThreeHundredUnits)
{
    PrimerPunto();
    const struct {
        float distancia;
        int32_t cursor;
    } casos[] = {{19.9f, 159}, {20.0f, 158}, {150.0f, 158}, {300.0f, 158}, {300.1f, 159}, {0.0f, 159}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.distancia);
        const PuntoCursor punto = Punto(5.0f + c.distancia, 5, 0, 1);
        EXPECT_EQ(cable.GetCursor(punto, &p.bicho), c.cursor);
        const Orden o = Clic(cable, RATON_CLIC, punto);
        EXPECT_EQ(o.tipo, c.cursor == 158 ? V_TIENDE_TRAMPA_CABLE : V_NULO);
    }
}

// The orders of each click: the valid floor gives the trap's order with the point, a double click
// runs; a pit on floor that cannot be dug walks there; a right click stops a walking character
// (the wire's cancels always).
TEST_F(Trampas, TheOrderEachClickSends)
{
    GetPoligono(0, 1)->flags |= POLIGONO_ENTERRABLE;
    const PuntoCursor llano = Punto(5, 5, 0, 0), excavable = Punto(15, 5, 0, 1), nada = Punto(5, 5, 0, -1);
    const struct {
        const char* caso;
        AccionCursor* accion;
        int32_t evento;
        PuntoCursor punto;
        bool andando;
        int32_t tipo, correr;
    } casos[] = {
        {"foot trap", &cepo, RATON_CLIC, llano, false, V_PON_CEPO, 0},
        {"foot trap running", &cepo, RATON_DOBLE_CLIC, llano, false, V_PON_CEPO, 1},
        {"foot trap, no floor", &cepo, RATON_CLIC, nada, false, V_NULO, 0},
        {"foot trap, right click walking", &cepo, RATON_SUELTA_DERECHO, llano, true, V_DEJA_DE_IR, 0},
        {"foot trap, right click standing", &cepo, RATON_SUELTA_DERECHO, llano, false, V_NULO, 0},
        {"pit", &foso, RATON_CLIC, excavable, false, V_EXCAVA_TRAMPA_FOSO, 0},
        {"pit on plain floor walks there", &foso, RATON_CLIC, llano, false, V_VETE_A_PUNTO, 0},
        {"pit, no floor", &foso, RATON_CLIC, nada, false, V_NULO, 0},
        {"pit, right click walking", &foso, RATON_SUELTA_DERECHO, llano, true, V_DEJA_DE_IR, 0},
        {"wire, first point", &cable, RATON_CLIC, llano, false, V_RECUERDA_PUNTO_TRAMPA_CABLE, 0},
        {"wire, right click", &cable, RATON_SUELTA_DERECHO, llano, false, V_ANULA_TENDER_TRAMPA_CABLE, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        p.parametros.banderasEstado = c.andando ? ESTADO_YENDO_A_PUNTO : 0;
        const Orden o = Clic(*c.accion, c.evento, c.punto);
        EXPECT_EQ(o.tipo, c.tipo);
        if (c.tipo == V_NULO || c.tipo == V_DEJA_DE_IR || c.tipo == V_ANULA_TENDER_TRAMPA_CABLE) continue;
        EXPECT_EQ(o.correr, c.correr);
        const ParametrosPunto* pos = o.Get<ParametrosPunto>();
        ASSERT_NE(pos, nullptr);
        EXPECT_EQ(pos->pos.poligono, c.punto.PoligonoSuelo);
        EXPECT_FLOAT_EQ(pos->pos.x, c.punto.PuntoMundo[0]);
    }
    p.parametros.banderasEstado = ESTADO_YENDO_A_PUNTO;
    EXPECT_FALSE(cepo.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_FALSE(foso.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_TRUE(cable.IsCancelablePorClicDerecho(&p.bicho));
    EXPECT_FALSE(cepo.IsValidoSobreBicho(&p.bicho, &p.bicho));
}

}  // namespace
