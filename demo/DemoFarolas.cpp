// The street lamps' picture "DATA\ANIMS\ABI\FAROLA.ABI" (version "1040"): the model each lamp of the
// night exterior's "FAROLAS" names with its "ABI" key, an iron post 120 units high with its
// lantern. It is loaded back before it is kept.
#include "EscritorDemo.h"

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/ModelosVehiculos.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;

int EscribeFarola(const fs::path& instalacion)
{
    const std::vector<uint8_t> bytes = demo::EscribeLDMB(demo::ModeloFarola(), 1040);
    FlujoFicheroMemoria flujo(bytes);
    GEDatosAnimacion3d datos;
    const int32_t codigo = datos.CargaDeFichero(&flujo, false);
    if (codigo != 0) {
        std::fprintf(stderr, "FAROLA.ABI: does not load back (code %d)\n", codigo);
        return 1;
    }
    if (!demo::GuardaBytes(instalacion / "DATA" / "ANIMS" / "ABI" / "FAROLA.ABI", bytes)) {
        std::fprintf(stderr, "FAROLA.ABI: cannot be written\n");
        return 1;
    }
    return 0;
}

// With the other models, before the packs.
const demo::RegistroEscritorDemo kRegistroFarola("FAROLA.ABI", 202, &EscribeFarola);

}  // namespace
