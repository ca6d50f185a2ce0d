// Fuzz target: water files (".H2O"), read from memory. A file that loads has each view's surfaces
// read and bound to a background picture of water runs, which is then prepared and drawn row by
// row, plain and scaled; each surface is also asked for spans directly.
#include "EngineGrafico/Escena/GEAguaEscenario.h"
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "data/FlujoFicheroMemoria.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kAncho = 300, kAlto = 80;

// A picture whose every row is water alone, then water over picture.
bool Fondo(GEImagenFondo& im)
{
    const uint8_t fila[] = {130, 150, 0, 2, 150, 0};
    std::vector<uint8_t> datos(sizeof fila + 150, 7);
    std::copy(fila, fila + 3, datos.begin());
    std::copy(fila + 3, fila + 6, datos.begin() + 3);
    if (im.Crea(kAncho, kAlto, int32_t(datos.size())) != 0) return false;
    std::copy(datos.begin(), datos.end(), im.GetDatos());
    return im.Valida() == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    GEAguaEscenario agua;
    if (agua.CargaDeFlujo(std::make_unique<FlujoFicheroMemoria>(std::vector<uint8_t>(datos, datos + tamano))) != 0)
        return 0;
    std::vector<uint16_t> tabla(256, 0x4321), destino(kAncho);
    for (int32_t v = 0; v < std::min(agua.GetNumVistas(), 8); ++v) {
        GEImagenFondo fondo;
        if (!Fondo(fondo) || agua.CargaVista(v, &fondo, nullptr) != 0) continue;
        for (int32_t paso = 0; paso < 2; ++paso, agua.AvanzaReloj()) {
            fondo.AvanzaSuperficies();
            fondo.AvanzaAnimacion(paso == 1, 0);
            fondo.PreparaRect(-10.5f, -3.0f, float(kAncho) + 20.0f, float(kAlto) + 6.0f);
            for (int32_t y = 0; y < kAlto; ++y) {
                fondo.GetBlitter(1, false)(fondo, y, destino.data(), kAncho, 0, 0, tabla.data(), nullptr, 32);
                fondo.GetBlitter(3, true)(fondo, y, destino.data(), kAncho, 0x4000, 0xC000, tabla.data(), nullptr, 32);
            }
        }
        for (int32_t i = 0; i < agua.GetNumSuperficies(v); ++i) {
            GESuperficieAgua& s = *agua.GetSuperficie(v, i);
            s.SeleccionaNivel(0, nullptr);
            s.PreparaRect(s.GetColumnaMinima(), s.GetPrimeraFila(), 512, 512);
            const int64_t fin = int64_t(s.GetPrimeraFila()) + std::min(s.GetNumFilas(), 64);
            for (int64_t f = s.GetPrimeraFila(); f < fin; ++f) {
                int32_t cuenta = kAncho;
                uint16_t* d = destino.data();
                s.PintaTramo(true, int32_t(f), s.GetColumnaMinima(), cuenta, d);
            }
        }
    }
    return 0;
}
