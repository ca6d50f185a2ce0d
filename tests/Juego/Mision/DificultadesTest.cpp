// The difficulty levels: their names and texts, the current level kept with the profiles, the
// active profile's own level made current, and the level as the data layer and the bichos read it.
#include <gtest/gtest.h>

#include <cstring>

#include "CampanaPrueba.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Mision/Dificultades.h"
#include "Juego/Mision/PerfilesSesion.h"
#include "data/Dificultad.h"

namespace {

using namespace prueba_campana;

TEST(Dificultades, KeyNamesTurnIntoLevelsIgnoringCaseAndUnknownOnesAreEasy)
{
    const struct {
        const char* nombre;
        int32_t nivel;
    } casos[] = {{"FACIL", 0},       {"normal", 1}, {"dificil", 2}, {"DiFiCiL", 2},
                 {"MUY_DIFICIL", 0}, {"", 0},       {nullptr, 0}};
    for (const auto& c : casos) EXPECT_EQ(GetIndiceDificultad(c.nombre), c.nivel) << (c.nombre ? c.nombre : "null");
}

TEST(Dificultades, LevelsOutsideTheTableHaveNoNameTextOrId)
{
    EXPECT_STREQ(GetNombreDificultad(1), "NORMAL");
    EXPECT_EQ(GetIdTextoDificultad(0), 0x44494646u);  // "DIFF"
    EXPECT_EQ(GetIdTextoDificultad(2), 0x44494644u);  // "DIFD"
    for (int32_t fuera : {3, -1, INT32_MIN}) {
        EXPECT_STREQ(GetNombreDificultad(fuera), "DESCONOCIDO") << fuera;
        EXPECT_STREQ(GetTextoDificultad(fuera), "DESCONOCIDO") << fuera;
        EXPECT_EQ(GetTextoDificultadONulo(fuera), nullptr) << fuera;
        EXPECT_EQ(GetIdTextoDificultad(fuera), 0u) << fuera;
    }
}

class DificultadActual : public EntornoCampana {};

TEST_F(DificultadActual, TextsComeFromTheStringTable)
{
    EXPECT_STREQ(GetTextoDificultad(0), "Facil");
    EXPECT_STREQ(GetTextoDificultadONulo(2), "Dificil");
}

TEST_F(DificultadActual, TheCurrentLevelIsTheProfilesOwnAndChangesOnlyToAnotherValidLevel)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    EXPECT_EQ(GetDificultadActual(), 0);
    fs::remove(RutaPerfiles());
    SetDificultadActual(0);
    SetDificultadActual(3);
    SetDificultadActual(-1);
    EXPECT_FALSE(fs::exists(RutaPerfiles())) << "the file was written without a change";
    SetDificultadActual(2);
    EXPECT_EQ(GetDificultadActual(), 2);
    EXPECT_TRUE(fs::exists(RutaPerfiles()));
}

TEST_F(DificultadActual, TheActiveProfilesOwnLevelIsMadeCurrent)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    PerfilesSesion campana;
    sesion.PonCampana(&campana);
    const int32_t id = perfiles.Crea("Otro");
    perfiles.SetDificultadPerfil(id, 2);
    AplicaDificultadDelPerfil();  // no active profile: nothing
    EXPECT_EQ(GetDificultadActual(), 0);
    sesion.SetPerfil(id);
    AplicaDificultadDelPerfil();
    EXPECT_EQ(GetDificultadActual(), 2);
}

TEST_F(DificultadActual, TheDataLayerAndTheBichosReadTheCurrentLevel)
{
    ASSERT_EQ(perfiles.Inicializa(), 0);
    PonFuncionDificultad(&GetDificultadActual);
    EXPECT_EQ(GetDificultadDatos(), 0);
    EXPECT_TRUE(GetServiciosConsultasBicho().IsDificultadFacil());
    perfiles.SetDificultad(2);
    EXPECT_EQ(GetDificultadDatos(), 2);
    EXPECT_FALSE(GetServiciosConsultasBicho().IsDificultadFacil());
    PonFuncionDificultad(nullptr);
    EXPECT_EQ(GetDificultadDatos(), 1);
    EXPECT_FALSE(GetServiciosConsultasBicho().IsDificultadFacil());
}

}  // namespace
