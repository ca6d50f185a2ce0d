// The data layer's start-up steps on a copy of the demo data set: both packs, the string table,
// the typed variables, the options file and the global parameters; and what a missing pack does.
#include "Main/Arranque/ArranqueDatos.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "Main/Arranque/Instalacion.h"
#include "data/ConfigFuentes.h"
#include "data/Configuracion.h"
#include "data/FicheroVariables.h"
#include "data/GestorFicherosDatos.h"
#include "data/ParGlobal.h"
#include "data/SistemaFicheros.h"
#include "data/TablaTextos.h"

namespace {

namespace fs = std::filesystem;

// An install folder copied from the demo data, and a disc folder beside it, named in settings of
// the test's own. Every step's global is released afterwards, whatever the test did.
class ArranqueDatosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* anterior = std::getenv("BRDL_CONFIG");
        tenia = anterior != nullptr;
        if (tenia) previo = anterior;
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A folder of this run's own: other builds may run the same test at the same time.
        std::random_device azar;
        do {
            raiz = fs::temp_directory_path() /
                   ("brdl_arranque_" + std::string(info->name()) + "_" + std::to_string(azar()));
        } while (!fs::create_directory(raiz));
        instalacion = raiz / "juego";
        disco = raiz / "disco";
        fs::create_directories(disco);
        fs::copy(BRDL_DIR_DEMO, instalacion, fs::copy_options::recursive);
        fs::remove(instalacion / "OUTPUT" / "BRDL2.CFG");
        std::ofstream(raiz / "ajustes.cfg")
            << "DirIns=" << instalacion.string() << "\nDirCd=" << disco.string() << "\n";
        setenv("BRDL_CONFIG", (raiz / "ajustes.cfg").c_str(), 1);
        instalacionLeida.Lee();
        CreaGestorFicherosDatos();
    }
    void TearDown() override
    {
        LiberaTablaTextos();
        LiberaParametrosGlobales();
        LiberacionesFinalesDatos();
        TerminaGestorFicherosDatos();
        if (tenia)
            setenv("BRDL_CONFIG", previo.c_str(), 1);
        else
            unsetenv("BRDL_CONFIG");
        fs::remove_all(raiz);
    }

    // The data layer's start-up (file system, initial data, options), as the program runs it.
    int32_t Arranca(int32_t estado = 0)
    {
        estado = CreaSistemaFicheros(estado, &instalacionLeida);
        estado = CargaDatosIniciales(estado, &instalacionLeida);
        return CreaConfiguracion(estado);
    }

    fs::path raiz, instalacion, disco;
    Instalacion instalacionLeida;
    bool tenia = false;
    std::string previo;
};

TEST_F(ArranqueDatosTest, TheDemoDataMountsBothPacksAndLoadsTheTables)
{
    ASSERT_EQ(Arranca(), 0);
    ASSERT_NE(g_SistemaFicheros, nullptr);
    EXPECT_EQ(g_SistemaFicheros->GetNumPacks(), 2u);
    EXPECT_EQ(g_SistemaFicheros->GetCarpetaBase(), std::string(instalacionLeida.GetDirIns()));
    EXPECT_TRUE(g_SistemaFicheros->IsSegundoPackPresente());

    // The string table is served from DATA.PCK alone, so its texts prove the first pack.
    ASSERT_NE(g_TablaTextos, nullptr);
    EXPECT_TRUE(g_TablaTextos->IsCargada());
    EXPECT_STREQ(g_TablaTextos->GetTextoNombre("ICD2"), "Falta el segundo disco");

    ASSERT_NE(GetVariables(), nullptr);
    EXPECT_TRUE(GetVariables()->IsCargado());
    ASSERT_NE(g_Configuracion, nullptr);
    EXPECT_TRUE(g_Configuracion->IsInicializada());
    ASSERT_NE(g_ConfigFuentes, nullptr);
    EXPECT_TRUE(g_ConfigFuentes->IsCargado());

    EXPECT_EQ(CreaParametrosGlobales(0), 0);
    ASSERT_NE(g_ParGlobal, nullptr);
    EXPECT_TRUE(g_ParGlobal->IsCargado());
}

