// The scenario shortcut window of the running mission: its data read from the mission's file or
// made anew, the window hung from the root of the mission's windows, the keys held read from the
// application, and a chosen thumbnail shown in the active viewer.
#include <gtest/gtest.h>

#include <filesystem>

#include "Juego/Mision/EntornoAtajosMision.h"
#include "Juego/Mision/MisionPrueba.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Vistas/AtajosEscenarios.h"
#include "Juego/Vistas/GestorVisores.h"
#include "Juego/Vistas/V_Visor.h"
#include "utils/GestorVentanas.h"

namespace {

using prueba_mision::AplicacionPrueba;
using prueba_mision::EntornoMision;
namespace fs = std::filesystem;

// An application that holds one key down.
class AplicacionTecla : public AplicacionPrueba {
public:
    bool IsTeclaPulsada(int32_t t) override { return t == tecla; }
    int32_t tecla = -1;
};

// The running mission for as long as it lives.
class MisionPublicada {
public:
    explicit MisionPublicada(Mision* m) : anterior(g_Mision) { InstalacionJuego::PublicaMision(m); }
    ~MisionPublicada() { InstalacionJuego::PublicaMision(anterior); }
    MisionPublicada(const MisionPublicada&) = delete;
    MisionPublicada& operator=(const MisionPublicada&) = delete;

private:
    Mision* anterior;
};

TEST_F(EntornoMision, TheShortcutWindowHangsFromTheMissionsWindowsAndShowsTheChosenScenario)
{
    AplicacionTecla tecla;
    mision.SetAplicacion(&tecla);
    MisionPublicada publicada(&mision);
    mision.AlternaAtajos();
    EXPECT_EQ(mision.GetAtajos(), nullptr) << "no mission, no shortcut data";
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);

    // The demo ships no shortcut file: the mission has no shortcut window.
    mision.AlternaAtajos();
    ASSERT_NE(mision.GetAtajos(), nullptr);
    EXPECT_FALSE(mision.GetAtajos()->IsPreparado());
    EXPECT_EQ(mision.GetAtajos()->GetVentana(), nullptr);

    // Made anew: one thumbnail per scenario, the file written under the output folder, the window
    // made but not shown.
    mision.GeneraAtajos();
    AtajosEscenarios* atajos = mision.GetAtajos();
    ASSERT_TRUE(atajos->IsPreparado());
    const int32_t escenarios = g_Mundo->GetNumEscenarios();
    ASSERT_GT(escenarios, 1);
    EXPECT_EQ(int32_t(atajos->GetMiniaturas().size()), escenarios);
    const fs::path fichero = instalacion / "OUTPUT" / "DATA" / "MISIONES" / "DEMO" / "DEMO.ATE";
    EXPECT_TRUE(fs::exists(fichero));
    ASSERT_NE(atajos->GetVentana(), nullptr);
    EXPECT_EQ(atajos->GetVentana()->GetPadre(), nullptr);

    // Shown: it hangs from the root of the mission's windows.
    mision.AlternaAtajos();
    ASSERT_NE(mision.GetVentanas(), nullptr);
    EXPECT_EQ(atajos->GetVentana()->GetPadre(), mision.GetVentanas()->GetRaiz());

    // The keys held are the application's.
    CaraEntornoAtajos* entorno = AtajosEscenarios::GetEntornoInstalado();
    ASSERT_NE(dynamic_cast<EntornoAtajosMision*>(entorno), nullptr);
    for (int32_t t : {AtajosEscenarios::TECLA_CONTROL, AtajosEscenarios::TECLA_ALT})
        EXPECT_FALSE(entorno->IsTeclaPulsada(t));
    tecla.tecla = AtajosEscenarios::TECLA_ALT;
    EXPECT_TRUE(entorno->IsTeclaPulsada(AtajosEscenarios::TECLA_ALT));
    EXPECT_FALSE(entorno->IsTeclaPulsada(AtajosEscenarios::TECLA_CONTROL));

    // A thumbnail chosen: the next update shows its scenario in the active viewer and hides the
    // window.
    V_Visor* visor = mision.GetVisores()->GetVisorActivo();
    ASSERT_NE(visor, nullptr);
    const int32_t antes = visor->GetNumEscenario();
    const int32_t elegido = antes == escenarios - 1 ? 0 : escenarios - 1;
    atajos->seleccion = elegido;
    mision.Actualiza(false);
    EXPECT_EQ(visor->GetNumEscenario(), elegido);
    EXPECT_EQ(atajos->seleccion, -1);
    EXPECT_EQ(atajos->GetVentana()->GetPadre(), nullptr);

    // The file written is the one a mission reads: put in the mission's folder, a fresh load of
    // the mission shows its thumbnails at the first toggle.
    mision.Descarga();
    EXPECT_EQ(mision.GetAtajos(), nullptr) << "freed with the mission";
    fs::copy_file(fichero, instalacion / "DATA" / "MISIONES" / "DEMO" / "DEMO.ATE");
    ASSERT_EQ(mision.Carga("DEMO", "DEMO"), 0);
    mision.AlternaAtajos();
    atajos = mision.GetAtajos();
    ASSERT_NE(atajos, nullptr);
    ASSERT_TRUE(atajos->IsPreparado());
    EXPECT_EQ(int32_t(atajos->GetMiniaturas().size()), escenarios);
    EXPECT_EQ(atajos->GetVentana()->GetPadre(), mision.GetVentanas()->GetRaiz());
    mision.AlternaAtajos();
    EXPECT_EQ(atajos->GetVentana()->GetPadre(), nullptr) << "the second toggle hides it";
}

}  // namespace
