#include "Juego/Navegacion/MI_Mapa.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MapaInvasionPrueba.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// Three nodes in a line, 1 - 2 - 3, and a fourth apart; a transfer edge, a fence edge, a
// positions edge and a route edge.
const char* const kMapa = R"([
  .NODOS (
    [ .TOKEN Norte .POS ( 100 100 0 ) .ID 1 ]
    [ .TOKEN Centro .POS ( 200 100 0 ) .ID 2 ]
    [ .TOKEN Sur .POS ( 300 100 0 ) .ID 3 ]
    [ .TOKEN Casa .ESC INTERIOR .POS ( 6000 100 0 ) .ID 4 ]
  )
  .ARISTAS (
    [ .TOKEN NC .NODO_A 1 .NODO_B 2 .ID 10 .TRANSFER Puerta ]
    [ .TOKEN CS .NODO_A 2 .NODO_B 3 .ID 11 .ALAMBRADA_VUELTA Valla .IDA 0 ]
    [ .TOKEN SN .NODO_A 3 .NODO_B 1 .ID 12 .POSICIONES ( P1 Falta P2 ) ]
    [ .TOKEN CC .NODO_A 4 .NODO_B 1 .ID 13 .RUTA Ronda ]
  )
])";

std::string Sustituye(std::string texto, const std::string& de, const std::string& a)
{
    const size_t p = texto.find(de);
    if (p != std::string::npos) texto.replace(p, de.size(), a);
    return texto;
}

class MapaInvasion : public ::testing::Test {
protected:
    void SetUp() override
    {
        entorno.UnBicho("Puerta");
        entorno.UnBicho("Valla");
        entorno.UnaPosicion("P1");
        entorno.UnaPosicion("P2");
    }
    EntornoPrueba entorno;
};

struct CasoLectura {
    const char* nombre;
    std::string texto;
    int32_t resultado;  // of the first pass
};

class LecturaMapaInvasion : public MapaInvasion, public ::testing::WithParamInterface<CasoLectura> {};

