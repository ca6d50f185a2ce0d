// Ladders in the demo world beyond the building's fixed one being climbed: the passage it links
// for the route search and the access point it makes at its lower destination; portable, sheet
// and automatic ladders set up, taken down, cancelled, rolled and unrolled by their events; the
// sheet ladder's status text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ComporObjetos.h"
#include "Juego/Bichos/ServiciosColocacion.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/SueloMundo.h"
#include "Juego/Mapa/Escala.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaGancho.h"
#include "comun/GrabaEnMemoria.h"
#include "Juego/Mundo/MovimientoMundo.h"
#include "Juego/Navegacion/CapacidadesMovimiento.h"
#include "Juego/Navegacion/LocalizacionMapa.h"
#include "Juego/Navegacion/ResultadoRuta.h"
#include "Juego/Navegacion/TablaMovilidad.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"
#include "data/ParGlobal.h"

namespace {

// A bicho's behaviour that only counts the ends of operations it is told of.
class ComporOperador : public Compor {
public:
    void RecibeEvento(int32_t codigo, void*) override
    {
        if (codigo == ComporEscala::EVENTO_FIN_OPERACION) ++finales;
    }
    int32_t finales = 0;
};

class EscalaUsoDemo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(escena.Carga(BRDL_DIR_DEMO, 1), "");
        // The sheet's length and the most sheets a stack holds, as the demo's parameters give.
        ASSERT_EQ(datosParametros.LeeTexto(
                      "[ .DATOS_POR_NOMBRE ( ( LONGITUD_SABANA FLOAT 120 ) ( MAXSABANASESCALA INT 4 ) ) ]", nullptr),
                  0);
        parametros.LeeDe(*datosParametros.GetRaiz());
        parametrosAntes = g_ParGlobal;
        g_ParGlobal = &parametros;
        escala = escena.GetMundo().BuscaBicho("EscalaEdificio");
        ASSERT_NE(escala, nullptr);
        compor = GetComporEscala(escala);
        ASSERT_NE(compor, nullptr);
        operador = new Bicho;
        ASSERT_EQ(operador->Crea("OperadorPrueba", "NEUTRAL", nullptr, nullptr), 0);
        auto* c = new ComporOperador;
        ASSERT_EQ(c->InicializaDefecto(), 0);
        ASSERT_EQ(operador->SetCompor(c), 0);
        aviso = c;
        ASSERT_TRUE(escena.GetMundo().AnadeBicho(operador));
    }

    // A ladder of the test's own, read from its data and put in the world at a point of the
    // exterior, made ready there as the mission's bichos are.
    ComporEscala* Nueva(const char* nombre, const char* datos, const Vector3D& donde)
    {
        FicheroDatosTexto fichero;
        if (fichero.LeeTexto(datos, nullptr) != 0) return nullptr;
        auto* b = new Bicho;
        if (b->Crea(nombre, "NEUTRAL", nullptr, nullptr) != 0) {
            delete b;
            return nullptr;
        }
        const int32_t exterior = escala->GetEscenario();
        PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(exterior, donde);
        b->SetPosicionEnEscena(exterior, donde, suelo);
        auto* c = new ComporEscala;
        if (c->Inicializa(fichero.GetRaiz()) != 0 || b->SetCompor(c) != 0) {
            delete b;
            return nullptr;
        }
        b->PreparaEnMundo();
        if (!escena.GetMundo().AnadeBicho(b)) return nullptr;
        return c;
    }

    // Runs the ladder's tick until it is idle again; the ticks it took.
    static int32_t HastaReposo(ComporEscala& c)
    {
        int32_t t = 0;
        while (c.estado != ComporEscala::REPOSO && t < 500) {
            c.Actualiza();
            ++t;
        }
        return t;
    }

    void TearDown() override { g_ParGlobal = parametrosAntes; }

    escena_demo::EscenaDemo escena;
    FicheroDatosTexto datosParametros;
    ParGlobal parametros;
    ParGlobal* parametrosAntes = nullptr;
    Bicho* escala = nullptr;
    ComporEscala* compor = nullptr;
    Bicho* operador = nullptr;
    ComporOperador* aviso = nullptr;
};

// The plateau's east edge, on the rock top, whose twin lies on the ground: a ladder may be let
// down from it.
TramoPoligono* BordeEsteMeseta(int32_t escena)
{
    PoligonoMapa* meseta = GetPoligonoBajoPuntoMundo(escena, {2310.0f, 200.0f, 200.0f});
    if (meseta == nullptr) return nullptr;
    for (uint16_t i = 0; i < meseta->numTramos; ++i) {
        TramoPoligono& t = meseta->tramos[i];
        if (t.origen->x == 2360.0f && t.destino->x == 2360.0f && t.gemelo != nullptr) return &t;
    }
    return nullptr;
}

