// Fuzz target: the profiles file "PERFILES.DAT". What reads is written again; every written file
// must read back whole with as many profiles. Reading brings a record's statuses in line (a mission
// shown at one level is shown at the levels below it), so a file may change on its first readings;
// after a few it must write the same bytes it read.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/Perfiles.h"
#include "data/FicheroDatos.h"
#include "data/FlujoFicheroMemoria.h"

namespace {

// A campaign list with rows in the code tables, among them a dependent mission.
const char* const kLista = R"((
  [ .MIS TU01 ] [ .MIS TU02 ] [ .MIS DEMO ] [ .MIS DEMO_NOCHE .DIR DEMO .DEPENDE_DE DEMO ] [ .MIS SB ]
))";

std::vector<uint8_t> Escribe(const Perfiles& perfiles)
{
    FlujoFicheroMemoria flujo;
    if (!perfiles.EscribeEn(&flujo)) __builtin_trap();
    return flujo.GetDatos();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static FicheroDatosTexto fichero;
    static ListaMisiones lista;
    if (fichero.LeeTexto(kLista, nullptr) != 0 || lista.LeeRaiz(fichero.GetRaiz(), "LISTA") != 0) __builtin_trap();
    PonListaMisiones(&lista);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    Perfiles perfiles;
    FlujoFicheroMemoria entrada(std::vector<uint8_t>(datos, datos + tamano));
    perfiles.LeeDe(&entrada, "PERFILES.DAT");
    std::vector<uint8_t> escrito = Escribe(perfiles);
    constexpr int32_t kLecturas = 4;
    for (int32_t i = 0; i < kLecturas; ++i) {
        Perfiles releidos;
        FlujoFicheroMemoria flujo(escrito);
        const int32_t r = releidos.LeeDe(&flujo, "PERFILES.DAT");
        if (r != Perfiles::LEIDO && r != Perfiles::VACIO) __builtin_trap();
        if (releidos.GetNumPerfiles() != perfiles.GetNumPerfiles()) __builtin_trap();
        std::vector<uint8_t> otra = Escribe(releidos);
        if (otra == escrito) return 0;
        escrito = std::move(otra);
    }
    __builtin_trap();
}
