// The program's entry point: joins the arguments into one command line, as the game expects it,
// and runs the program.
#include <string>

#include "Main/Arranque/OpcionesLinea.h"
#include "Main/Arranque/WinMain.h"

namespace {

// An argument with blanks (or an empty one) is quoted; quotes inside it are escaped.
std::string Cita(const std::string& argumento)
{
    if (!argumento.empty() && argumento.find_first_of(" \t\"") == std::string::npos) return argumento;
    std::string citado = "\"";
    for (char c : argumento) {
        if (c == '"') citado += '\\';
        citado += c;
    }
    return citado + "\"";
}

}  // namespace

int main(int argc, char** argv)
{
    std::string opciones;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) opciones += ' ';
        opciones += Cita(argv[i]);
    }
    const std::string programa = argc > 0 && argv[0] != nullptr ? Cita(argv[0]) : std::string();
    FijaLineaComandosProceso((opciones.empty() ? programa : programa + " " + opciones).c_str());
    constexpr int kMostrarNormal = 1;
    return WinMain(opciones.c_str(), kMostrarNormal);
}
