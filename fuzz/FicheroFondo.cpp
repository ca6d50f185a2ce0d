// Fuzz target: background block files ("FCDE"), read from memory. A file that loads is then
// used the way the game uses it: every block its grids and changes name is read at its offset
// and decoded, and every change key is applied.
#include "EngineGrafico/Escena/FicheroCargaDinamica.h"
#include "EngineGrafico/Raster/BloqueFondo.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::vector<uint8_t> bytes(datos, datos + tamano);
    FlujoFicheroMemoria flujo(bytes);
    FicheroCargaDinamica fichero;
    if (fichero.Lee(flujo, nullptr) != 0) return 0;
    const uint16_t* tabla = fichero.tablas.GetNormal();
    uint16_t pixeles[64 * 64];
    VistaCargaDinamica& d = fichero.directorio;
    for (uint32_t v = 0; v < d.GetNumVistas(); ++v)
        for (uint32_t e = 0; e < d.GetNumNiveles(); ++e) {
            NivelVista* n = d.GetNivel(v, e);
            ImagenCargaDinamica& im = *n->imagen;
            for (uint32_t p = 0; p < im.GetNumParches(); ++p)
                im.AplicaParches(0, int32_t(v), int32_t(e), im.GetParches()[p].clave, nullptr);
            for (uint32_t r = 0; r < im.GetBloquesY() && r < 64; ++r)
                for (uint32_t c = 0; c < im.GetBloquesX() && c < 64; ++c) {
                    const uint16_t numero = im.GetBloque(c, r);
                    if (numero == ImagenCargaDinamica::SIN_BLOQUE) continue;
                    const uint8_t* bloque =
                        bytes.data() + n->inicioBloques + size_t(numero) * BloqueFondo::TAMANO_DATOS;
                    for (int32_t celda = 0; celda < 64; ++celda)
                        DecodificaCelda(tabla, pixeles + (celda / 8) * 512 + (celda % 8) * 8, 128,
                                        bloque + 8 + celda * 56);
                }
        }
    return 0;
}
