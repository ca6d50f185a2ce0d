// The picture of a breach blown in a breakable wall: "DATA\ANIMS\ABI\PARED_ROTA.ABI", the gap and
// its heap of stones, and "DATA\ANIMS\PARED_ROTA.ANI", its representation, whose animations are
// those the breaches play: each wall aspect's id ("ParedRota_LN".."ParedRota_BM") names the
// animation a breach of that aspect shows, all of them the model standing still. The model is
// loaded back before it is kept.
#include "EscritorDemo.h"

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "Juego/Animadores/DefAnimacion.h"
#include "Juego/Animadores/NombresAnimacion.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/ModelosVehiculos.h"

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kAspectosBoquete[] = {"ParedRota_LN", "ParedRota_LB", "ParedRota_PU", "ParedRota_PD", "ParedRota_BM"};

int EscribeParedRota(const fs::path& instalacion)
{
    const std::vector<uint8_t> bytes = demo::EscribeLDMB(demo::ModeloParedRota(), 1040);
    FlujoFicheroMemoria flujo(bytes);
    GEDatosAnimacion3d datos;
    const int32_t codigo = datos.CargaDeFichero(&flujo, false);
    if (codigo != 0) {
        std::fprintf(stderr, "PARED_ROTA.ABI: does not load back (code %d)\n", codigo);
        return 1;
    }
    const fs::path anims = instalacion / "DATA" / "ANIMS";
    if (!demo::GuardaBytes(anims / "ABI" / "PARED_ROTA.ABI", bytes)) {
        std::fprintf(stderr, "PARED_ROTA.ABI: cannot be written\n");
        return 1;
    }
    std::string secuencias;
    for (const char* aspecto : kAspectosBoquete) {
        const char* animacion = GetNombreAnimacion(GetIdAspecto(aspecto));
        if (animacion == nullptr) {
            std::fprintf(stderr, "PARED_ROTA.ANI: the aspect %s names no animation\n", aspecto);
            return 1;
        }
        secuencias += std::string("    [ .SEC ") + animacion + " .USAR QUIETO .CICLICA 1 ]\r\n";
    }
    const std::string texto = "[ .REPRESENTACIONES ( [\r\n"
                              "  .FIGRAF PARED_ROTA.ABI .FILTRO NINGUNO .BAJO_DETALLE 0 .GEOMETRIA ParedRota\r\n"
                              "  .LISTADELISTASDESECUENCIAS ( [ .SECUENCIAS (\r\n" +
                              secuencias +
                              "  ) ] ) ] )\r\n"
                              ".FACTOR_CORPULENCIA 5.0 ]\r\n";
    if (!demo::GuardaBytes(anims / "PARED_ROTA.ANI", texto)) {
        std::fprintf(stderr, "PARED_ROTA.ANI: cannot be written\n");
        return 1;
    }
    return 0;
}

// With the other models and representations, before the packs.
const demo::RegistroEscritorDemo kRegistroParedRota("PARED_ROTA.ABI, PARED_ROTA.ANI", 203, &EscribeParedRota);

}  // namespace
