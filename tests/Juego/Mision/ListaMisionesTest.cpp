// The mission list: its entries and their keys, the campaign order's look-ups, the mission codes,
// the names that would leave the data folder, and the demo data set's list files.
#include <gtest/gtest.h>

#include <string>

#include "CampanaPrueba.h"
#include "Juego/Mision/ListaMisiones.h"
#include "formatos/EscritorArbolDatos.h"

namespace {

using namespace prueba_campana;

TEST(ListaMisiones, EntryKeysAndTheirDefaults)
{
    ListaMisiones lista;
    const std::string largo(40, 'X');
    const std::string texto = R"([
      .UNO [ .MIS M1 .HTIT MDEMXX .ALIADOS ( )" +
                              largo + R"( PEPE ) .ROLLING R1.ROL .FICHERO_PROGRESO C.DAT
             .CONCEPTOS_PUNTUA 12 .TIPO_MISION CHICHINABO .DEPENDE_DE "" ]
      .DOS [ .MIS M2 .DIR D2 .TIPO_MISION tutorial ]
      .TRES [ .MIS M3 .TIPO_MISION TUTORIAL ]
    ])";
    ASSERT_EQ(LeeLista(lista, texto.c_str()), 0);
    ASSERT_EQ(lista.GetNumMisiones(), 3);
    const EntradaMision* uno = lista.GetMision(0);
    EXPECT_EQ(uno->carpeta, "M1") << "DIR defaults to MIS";
    EXPECT_EQ(uno->idTitulo, 0x4D44454Du);  // the first four characters, "MDEM"
    ASSERT_EQ(uno->numAliados, 2);
    EXPECT_EQ(std::string(uno->aliados[0].data()), largo.substr(0, 31));
    EXPECT_STREQ(uno->aliados[1].data(), "PEPE");
    EXPECT_FALSE(uno->depende) << "an empty DEPENDE_DE makes a main mission";
    EXPECT_EQ(uno->ficheroProgreso, "C.DAT");
    EXPECT_EQ(lista.GetConceptosPuntua(0), 12);
    EXPECT_STREQ(lista.GetRolling("M1", "m1"), "R1.ROL");
    EXPECT_EQ(lista.GetRolling("D2", "M2"), nullptr);
    EXPECT_TRUE(lista.IsChichinabo(0));
    EXPECT_TRUE(lista.IsPrincipal(1)) << "TIPO_MISION is compared with its letter case";
    EXPECT_TRUE(lista.IsTutorial(2));
    EXPECT_EQ(lista.BuscaMision("m2", "d2"), 1);
    EXPECT_EQ(lista.BuscaMision("M2", "M2"), -1);
    for (int32_t fuera : {-1, 3}) {
        EXPECT_EQ(lista.GetMision(fuera), nullptr);
        EXPECT_FALSE(lista.IsPrincipal(fuera));
        EXPECT_FALSE(lista.IsDependiente(fuera));
        EXPECT_EQ(lista.GetConceptosPuntua(fuera), 0);
    }
}

TEST(ListaMisiones, TheNextMainMissionAndTheFirstDependent)
{
    ListaMisiones lista;
    ASSERT_EQ(LeeLista(lista, kListaABCD), 0);
    const struct {
        int32_t indice, siguiente, dependiente;
    } casos[] = {{0, 2, 1}, {1, 2, -1}, {2, 3, -1}, {3, -1, -1}, {4, -1, -1}, {-1, 0, -1}};
    for (const auto& c : casos) {
        EXPECT_EQ(lista.SiguientePrincipal(c.indice), c.siguiente) << "after " << c.indice;
        EXPECT_EQ(lista.PrimeraDependiente(c.indice), c.dependiente) << "of " << c.indice;
    }
    EXPECT_TRUE(lista.IsDependiente(1));
    // A dependent mission whose mission is not in the list has no next main mission.
    ListaMisiones huerfana;
    ASSERT_EQ(LeeLista(huerfana, "( [ .MIS A ] [ .MIS B .DEPENDE_DE Z ] [ .MIS C ] )"), 0);
    EXPECT_EQ(huerfana.SiguientePrincipal(1), -1);
}

TEST(ListaMisiones, MissionCodesAreFoundAtAnyLevelIgnoringCase)
{
    ListaMisiones lista;
    ASSERT_EQ(LeeLista(lista, R"((
      [ .MIS A .CLAVE_FACIL AF1 .CLAVE_NORMAL AN1 .CLAVE_DIFICIL ADLARGO ]
      [ .MIS B .DEPENDE_DE a .CLAVE_NORMAL BN1 ]
    ))"),
              0);
    EXPECT_EQ(lista.BuscaPorClave("an1"), 0);
    EXPECT_EQ(lista.BuscaPorClave("ADLAR"), 0) << "a code keeps its first five characters";
    EXPECT_EQ(lista.BuscaPorClave("bn1"), 1);
    EXPECT_EQ(lista.BuscaPorClave(""), -1) << "an empty text matches no absent code";
    EXPECT_EQ(lista.BuscaPorClave("ZZZ"), -1);
    EXPECT_STREQ(lista.GetClave(0, 2), "ADLAR");
    EXPECT_STREQ(lista.GetClave(1, 0), "");
    EXPECT_EQ(lista.GetClave(0, 3), nullptr);
    EXPECT_EQ(lista.GetClave(2, 1), nullptr);
    EXPECT_EQ(lista.GetIndiceProgreso(1), 0) << "a dependent mission shares its mission's progress";
    EXPECT_EQ(lista.GetIndiceProgreso(0), 0);
    EXPECT_EQ(lista.GetIndiceProgreso(2), -1);
}

