// Fuzz target: the saved blocks of the world's explosions and effects. The first byte chooses the
// block: 0 one explosion, 1 the grenade queue, 2 the world's effect objects, 3 the world's
// explosions; the rest is the block. References resolve in a small stand-in world (bichos
// "Comando", "Boina", "Valla", "Piedra"; polygons 0 to 2 of scenes 0 and 1). A block that loads
// must save and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "../tests/Juego/Mundo/MundoOrdenesFalso.h"
#include "GrabaOTrampa.h"
#include "Juego/Armas/ColaGranadas.h"
#include "Juego/Armas/Explosion.h"
#include "Juego/Mundo/Mundo.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

// Loads the block into a fresh object; when it loads, saves it, loads the saved bytes into
// another fresh object and checks that it saves the same bytes again.
template <class Objeto, class Rutina>
void IdaYVuelta(const uint8_t* datos, size_t tamano, Rutina rutina)
{
    Objeto primero;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (rutina(primero, CARGA, &lectura) != 0) return;
    const std::vector<uint8_t> bytes =
        GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return rutina(primero, d, f); });
    Objeto segundo;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (rutina(segundo, CARGA, &relectura) != 0) __builtin_trap();
    if (GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return rutina(segundo, d, f); }) != bytes) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    MundoOrdenesFalso referencias;
    const uint8_t* bloque = datos + 1;
    const size_t n = tamano - 1;
    switch (datos[0]) {
    case 0:
        IdaYVuelta<Explosion>(bloque, n, [](Explosion& e, int32_t d, FlujoGrabaCarga* f) {
            const int32_t r = e.Serializa(d, f);
            if (r != 0 && !d && (e.IsConfigurada() || !e.GetGolpeados().empty())) __builtin_trap();
            return r;
        });
        break;
    case 1:
        IdaYVuelta<ColaGranadas>(bloque, n, [](ColaGranadas& c, int32_t d, FlujoGrabaCarga* f) {
            const int32_t r = c.Serializa(d, f);
            if (r != 0 && !d && (c.IsInicializada() || c.GetCuenta() != 0)) __builtin_trap();
            return r;
        });
        break;
    case 2:
        IdaYVuelta<Mundo>(bloque, n,
                          [](Mundo& m, int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaObjetosEfecto(d, f); });
        break;
    case 3:
        IdaYVuelta<Mundo>(bloque, n,
                          [](Mundo& m, int32_t d, FlujoGrabaCarga* f) { return !m.GrabaCargaExplosiones(d, f); });
        break;
    default: break;
    }
    return 0;
}