// The building's fixed ladder links its two edges for the route search, which reads its ends
// and its destination; it makes one access point at its lower destination, entered in the
// world's index on that floor and leading up the ladder, and none at the missing upper one.
TEST_F(EscalaUsoDemo, TheFixedLadderIsLinkedAndMakesItsLowerAccessPoint)
{
    const RegistroEscalada& e = compor->escalada;
    ASSERT_NE(e.tramoAbajo, nullptr);
    ASSERT_NE(e.tramoArriba, nullptr);
    EXPECT_EQ(e.tramoAbajo->escala, escala);
    EXPECT_EQ(e.tramoArriba->escala, escala);
    EXPECT_NE(e.tramoAbajo->flags & TRAMO_ESCALA, 0u);

    EntornoBuscadorMundo entorno;
    EscalaRuta ruta;
    ASSERT_TRUE(entorno.LeeEscala(escala, ruta));
    EXPECT_FLOAT_EQ(ruta.longitud, 100.0f);
    EXPECT_EQ(ruta.accesos[0].poligono, e.poligonoArriba);
    EXPECT_EQ(ruta.accesos[1].poligono, e.poligonoAbajo);
    EXPECT_FALSE(ruta.IsConAcceso3());
    EXPECT_EQ(ruta.accesos[3].poligono, e.destinoBajada.poligono);
    EXPECT_EQ(ruta.tramosFinales[1], e.tramoAbajo);
    EXPECT_FALSE(ruta.ocupada);
    EXPECT_FALSE(entorno.LeeEscala(operador, ruta));

    EXPECT_EQ(escena.GetMundo().BuscaBicho("EU_EscalaEdificio"), nullptr);
    Bicho* acceso = escena.GetMundo().BuscaBicho("ED_EscalaEdificio");
    ASSERT_NE(acceso, nullptr);
    EXPECT_EQ(acceso->GetTipoCompor(), TIPO_COMPOR_ACCESO_ESCALA);
    auto* c = dynamic_cast<ComporAccesoEscala*>(acceso->GetCompor());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->escala, escala);
    EXPECT_EQ(c->superior, 0);
    EXPECT_EQ(c->poligono, e.destinoBajada.poligono);
    EXPECT_EQ(acceso->GetPoligono(), e.destinoBajada.poligono);
    EXPECT_FLOAT_EQ(acceso->GetPosicion().x, 1825.0f);
    EXPECT_EQ(acceso->GetAngulo(), 0x80000000u);
    ASSERT_NE(acceso->GetZonaSeleccion(), nullptr);
    CLista<Bicho*>* marcas = escena.GetMundo().BuscaAccesosEscala(e.destinoBajada.poligono);
    ASSERT_NE(marcas, nullptr);
    EXPECT_TRUE(marcas->Contiene(acceso));

    Vector3D donde;
    uint8_t lado = 9;
    Bicho* suya = nullptr;
    ASSERT_TRUE(entorno.LeeMarcaEscala(acceso, donde, lado, suya));
    EXPECT_EQ(suya, escala);
    EXPECT_EQ(lado, 0);
    EXPECT_FALSE(entorno.LeeMarcaEscala(escala, donde, lado, suya));
}

// A route from the building's ground floor to its upper floor, asked of the world's search with
// the ladder capability, goes up the ladder from its access point on that floor: the search reads
// the access point and the ladder through the world. Without the capability it takes no ladder.
TEST_F(EscalaUsoDemo, ARouteToTheUpperFloorGoesUpTheLadder)
{
    const RegistroEscalada& e = compor->escalada;
    Bicho* comando = escena.GetMundo().BuscaBicho("Comando");
    Bicho* acceso = escena.GetMundo().BuscaBicho("ED_EscalaEdificio");
    ASSERT_NE(comando, nullptr);
    ASSERT_NE(acceso, nullptr);
    MovimientoMundo movimiento;
    ASSERT_EQ(movimiento.PreparaParaMundo(), 0);
    const Vector3D desde{1800.0f, 1700.0f, 0.0f};
    const Vector3D hasta{e.puntoArriba.x + 20.0f, e.puntoArriba.y, e.puntoArriba.z};
    FlagsMovimiento flags;
    ResultadoRuta resultado;
    // The kind of passage the route takes to the upper floor; -1 without a route.
    const auto busca = [&](uint32_t capacidades) {
        movimiento.ReiniciaResultado(&resultado);
        if (movimiento.GetBuscador().CompruebaMovimiento(comando, e.poligonoAbajo, desde, e.poligonoArriba, hasta,
                                                         &resultado, TMOV_ALIADO, capacidades, &flags, 1, false,
                                                         -1.0f) != 0)
            return -1;
        for (int32_t i = 0; i < resultado.GetNumPasos(); ++i)
            if (resultado.GetPasos()[i].tipo != LOCALIZACION_SUELO) return resultado.GetPasos()[i].tipo;
        return int32_t(LOCALIZACION_SUELO);
    };
    EXPECT_EQ(busca(FL_USA_ESCALAS), LOCALIZACION_ESCALA_MARCA);
    EXPECT_NE(busca(FL_USA_TRANSFERS), LOCALIZACION_ESCALA_MARCA);
    ASSERT_TRUE(escena.GetMundo().QuitaAccesoEscala(e.destinoBajada.poligono, acceso));
    EXPECT_NE(busca(FL_USA_ESCALAS), LOCALIZACION_ESCALA_MARCA);
}

