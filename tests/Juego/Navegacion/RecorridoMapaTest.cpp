#include "Juego/Navegacion/RecorridoMapa.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapaInvasionPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// Nodes 1 to 5 named N1 to N5, at x = 100 times their id.
std::string Mapa(const std::string& aristas)
{
    std::string nodos;
    for (int i = 1; i <= 5; ++i)
        nodos += "[ .TOKEN N" + std::to_string(i) + " .POS ( " + std::to_string(100 * i) + " 0 0 ) .ID " +
                 std::to_string(i) + " ] ";
    return "[ .NODOS ( " + nodos + ") .ARISTAS ( " + aristas + ") ]";
}

// One order as "kind:what": the far node for kind 1, the object for 2 and 3, the position for 4,
// the route for 5; "0" for none.
std::string Describe(const PasoRecorrido& p, const MI_Mapa& mapa, const EntornoPrueba& e)
{
    switch (p.tipo) {
    case PASO_RECORRIDO_NADA: return "0";
    case PASO_RECORRIDO_ANDAR:
        for (uint32_t i = 0; i < mapa.GetNumNodos(); ++i)
            if (mapa.GetNodo(i)->posicion.x == p.posicion.x) return "1:" + mapa.GetNodo(i)->nombre;
        return "1:?";
    case PASO_RECORRIDO_TRANSFER: return "2:" + e.Nombre(p.objeto);
    case PASO_RECORRIDO_ALAMBRADA: return "3:" + e.Nombre(p.objeto);
    case PASO_RECORRIDO_POSICION: return "4:" + e.Nombre(p.posicionEspera);
    default: return std::string("5:") + p.nombreRuta;
    }
}

struct CasoRecorrido {
    const char* nombre;
    std::string aristas;
    const char* inicio;  // the start node's name
    std::function<void(EntornoPrueba&, MI_Mapa&)> prepara;
    std::vector<std::string> pasos;  // the orders of successive `Avanza`
};

class PasosRecorridoMapa : public ::testing::TestWithParam<CasoRecorrido> {};

TEST_P(PasosRecorridoMapa, OrdersOfSuccessiveSteps)
{
    const CasoRecorrido& c = GetParam();
    EntornoPrueba entorno;
    for (const char* b : {"PuertaA", "PuertaB", "Valla", "Caja"}) entorno.UnBicho(b);
    entorno.Puerta("PuertaA", "PuertaB");
    entorno.Alambrada("Valla");
    for (const char* p : {"P1", "P2", "P3"}) entorno.UnaPosicion(p);
    TextoMapa texto(Mapa(c.aristas));
    ASSERT_TRUE(texto.ok);
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(LeeMapa(mapa, texto), 0);
    if (c.prepara) c.prepara(entorno, mapa);
    RecorridoMapa r;
    ASSERT_EQ(r.Inicia(&mapa, c.inicio), 0);
    std::vector<std::string> pasos;
    for (size_t i = 0; i < c.pasos.size(); ++i) {
        PasoRecorrido p;
        r.Avanza(p);
        pasos.push_back(Describe(p, mapa, entorno));
        // Whatever it was told, the walker always has an edge to go on from.
        ASSERT_NE(r.GetAristaActual(), nullptr);
    }
    EXPECT_EQ(pasos, c.pasos);
}

const char* const kEstrella =
    "[ .NODO_A 1 .NODO_B 2 .ID 1 ] [ .NODO_A 1 .NODO_B 3 .ID 2 ] [ .NODO_A 1 .NODO_B 4 .ID 3 ] ";

