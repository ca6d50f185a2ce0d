// The street lamps' pictures (version "1040"): "DATA\ANIMS\ABI\FAROLA.ABI", the model each lamp of
// the night exterior's "FAROLAS" names with its "ABI" key, an iron post 120 units high with its
// lantern, and "FAROLA_POSTE.ABI", the post that falls when a lamp is knocked down. Each is loaded
// back before it is kept.
#include "EscritorDemo.h"

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/ModelosVehiculos.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;

int EscribeModelo(const fs::path& instalacion, const char* nombre, const demo::ModeloLDMB& modelo)
{
    const std::vector<uint8_t> bytes = demo::EscribeLDMB(modelo, 1040);
    FlujoFicheroMemoria flujo(bytes);
    GEDatosAnimacion3d datos;
    const int32_t codigo = datos.CargaDeFichero(&flujo, false);
    if (codigo != 0) {
        std::fprintf(stderr, "%s: does not load back (code %d)\n", nombre, codigo);
        return 1;
    }
    if (!demo::GuardaBytes(instalacion / "DATA" / "ANIMS" / "ABI" / nombre, bytes)) {
        std::fprintf(stderr, "%s: cannot be written\n", nombre);
        return 1;
    }
    return 0;
}

int EscribeFarola(const fs::path& instalacion)
{
    if (EscribeModelo(instalacion, "FAROLA.ABI", demo::ModeloFarola()) != 0) return 1;
    return EscribeModelo(instalacion, "FAROLA_POSTE.ABI", demo::ModeloFarolaPoste());
}

// With the other models, before the packs.
const demo::RegistroEscritorDemo kRegistroFarola("FAROLA.ABI", 202, &EscribeFarola);

}  // namespace
