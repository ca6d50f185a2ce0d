// Named positions, floating zones, lost-target zones and the small readers of the world section,
// each over a world loaded from a mission text on the demo map.
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Mundo/MundoCargaPrueba.h"
#include "Juego/Mundo/PuntosHuida.h"
#include "Juego/Mundo/ZonasPerdidas.h"

namespace {

using namespace prueba_mundo;

// The bank's naming pass over rows of positions, named or not.
TEST(BancoPosicionesNombres, UnnamedPositionsTakeTheLastNameBeforeThem)
{
    PonCreaPosicion(&CreaPosicionPrueba);
    const struct {
        const char* texto;
        std::vector<std::string> nombres;
    } casos[] = {
        {"( [ ] [ .NOMBRE TORRE ] [ ] )", {"SINNOMBRE_ 1", "TORRE", "TORRE_ 1"}},
        {"( [ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ] [ ] )",
         {"SINNOMBRE_ 1", "SINNOMBRE_ 2", "SINNOMBRE_ 3", "SINNOMBRE_ 4", "SINNOMBRE_ 5", "SINNOMBRE_ 6",
          "SINNOMBRE_ 7", "SINNOMBRE_ 8", "SINNOMBRE_ 9", "SINNOMBRE_10"}},
        {"( [ .NOMBRE UN_NOMBRE_DE_TREINTA_Y_UN_CARACTER ] [ ] )",
         // Both cut to 31 characters: the name as it is read, the generated one after it.
         {"UN_NOMBRE_DE_TREINTA_Y_UN_CARAC", "UN_NOMBRE_DE_TREINTA_Y_UN_CARAC"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        prueba_escenarios::Datos datos(std::string("[ .B ") + caso.texto + " ]");
        BancoPosiciones banco;
        ASSERT_EQ(banco.Lee(datos.Hijo("B")), 0);
        EXPECT_TRUE(banco.IsCargado());
        std::vector<std::string> nombres;
        CIteradorLista<Posicion*> it;
        for (it.Inicia(&banco.GetPosiciones(), true); !it.IsFinal(); it.Avanza())
            nombres.push_back(it.Actual()->nombre);
        it.Termina();
        EXPECT_EQ(nombres, caso.nombres);
    }
    PonCreaPosicion(nullptr);
}

TEST(BancoPosicionesNombres, LookupIgnoresCaseAndAFailedReadKeepsWhatWasRead)
{
    PonCreaPosicion(&CreaPosicionPrueba);
    prueba_escenarios::Datos datos("[ .B ( [ .NOMBRE TORRE ] [ .FALLA 1 ] [ .NOMBRE NUNCA ] ) ]");
    BancoPosiciones banco;
    EXPECT_EQ(banco.Lee(datos.Hijo("B")), 1);
    EXPECT_FALSE(banco.IsCargado());
    EXPECT_NE(banco.BuscaPosicion("torre"), nullptr);
    EXPECT_EQ(banco.GetPosiciones().GetCuenta(), 2);  // the failed one too, and nothing after it
    EXPECT_EQ(banco.BuscaPosicion("NUNCA"), nullptr);
    // Without the maker of positions, a bank with entries cannot be read; an empty one can.
    PonCreaPosicion(nullptr);
    EXPECT_EQ(banco.Lee(datos.Hijo("B")), 1);
    EXPECT_EQ(banco.GetPosiciones().GetCuenta(), 0);
    EXPECT_EQ(banco.Lee(nullptr), 0);
}

TEST(PuntosHuidaLectura, NamesResolveThroughTheBankAndPointsNeedANode)
{
    PonCreaPosicion(&CreaPosicionPrueba);
    prueba_escenarios::Datos datos("[ .B ( [ .NOMBRE A ] [ .NOMBRE B ] ) .H [ .POSICIONES ( b NINGUNA a ) ] ]");
    BancoPosiciones banco;
    ASSERT_EQ(banco.Lee(datos.Hijo("B")), 0);
    GestorPuntosHuida huida;
    EXPECT_EQ(huida.Lee(nullptr), 1);
    EXPECT_EQ(huida.Lee(datos.Raiz()), 1);  // no "POSICIONES"
    ASSERT_EQ(huida.Lee(datos.Hijo("H")), 0);
    huida.Resuelve(banco);
    ASSERT_EQ(huida.GetResueltos().GetCuenta(), 2);
    EXPECT_EQ(huida.BuscaPosicion("A"), banco.BuscaPosicion("A"));
    EXPECT_EQ(huida.BuscaPosicion("NINGUNA"), nullptr);
    PuntosHuidaDisimulo disimulo;
    EXPECT_EQ(disimulo.Lee(nullptr), 1);
    PonCreaPosicion(nullptr);
}

using ZonasMundo = EntornoMundo;

TEST_F(ZonasMundo, FloatingZonesAddSlotsOnlyForNewNames)
{
    // CARRETERA is a zone of the sector file: it takes no slot but still marks the outline.
    ASSERT_EQ(
        CargaTexto(MisionExterior(".ZONASFLOTANTES ( "
                                  "[ .NOMBRE CARRETERA .ESCENARIO exterior .LISTA_POLYS ( ( ( 1300 600 ) ( 1320 600 ) "
                                  "( 1320 620 ) ( 1300 620 ) ) ) ] "
                                  "[ .NOMBRE NUEVA .ESCENARIO EXTERIOR .LISTA_POLYS ( ( ( 1300 600 ) ( 1320 600 ) "
                                  "( 1320 620 ) ( 1300 620 ) ) ) ] )")),
        0);
    GeometriaEscenario& g = *mundo->GetGeometriaEscenario(0);
    EXPECT_EQ(g.capacidadZonas, 13u);
    EXPECT_EQ(g.BuscaIndiceZona("NUEVA"), 12);
    const PoligonoMapa* p = g.GetPoligonoEnPunto(1310, 610);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->zonas[0] >> 9 & 1u);  // CARRETERA
    EXPECT_TRUE(p->zonas[0] >> 12 & 1u);
}

TEST_F(ZonasMundo, AnEntryWithoutOutlinesFailsButTheOthersStillMark)
{
    const std::string mision = MisionExterior(
        ".ZONASFLOTANTES ( [ .NOMBRE SIN .ESCENARIO EXTERIOR ] "
        "[ .NOMBRE CON .ESCENARIO EXTERIOR .LISTA_POLYS ( ( ( 1300 600 ) ( 1320 600 ) ( 1320 620 ) ) ) ] )");
    datosMision = std::make_unique<prueba_escenarios::Datos>(mision);
    const NodoDatos* m = datosMision->Hijo("MUNDO");
    // The scene geometry and scenarios as the load makes them, then the floating zones alone.
    ASSERT_TRUE(mundo->LeeEscenarios(m->GetHijo("ESCENARIOS"), nullptr, "DATA\\MISIONES\\DEMO\\", nullptr));
    ASSERT_TRUE(mundo->LeeDefinicionesEscenarios(m->GetHijo("ESCENARIOS"), nullptr, "DATA\\MISIONES\\DEMO\\", nullptr));
    EXPECT_FALSE(mundo->LeeZonasFlotantes(m->GetHijo("ZONASFLOTANTES")));
    GeometriaEscenario& g = *mundo->GetGeometriaEscenario(0);
    const int32_t con = g.BuscaIndiceZona("CON");
    ASSERT_GE(con, 0);
    EXPECT_TRUE(g.GetPoligonoEnPunto(1315, 603)->zonas[con >> 5] >> (con & 31) & 1u);
}

TEST_F(ZonasMundo, FootprintToneAndExitPoints)
{
    const struct {
        const char* texto;
        int32_t tono;
    } tonos[] = {{"[ .TONO_HUELLAS TONO_NEGRO ]", 1},
                 {"[ .TONO_HUELLAS TONO_AZULADO ]", 4},
                 {"[ .TONO_HUELLAS tono_gris ]", 0},
                 {"[ ]", 0}};
    for (const auto& t : tonos) {
        prueba_escenarios::Datos d(std::string("[ .H ") + t.texto + " ]");
        mundo->SetTonoHuellas(9);
        mundo->LeeHuellas(d.Hijo("H"));
        EXPECT_EQ(mundo->GetTonoHuellas(), t.tono) << t.texto;
    }
    prueba_escenarios::Datos vacio("[ .E ( ) ]");
    EXPECT_TRUE(mundo->LeePuntosSalida(vacio.Hijo("E")));
    EXPECT_EQ(mundo->GetPuntosSalida(), nullptr);
    EXPECT_EQ(mundo->GetNumPuntosSalida(), 0);
    EXPECT_TRUE(mundo->LeePuntosSalida(nullptr));
}

TEST_F(ZonasMundo, TheLaterLostZoneOfAPolygonWins)
{
    // Both zones cover the polygon under (1470, 900); the second in the file is the answer.
    ASSERT_EQ(CargaTexto(MisionExterior(".ZONASFLOTANTES ( [ .NOMBRE TODO .ESCENARIO EXTERIOR .TODO_EL_ESCENARIO 1 ] "
                                        "[ .NOMBRE OTRA .ESCENARIO EXTERIOR .TODO_EL_ESCENARIO 1 ] ) "
                                        ".ZONAS_PERDIDAS_ALEMANES ( [ .ZONA RIO .ESC EXTERIOR ] "
                                        "[ .ZONA OTRA .ESC EXTERIOR .PUNTOS ( ( 1 2 3 ) ) ] "
                                        "[ .ZONA TODO .ESC EXTERIOR ] [ .ZONA NADA .ESC EXTERIOR ] )")),
              0);
    const ZonasPerdidas& z = *mundo->Gestores().GetZonasPerdidas().get();
    EXPECT_TRUE(z.cargado);
    ASSERT_EQ(z.GetNumZonas(), 4);
    EXPECT_EQ(z.GetZona(3)->zona, -1);
    int32_t indice = -1;
    EXPECT_TRUE(z.GetZonaDePoligono(mundo->GetGeometriaEscenario(0)->GetPoligonoEnPunto(1470, 900), indice, *mundo));
    EXPECT_EQ(indice, 2);
    EXPECT_FALSE(z.GetZonaDePoligono(nullptr, indice, *mundo));
    EXPECT_FLOAT_EQ(z.GetZona(1)->GetPunto(0).z, 3.0f);
    EXPECT_FLOAT_EQ(z.GetZona(1)->GetPunto(5).z, 0.0f);
}

}  // namespace