INSTANTIATE_TEST_SUITE_P(
    Tabla, PasosRecorridoMapa,
    ::testing::Values(
        // A fresh triangle: the first edge of the node's list, then never straight back.
        CasoRecorrido{"TrianguloNuevo",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 ] [ .NODO_A 2 .NODO_B 3 .ID 2 ] [ .NODO_A 3 .NODO_B 1 .ID 3 ] ",
                      "N1",
                      nullptr,
                      {"1:N2", "1:N3", "1:N1", "1:N2", "1:N3"}},
        // A star round N1: each leaf is a dead end, and at the centre the edge used least
        // recently is taken.
        CasoRecorrido{"EstrellaMenosUsada",
                      kEstrella,
                      "N2",
                      nullptr,
                      {"1:N1", "1:N3", "1:N1", "1:N4", "1:N1", "1:N2", "1:N1", "1:N3"}},
        // Without a name the walk starts at the first node.
        CasoRecorrido{"InicioDesconocido", kEstrella, "Nadie", nullptr, {"1:N2", "1:N1", "1:N3"}},
        // The rest counters go down every tick: an edge used long ago is as good as new.
        CasoRecorrido{"ContadoresDescansan",
                      kEstrella,
                      "N2",
                      [](EntornoPrueba&, MI_Mapa& m) {
                          m.GetArista(1)->ContadorAlMaximo();
                          m.GetArista(2)->ContadorAlMaximo();
                          for (int i = 0; i < 100; ++i) m.ActualizaContadores();
                          m.GetArista(2)->Bloquea();
                          m.GetArista(2)->SubeContador();
                      },
                      {"1:N1", "1:N3", "1:N1", "1:N2"}},
        // Every other edge blocked: back along the edge it came by.
        CasoRecorrido{"OtrasBloqueadas",
                      kEstrella,
                      "N2",
                      [](EntornoPrueba&, MI_Mapa& m) { m.BloqueaArista(2), m.BloqueaArista(3); },
                      {"1:N1", "1:N2", "1:N1", "1:N2"}},
        // A one-way dead end: an empty order, and the walker comes back along it.
        CasoRecorrido{"SentidoUnicoSinSalida",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .VUELTA 0 ] ",
                      "N1",
                      nullptr,
                      {"1:N2", "0", "1:N2", "0"}},
        // A door walked from A names the door; from B, the door of the other side.
        CasoRecorrido{"Puerta",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .TRANSFER PuertaA ] ",
                      "N1",
                      nullptr,
                      {"2:PuertaA", "2:PuertaB", "2:PuertaA"}},
        // A transfer that is no door is the same object both ways.
        CasoRecorrido{
            "TransferNoPuerta", "[ .NODO_A 1 .NODO_B 2 .ID 1 .TRANSFER Caja ] ", "N1", nullptr, {"2:Caja", "2:Caja"}},
        // A fence crossed only from A: the walker cannot come back over it.
        CasoRecorrido{"AlambradaDeIda",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .ALAMBRADA_IDA Valla ] ",
                      "N1",
                      nullptr,
                      {"3:Valla", "0", "3:Valla", "0"}},
        // A broken fence is passable both ways whatever its bits.
        CasoRecorrido{"AlambradaRota",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .ALAMBRADA_IDA Valla ] ",
                      "N1",
                      [](EntornoPrueba& e, MI_Mapa&) { e.rotas.insert(e.UnBicho("Valla")); },
                      {"3:Valla", "3:Valla", "3:Valla"}},
        // A broken fence still follows the edge's direction bits.
        CasoRecorrido{"AlambradaRotaSentidoUnico",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .ALAMBRADA_IDA Valla .VUELTA 0 ] ",
                      "N1",
                      [](EntornoPrueba& e, MI_Mapa&) { e.rotas.insert(e.UnBicho("Valla")); },
                      {"3:Valla", "0", "3:Valla"}},
        // A busy fence without a free waiting place is refused; the other way round is taken.
        CasoRecorrido{"AlambradaOcupada",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .ALAMBRADA_IDA Valla ] [ .NODO_A 1 .NODO_B 3 .ID 2 ] ",
                      "N3",
                      [](EntornoPrueba& e, MI_Mapa&) { e.alambradasOcupadas.insert(e.UnBicho("Valla")); },
                      {"1:N1", "1:N3", "1:N1"}},
        CasoRecorrido{"AlambradaOcupadaConEspera",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .ALAMBRADA_IDA Valla ] [ .NODO_A 1 .NODO_B 3 .ID 2 ] ",
                      "N3",
                      [](EntornoPrueba& e, MI_Mapa&) {
                          e.alambradasOcupadas.insert(e.UnBicho("Valla"));
                          e.esperaLibre.insert(e.UnBicho("Valla"));
                      },
                      {"1:N1", "3:Valla", "0", "1:N3"}},
        // Waiting positions: the first free one in list order; all taken refuses the edge, and
        // the walker, refused on the edge it came by too, keeps it and turns back on it.
        CasoRecorrido{"PosicionLibre",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .POSICIONES ( P1 Nadie P2 P3 ) ] ",
                      "N1",
                      [](EntornoPrueba& e, MI_Mapa&) { e.posicionesOcupadas.insert(e.UnaPosicion("P1")); },
                      {"4:P2", "4:P2"}},
        CasoRecorrido{"PosicionesOcupadas",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .POSICIONES ( P1 P2 ) ] [ .NODO_A 1 .NODO_B 3 .ID 2 ] ",
                      "N3",
                      [](EntornoPrueba& e, MI_Mapa&) {
                          e.posicionesOcupadas.insert(e.UnaPosicion("P1"));
                          e.posicionesOcupadas.insert(e.UnaPosicion("P2"));
                      },
                      {"1:N1", "1:N3", "1:N1"}},
        CasoRecorrido{"RechazadaEnAmbosSentidos",
                      "[ .NODO_A 1 .NODO_B 2 .ID 1 .POSICIONES ( P1 ) ] ",
                      "N1",
                      [](EntornoPrueba& e, MI_Mapa&) { e.posicionesOcupadas.insert(e.UnaPosicion("P1")); },
                      {"0", "0", "0"}},
        CasoRecorrido{"Ruta", "[ .NODO_A 1 .NODO_B 2 .ID 1 .RUTA Ronda ] ", "N1", nullptr, {"5:Ronda", "5:Ronda"}}),
    [](const auto& info) { return std::string(info.param.nombre); });

