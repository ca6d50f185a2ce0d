// The network mission list: its keys and their defaults, the kinds, and the names that would
// leave the data folder.
#include "net/MisionesRed.h"

#include <gtest/gtest.h>

#include "Juego/Mision/ProgresoCampana.h"
#include "data/FicheroDatos.h"

namespace {

void Lee(MisionesRed& lista, const char* texto)
{
    FicheroDatosTexto fichero;
    ASSERT_EQ(fichero.LeeTexto(texto, nullptr), 0);
    lista.LeeRaiz(fichero.GetRaiz());
}

}  // namespace

TEST(MisionesRed, KeysKindsAndDefaults)
{
    MisionesRed lista;
    Lee(lista, R"([
      .UNO [ .MIS DEMO .CAMPAIGN CAMPANA .TIPO versus ]
      .DOS [ .MIS M2 .DIR D2 .TIPO Cooperativa ]
      .TRES [ .MIS M3 .TIPO DUELO ]
      .CUATRO [ .MIS "..\\FUERA" ]
      .CINCO [ .MIS M5 ]
    ])");
    ASSERT_EQ(lista.GetNumMisiones(), 4) << "the name outside the data folder is refused";
    const struct {
        const char *mision, *campana, *carpeta;
        int32_t tipo;
        const char* tipoTexto;
    } casos[] = {{"DEMO", "CAMPANA", "DEMO", MisionRed::VERSUS, "VERSUS"},
                 {"M2", "", "D2", MisionRed::COOPERATIVA, "COOPERATIVA"},
                 {"M3", "", "M3", -1, nullptr},
                 {"M5", "", "M5", -1, nullptr}};
    for (int32_t i = 0; i < 4; ++i) {
        const MisionRed* m = lista.GetMision(i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->mision, casos[i].mision);
        EXPECT_EQ(m->campana, casos[i].campana);
        EXPECT_EQ(m->carpeta, casos[i].carpeta);
        EXPECT_EQ(m->tipo, casos[i].tipo);
        if (casos[i].tipoTexto)
            EXPECT_STREQ(lista.GetTipoTexto(i), casos[i].tipoTexto);
        else
            EXPECT_EQ(lista.GetTipoTexto(i), nullptr);
    }
    EXPECT_EQ(lista.GetMision(4), nullptr);
    EXPECT_EQ(lista.GetTipoTexto(4), nullptr);
    EXPECT_EQ(lista.GetMision(-1), nullptr);
    EXPECT_EQ(MisionesRed::BuscaTipo("VeRsUs"), 1);
    EXPECT_EQ(MisionesRed::BuscaTipo(nullptr), -1);
    EXPECT_EQ(MisionesRed::GetNombreTipo(2), nullptr);
}

// The profile's result looked up is the one of the row's campaign folder and folder, not of its
// own mission name.
TEST(MisionesRed, AvailableOnlyWithAPlayableResult)
{
    MisionesRed lista;
    Lee(lista, "[ .UNO [ .MIS RED1 .CAMPAIGN DEMO .DIR DEMO ] .DOS [ .MIS OTRA .CAMPAIGN OTRA ] "
               ".TRES [ .MIS DEMO ] ]");
    lista.ActualizaDisponibles(nullptr);
    for (int32_t i = 0; i < 3; ++i) EXPECT_FALSE(lista.GetMision(i)->disponible) << i;

    ProgresoCampana progreso;
    progreso.Inicializa("Ana", 1);
    ResultadoMision* demo = progreso.CreaResultado("DEMO", "DEMO", 0);
    ResultadoMision* otra = progreso.CreaResultado("OTRA", "OTRA", 0);
    ASSERT_TRUE(demo && otra);
    demo->estado = {0, 1, 0};
    otra->estado = {2, 2, 0};
    lista.ActualizaDisponibles(&progreso);
    EXPECT_TRUE(lista.GetMision(0)->disponible);
    EXPECT_FALSE(lista.GetMision(1)->disponible) << "shown but not yet playable";
    EXPECT_FALSE(lista.GetMision(2)->disponible) << "no campaign folder: no result of its own name counts";
}

TEST(MisionesRed, AMissingFileGivesAnEmptyList)
{
    MisionesRed lista;
    EXPECT_EQ(lista.Carga(), 0);
    EXPECT_TRUE(lista.IsCargado());
    EXPECT_EQ(lista.GetNumMisiones(), 0);
}