TEST_P(LecturaMapaInvasion, FailsOnWhatTheGraphCannotBeWithout)
{
    TextoMapa texto(GetParam().texto);
    ASSERT_TRUE(texto.ok);
    MI_Mapa mapa(&entorno);
    EXPECT_EQ(mapa.Lee(texto.Raiz()) != 0, GetParam().resultado != 0);
    EXPECT_EQ(mapa.IsCargado(), GetParam().resultado == 0);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, LecturaMapaInvasion,
    ::testing::Values(CasoLectura{"Entero", kMapa, 0}, CasoLectura{"SinNodos", Sustituye(kMapa, ".NODOS", ".OTROS"), 1},
                      CasoLectura{"SinAristas", Sustituye(kMapa, ".ARISTAS", ".OTRAS"), 1},
                      CasoLectura{"NodoSinId", Sustituye(kMapa, ".ID 3 ]", "]"), 1},
                      CasoLectura{"NodoFueraDelSuelo", Sustituye(kMapa, "( 300 100 0 )", "( -5 100 0 )"), 1},
                      CasoLectura{"NodoDeEscenarioDesconocido", Sustituye(kMapa, ".ESC INTERIOR", ".ESC SOTANO"), 1},
                      CasoLectura{"AristaSinId", Sustituye(kMapa, ".ID 11", ""), 1},
                      CasoLectura{"AristaANodoDesconocido", Sustituye(kMapa, ".NODO_B 3", ".NODO_B 9"), 1},
                      CasoLectura{"ListasVacias", "[ .NODOS ( ) .ARISTAS ( ) ]", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(MapaInvasion, ANullSectionGivesAnEmptyLoadedGraph)
{
    MI_Mapa mapa(&entorno);
    EXPECT_EQ(mapa.Lee(nullptr), 0);
    EXPECT_TRUE(mapa.IsCargado());
    EXPECT_EQ(mapa.GetNumNodos(), 0u);
    EXPECT_EQ(mapa.CompruebaAristas(nullptr), 0);
}

TEST_F(MapaInvasion, EdgesBindToTheLaterOfTwoNodesWithOneIdAndASelfEdgeJoinsNoList)
{
    TextoMapa texto(R"([ .NODOS ( [ .TOKEN A .POS ( 1 1 0 ) .ID 5 ] [ .TOKEN B .POS ( 2 1 0 ) .ID 5 ]
                                    [ .TOKEN C .POS ( 3 1 0 ) .ID 6 ] )
                        .ARISTAS ( [ .NODO_A 5 .NODO_B 6 .ID 1 ] [ .NODO_A 6 .NODO_B 6 .ID 2 ] ) ])");
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(LeeMapa(mapa, texto), 0);
    EXPECT_EQ(mapa.GetArista(0)->GetNodo(0), mapa.GetNodo(1));
    EXPECT_EQ(mapa.GetNodo(0)->aristas.GetCuenta(), 0);
    EXPECT_EQ(mapa.GetNodo(1)->aristas.GetCuenta(), 1);
    EXPECT_EQ(mapa.GetNodo(2)->aristas.GetCuenta(), 1);
    EXPECT_EQ(mapa.GetArista(1)->GetFlags(), 0u);
    EXPECT_EQ(mapa.BuscaNodo(5), mapa.GetNodo(1));
    EXPECT_EQ(mapa.BuscaNodo("C"), mapa.GetNodo(2));
    EXPECT_EQ(mapa.BuscaNodo("c"), nullptr);
    EXPECT_EQ(mapa.GetNodo(3), nullptr);
}

struct CasoPaso {
    const char* nombre;
    std::string claves;  // the passage keys of edge 1 - 2
    int32_t tipo;
    uint32_t flags;
    uint32_t posiciones;
    const char* objeto;  // null for none
    const char* ruta;
    int32_t resultado;  // of the second pass
};

class PasoArista : public MapaInvasion, public ::testing::WithParamInterface<CasoPaso> {};

TEST_P(PasoArista, FirstKeyPresentWinsAndUnknownNamesLeaveItPlain)
{
    const CasoPaso& c = GetParam();
    TextoMapa texto(
        "[ .NODOS ( [ .POS ( 1 1 0 ) .ID 1 ] [ .POS ( 2 1 0 ) .ID 2 ] ) .ARISTAS ( [ .NODO_A 1 .NODO_B 2 .ID 7 " +
        c.claves + " ] ) ]");
    ASSERT_TRUE(texto.ok);
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(mapa.Lee(texto.Raiz()), 0);
    EXPECT_EQ(mapa.CompruebaAristas(texto.Raiz()), c.resultado);
    const AristaMapa* a = mapa.GetArista(0);
    EXPECT_EQ(a->GetTipoPaso(), c.tipo);
    EXPECT_EQ(a->GetFlags(), c.flags);
    EXPECT_EQ(a->GetNumPosiciones(), c.posiciones);
    EXPECT_EQ(a->GetObjeto(), c.objeto ? entorno.UnBicho(c.objeto) : nullptr);
    char ruta[TAM_NOMBRE_RUTA_ARISTA];
    a->CopiaNombreRuta(ruta);
    EXPECT_STREQ(ruta, c.ruta);
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, PasoArista,
    ::testing::Values(CasoPaso{"Llano", "", 0, 3, 0, nullptr, "", 0},
                      CasoPaso{"Transfer", ".TRANSFER Puerta", 1, 3, 0, "Puerta", "", 0},
                      CasoPaso{"TransferDesconocido", ".TRANSFER Nadie", 0, 3, 0, nullptr, "", 0},
                      CasoPaso{"AlambradaIda", ".ALAMBRADA_IDA Valla", 2, 7, 0, "Valla", "", 0},
                      CasoPaso{"AlambradaVuelta", ".ALAMBRADA_VUELTA Valla .IDA 0", 2, 10, 0, "Valla", "", 0},
                      CasoPaso{"AlambradaDesconocida", ".ALAMBRADA_IDA Nadie", 0, 3, 0, nullptr, "", 0},
                      CasoPaso{"Posiciones", ".POSICIONES ( Falta P2 )", 3, 3, 2, nullptr, "", 0},
                      CasoPaso{"PosicionesDesconocidas", ".POSICIONES ( Falta Otra )", 0, 3, 2, nullptr, "", 0},
                      CasoPaso{"PosicionesVacias", ".POSICIONES ( )", 0, 3, 0, nullptr, "", 0},
                      CasoPaso{"Ruta", ".RUTA Ronda", 4, 3, 0, nullptr, "Ronda", 0},
                      CasoPaso{"Ruta31", ".RUTA R234567890123456789012345678901", 4, 3, 0, nullptr,
                               "R234567890123456789012345678901", 0},
                      CasoPaso{"Ruta32Rechazada", ".RUTA R2345678901234567890123456789012", 0, 3, 0, nullptr, "", 1},
                      CasoPaso{"TransferAntesQueRuta", ".RUTA Ronda .TRANSFER Puerta", 1, 3, 0, "Puerta", "", 0},
                      CasoPaso{"SoloVuelta", ".IDA 0", 0, 2, 0, nullptr, "", 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(MapaInvasion, TheSecondPassNeedsTheEdgesItRead)
{
    TextoMapa texto(kMapa);
    TextoMapa otro("[ .NODOS ( ) .ARISTAS ( [ .NODO_A 1 .NODO_B 2 .ID 7 ] ) ]");
    TextoMapa sinAristas("[ .NODOS ( ) ]");
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(mapa.Lee(texto.Raiz()), 0);
    EXPECT_NE(mapa.CompruebaAristas(otro.Raiz()), 0);
    EXPECT_NE(mapa.CompruebaAristas(sinAristas.Raiz()), 0);
    EXPECT_NE(mapa.CompruebaAristas(nullptr), 0);
}

TEST_F(MapaInvasion, LookUpsBlockingAndTheRestCounters)
{
    TextoMapa texto(kMapa);
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(LeeMapa(mapa, texto), 0);
    EXPECT_EQ(mapa.BuscaArista(12), mapa.GetArista(2));
    EXPECT_EQ(mapa.BuscaArista("CS"), mapa.GetArista(1));
    EXPECT_EQ(mapa.BuscaArista(99), nullptr);
    EXPECT_EQ(mapa.GetArista(4), nullptr);

    AristaMapa& a = *mapa.GetArista(0);
    a.ContadorAlMaximo();
    a.SubeContador();
    EXPECT_EQ(a.GetContador(), CONTADOR_ARISTA_MAXIMO);
    mapa.GetArista(1)->SubeContador();
    mapa.ActualizaContadores();
    mapa.ActualizaContadores();
    // 1024 goes down, 1 stops at 0, a fresh 0 stays.
    EXPECT_EQ(a.GetContador(), CONTADOR_ARISTA_MAXIMO - 2);
    EXPECT_EQ(mapa.GetArista(1)->GetContador(), 0);
    EXPECT_EQ(mapa.GetArista(2)->GetContador(), 0);

    EXPECT_TRUE(mapa.BloqueaArista("SN"));
    EXPECT_TRUE(mapa.BloqueaArista(13));
    EXPECT_FALSE(mapa.BloqueaArista("Nada"));
    mapa.ActualizaContadores();
    mapa.GetArista(2)->SubeContador();
    EXPECT_TRUE(mapa.GetArista(2)->IsBloqueada());
    EXPECT_TRUE(mapa.GetArista(3)->IsBloqueada());
    EXPECT_TRUE(mapa.BloqueaAristasNodo("Centro"));
    EXPECT_TRUE(mapa.GetArista(0)->IsBloqueada());
    EXPECT_TRUE(mapa.GetArista(1)->IsBloqueada());
    EXPECT_FALSE(mapa.BloqueaAristasNodo(77));
}

TEST_F(MapaInvasion, NearestNamedNodeOfTheBichosScenario)
{
    TextoMapa texto(R"([ .NODOS ( [ .TOKEN Lejos .POS ( 100 0 0 ) .ID 1 ] [ .POS ( 11 0 0 ) .ID 2 ]
                                    [ .TOKEN Cerca .POS ( 20 0 0 ) .ID 3 ] [ .TOKEN Igual .POS ( 0 0 0 ) .ID 4 ]
                                    [ .TOKEN Dentro .ESC INTERIOR .POS ( 10 0 0 ) .ID 5 ] )
                        .ARISTAS ( ) ])");
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(LeeMapa(mapa, texto), 0);
    Bicho* b = entorno.UnBicho("Soldado");
    entorno.lugares[b] = Vector3D{10.0f, 0.0f, 50.0f};
    entorno.suelosBicho[b] = &entorno.suelos[0];
    // Unnamed 11 and interior 10 are skipped; 20 and 0 are both 10 away: the first wins.
    ASSERT_NE(mapa.BuscaNodoCercano(b), nullptr);
    EXPECT_STREQ(mapa.BuscaNodoCercano(b), "Cerca");
    entorno.suelosBicho[b] = &entorno.suelos[1];
    EXPECT_STREQ(mapa.BuscaNodoCercano(b), "Dentro");
    entorno.suelosBicho[b] = nullptr;
    EXPECT_EQ(mapa.BuscaNodoCercano(b), nullptr);
}

// ---- The saved block ----------------------------------------------------------------------------------

std::vector<uint8_t> Graba(MI_Mapa& mapa)
{
    FlujoEscrituraMemoria flujo(256, 256);
    EXPECT_EQ(mapa.GrabaCarga(GRABA, &flujo), 0);
    uint32_t n = 0;
    const uint8_t* datos = flujo.GetDatos(n);
    return datos != nullptr ? std::vector<uint8_t>(datos, datos + n) : std::vector<uint8_t>();
}

int32_t Carga(MI_Mapa& mapa, const std::vector<uint8_t>& bytes)
{
    FlujoLecturaMemoria flujo;
    flujo.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    return mapa.GrabaCarga(CARGA, &flujo);
}

TEST_F(MapaInvasion, SavedEdgesComeBackOverTheGraphReadAgain)
{
    TextoMapa texto(kMapa);
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(LeeMapa(mapa, texto), 0);
    mapa.GetArista(0)->ContadorAlMaximo();
    mapa.GetArista(1)->Bloquea();
    mapa.ActualizaContadores();
    const std::vector<uint8_t> bytes = Graba(mapa);
    // The count, then the last edge first: its route name leads.
    ASSERT_EQ(bytes.size(), 4u + 4u * 48u);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&bytes[4])), "Ronda");

    MI_Mapa otro(&entorno);
    ASSERT_EQ(LeeMapa(otro, texto), 0);
    ASSERT_EQ(Carga(otro, bytes), 0);
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(otro.GetArista(i)->GetContador(), mapa.GetArista(i)->GetContador()) << i;
        EXPECT_EQ(otro.GetArista(i)->GetFlags(), mapa.GetArista(i)->GetFlags()) << i;
        EXPECT_EQ(otro.GetArista(i)->GetTipoPaso(), mapa.GetArista(i)->GetTipoPaso()) << i;
    }
    EXPECT_EQ(otro.GetArista(0)->GetContador(), CONTADOR_ARISTA_MAXIMO - 1);
    EXPECT_TRUE(otro.GetArista(1)->IsBloqueada());
    EXPECT_EQ(Graba(otro), bytes);
}

