// Fuzz target: a ripple library ("ONDAS.GRL") read from a stream; when its frames are accepted the
// tables are made and a ripple is drawn at a few places and sizes, cut by the canvas's edges.
#include "EngineGrafico/Efectos/GEOndas.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoFicheroMemoria flujo(std::vector<uint8_t>(datos, datos + tamano));
    GELibreriaGrafica libreria;
    if (libreria.CargaDeStream(&flujo) != 0) return 0;
    GEOndas ondas;
    if (ondas.Crea(&libreria) != 0) return 0;
    ondas.PreparaTablas();
    GESuperficieMemoria superficie;
    if (superficie.CreaOffscreen(96, 64, 16, 0xF800, 0x07E0, 0x001F) != 0) return 0;
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    const struct {
        int32_t x, y, k;
        float zoom, tamano;
    } casos[] = {{48, 32, 0, 1.0f, 1.0f}, {0, 32, 5, 1.0f, 0.5f}, {90, 2, 10, 2.0f, 1.25f}, {-500, 0, 3, 1.0f, 1.0f}};
    for (const auto& c : casos) {
        const int32_t n = int32_t(float(2 * ondas.GetAncho()) * c.tamano) & ~1;
        const int32_t m = int32_t(float(2 * ondas.GetAlto()) * c.tamano) & ~1;
        GEImagenRLE16 salida;
        if (n <= 0 || m <= 0 || salida.CreaRLE(n, m, 2 * m * (n + 32)) != 0) continue;
        ondas.Pinta(salida, lienzo, c.x, c.y, c.k, c.zoom, c.tamano);
    }
    return 0;
}
