// The shark motor's save block: the base block, then its own fields one by one in their order,
// the target edge and the colliding bicho as references, the displacement, the animation request
// record and the five torsion tables. A state, a flag byte or a number outside its range, or an
// unbound request record, fails the load.
#include <cmath>

#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Motores/MotorTiburon.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

bool MotorTiburon::IsCargaValida() const
{
    for (uint8_t b : {inicio, finLibre, aristaAlcanzada})
        if (b > 1) return false;
    const float numeros[] = {velocidadVector.x, velocidadVector.y, objetivo.x,   objetivo.y,         objetivo.z,
                             pasoVertical,      velocidad,         alturaInicio, distanciaHorizontal};
    for (float n : numeros)
        if (!std::isfinite(n)) return false;
    for (const float* tabla : {torsionObjetivo, torsion, pasoTorsion, maxTorsion, saturacionTorsion})
        for (int32_t i = 0; i < NUM_TORSIONES_TIBURON; ++i)
            if (!std::isfinite(tabla[i])) return false;
    return estadoTiburon >= TIBURON_PARADO && estadoTiburon <= TIBURON_BLOQUEADO && distanciaHorizontal >= 0.0f;
}

int32_t MotorTiburon::Serializa(int32_t g, FlujoGrabaCarga* f)
{
    if (!g) Resetea();
    const int32_t base = SerializaBase(g, f);
    if (base != 0 || !IsConfigurado()) return base;
    int32_t reservado = 0, reservado2 = 0;
    bool fallo = GrabaCargaValor(g, &estadoTiburon, f) || GrabaCargaValor(g, &inicio, f) ||
                 GrabaCargaValor(g, &finLibre, f) || GrabaCargaValor(g, &velocidadVector.x, f) ||
                 GrabaCargaValor(g, &velocidadVector.y, f) || GrabaCargaVector(g, &objetivo, f) ||
                 GrabaCargaValor(g, &reservado, f) || GrabaCargaValor(g, &pasoVertical, f) ||
                 GrabaCargaValor(g, &velocidad, f) || GrabaCargaValor(g, &alturaInicio, f) ||
                 GrabaCargaValor(g, &distanciaHorizontal, f) || GrabaCargaValor(g, &rumboObjetivo, f) ||
                 GrabaCargaValor(g, &reservado2, f) || GrabaCargaValor(g, &velocidadAngular, f) ||
                 GrabaCargaValor(g, &pasoGiro, f) || GrabaCargaValor(g, &aceleracionAngular, f) ||
                 GrabaCargaRefTramo(g, &tramoObjetivo, f) || GrabaCargaBicho(g, &bichoEnColision, f) ||
                 GrabaCargaValor(g, &aristaAlcanzada, f) || GrabaCargaDesplazamiento(g, &desplazamiento, f) ||
                 peticion.Serializa(g, f) != 0;
    for (float* tabla : {torsionObjetivo, torsion, pasoTorsion, maxTorsion, saturacionTorsion})
        for (int32_t i = 0; i < NUM_TORSIONES_TIBURON && !fallo; ++i) fallo = GrabaCargaValor(g, &tabla[i], f) != 0;
    if (fallo || (!g && !IsCargaValida())) {
        if (!g) {
            Libera();
            Resetea();
        }
        return 1;
    }
    return 0;
}