TEST_F(ArranqueDatosTest, AMissingOptionsFileIsWrittenWithTheDefaults)
{
    ASSERT_FALSE(fs::exists(instalacion / "OUTPUT" / "BRDL2.CFG"));
    ASSERT_EQ(Arranca(), 0);
    EXPECT_TRUE(fs::exists(instalacion / "OUTPUT" / "BRDL2.CFG"));
    EXPECT_FALSE(IsModoEspecialConfiguracion());
}

TEST_F(ArranqueDatosTest, ChangedOptionsAreWrittenAtShutdownAndReadBackNextTime)
{
    ASSERT_EQ(Arranca(), 0);
    g_Configuracion->especial = true;
    g_Configuracion->MarcaCambiada();
    GrabaConfiguracionCambiada();
    EXPECT_FALSE(g_Configuracion->IsCambiada());
    LiberaTablaTextos();
    LiberacionesFinalesDatos();

    ASSERT_EQ(Arranca(), 0);
    EXPECT_TRUE(IsModoEspecialConfiguracion());
}

TEST_F(ArranqueDatosTest, TheSecondPackIsFoundInTheDiscFolder)
{
    fs::rename(instalacion / "DATA2.PCK", disco / "DATA2.PCK");
    ASSERT_EQ(Arranca(), 0);
    EXPECT_EQ(g_SistemaFicheros->GetNumPacks(), 2u);
    ASSERT_NE(GetVariables(), nullptr);
}

TEST_F(ArranqueDatosTest, WithoutTheSecondPackTheRetryBoxIsCancelledAndStartUpFails)
{
    fs::remove(instalacion / "DATA2.PCK");
    ::testing::internal::CaptureStderr();
    const int32_t estado = Arranca();
    const std::string error = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(estado, 0);
    // Nobody answers a headless box: it says why on standard error and answers Cancel once.
    EXPECT_NE(error.find("Falta el segundo disco: No se encuentra el fichero DATA2.PCK"), std::string::npos) << error;
    EXPECT_EQ(error.find("Falta el segundo disco", error.find("Falta el segundo disco") + 1), std::string::npos);
    EXPECT_EQ(g_SistemaFicheros->GetNumPacks(), 1u);
    EXPECT_EQ(GetVariables(), nullptr);
    // The later managers still exist, so that shutdown finds them; their loading did not run.
    ASSERT_NE(g_Configuracion, nullptr);
    EXPECT_FALSE(g_Configuracion->IsInicializada());
    EXPECT_NE(CreaParametrosGlobales(estado), 0);
    ASSERT_NE(g_ParGlobal, nullptr);
    EXPECT_FALSE(g_ParGlobal->IsCargado());
}

TEST_F(ArranqueDatosTest, WithoutTheFirstPackTheStringTableIsMissingAndNoBoxIsShown)
{
    fs::remove(instalacion / "DATA.PCK");
    ::testing::internal::CaptureStderr();
    EXPECT_NE(Arranca(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr().find("DATA2.PCK"), std::string::npos);
    EXPECT_EQ(GetVariables(), nullptr);
}

TEST_F(ArranqueDatosTest, AnEarlierFailureLoadsNothing)
{
    EXPECT_EQ(Arranca(1), 1);
    ASSERT_NE(g_SistemaFicheros, nullptr);
    EXPECT_TRUE(g_SistemaFicheros->IsInicializado());
    EXPECT_EQ(g_SistemaFicheros->GetNumPacks(), 0u);
    EXPECT_EQ(g_TablaTextos, nullptr);
    EXPECT_FALSE(g_Configuracion->IsInicializada());
}

TEST_F(ArranqueDatosTest, ShutdownClearsEveryGlobal)
{
    ASSERT_EQ(Arranca(), 0);
    ASSERT_EQ(CreaParametrosGlobales(0), 0);
    LiberaTablaTextos();
    LiberaParametrosGlobales();
    LiberacionesFinalesDatos();
    TerminaGestorFicherosDatos();
    EXPECT_EQ(g_TablaTextos, nullptr);
    EXPECT_EQ(g_ParGlobal, nullptr);
    EXPECT_EQ(g_Configuracion, nullptr);
    EXPECT_EQ(g_ConfigFuentes, nullptr);
    EXPECT_EQ(GetVariables(), nullptr);
    EXPECT_EQ(g_SistemaFicheros, nullptr);
    EXPECT_EQ(g_GestorFicherosDatos, nullptr);
}

}  // namespace
