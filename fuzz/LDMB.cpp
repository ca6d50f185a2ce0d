// Fuzz target: 3D animation files ("LDMB", every version), loaded from memory; a model that
// loads is then played, posed and projected, so that whatever the loader accepted is safe to use.
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEMalla.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    FlujoFicheroMemoria flujo(std::vector<uint8_t>(datos, datos + tamano));
    GEDatosAnimacion3d modelo;
    if (modelo.CargaDeFichero(&flujo, tamano % 2 == 1) != 0) return 0;

    GEAnimacion3d jugador;
    GEMalla* malla = jugador.SetDatos(&modelo);
    const uint32_t animaciones = modelo.GetNumAnimaciones();
    if (animaciones > 1) {
        modelo.SetSiguiente(0, animaciones - 1);
        modelo.SetBucle(animaciones - 1, true);
    }
    GETransformacion vista;
    const float origen[3] = {320.0f, 240.0f, 100.0f};
    vista.Inicializa(0x12345678, 0x30000000, origen);
    GEPoseMalla pose;
    GEProyeccionMalla proyeccion;
    for (uint32_t a = 0; a < animaciones && a < 8; ++a) {
        jugador.ArrancaTramo(int32_t(a), a % 2 == 0 ? 0 : 3, 2, -1.0f, a % 3 != 0);
        for (int tick = 0; tick < 4; ++tick) {
            jugador.Avanza(jugador.GetCursorA().tiempo + 7.5f);
            malla->CalculaPose(&jugador.GetPose(), pose, nullptr, -1, nullptr);
            const uint32_t piezas = malla->GetModelo()->GetNumPiezas();
            for (uint32_t p = 0; p < piezas && p < 4; ++p) {
                if (malla->Proyecta(&pose, proyeccion, int32_t(p), vista, nullptr) == 0)
                    malla->CuantizaProfundidadNivel(pose, proyeccion, int32_t(p));
            }
        }
    }
    return 0;
}
