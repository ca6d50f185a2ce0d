// The scene's class moves for tests on floors built in code, where no mobility table is loaded:
// every class climbs or drops 10 units and enters any walkable polygon. The services in place
// before are put back when the object goes.
#pragma once

#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ServiciosMovilidad.h"

namespace prueba {

class MovilidadTransitable {
public:
    MovilidadTransitable() : antes(g_ServiciosMovilidad)
    {
        g_ServiciosMovilidad.limitesClase = [](int32_t, float& subida, float& bajada) {
            subida = bajada = 10.0f;
            return true;
        };
        g_ServiciosMovilidad.aptoMovilidad = [](int32_t, const PoligonoMapa* p, const FlagsMovimiento*) {
            return p->IsTransitable();
        };
    }
    ~MovilidadTransitable() { g_ServiciosMovilidad = antes; }
    MovilidadTransitable(const MovilidadTransitable&) = delete;
    MovilidadTransitable& operator=(const MovilidadTransitable&) = delete;

private:
    ServiciosMovilidad antes;
};

}  // namespace prueba