struct CasoCargaMala {
    const char* nombre;
    size_t desplazamiento;  // from the start of the block
    std::vector<uint8_t> bytes;  // written there
    size_t largo;  // the block is cut to this length (0: whole)
};

class CargaMalaMapaInvasion : public MapaInvasion, public ::testing::WithParamInterface<CasoCargaMala> {};

TEST_P(CargaMalaMapaInvasion, IsRefusedAndChangesNothing)
{
    TextoMapa texto(kMapa);
    MI_Mapa mapa(&entorno);
    ASSERT_EQ(LeeMapa(mapa, texto), 0);
    mapa.GetArista(2)->ContadorAlMaximo();
    std::vector<uint8_t> bytes = Graba(mapa);
    const CasoCargaMala& c = GetParam();
    if (!c.bytes.empty()) std::memcpy(&bytes[c.desplazamiento], c.bytes.data(), c.bytes.size());
    if (c.largo != 0) bytes.resize(c.largo);
    MI_Mapa otro(&entorno);
    ASSERT_EQ(LeeMapa(otro, texto), 0);
    const std::vector<uint8_t> antes = Graba(otro);
    EXPECT_NE(Carga(otro, bytes), 0);
    EXPECT_EQ(Graba(otro), antes);
}

// The block: count (0..3); edge 3 at 4 (name +0, counter +32, flags +36, kind +40, positions +44),
// edge 2 at 52, edge 1 at 100 (the fence edge), edge 0 at 148 (the transfer edge).
INSTANTIATE_TEST_SUITE_P(Tabla, CargaMalaMapaInvasion,
                         ::testing::Values(CasoCargaMala{"OtraCuenta", 0, {3, 0, 0, 0}, 0},
                                           CasoCargaMala{"CuentaEnorme", 0, {0xFF, 0xFF, 0xFF, 0x0F}, 0},
                                           CasoCargaMala{"Cortado", 0, {}, 150}, CasoCargaMala{"SinCuenta", 0, {}, 2},
                                           CasoCargaMala{"OtrasPosiciones", 52 + 44, {2, 0, 0, 0}, 0},
                                           CasoCargaMala{"PosicionesEnAristaSinEllas", 4 + 44, {1, 0, 0, 0}, 0},
                                           CasoCargaMala{"ContadorExcesivo", 52 + 32, {1, 4, 0, 0}, 0},
                                           CasoCargaMala{"ContadorNegativo", 52 + 32, {0xFE, 0xFF, 0xFF, 0xFF}, 0},
                                           CasoCargaMala{"FlagsDesconocidos", 100 + 36, {0x13, 0, 0, 0}, 0},
                                           CasoCargaMala{"TipoDesconocido", 100 + 40, {5, 0, 0, 0}, 0},
                                           CasoCargaMala{"TransferSinObjeto", 52 + 40, {1, 0, 0, 0}, 0},
                                           CasoCargaMala{"RutaSinFin",
                                                         4,
                                                         {'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R',
                                                          'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R',
                                                          'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R', 'R'},
                                                         0}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
