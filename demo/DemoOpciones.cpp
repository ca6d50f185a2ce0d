// The options file "OUTPUT\BRDL2.CFG", written by the game's own options code with its defaults and
// the processor class already known (fast: the detail level the defaults give). A first start
// without it would measure the machine on the performance test's mission "IS", which the demo
// data set does not have. The output folder is the player's: a file that is already there, written
// by an earlier run of the game, is left as it is.
#include "DatosMontados.h"
#include "EscritorDemo.h"

#include <cstdio>

#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace {

namespace fs = std::filesystem;

constexpr int32_t kClaseRapida = 3;

int EscribeOpciones(const fs::path& instalacion)
{
    std::error_code error;
    if (fs::exists(instalacion / "OUTPUT" / "BRDL2.CFG", error)) return 0;

    const int resultado = demo::ConDatosMontados(instalacion, [] {
        Configuracion opciones;
        opciones.PonDefectos();
        opciones.tipoCPU = kClaseRapida;
        // Read back through the game's reader: the class must survive the file.
        Configuracion leidas;
        leidas.PonDefectos();
        return opciones.Graba() == 0 && leidas.Lee() == 0 && leidas.tipoCPU == kClaseRapida ? 0 : 1;
    });
    if (resultado != 0) std::fprintf(stderr, "BRDL2.CFG: the options file was not written whole\n");
    return resultado;
}

const demo::RegistroEscritorDemo kRegistroOpciones("BRDL2.CFG", 140, &EscribeOpciones);

}  // namespace