class RecorridoMapaPrueba : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(texto.ok);
        ASSERT_EQ(LeeMapa(mapa, texto), 0);
    }
    EntornoPrueba entorno;
    TextoMapa texto{Mapa(kEstrella)};
    MI_Mapa mapa{&entorno};
};

TEST_F(RecorridoMapaPrueba, StartsOnlyWhereANodeHasAnEdge)
{
    RecorridoMapa r;
    EXPECT_FALSE(r.IsIniciado());
    EXPECT_EQ(r.Inicia(&mapa, "N5"), 1);
    EXPECT_FALSE(r.IsIniciado());
    PasoRecorrido p;
    r.Avanza(p);
    EXPECT_EQ(p.tipo, PASO_RECORRIDO_NADA);
    EXPECT_EQ(r.Inicia(nullptr, "N1"), 1);
    ASSERT_EQ(r.Inicia(&mapa, "N3"), 0);
    EXPECT_EQ(r.GetAristaActual(), mapa.GetArista(1));
    EXPECT_EQ(r.GetDireccionActual(), 0);
    ASSERT_EQ(r.Inicia(&mapa, "N1"), 0);
    EXPECT_EQ(r.GetDireccionActual(), 1);
    r.Vacia();
    EXPECT_TRUE(r.IsIniciado());
    EXPECT_EQ(r.GetAristaActual(), nullptr);
}

TEST_F(RecorridoMapaPrueba, SiguienteThenGuardaAnteriorIsAvanza)
{
    RecorridoMapa a;
    RecorridoMapa b;
    ASSERT_EQ(a.Inicia(&mapa, "N2"), 0);
    PasoRecorrido pa;
    a.Siguiente(pa);
    EXPECT_EQ(a.GetAristaActual(), mapa.GetArista(0));
    EXPECT_EQ(a.GetDireccionActual(), 0);
    a.GuardaAnterior();
    EXPECT_EQ(a.GetAristaActual(), mapa.GetArista(0));
    EXPECT_EQ(a.GetDireccionActual(), 1);
    // The taken edge was set to the top and the others lowered.
    EXPECT_EQ(mapa.GetArista(0)->GetContador(), CONTADOR_ARISTA_MAXIMO);
    MI_Mapa otro{&entorno};
    ASSERT_EQ(LeeMapa(otro, texto), 0);
    ASSERT_EQ(b.Inicia(&otro, "N2"), 0);
    PasoRecorrido pb;
    b.Avanza(pb);
    EXPECT_EQ(pb.tipo, pa.tipo);
    EXPECT_EQ(pb.posicion.x, pa.posicion.x);
    EXPECT_EQ(b.GetDireccionActual(), a.GetDireccionActual());
}

// ---- The walker's record ---------------------------------------------------------------------------------

