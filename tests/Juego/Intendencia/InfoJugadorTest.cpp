// Player information: items, links and sequences read from data, run by events, and saved.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IntendenciaPrueba.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Intendencia/InfoJugador.h"
#include "data/FicheroDatos.h"

namespace {

using namespace prueba_intendencia;

// Player information read without map zones: a zone action finds none (-1).
struct InfoLeida {
    explicit InfoLeida(const char* texto)
    {
        EXPECT_EQ(fichero.LeeTexto(texto, nullptr), 0) << texto;
        marcadas.Inicializa();
        resultado = info.Lee(fichero.GetRaiz(), &zonas, &marcadas);
    }
    FicheroDatosTexto fichero;
    ListaZonasMapa zonas{nullptr, nullptr};
    ListaZonasVisibles marcadas;
    InfoJugador info;
    int32_t resultado = -1;
};

TEST(InfoJugador, ItemsTakeTheKindOfTheirListAndTheirPlaceAcrossTheLists)
{
    InfoLeida l("[ .PISTAS ( [ .NOMBRE P1 ] ) .OBJETIVOS_SEC ( [ .NOMBRE S1 ] ) "
                ".OBJETIVOS ( [ .NOMBRE O1 .TIPO PISTA .VISINI 1 ] ) "
                ".INFOS ( [ .NOMBRE Z1 .TIPO zona ] [ .NOMBRE X1 .TIPO OTRA ] ) ]");
    ASSERT_EQ(l.resultado, 0);
    const InfoJugador& i = l.info;
    const struct {
        const char* nombre;
        int32_t indice, tipo;
        uint8_t visible;
    } casos[] = {{"Z1", 0, InfoJugador::ZONA, 0},
                 {"X1", 1, -1, 0},
                 {"O1", 2, InfoJugador::OBJETIVO, 1},
                 {"s1", 3, InfoJugador::OBJETIVO_SEC, 0},
                 {"P1", 4, InfoJugador::PISTA, 0}};
    for (const auto& c : casos) {
        ASSERT_EQ(i.GetIndiceInfo(c.nombre), c.indice) << c.nombre;
        EXPECT_EQ(i.GetItem(c.indice)->tipo, c.tipo) << c.nombre;
        EXPECT_EQ(i.GetItem(c.indice)->visible, c.visible) << c.nombre;
    }
    EXPECT_EQ(i.GetNumObjetivosSec(), 1);
    EXPECT_STREQ(InfoJugador::GetNombreTipo(-1), "TIPO INFO DESCONOCIDA");
    EXPECT_STREQ(InfoJugador::GetNombreTipo(2), "OBJETIVO_SEC");
    EXPECT_STREQ(InfoJugador::GetNombreAccion(7), "TIPO ACCION DESCONOCIDA");
    EXPECT_EQ(InfoJugador::GetTipoAccion("ocultar_zona"), InfoJugador::OCULTAR_ZONA);
    EXPECT_EQ(InfoJugador::GetTipoAccion("BORRAR"), -1);
}

TEST(InfoJugador, MissingKeysFailTheReading)
{
    const char* casos[] = {
        "[ .INFOS ( [ .NOMBRE A ] ) ]",
        "[ .PISTAS ( [ .VISINI 1 ] ) ]",
        "[ .SECUENCIAS ( [ .ACCIONES ( ) ] ) ]",
        "[ .SECUENCIAS ( [ .NOMBRE S ] ) ]",
        "[ .SECUENCIAS ( [ .NOMBRE S .ACCIONES ( ( VIS_ZONA VADO ESCAPE ) ) ] ) ]",
    };
    for (const char* c : casos) {
        InfoLeida l(c);
        EXPECT_NE(l.resultado, 0) << c;
        EXPECT_EQ(l.info.configurado, 0) << c;
    }
    InfoLeida nada("[ .SECUENCIAS ( [ .NOMBRE S .ACCIONES ( ( BAILAR ) ( CONSEGUIDO NINGUNO ) ) ] ) ]");
    ASSERT_EQ(nada.resultado, 0);
    EXPECT_EQ(nada.info.GetSecuencia(0)->acciones[0].codigo, -1);
    EXPECT_EQ(nada.info.GetSecuencia(0)->acciones[1].item, -1);
    nada.info.ProcesaEvento(0);  // nothing to run, nothing breaks
}

TEST(InfoJugador, SequencesRunBeforeLinksAndOnceUnlessTold)
{
    InfoLeida l("[ .OBJETIVOS ( [ .NOMBRE O1 .EVPEN FINA ] [ .NOMBRE O2 .EVVIS VERO .EVINV VERO ] ) "
                ".SECUENCIAS ( [ .NOMBRE UNA .EVENTO FINA .ACCIONES ( ( CONSEGUIDO O1 ) ( VISUALIZAR O1 ) ) ] "
                "[ .NOMBRE SIEMPRE .EVENTO OTRA .SOLO_UNA_VEZ 0 .ACCIONES ( ( OCULTAR O1 ) ) ] "
                "[ .NOMBRE VECES .EVENTO VECE .ACCIONES ( ( VISUALIZAR O2 ) ) ] ) ]");
    ASSERT_EQ(l.resultado, 0);
    InfoJugador& i = l.info;
    // The sequence achieves the item, then its link with the same event sets it pending again.
    i.ProcesaEvento(Codigo("FINA"));
    EXPECT_EQ(i.GetItem(0)->conseguido, 0);
    EXPECT_EQ(i.GetItem(0)->visible, 1);
    EXPECT_EQ(i.GetSecuencia(0)->hecha, 1);
    // A link with one event for two fields ends with the later effect (hidden).
    i.AplicaAccion(InfoJugador::VISUALIZAR, 1);
    i.ProcesaEvento(Codigo("VERO"));
    EXPECT_EQ(i.GetItem(1)->visible, 0);
    // A sequence with SOLO_UNA_VEZ 0 runs at every raise; the others once.
    for (int32_t vez = 0; vez < 2; ++vez) {
        i.AplicaAccion(InfoJugador::VISUALIZAR, 0);
        i.ProcesaEvento(Codigo("OTRA"));
        EXPECT_EQ(i.GetItem(0)->visible, 0) << vez;
        i.AplicaAccion(InfoJugador::OCULTAR, 1);
        i.ProcesaEvento(Codigo("VECE"));
        EXPECT_EQ(i.GetItem(1)->visible, vez == 0 ? 1 : 0) << vez;
    }
    i.EjecutaSecuenciaPorNombre("siempre");
    i.EjecutaSecuencia(17);
    i.AplicaAccion(InfoJugador::CONSEGUIDO, 9);
}

TEST(InfoJugador, AZoneShownTwiceIsHiddenByOneAction)
{
    InfoLeida l("[ .SECUENCIAS ( [ .NOMBRE VER .SOLO_UNA_VEZ 0 .EVENTO VER .ACCIONES ( ( VIS_ZONA VADO HUIDA ) ) ] "
                "[ .NOMBRE OCULTA .EVENTO OCUL .ACCIONES ( ( OCULTAR_ZONA VADO HUIDA ) ) ] ) ]");
    ASSERT_EQ(l.resultado, 0);
    l.info.ProcesaEvento(Codigo("VER"));
    l.info.ProcesaEvento(Codigo("VER"));
    ASSERT_EQ(l.marcadas.pares.size(), 2u);
    EXPECT_EQ(l.marcadas.pares[0].zona, -1);  // no zone of that name
    l.info.ProcesaEvento(Codigo("OCUL"));
    EXPECT_TRUE(l.marcadas.pares.empty());
}

TEST(InfoJugador, ASavedStateLoadsBackAndDamageIsRefused)
{
    InfoLeida l("[ .OBJETIVOS ( [ .NOMBRE O1 .EVCON CONS ] ) .OBJETIVOS_SEC ( [ .NOMBRE S1 ] ) "
                ".SECUENCIAS ( [ .NOMBRE S .EVENTO SEC1 .ACCIONES ( ( VISUALIZAR S1 ) ( NO_CONSEGUIDO O1 ) ) ] ) ]");
    ASSERT_EQ(l.resultado, 0);
    l.info.ProcesaEvento(Codigo("CONS"));
    l.info.ProcesaEvento(Codigo("SEC1"));
    const std::vector<uint8_t> bytes = Graba(l.info);
    // 13 bytes of counts, two items of 38 bytes, a sequence of 42 with two actions of 16, a link
    // of 20, and the four presence words.
    EXPECT_EQ(bytes.size(), 13u + 4 + 2 * 38 + 4 + 42 + 4 + 2 * 16 + 4 + 20);
    InfoJugador copia;
    ASSERT_EQ(Carga(copia, bytes, bytes.size()), 0);
    EXPECT_EQ(Graba(copia), bytes);
    EXPECT_EQ(copia.GetItem(0)->conseguido, 0);
    EXPECT_EQ(copia.GetItem(1)->visible, 1);
    EXPECT_EQ(copia.GetSecuencia(0)->hecha, 1);
    for (size_t n = 0; n < bytes.size(); ++n) {
        InfoJugador corta;
        EXPECT_EQ(Carga(corta, bytes, n), 1) << n;
    }
    // An action naming an item past the table, and a link to none.
    const size_t accion = 13 + 4 + 2 * 38 + 4 + 42 + 4;
    std::vector<uint8_t> item = bytes;
    item[accion + 4] = 2;
    std::vector<uint8_t> enlace = bytes;
    enlace[bytes.size() - 20] = 5;
    for (const auto* b : {&item, &enlace}) {
        InfoJugador otra;
        EXPECT_EQ(Carga(otra, *b, b->size()), 1);
    }
}

}  // namespace
