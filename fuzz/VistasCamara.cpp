// Fuzz target: camera-view files of versions 0 to 3, read from memory. A file that loads is used
// the way a scene uses it: the views prepared and loaded with their masks, every mask row
// generated and combined, and every picture row drawn in each mode, plain and scaled.
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "data/FlujoFicheroMemoria.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

void UsaMascaras(const GEVistaFondo& v)
{
    std::vector<uint8_t> fila(256);
    for (int32_t g = 0; g < v.numGrupos; ++g)
        for (int32_t m = 0; m < v.grupos[g].GetNumMascaras(); ++m) {
            GEMascaraGraficaDelta& mascara = *v.grupos[g].GetMascara(m);
            const auto menos = [](int32_t a, int32_t b) {
                return int32_t(std::max<int64_t>(int64_t(a) - b, INT32_MIN));
            };
            mascara.Prepara(m, {menos(mascara.rect.x, 3), menos(mascara.rect.y, 2), 200, 64});
            for (int32_t y = 0; y < std::min(mascara.rect.alto + 4, 70); ++y) {
                mascara.GeneraFila(m, y, -5, 250, fila.data());
                mascara.AplicaFila(m, y, 1, 250, fila.data());
            }
        }
}

void UsaImagen(const GEImagenFondo& im)
{
    std::vector<uint16_t> tabla(256, 0x1234);
    std::vector<uint16_t> destino(size_t(im.GetAncho()) + 8);
    for (uint32_t modo : {1u, 3u, 4u})
        for (bool escalado : {false, true}) {
            const GEBlitter b = im.GetBlitter(modo, escalado);
            if (b == nullptr) continue;
            for (int32_t y = 0; y < std::min(im.GetAlto(), 64); ++y)
                b(im, y, destino.data(), im.GetAncho(), escalado ? 0x8000 : y % 5, escalado ? 0x18000 : 0, tabla.data(),
                  nullptr, 32);
        }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    VistasEscenario e;
    auto flujo = std::make_unique<FlujoFicheroMemoria>(std::vector<uint8_t>(datos, datos + tamano));
    if (e.camaras.CargaDeFlujo(&e, std::move(flujo), nullptr, nullptr) != 0) return 0;
    if (e.camaras.PreparaVistas() != 0) return 0;
    for (int32_t v = 0; v < std::min(e.camaras.GetNumVistas(), 16); ++v) {
        e.camaras.PrecargaVista(v, true);
        const GEVistaFondo& vista = *e.GetVista(v);
        UsaMascaras(vista);
        if (vista.imagen) UsaImagen(*vista.imagen);
        e.camaras.DescargaVista(v);
    }
    e.camaras.alternativa = true;
    if (e.camaras.GetNumVistas() > 0) e.camaras.CargaImagenVista(0);
    return 0;
}