// A portable ladder set against the plateau's east edge through the world stands at the foot of
// that edge, climbs to the rock top, is not yet a passage while it is being set up, and at the
// end of its animation is set up, usable and linked, its operator told once. Taken down, it
// unlinks at once and at the end lies on the rock top where the ladder was leaned, facing away
// from the edge.
TEST_F(EscalaUsoDemo, APortableLadderIsSetUpAgainstAnEdgeAndTakenDown)
{
    ComporEscala* c = Nueva("EscalaPortatilPrueba", "[ .PORTATIL 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    EXPECT_EQ(b->GetTipoCompor(), TIPO_ESCALA_PORTATIL);
    EXPECT_FALSE(c->escalada.usable);
    TramoPoligono* borde = BordeEsteMeseta(b->GetEscenario());
    ASSERT_NE(borde, nullptr);
    operador->SetPosicionEnEscena(b->GetEscenario(), {2380.0f, 200.0f, 0.0f}, borde->gemelo->poligono);
    ASSERT_TRUE(escena.GetMundo().ColocaEscalaEnTramo(borde->gemelo, operador, b, {2360.0f, 200.0f, 0.0f}));

    const RegistroEscalada& e = c->escalada;
    EXPECT_EQ(c->estado, ComporEscala::DESPLEGANDO);
    EXPECT_EQ(e.tramoArriba, borde);
    EXPECT_EQ(e.tramoAbajo, borde->gemelo);
    EXPECT_FLOAT_EQ(e.altura, 80.0f);
    EXPECT_NEAR(e.puntoAbajo.x, 2372.0f, 1e-3f);
    EXPECT_NEAR(e.puntoArriba.x, 2350.0f, 1e-3f);
    EXPECT_NEAR(b->GetPosicion().x, 2360.01f, 1e-3f);
    EXPECT_EQ(borde->escala, nullptr) << "not a passage while being set up";
    const int32_t ticks = HastaReposo(*c);
    EXPECT_EQ(ticks, int32_t(c->framesVisibles) + 2);
    EXPECT_TRUE(e.desplegada);
    EXPECT_TRUE(e.usable);
    EXPECT_EQ(aviso->finales, 1);
    EXPECT_EQ(borde->escala, b);
    EXPECT_TRUE(c->IsEnlazable());

    b->RecibeEvento(ComporEscala::EVENTO_RECOGE, operador);
    EXPECT_EQ(c->estado, ComporEscala::RECOGIENDO);
    EXPECT_FALSE(e.usable);
    EXPECT_EQ(borde->escala, nullptr);
    HastaReposo(*c);
    EXPECT_EQ(aviso->finales, 2);
    EXPECT_FALSE(e.desplegada);
    EXPECT_EQ(b->GetPoligono(), borde->poligono);
    EXPECT_NEAR(b->GetPosicion().z, 80.0f, 1e-3f);
    EXPECT_LT(b->GetPosicion().x, 2360.0f);
}

// A ladder's selection zone reads the record the ladder publishes: a small box while the portable
// ladder is stowed; once set up, a band as high as the ladder, turned as the ladder's bicho.
TEST_F(EscalaUsoDemo, AZoneBoundToALadderReadsItsHeightAndHeading)
{
    ComporEscala* c = Nueva("EscalaPortatilPrueba", "[ .PORTATIL 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    auto* zona = new Escala;
    FicheroDatosTexto definicion;
    ASSERT_EQ(definicion.LeeTexto("[ .SEMI_ANCHURA 8 ]", nullptr), 0);
    ASSERT_EQ(zona->Lee(definicion.GetRaiz()), 0);
    b->SetZonaSeleccion(zona);
    ASSERT_EQ(zona->SetEscala(b), 0);
    ASSERT_NE(zona->GetDatos(), nullptr);
    EXPECT_TRUE(zona->GetDatos()->IsRecogida(false));
    EXPECT_FALSE(zona->GetDatos()->IsTumbada(false));
    EXPECT_FALSE(zona->GetDatos()->IsLevantada(false));

    TramoPoligono* borde = BordeEsteMeseta(b->GetEscenario());
    ASSERT_NE(borde, nullptr);
    operador->SetPosicionEnEscena(b->GetEscenario(), {2380.0f, 200.0f, 0.0f}, borde->gemelo->poligono);
    ASSERT_TRUE(escena.GetMundo().ColocaEscalaEnTramo(borde->gemelo, operador, b, {2360.0f, 200.0f, 0.0f}));
    HastaReposo(*c);
    ASSERT_TRUE(c->escalada.desplegada);
    ASSERT_EQ(b->GetZonaSeleccion(), zona);
    ASSERT_NE(zona->GetDatos(), nullptr);
    EXPECT_FALSE(zona->GetDatos()->IsRecogida(false));
    EXPECT_FLOAT_EQ(zona->longitud, 80.0f);
    EXPECT_EQ(uint32_t(zona->angulo), b->GetAngulo());
    EXPECT_FLOAT_EQ(zona->GetAlturaCentro(), 40.0f);
}

// The events a ladder refuses or ends early: a set-up without a character, or an edge whose twin
// carries no ladder mark, does nothing; a take-down during a set-up is ignored and a cancel ends
// it with the operator told and the ladder not set up; cancelling with no operation running does
// nothing.
TEST_F(EscalaUsoDemo, EventsOutOfTurnAreRefusedAndACancelEndsASetUp)
{
    ComporEscala* c = Nueva("EscalaPortatilPrueba", "[ .PORTATIL 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    TramoPoligono* borde = BordeEsteMeseta(b->GetEscenario());
    ASSERT_NE(borde, nullptr);

    b->RecibeEvento(ComporEscala::EVENTO_DESPLIEGA, nullptr);
    EXPECT_EQ(c->estado, ComporEscala::REPOSO);
    b->RecibeEvento(ComporEscala::EVENTO_CANCELA, nullptr);
    EXPECT_EQ(aviso->finales, 0);
    // The ground's edge facing the plateau has no mark on its twin's far side.
    PuntoTramoAcceso alReves{borde->gemelo, 2360.0f, 200.0f, 0.0f};
    b->RecibeEvento(ComporEscala::EVENTO_APOYA, &alReves);
    EXPECT_EQ(c->escalada.tramoArriba, nullptr);

    PuntoTramoAcceso apoyo{borde, 2360.0f, 200.0f, 80.0f};
    b->RecibeEvento(ComporEscala::EVENTO_APOYA, &apoyo);
    ASSERT_EQ(c->escalada.tramoArriba, borde);
    b->RecibeEvento(ComporEscala::EVENTO_DESPLIEGA, operador);
    ASSERT_EQ(c->estado, ComporEscala::DESPLEGANDO);
    b->RecibeEvento(ComporEscala::EVENTO_RECOGE, operador);
    EXPECT_EQ(c->estado, ComporEscala::DESPLEGANDO);
    b->RecibeEvento(ComporEscala::EVENTO_CANCELA, nullptr);
    EXPECT_EQ(c->estado, ComporEscala::REPOSO);
    EXPECT_EQ(aviso->finales, 1);
    EXPECT_EQ(c->operador, nullptr);
    EXPECT_FALSE(c->escalada.desplegada);
    EXPECT_EQ(borde->escala, nullptr);
}

// A sheet ladder keeps its sheets between 1 and the stack's most (4 in the demo) while it is not
// set up, and shows them over that most as its status text; other ladders have none. Hung
// against the plateau's edge, its sheets (120 each) reach the ground from 80 up with one sheet,
// and it is linked at the end of its set-up.
TEST_F(EscalaUsoDemo, ASheetLadderCountsItsSheetsAndReachesTheGround)
{
    struct Caso {
        const char* datos;
        uint32_t unidades;
        const char* texto;
    };
    const Caso casos[] = {
        {"[ .SABANA 1 .NUMUNIDADES 3 ]", 3, "\t9993/4"},
        {"[ .SABANA 1 .NUMUNIDADES 9 ]", 4, "\t9994/4"},
        {"[ .SABANA 1 .NUMUNIDADES 0 ]", 1, "\t9991/4"},
        {"[ .PORTATIL 1 ]", 0, nullptr},
    };
    int32_t n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.datos);
        const std::string nombre = "EscalaSabanaPrueba" + std::to_string(n++);
        ComporEscala* c = Nueva(nombre.c_str(), caso.datos, {2400.0f, 200.0f, 0.0f});
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->escalada.numUnidades, caso.unidades);
        char texto[32] = {};
        EXPECT_EQ(c->GetTextoEstado(texto, sizeof texto), caso.texto != nullptr);
        if (caso.texto != nullptr) {
            EXPECT_STREQ(texto, caso.texto);
            EXPECT_EQ(c->GetDueno()->GetTipoCompor(), TIPO_ESCALA_SABANA);
        }
    }

    ComporEscala* c = Nueva("EscalaSabanaColgada", "[ .SABANA 1 .NUMUNIDADES 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    TramoPoligono* borde = BordeEsteMeseta(c->GetDueno()->GetEscenario());
    ASSERT_NE(borde, nullptr);
    ASSERT_TRUE(escena.GetMundo().ColocaEscalaEnTramo(borde->gemelo, operador, c->GetDueno(), {2360.0f, 200.0f, 0.0f}));
    // One sheet: 12 frames, of which the 80 units show 9.
    EXPECT_EQ(c->framesVisibles, 9u);
    HastaReposo(*c);
    EXPECT_TRUE(c->escalada.llegaAlSuelo);
    EXPECT_FLOAT_EQ(c->escalada.alturaPie, 0.0f);
    EXPECT_EQ(borde->escala, c->GetDueno());
}

// An automatic ladder is used by event 46: rolled up it is no passage; it unrolls and becomes
// one, unrolled it rolls up and stops being one; nobody may be on it meanwhile.
TEST_F(EscalaUsoDemo, AnAutomaticLadderUnrollsAndRollsUpWhenNobodyIsOnIt)
{
    ComporEscala* c =
        Nueva("EscalaAutomaticaPrueba", "[ .AUTOMATICA 1 .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( 1870 1700 100 ) ]",
              {1849.0f, 1700.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    // The building's own ladder holds these edges: the automatic one rolled up does not.
    ASSERT_TRUE(escena.GetMundo().DesconectaEscala(escala));
    // Rolled up it is no passage, even when it publishes itself again after a saved game.
    c->PublicaTipo();
    EXPECT_EQ(c->escalada.tramoAbajo->escala, nullptr);
    EXPECT_FALSE(c->escalada.usable);
    EXPECT_FALSE(c->escalada.desplegada);

    c->EntraUso(0);
    b->RecibeEvento(ComporEscala::EVENTO_USO, nullptr);
    EXPECT_EQ(c->estado, ComporEscala::REPOSO) << "someone is on it";
    c->SaleUso(0);

    // Over a strip nobody stands on it reaches 24.83 higher while unrolled.
    c->escalada.franjaSuperior = 1;
    b->RecibeEvento(ComporEscala::EVENTO_USO, nullptr);
    EXPECT_EQ(c->estado, ComporEscala::DESENROLLANDO);
    EXPECT_NEAR(c->escalada.altura, 100.0f + 24.83f, 1e-3f);
    HastaReposo(*c);
    EXPECT_TRUE(c->escalada.desplegada);
    EXPECT_TRUE(c->escalada.usable);
    EXPECT_EQ(c->escalada.tramoAbajo->escala, b);

    b->RecibeEvento(ComporEscala::EVENTO_USO, nullptr);
    EXPECT_EQ(c->estado, ComporEscala::ENROLLANDO);
    EXPECT_FALSE(c->escalada.usable);
    EXPECT_EQ(c->escalada.tramoAbajo->escala, nullptr);
    HastaReposo(*c);
    EXPECT_FALSE(c->escalada.desplegada);
    EXPECT_NEAR(c->escalada.altura, 100.0f, 1e-3f);
    EXPECT_EQ(aviso->finales, 0) << "nobody operates an automatic ladder";
}

}  // namespace

namespace {

// Publishing the kind again, as every bicho does after a saved game is loaded, links again a
// ladder that is a passage: the fixed one that stands, and a portable one set up and not being
// taken down; never a hung one, a sheet ladder short of the ground, a hatch ladder, or a fixed one
// that found no floor.
TEST_F(EscalaUsoDemo, PublishingAgainLinksOnlyALadderThatIsAPassage)
{
    ComporEscala* c = Nueva("EscalaPortatilPrueba", "[ .PORTATIL 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    TramoPoligono* borde = BordeEsteMeseta(b->GetEscenario());
    ASSERT_NE(borde, nullptr);
    PuntoTramoAcceso apoyo{borde, 2360.0f, 200.0f, 80.0f};
    b->RecibeEvento(ComporEscala::EVENTO_APOYA, &apoyo);
    b->RecibeEvento(ComporEscala::EVENTO_DESPLIEGA, operador);
    HastaReposo(*c);
    ASSERT_EQ(borde->escala, b);

    struct Caso {
        const char* que;
        void (*cambia)(ComporEscala&);
        bool enlazada;
    };
    const Caso casos[] = {
        {"set up", [](ComporEscala&) {}, true},
        {"being taken down", [](ComporEscala& e) { e.estado = ComporEscala::RECOGIENDO; }, false},
        {"being set up", [](ComporEscala& e) { e.estado = ComporEscala::DESPLEGANDO; }, true},
        {"not set up", [](ComporEscala& e) { e.escalada.desplegada = 0; }, false},
        {"hung from a window", [](ComporEscala& e) { e.escalada.sujeta = 1; }, false},
        {"a sheet short of the ground", [](ComporEscala& e) { e.escalada.sabana = 1; }, false},
        {"a sheet reaching the ground",
         [](ComporEscala& e) {
             e.escalada.sabana = 1;
             e.escalada.llegaAlSuelo = 1;
         },
         true},
        {"a hatch ladder", [](ComporEscala& e) { e.escalada.accesoEscotilla = 1; }, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        ASSERT_TRUE(escena.GetMundo().DesconectaEscala(b) || borde->escala == nullptr);
        ASSERT_EQ(borde->escala, nullptr);
        c->estado = ComporEscala::REPOSO;
        c->escalada.desplegada = 1;
        c->escalada.sujeta = c->escalada.sabana = c->escalada.llegaAlSuelo = c->escalada.accesoEscotilla = 0;
        caso.cambia(*c);
        c->PublicaTipo();
        EXPECT_EQ(borde->escala == b, caso.enlazada);
    }
    // Unbound, it leaves the passage.
    c->estado = ComporEscala::REPOSO;
    c->escalada.sujeta = c->escalada.sabana = c->escalada.llegaAlSuelo = c->escalada.accesoEscotilla = 0;
    c->escalada.desplegada = 1;
    c->PublicaTipo();
    ASSERT_EQ(borde->escala, b);
    c->QuitaDueno();
    EXPECT_EQ(borde->escala, nullptr);
    EXPECT_EQ(b->GetTipoCompor(), 0);
    ASSERT_EQ(c->SetDueno(b), 0);
}

// A hatch ladder leads from its lower destination to its upper one: it has no floors of its own,
// climbs from its foot point to 22 above its top point, makes the upper access point there and is
// never a passage of the floor it stands on.
TEST_F(EscalaUsoDemo, AHatchLadderLeadsBetweenItsDestinationsThroughItsUpperAccessPoint)
{
    ComporEscala* c = Nueva("EscotillaPrueba",
                            "[ .ACCESO_ESCOTILLA 1 .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( 1835 1700 60 ) "
                            ".DESTINO_SUBIDA [ .XYZ ( 1880 1700 100 ) .ESC EXTERIOR .ANGULO_SUBIDA 0 ] "
                            ".DESTINO_BAJADA [ .XYZ ( 1825 1700 0 ) .ESC EXTERIOR .ANGULO_BAJADA 180 ] ]",
                            {1835.0f, 1700.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    const RegistroEscalada& e = c->escalada;
    EXPECT_FLOAT_EQ(e.altura, 82.0f);
    EXPECT_FLOAT_EQ(e.alturaPie, 82.0f);
    EXPECT_EQ(e.poligonoArriba, e.destinoSubida.poligono);
    EXPECT_EQ(e.poligonoAbajo, e.destinoBajada.poligono);
    EXPECT_FLOAT_EQ(e.puntoSalidaSubida.z, 82.0f - 50.0f);
    EXPECT_FALSE(c->IsEnlazable());
    Bicho* arriba = escena.GetMundo().BuscaBicho("EU_EscotillaPrueba");
    ASSERT_NE(arriba, nullptr);
    auto* acceso = dynamic_cast<ComporAccesoEscala*>(arriba->GetCompor());
    ASSERT_NE(acceso, nullptr);
    EXPECT_EQ(acceso->superior, 1);
    EXPECT_EQ(acceso->escala, c->GetDueno());
    EXPECT_EQ(escena.GetMundo().BuscaBicho("ED_EscotillaPrueba"), nullptr);
}

}  // namespace

namespace {

// Set against the edge of a strip nobody stands on (the plateau's top flagged so for the test),
// a ladder's top lies 24.83 higher, the climber comes out 22.14 beyond the edge, and the ladder
// is put down beyond the strip, past its far side.
TEST_F(EscalaUsoDemo, AgainstAStripTheClimberStepsBeyondIt)
{
    ComporEscala* c = Nueva("EscalaPortatilPrueba", "[ .PORTATIL 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    TramoPoligono* borde = BordeEsteMeseta(b->GetEscenario());
    ASSERT_NE(borde, nullptr);
    PoligonoMapa* meseta = borde->poligono;
    const uint32_t antes = meseta->flags;
    meseta->flags |= POLIGONO_SECTOR_VALLA;
    PuntoTramoAcceso apoyo{borde, 2360.0f, 200.0f, 80.0f};
    b->RecibeEvento(ComporEscala::EVENTO_APOYA, &apoyo);
    meseta->flags = antes;
    const RegistroEscalada& e = c->escalada;
    ASSERT_EQ(e.tramoArriba, borde);
    EXPECT_TRUE(e.franjaSuperior);
    EXPECT_NEAR(e.altura, 80.0f + 24.83f, 1e-3f);
    EXPECT_EQ(e.poligonoArriba, meseta);
    EXPECT_NEAR(e.puntoArriba.x, 2360.0f - 0.2f - 22.14f, 1e-2f);
    ASSERT_NE(e.poligonoReposo, nullptr);
    EXPECT_NE(e.poligonoReposo, meseta);
    EXPECT_LT(e.posReposo.x, 2260.0f);
}

}  // namespace

namespace {

// Hung from a window (event 63; the window's record handed in as the window behaviour will
// publish it), a sheet ladder stands at the window's hanging point, reaches from the window's
// outer point (50 below the hanging height) down to the floor outside, and is never a passage
// of that floor; anything but a window is refused. Cancelled while it is let down, it goes back
// to the window; set up, the window knows it until it is taken down.
TEST_F(EscalaUsoDemo, ASheetLadderHungFromAWindowIsNoPassageAndACancelTakesItBack)
{
    class VentanaPrueba : public ServiciosColocacion {
    public:
        const DatosVentana* GetDatosVentana(const Bicho* b) override { return b == ventana ? &datos : nullptr; }
        Bicho* ventana = nullptr;
        DatosVentana datos;
    } colocacion;
    ServiciosColocacion* anterior = &GetServiciosColocacion();
    ComporEscala* c = Nueva("EscalaSabanaVentana", "[ .SABANA 1 .NUMUNIDADES 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    const int32_t exterior = b->GetEscenario();
    PoligonoMapa* suelo = GetPoligonoBajoPuntoMundo(exterior, {2400.0f, 260.0f, 0.0f});
    ASSERT_NE(suelo, nullptr);
    Bicho ventana;
    ventana.SetPosicionEnEscena(exterior, {2400.0f, 250.0f, 0.0f}, suelo);
    ventana.SetAngulo(0x40000000u);
    colocacion.ventana = &ventana;
    colocacion.datos.salida = {2400.0f, 260.0f, 150.0f, suelo};
    colocacion.datos.puntoSuelo = {2400.0f, 260.0f, 0.0f, suelo};
    colocacion.datos.entradaEscala = {2400.0f, 262.0f, 0.0f, suelo};
    colocacion.datos.anguloEscala = 0xC0000000u;
    PonServiciosColocacion(&colocacion);

    b->RecibeEvento(ComporEscala::EVENTO_CUELGA, &ventana);
    EXPECT_FALSE(c->escalada.sujeta) << "not a window until it says so";
    ventana.SetTipoCompor(1, &colocacion.datos);
    b->RecibeEvento(ComporEscala::EVENTO_CUELGA, &ventana);
    const RegistroEscalada& e = c->escalada;
    EXPECT_TRUE(e.sujeta);
    EXPECT_EQ(e.portador, &ventana);
    EXPECT_EQ(e.poligonoAbajo, suelo);
    EXPECT_FLOAT_EQ(e.altura, 200.0f);
    EXPECT_FLOAT_EQ(b->GetPosicion().y, 262.0f);
    EXPECT_EQ(b->GetAngulo(), 0xC0000000u);
    EXPECT_FALSE(c->IsEnlazable());

    b->RecibeEvento(ComporEscala::EVENTO_DESPLIEGA, operador);
    ASSERT_EQ(c->estado, ComporEscala::DESPLEGANDO);
    b->RecibeEvento(ComporEscala::EVENTO_CANCELA, nullptr);
    EXPECT_FALSE(e.sujeta);
    EXPECT_FALSE(e.desplegada);
    EXPECT_FLOAT_EQ(b->GetPosicion().y, 250.0f);
    EXPECT_EQ(b->GetAngulo(), 0x40000000u);
    EXPECT_EQ(aviso->finales, 1);

    b->RecibeEvento(ComporEscala::EVENTO_CUELGA, &ventana);
    b->RecibeEvento(ComporEscala::EVENTO_DESPLIEGA, operador);
    HastaReposo(*c);
    EXPECT_TRUE(e.desplegada);
    // One sheet of 120 from 200 up ends 80 above the floor: short of the ground.
    EXPECT_FALSE(e.llegaAlSuelo);
    EXPECT_FLOAT_EQ(e.alturaPie, 80.0f);
    // The window knows the ladder hung from it until it is taken down.
    EXPECT_EQ(colocacion.datos.escala, b);
    b->RecibeEvento(ComporEscala::EVENTO_RECOGE, operador);
    EXPECT_EQ(colocacion.datos.escala, nullptr);
    HastaReposo(*c);
    EXPECT_FALSE(e.desplegada);
    ventana.SetTipoCompor(0, nullptr);
    PonServiciosColocacion(anterior);
}

}  // namespace

// What the interface may offer on a ladder, through its owner's masks: a fixed ladder is climbed
// by order, its access point is one, a portable ladder can be taken down while nobody is on it,
// and an automatic ladder offers neither; unbinding takes the bits away.
TEST_F(EscalaUsoDemo, TheMasksOfferWhatALadderAllows)
{
    Bicho* acceso = escena.GetMundo().BuscaBicho("ED_EscalaEdificio");
    ASSERT_NE(acceso, nullptr);
    EXPECT_TRUE(escala->IsEstado(PALABRA_COMPOR_2, MASCARA_B_ESCALA));
    EXPECT_FALSE(escala->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));
    EXPECT_TRUE(acceso->IsEstado(PALABRA_COMPOR_2, MASCARA_B_ACCESO_ESCALA));

    ComporEscala* portatil = Nueva("EscalaPortatilPrueba", "[ .PORTATIL 1 ]", {2400.0f, 200.0f, 0.0f});
    ComporEscala* automatica =
        Nueva("EscalaAutomaticaPrueba", "[ .AUTOMATICA 1 .PUNTOBAJO ( 1835 1700 0 ) .PUNTOALTO ( 1870 1700 100 ) ]",
              {1835.0f, 1700.0f, 0.0f});
    ASSERT_NE(portatil, nullptr);
    ASSERT_NE(automatica, nullptr);
    Bicho* p = portatil->GetDueno();
    EXPECT_FALSE(p->IsEstado(PALABRA_COMPOR_2, MASCARA_B_ESCALA));
    EXPECT_TRUE(p->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));
    EXPECT_FALSE(automatica->GetDueno()->IsEstado(PALABRA_COMPOR_2, MASCARA_B_ESCALA));
    EXPECT_FALSE(automatica->GetDueno()->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));

    // Two climbers on two of the counts: the flag comes back only when the last one is off.
    portatil->EntraUso(0);
    EXPECT_FALSE(p->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));
    portatil->EntraUso(2);
    portatil->SaleUso(0);
    EXPECT_FALSE(p->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));
    portatil->SaleUso(2);
    EXPECT_TRUE(p->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));
    // A fixed ladder's counts leave its masks alone.
    compor->EntraUso(1);
    compor->SaleUso(1);
    EXPECT_FALSE(escala->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));

    portatil->QuitaDueno();
    EXPECT_FALSE(p->IsEstado(PALABRA_INTERFAZ, MASCARA_R_QUITABLE));
    compor->QuitaDueno();
    EXPECT_FALSE(escala->IsEstado(PALABRA_COMPOR_2, MASCARA_B_ESCALA));
    ASSERT_EQ(compor->SetDueno(escala), 0);
    ASSERT_EQ(portatil->SetDueno(p), 0);
}

namespace {

// The frames a set-up shows of its animation's F: one at no height, F - 1 from 817.63 up, and
// none of a one-frame animation.
TEST(EscalaFrames, TheHeightChoosesTheFramesShown)
{
    struct Caso {
        float altura;
        int32_t frames;
        int32_t visibles;
    };
    const Caso casos[] = {
        {0.0f, 20, 1}, {408.815f, 20, 10}, {817.63f, 20, 19}, {5000.0f, 20, 19}, {0.0f, 2, 1}, {300.0f, 1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.altura);
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(ComporEscala::GetFramesVisibles(c.altura, c.frames), c.visibles);
    }
}

// Three sheets hung against the plateau's edge (80 up) reach the ground when they are long enough
// and are then a passage; three shorter ones hang above it and are not.
TEST_F(EscalaUsoDemo, ASheetLadderShortOfTheGroundIsNoPassage)
{
    struct Caso {
        float longitud;
        bool alSuelo;
    };
    const Caso casos[] = {{25.0f, false}, {30.0f, true}};
    int32_t n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.longitud);
        const std::string nombre = "EscalaTresSabanas" + std::to_string(n++);
        ComporEscala* c = Nueva(nombre.c_str(), "[ .SABANA 1 .NUMUNIDADES 3 ]", {2400.0f, 200.0f, 0.0f});
        ASSERT_NE(c, nullptr);
        c->escalada.longitudSabana = caso.longitud;
        TramoPoligono* borde = BordeEsteMeseta(c->GetDueno()->GetEscenario());
        ASSERT_NE(borde, nullptr);
        ASSERT_TRUE(
            escena.GetMundo().ColocaEscalaEnTramo(borde->gemelo, operador, c->GetDueno(), {2360.0f, 200.0f, 0.0f}));
        HastaReposo(*c);
        EXPECT_TRUE(c->escalada.desplegada);
        EXPECT_EQ(c->escalada.llegaAlSuelo != 0, caso.alSuelo);
        EXPECT_NEAR(c->escalada.alturaPie, caso.alSuelo ? 0.0f : 80.0f - 3.0f * caso.longitud, 1e-3f);
        EXPECT_EQ(borde->escala == c->GetDueno(), caso.alSuelo);
        c->GetDueno()->RecibeEvento(ComporEscala::EVENTO_RECOGE, operador);
        HastaReposo(*c);
        EXPECT_EQ(borde->escala, nullptr);
    }
}

