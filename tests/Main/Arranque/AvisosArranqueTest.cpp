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
        {{true, "/j/", "DEMO", "PARTIDA.ROL", ""},
         "Brandolar 2: headless, data in /j/, the recording PARTIDA.ROL; end it with Ctrl+C or SIGTERM"},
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

}  // namespace
