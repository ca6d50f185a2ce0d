// Fuzz target: background models of 3D scenarios (".M3D"), read from memory, plain and through a
// colour filter. A model that loads is rendered into a layer from above and from two tilted views
// (one limited to a view rectangle, one with the second colour image), its nodes are looked up
// and the layer's depth mask is set up for an object.
#include "EngineGrafico/Escena/GEFondo3D.h"
#include "EngineGrafico/Grafico2D/GEFiltroColor.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GECapaFondo.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    GEFiltroColor filtro;
    filtro.CreaTinte(40, 60, 160, GEFiltroColor::TINTE);
    for (int filtrado = 0; filtrado < 2; ++filtrado) {
        FlujoFicheroMemoria flujo(std::vector<uint8_t>(datos, datos + tamano));
        GEFondo3D fondo;
        if (fondo.Lee(flujo, filtrado ? &filtro : nullptr, 1.0f) != 0) continue;
        fondo.BuscaNodo("Base");
        const float punto[3] = {0, 0, 0};
        fondo.BuscaNodoCercano(punto);
        struct Vista {
            int32_t rotacion, inclinacion;
            GERect rect;
            float escala;
        };
        const Vista vistas[] = {{0, 1 << 30, {0, 0, 0, 0}, 1.0f},
                                {1 << 29, 477218588, {-200, -200, 400, 300}, 0.5f},
                                {-(1 << 30), 477218588, {0, 0, 0, 0}, 2.0f}};
        for (const Vista& v : vistas) {
            GETransformacion t;
            const float origen[3] = {0, 0, 0};
            t.Inicializa(v.rotacion, v.inclinacion, origen);
            GECapaFondo capa;
            fondo.SetMascaraNodos(~uint64_t(0), v.escala == 2.0f ? 1 : 0);
            if (fondo.Pinta(t, capa, v.rect, filtrado != 0, true, v.escala, 1.0f, 0x1234) != 0) continue;
            if (GEMascaraProfundidad* m = capa.GetOclusor({-10, -20, 20, 40}, 30, 30000)) {
                uint8_t fila[20];
                for (int32_t y = 0; y < 40; y += 7) m->RellenaFila(y, 0, 20, fila, 0);
            }
        }
    }
    return 0;
}
