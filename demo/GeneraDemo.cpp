// genera_demo <install folder>: writes the demo data set. Every registered writer runs in order;
// the program fails when any of them fails, so a broken writer breaks the build.
#include "EscritorDemo.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace demo {
namespace {

struct Escritor {
    const char* nombre;
    int orden;
    FuncionEscritor funcion;
};

std::vector<Escritor>& Escritores()
{
    static std::vector<Escritor> escritores;
    return escritores;
}

}  // namespace

RegistroEscritorDemo::RegistroEscritorDemo(const char* nombre, int orden, FuncionEscritor funcion)
{
    Escritores().push_back({nombre, orden, funcion});
}

}  // namespace demo

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: genera_demo <install folder>\n");
        return 2;
    }
    const std::filesystem::path carpeta = argv[1];
    std::error_code error;
    // The data folder and the packs are written anew, so that what a previous run left there (a
    // file since renamed, or one written after the packs were) never ends up in this run's packs.
    // OUTPUT keeps what the game wrote there.
    std::filesystem::remove_all(carpeta / "DATA", error);
    for (const char* pack : {"DATA.PCK", "DATA2.PCK"})
        if (!error) std::filesystem::remove(carpeta / pack, error);
    if (error) {
        std::fprintf(stderr, "genera_demo: cannot clear %s: %s\n", carpeta.c_str(), error.message().c_str());
        return 1;
    }
    std::filesystem::create_directories(carpeta / "DATA", error);
    std::filesystem::create_directories(carpeta / "OUTPUT", error);
    if (error) {
        std::fprintf(stderr, "genera_demo: cannot create %s: %s\n", carpeta.c_str(), error.message().c_str());
        return 1;
    }
    auto escritores = demo::Escritores();
    std::stable_sort(escritores.begin(), escritores.end(),
                     [](const demo::Escritor& a, const demo::Escritor& b) { return a.orden < b.orden; });
    // Only the pack step itself may be ordered at the packs or later: a file written after them
    // would be missing from them.
    const auto tardios = std::count_if(escritores.begin(), escritores.end(),
                                       [](const demo::Escritor& e) { return e.orden >= demo::kOrdenPacks; });
    if (tardios != 1) {
        std::fprintf(stderr,
                     "genera_demo: %d writers are ordered at the pack step or after it; only the pack step may be\n",
                     int(tardios));
        return 1;
    }
    for (const auto& escritor : escritores) {
        if (escritor.funcion(carpeta) != 0) {
            std::fprintf(stderr, "genera_demo: the writer of %s failed\n", escritor.nombre);
            return 1;
        }
    }
    return 0;
}
