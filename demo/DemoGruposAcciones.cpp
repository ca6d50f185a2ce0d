// The groups of commands that share one letter key in the key configuration window,
// "DATA\INTERFAZ\GRUPOSACCIONES.MSB": the interface's command buttons, a group each, but crouching
// and standing up (on foot and in the water) share theirs.
#include "EscritorDemo.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr struct {
    const char* comando;
    int grupo;
} kGrupos[] = {{"OJO", 0},
               {"CAMARA", 1},
               {"MAPA", 2},
               {"INTERROGACION", 3},
               {"BOTON_PISTOLA", 4},
               {"BOTON_CUCHILLO", 5},
               {"BOTON_METRALLETA", 6},
               {"BOTON_AGACHARSE", 7},
               {"BOTON_AGACHARSEM", 7},
               {"BOTON_LEVANTARSE_NORMAL", 8},
               {"BOTON_LEVANTARSEM", 8},
               {"BOTON_BOTIQUIN", 9},
               {"BOTON_GRANADA", 10},
               {"BOTON_ACTIVADOR", 11}};

int EscribeGruposAcciones(const fs::path& instalacion)
{
    std::string texto = "[\n  .GRUPOS_TECLAS_ACCIONES\n  (\n";
    for (const auto& g : kGrupos) texto += "    ( " + std::string(g.comando) + " " + std::to_string(g.grupo) + " )\n";
    texto += "  )\n]\n";
    std::string error;
    if (!demo::GuardaBytes(instalacion / "DATA" / "INTERFAZ" / "GRUPOSACCIONES.MSB", texto, &error)) {
        std::fprintf(stderr, "GRUPOSACCIONES.MSB: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroGruposAcciones("GRUPOSACCIONES.MSB", 127, &EscribeGruposAcciones);

}  // namespace
