// What the program tells the person who starts it: the start line for each way of running, and the
// reason a mission named by "-Warp" cannot be started.
#include "Main/Arranque/AvisosArranque.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Main/CarpetaPrueba.h"
#include "data/SistemaFicheros.h"
#include "Main/Arranque/ServiciosGlobales.h"

namespace {

TEST(AvisosArranque, TheStartLineSaysHowWhereWhatAndHowToEnd)
{
    const struct {
        DatosInicio datos;
        const char* texto;
    } casos[] = {
        {{true, "/juego/", "", "", ""},
         "Brandolar 2: headless, data in /juego/, the front end; end it with Ctrl+C or SIGTERM"},
        {{false, "/juego/", "DEMO", "", ""},
         "Brandolar 2: in a window, data in /juego/, the mission DEMO; close the window to end it"},
        {{true, "/j/", "", "PARTIDA.ROL", ""},
         "Brandolar 2: headless, data in /j/, the recording PARTIDA.ROL; end it with Ctrl+C or SIGTERM"},
        {{true, "/j/", "DEMO", "PARTIDA.ROL", ""},
         "Brandolar 2: headless, data in /j/, the mission DEMO with the recording PARTIDA.ROL; end it with Ctrl+C or "
         "SIGTERM"},
        {{false, "/j/", "DEMO", "", "OUTPUT\\PRUEBA.SAV"},
         "Brandolar 2: in a window, data in /j/, the saved game OUTPUT\\PRUEBA.SAV; close the window to end it"},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoInicio(c.datos), c.texto);
    EXPECT_EQ(TextoOtraInstancia(), "Brandolar 2: another copy is already running; this one ends");
}

TEST(AvisosArranque, TheReasonAWarpMissionCannotStart)
{
    const std::filesystem::path base = CarpetaDeLaPrueba("brdl_avisos_");
    std::filesystem::create_directories(base / "DATA" / "MISIONES" / "ROTA");
    std::ofstream(base / "DATA" / "MISIONES" / "ROTA" / "ROTA.MIS") << "[ .MUNDO";
    SistemaFicheros sistema;
    ASSERT_EQ(sistema.Inicializa((base.string() + "/").c_str()), 0);
    ServiciosGlobales::Publica<SistemaFicheros>(&sistema);
    const std::string inicio = "the mission \"";
    const struct {
        std::string mision;
        std::string motivo;
    } casos[] = {
        {"NADA", "there is no mission file DATA\\MISIONES\\NADA\\NADA.MIS"},
        {"ROTA", "its mission file DATA\\MISIONES\\ROTA\\ROTA.MIS could not be loaded"},
        {"..\\STR", "the name is refused"},
        {"\\NADA", "the name is refused"},
        {std::string(125, 'M'), "the name is refused"},  // the file's path would not fit
    };
    for (const auto& c : casos)
        EXPECT_EQ(MotivoWarpFallido(c.mision),
                  "the mission \"" + c.mision + "\" named by -Warp cannot be started: " + c.motivo);
    ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
    sistema.Libera();
    std::filesystem::remove_all(base);
}

// A recording played into the mission "-Warp" names must have been made on it: its header's first
// two lines name the mission's folder and file.
TEST(AvisosArranque, TheRecordingPlayedIntoAWarpMissionMustNameIt)
{
    const std::filesystem::path base = CarpetaDeLaPrueba("brdl_avisos_rol_");
    std::filesystem::create_directories(base / "OUTPUT");
    const auto escribe = [&](const char* nombre, const std::string& mision) {
        std::ofstream(base / "OUTPUT" / nombre, std::ios::binary)
            << mision << (mision.empty() ? "" : "640 480\r\n0 0 0 1 0\r\n1 0\r\nWAIT 9 0\r\n");
    };
    escribe("DEMO.ROL", "DEMO\r\nDEMO\r\n");
    escribe("MINUS.ROL", "demo\nDemo\n");
    escribe("OTRA.ROL", "OTRA\r\nOTRA\r\n");
    escribe("CARPETA.ROL", "DEMO\r\nOTRA\r\n");
    escribe("VACIA.ROL", "");
    SistemaFicheros sistema;
    ASSERT_EQ(sistema.Inicializa((base.string() + "/").c_str()), 0);
    ServiciosGlobales::Publica<SistemaFicheros>(&sistema);
    const std::string otra = "\" named by -Rolling was made on the mission ";
    const std::string noLeida = "\" named by -Rolling cannot be read from the folder OUTPUT";
    const struct {
        const char* recorrido;
        std::string motivo;  // after "the recording \"<name>"; empty when it can be played
    } casos[] = {
        {"DEMO.ROL", ""},
        {"MINUS.ROL", ""},  // names compare in any case
        {"OTRA.ROL", otra + "OTRA\\OTRA, not on the mission \"DEMO\" named by -Warp"},
        {"CARPETA.ROL", otra + "DEMO\\OTRA, not on the mission \"DEMO\" named by -Warp"},
        {"VACIA.ROL", "\" named by -Rolling names no mission"},
        {"NADA.ROL", noLeida},
        {"..\\DATA\\DEMO.ROL", noLeida},  // never a file outside the output folder
        {"/tmp/DEMO.ROL", noLeida},
    };
    for (const auto& c : casos) {
        const std::string motivo = MotivoRecorridoWarp(c.recorrido, "DEMO");
        EXPECT_EQ(motivo, c.motivo.empty() ? "" : "the recording \"" + std::string(c.recorrido) + c.motivo)
            << c.recorrido;
    }
    ServiciosGlobales::Publica<SistemaFicheros>(nullptr);
    sistema.Libera();
    std::filesystem::remove_all(base);
}

}  // namespace
