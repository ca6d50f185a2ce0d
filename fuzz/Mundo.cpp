// Fuzz target: the world section of a mission. The input is a sector file (its length as four
// little-endian bytes, then its bytes), which becomes the one sector file of a mission folder, and
// a tagged data text whose "MUNDO" section (and "BASE", read as a base file's) is loaded into a
// world. Views do nothing and always set up; animators and placed objects are the game's own,
// without graphics.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "../tests/comun/CarpetaUnica.h"
#include "Juego/Mundo/Mundo.h"
#include "VistaNula.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "data/SistemaFicheros.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

using fuzz_vistas::CreaVistaNula;

// The install folder of the run, with its mission folder; removed when the run ends.
struct CarpetaEjecucion {
    CarpetaEjecucion() : ruta(CreaCarpetaUnica("brdl_fuzz_mundo_"))
    {
        std::error_code e;
        std::filesystem::create_directories(ruta / "DATA" / "MISIONES" / "F", e);
    }
    ~CarpetaEjecucion()
    {
        std::error_code e;
        std::filesystem::remove_all(ruta, e);
    }
    std::filesystem::path ruta;
};

const std::filesystem::path& Carpeta()
{
    static const CarpetaEjecucion carpeta;
    return carpeta.ruta;
}

void Carga(const uint8_t* datos, size_t n)
{
    if (n < 4) return;
    const uint32_t tam =
        uint32_t(datos[0]) | uint32_t(datos[1]) << 8 | uint32_t(datos[2]) << 16 | uint32_t(datos[3]) << 24;
    if (tam > n - 4) return;
    {
        std::ofstream f(Carpeta() / "DATA" / "MISIONES" / "F" / "S.SEC", std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(datos + 4), std::streamsize(tam));
    }
    const std::string texto(reinterpret_cast<const char*>(datos + 4 + tam), n - 4 - tam);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return;
    SistemaFicheros sistema;
    if (sistema.Inicializa((Carpeta().string() + "/").c_str()) != 0) return;
    SistemaFicheros* anterior = g_SistemaFicheros;
    g_SistemaFicheros = &sistema;
    {
        Mundo mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        mundo.SetServiciosEscenarios({&CreaVistaNula, nullptr, nullptr});
        const NodoDatos* raiz = fichero.GetRaiz();
        if (mundo.Carga(raiz->GetHijo("MUNDO"), raiz->GetHijo("BASE"), "DATA\\MISIONES\\F\\")) {
            mundo.ActualizaZonasOcupadas();
            mundo.BuscaBicho("A");
            mundo.BuscaEnte("A");
        }
        InstalacionJuego::PublicaMundo(nullptr);
    }
    g_SistemaFicheros = anterior;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n > (1u << 20)) return 0;
    Carga(datos, n);
    return 0;
}
