// The approach planner's save record, field by field: the configured byte (nothing follows when
// it is 0), the owner and target references, the plan, the state, the path tool by its slot in the
// pool, the copied start record, the two remembered polygons, the vehicle reference and the
// re-planned byte.
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/Aproximador.h"
#include "data/GrabaCarga.h"

namespace {

template <typename... T>
int32_t Valores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return (GrabaCargaValor(d, campos, f) || ...) ? 1 : 0;
}

}  // namespace

int32_t Aproximador::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) Reinicia();
    if (GrabaCargaValor(guardando, &configurado, flujo)) return 1;
    if (!configurado) return 0;
    const int32_t fallo =
        GrabaCargaReferenciaBicho(guardando, &dueno, flujo) || GrabaCargaReferenciaBicho(guardando, &objetivo, flujo) ||
        Valores(guardando, flujo, &tieneDatos, &puntoValido, &recalculado) ||
        GrabaCargaVector(guardando, &posicionPlaneada, flujo) ||
        Valores(guardando, flujo, &anguloPlaneado, &claseCalculo, &marcaAsientos, &anguloDeseado, &estado) ||
        GrabaCargaPunteroPathTool(guardando, &pathTool, flujo) ||
        Valores(guardando, flujo, &modo, &velocidad, &clase, &corre, &frenando, &flagsRuta, &margen, &opcionSigue,
                &reservado, &anguloFinal, &reservadoB) ||
        GrabaCargaPunteroPoligono(guardando, &poligonoObjetivo, flujo) ||
        GrabaCargaPunteroPoligono(guardando, &poligonoDueno, flujo) ||
        GrabaCargaReferenciaBicho(guardando, &vehiculo, flujo) || GrabaCargaValor(guardando, &replanificado, flujo);
    if (fallo) {
        // A load that fails keeps nothing of what it read; a save that fails leaves it as it was.
        if (!guardando) {
            Reinicia();
            configurado = 0;
        }
        return 1;
    }
    if (!guardando) {
        // The target tracked from here on is the one loaded; a state outside 0..2 is refused.
        objetivoInicial = GetObjetivo();
        if (estado < APROXIMADOR_EN_CURSO || estado > APROXIMADOR_LLEGADO || modo < 0 ||
            modo >= NUM_MODOS_APROXIMACION) {
            Reinicia();
            return 1;
        }
    }
    return 0;
}