// A game saved with a portable ladder set up links it again when loaded; one saved while it was
// being taken down does not. A load whose state or counts lie outside their range is refused and
// leaves the ladder released.
TEST_F(EscalaUsoDemo, ALoadLinksASetUpLadderUnlessItWasBeingTakenDown)
{
    ComporEscala* c = Nueva("EscalaPortatilPrueba", "[ .PORTATIL 1 ]", {2400.0f, 200.0f, 0.0f});
    ASSERT_NE(c, nullptr);
    Bicho* b = c->GetDueno();
    TramoPoligono* borde = BordeEsteMeseta(b->GetEscenario());
    ASSERT_NE(borde, nullptr);
    PuntoTramoAcceso apoyo{borde, 2360.0f, 200.0f, 80.0f};
    b->RecibeEvento(ComporEscala::EVENTO_APOYA, &apoyo);
    b->RecibeEvento(ComporEscala::EVENTO_DESPLIEGA, operador);
    HastaReposo(*c);
    ASSERT_EQ(borde->escala, b);
    GanchoGrabaMundo referencias(escena.GetMundo());
    GanchoGrabaMundo::Instalado instalado(referencias);
    const auto graba = [&] {
        return GrabaEnMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c->Serializa(d, f); });
    };
    const auto carga = [&](const std::vector<uint8_t>& bytes) {
        return CargaDeMemoria([&](int32_t d, FlujoGrabaCarga* f) { return c->Serializa(d, f); }, bytes);
    };
    struct Caso {
        const char* que;
        int32_t estado;
        bool enlazada;
    };
    const Caso casos[] = {{"set up", ComporEscala::REPOSO, true},
                          {"being taken down", ComporEscala::RECOGIENDO, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.que);
        c->estado = caso.estado;
        const std::vector<uint8_t> bytes = graba();
        ASSERT_TRUE(escena.GetMundo().DesconectaEscala(b));
        ASSERT_EQ(carga(bytes), 0);
        EXPECT_EQ(c->estado, caso.estado);
        EXPECT_EQ(c->escalada.tramoArriba, borde);
        EXPECT_EQ(borde->escala == b, caso.enlazada);
        if (borde->escala == nullptr) ASSERT_TRUE(escena.GetMundo().ConectaEscala(b));
    }
    c->estado = ComporEscala::REPOSO;
    const std::vector<uint8_t> buenos = graba();
    struct Malo {
        const char* que;
        void (*cambia)(ComporEscala&);
    };
    const Malo malos[] = {
        {"an unknown state", [](ComporEscala& e) { e.estado = 5; }},
        {"a count below 0", [](ComporEscala& e) { e.escalada.usos[2] = -1; }},
        {"a flag that is no flag", [](ComporEscala& e) { e.escalada.desplegada = 2; }},
        {"a countdown below 0", [](ComporEscala& e) { e.ticksRestantes = -3; }},
    };
    for (const Malo& m : malos) {
        SCOPED_TRACE(m.que);
        ASSERT_EQ(carga(buenos), 0);
        m.cambia(*c);
        const std::vector<uint8_t> bytes = graba();
        EXPECT_EQ(carga(bytes), 1);
        EXPECT_FALSE(c->IsInicializado());
        ASSERT_EQ(carga(buenos), 0);
        ASSERT_TRUE(c->IsInicializado());
    }
    std::vector<uint8_t> corto = buenos;
    corto.resize(corto.size() - 5);
    EXPECT_EQ(carga(corto), 1);
    EXPECT_FALSE(c->IsInicializado());
    ASSERT_EQ(carga(buenos), 0);
}

}  // namespace