std::vector<uint8_t> Graba(RecorridoMapa& r, MI_Mapa* mapa)
{
    FlujoEscrituraMemoria flujo(64, 64);
    EXPECT_EQ(r.GrabaCargaRegistro(GRABA, &flujo, mapa), 0);
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return datos != nullptr ? std::vector<uint8_t>(datos, datos + n) : std::vector<uint8_t>();
}

int32_t Carga(RecorridoMapa& r, const std::vector<uint8_t>& bytes, MI_Mapa* mapa)
{
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return r.GrabaCargaRegistro(CARGA, &flujo, mapa);
}

TEST_F(RecorridoMapaPrueba, ASavedWalkerResumesWithItsEdgesAndDirections)
{
    RecorridoMapa r;
    ASSERT_EQ(r.Inicia(&mapa, "N2"), 0);
    PasoRecorrido p;
    r.Avanza(p);
    r.Avanza(p);
    const std::vector<uint8_t> bytes = Graba(r, &mapa);
    ASSERT_EQ(bytes.size(), 17u);
    RecorridoMapa cargado;
    ASSERT_EQ(Carga(cargado, bytes, &mapa), 0);
    EXPECT_TRUE(cargado.IsIniciado());
    EXPECT_EQ(cargado.GetGrafo(), &mapa);
    EXPECT_EQ(cargado.GetAristaActual(), r.GetAristaActual());
    EXPECT_EQ(cargado.GetAristaSiguiente(), r.GetAristaSiguiente());
    EXPECT_EQ(cargado.GetDireccionActual(), r.GetDireccionActual());
    EXPECT_EQ(cargado.GetDireccionSiguiente(), r.GetDireccionSiguiente());
    EXPECT_EQ(Graba(cargado, &mapa), bytes);

    // A walker never started saves its byte alone.
    RecorridoMapa nuevo;
    EXPECT_EQ(Graba(nuevo, &mapa), std::vector<uint8_t>{0});
    ASSERT_EQ(Carga(cargado, {0}, &mapa), 0);
    EXPECT_FALSE(cargado.IsIniciado());
    EXPECT_EQ(cargado.GetAristaActual(), nullptr);
}

TEST_F(RecorridoMapaPrueba, AWalkerWhoseEdgeIsGoneIsNotStarted)
{
    RecorridoMapa r;
    ASSERT_EQ(r.Inicia(&mapa, "N2"), 0);
    std::vector<uint8_t> bytes = Graba(r, &mapa);
    // The current edge's identifier (after the byte and two directions) names no edge.
    bytes[9] = 99;
    RecorridoMapa cargado;
    EXPECT_EQ(Carga(cargado, bytes, &mapa), 0);
    EXPECT_FALSE(cargado.IsIniciado());
    // Without a graph nothing is found either.
    bytes = Graba(r, &mapa);
    EXPECT_EQ(Carga(cargado, bytes, nullptr), 0);
    EXPECT_FALSE(cargado.IsIniciado());
}

struct CasoRegistroMalo {
    const char* nombre;
    size_t desplazamiento;
    uint8_t valor;
    size_t largo;  // 0: whole
};

class RegistroMaloRecorridoMapa : public RecorridoMapaPrueba, public ::testing::WithParamInterface<CasoRegistroMalo> {};

TEST_P(RegistroMaloRecorridoMapa, IsRefused)
{
    RecorridoMapa r;
    ASSERT_EQ(r.Inicia(&mapa, "N2"), 0);
    std::vector<uint8_t> bytes = Graba(r, &mapa);
    bytes[GetParam().desplazamiento] = GetParam().valor;
    if (GetParam().largo != 0) bytes.resize(GetParam().largo);
    RecorridoMapa cargado;
    EXPECT_NE(Carga(cargado, bytes, &mapa), 0);
    EXPECT_FALSE(cargado.IsIniciado());
    EXPECT_EQ(cargado.GetAristaActual(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Tabla, RegistroMaloRecorridoMapa,
                         ::testing::Values(CasoRegistroMalo{"MarcaImposible", 0, 2, 0},
                                           CasoRegistroMalo{"DireccionActual", 1, 2, 0},
                                           CasoRegistroMalo{"DireccionSiguiente", 5, 0xFF, 0},
                                           CasoRegistroMalo{"DireccionesCortadas", 0, 1, 3},
                                           CasoRegistroMalo{"SinAristas", 0, 1, 9},
                                           CasoRegistroMalo{"AristaSiguienteCortada", 0, 1, 15}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
