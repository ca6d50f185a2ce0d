#include "Juego/Bichos/Accion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"

#include "data/GrabaCarga.h"

int32_t Accion::Inicializa(const NodoDatos*)
{
    Libera();
    dueno = nullptr;
    inicializada = 1;
    return 0;
}

void Accion::Libera() { inicializada = 0; }

int32_t Accion::SetDueno(Bicho* bicho)
{
    if (dueno != nullptr) return 1;
    dueno = bicho;
    return 0;
}

int32_t Accion::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (direccion == CARGA) {
        Libera();
        dueno = nullptr;
    }
    if (GrabaCargaValor(direccion, &inicializada, flujo) != 0) {
        inicializada = 0;
        return 1;
    }
    if (!inicializada) return 0;
    if (direccion == CARGA && inicializada > 1) {
        inicializada = 0;
        return 1;
    }
    if (GrabaCargaBicho(direccion, &dueno, flujo) != 0 || (direccion == CARGA && dueno == nullptr)) {
        inicializada = 0;
        dueno = nullptr;
        return 1;
    }
    return 0;
}
