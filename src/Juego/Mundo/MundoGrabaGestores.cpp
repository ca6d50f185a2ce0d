// The late members of the world's save: sightings, enemy view, witness marker, marker manager,
// detectors, lamps, occupancy volumes, reservations, the ladder and door registries, sector
// changes, explosions, effect objects and script executions, in this order. On both directions
// the squad roster is filled again from the world's bichos in the middle of the block.
#include <memory>
#include <new>

#include "Juego/Bichos/Plantilla.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/MundoGrabaComun.h"
#include "Juego/Mundo/ZonaOcupacion.h"
#include "data/GrabaCarga.h"

using namespace mundo_graba;

int32_t Mundo::GrabaCargaGestores(int32_t direccion, FlujoGrabaCarga* flujo)
{
    // avistamientos, vistaEnemigo, testigo, gestorMarcadores: none saves a block of its own yet.
    for (int32_t i = 0; i < 4; ++i)
        if (PresenciaAusente(direccion, flujo) != 0) return 1;
    // Explosion detectors and street lamps save no block of their own yet.
    if (CuentaVacia(direccion, flujo) != 0 || CuentaVacia(direccion, flujo) != 0) return 1;

    int32_t n = volumenesOcupacion.GetCuenta();
    if (Cuenta(direccion, n, 1, flujo) != 0) return 1;
    if (direccion == GRABA) {
        for (NodoAnillo* nodo = volumenesOcupacion.GetPrimero(); nodo != volumenesOcupacion.GetCabeza();
             nodo = nodo->siguiente)
            if (CLista<ZonaOcupacion*>::Valor(nodo)->Serializa(GRABA, flujo) != 0) return 1;
    } else {
        for (int32_t i = 0; i < n; ++i) {
            auto z = std::make_unique<ZonaOcupacion>();
            if (z->Serializa(CARGA, flujo) != 0 || !volumenesOcupacion.AnadePropio(z.get())) return 1;
            z.release();
        }
    }

    RellenaPlantilla();

    if (PresenciaAusente(direccion, flujo) != 0) return 1;  // tablaReservas
    if (GrabaCargaRegistrosEscalasPuertas(direccion, flujo) != 0) return 1;
    if (PresenciaAusente(direccion, flujo) != 0) return 1;  // cambiosSectores
    if (GrabaCargaExplosiones(direccion, flujo) != 0) return 1;
    if (GrabaCargaObjetosEfecto(direccion, flujo) != 0) {
        ActualizaSiluetas(true);
        return 1;
    }
    return PresenciaAusente(direccion, flujo);  // gestorEjecuciones
}