TEST(ListaMisiones, AnEntryWithoutMisIsSkippedAndFailsTheFileWhenItIsTheLast)
{
    ListaMisiones lista;
    EXPECT_EQ(LeeLista(lista, "( [ .DIR X ] [ .MIS A ] )"), 0);
    EXPECT_EQ(lista.GetNumMisiones(), 1);
    EXPECT_EQ(LeeLista(lista, "( [ .MIS B ] [ .DIR X ] )"), 1);
    EXPECT_EQ(lista.GetNumMisiones(), 2);
}

class ListaMisionesNombres : public EntornoCampana {};

TEST_F(ListaMisionesNombres, NamesThatLeaveTheDataFolderAreRefused)
{
    const char* const texto = R"((
      [ .MIS "..\..\FUERA" ]
      [ .MIS A .DIR "\RAIZ" ]
      [ .MIS B .FICHERO_PROGRESO "\ABS.DAT" .ROLLING "..\X.ROL" ]
    ))";
    testing::internal::CaptureStderr();
    EXPECT_EQ(LeeLista(lista, texto), 0);
    const std::string avisos = testing::internal::GetCapturedStderr();
    ASSERT_EQ(lista.GetNumMisiones(), 1);
    EXPECT_EQ(lista.GetMision(0)->ficheroMision, "B");
    EXPECT_TRUE(lista.GetMision(0)->ficheroProgreso.empty());
    EXPECT_FALSE(lista.GetMision(0)->ficheroRolling);
    EXPECT_NE(avisos.find("PRUEBA.DAT: entry 0 MIS: the name \"..\\..\\FUERA\" leaves the data folder"),
              std::string::npos)
        << avisos;
    EXPECT_NE(avisos.find("entry 1 DIR"), std::string::npos) << avisos;
    EXPECT_EQ(lista.LeeFichero("..\\OTRA.DAT"), 1);
}

// Names longer than their buffers can only come from the binary form (a text token is cut at 255
// characters): they are refused, not cut into another name. The list file's own name too.
TEST_F(ListaMisionesNombres, NamesLongerThanTheirBuffersAreRefused)
{
    using demo::ArbolDatos;
    const std::string largo(260, 'M');
    const ArbolDatos raiz = ArbolDatos::Bloque({
        {"LARGA", ArbolDatos::Bloque({{"MIS", ArbolDatos::Cad(largo)}})},
        {"CORTA",
         ArbolDatos::Bloque({{"MIS", ArbolDatos::Cad("C")}, {"ROLLING", ArbolDatos::Cad(largo.substr(0, 256))}})},
    });
    const std::vector<uint8_t> bytes = demo::EscribeDatosBinario(raiz);
    FicheroDatos* fichero = gestor.CargaDeBytes(reinterpret_cast<const char*>(bytes.data()), bytes.size(), nullptr);
    ASSERT_NE(fichero, nullptr);
    testing::internal::CaptureStderr();
    EXPECT_EQ(lista.LeeRaiz(fichero->GetRaiz(), "BINARIA.DAT"), 0);
    const std::string avisos = testing::internal::GetCapturedStderr();
    gestor.LiberaFichero(fichero);
    ASSERT_EQ(lista.GetNumMisiones(), 1);
    EXPECT_EQ(lista.GetMision(0)->ficheroMision, "C");
    EXPECT_FALSE(lista.GetMision(0)->ficheroRolling);
    EXPECT_NE(avisos.find("longer than 259 characters"), std::string::npos) << avisos;
    EXPECT_NE(avisos.find("longer than 255 characters"), std::string::npos) << avisos;
    EXPECT_EQ(lista.LeeFichero(largo.c_str()), 1);
}

class ListaMisionesDemo : public EntornoCampana {
protected:
    void SetUp() override
    {
        EntornoCampana::SetUp();
        ASSERT_EQ(sistema.Monta((std::string(BRDL_DIR_DEMO) + "DATA2.PCK").c_str(), false), 0);
    }
};

TEST_F(ListaMisionesDemo, TheDemoListAndItsExtraFileLoad)
{
    EXPECT_FALSE(lista.Carga(nullptr));
    EXPECT_TRUE(lista.IsCargado());
    ASSERT_EQ(lista.GetNumMisiones(), 3);
    EXPECT_EQ(lista.BuscaMision("DEMO", "DEMO"), 0);
    EXPECT_EQ(lista.PrimeraDependiente(0), 1);
    EXPECT_EQ(lista.GetMision(0)->ficheroProgreso, "CARGA.DAT");
    EXPECT_EQ(lista.BuscaPorClave("puenn"), 0);
    // The mission for two: a minor mission of the demo's, its two characters the network roles.
    EXPECT_EQ(lista.BuscaMision("DEMO_RED", "DEMO"), 2);
    EXPECT_TRUE(lista.IsDependiente(2));
    EXPECT_EQ(lista.BuscaPorClave("dosjn"), 2);
    const auto& aliados = lista.GetMision(2)->aliados;
    ASSERT_EQ(aliados.size(), 2u);
    EXPECT_STREQ(aliados[0].data(), "COMANDO");
    EXPECT_STREQ(aliados[1].data(), "ESPIA");

    EXPECT_FALSE(lista.Carga("EXTRA.DAT"));
    ASSERT_EQ(lista.GetNumMisiones(), 4);
    EXPECT_TRUE(lista.IsTutorial(3));
    // An extra file that is missing reads nothing and counts as read.
    EXPECT_FALSE(lista.Carga("NOESTA.DAT"));
    EXPECT_EQ(lista.GetNumMisiones(), 3);
    // One that would leave the folder decides the result alone: the list is emptied.
    EXPECT_TRUE(lista.Carga("..\\MISIONES\\EXTRA.DAT"));
    EXPECT_EQ(lista.GetNumMisiones(), 0);
    EXPECT_FALSE(lista.IsCargado());
}

}  // namespace
