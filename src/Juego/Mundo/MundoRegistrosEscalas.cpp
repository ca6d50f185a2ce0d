// The world makes its own door and ladder registries when a mission loads.
#include <new>

#include "Juego/Mundo/Mundo.h"
#include "Juego/Mundo/RegistrosMundo.h"
#include "data/GrabaCarga.h"

bool Mundo::CreaRegistrosEscalasPuertas()
{
    auto* escalas = new (std::nothrow) RegistroEscalas;
    auto* accesos = new (std::nothrow) IndiceAccesosEscala;
    auto* puertas = new (std::nothrow) RegistroPuertas;
    PonPropio(gestores.GetRegistroEscalas(), escalas);
    PonPropio(gestores.GetIndiceAccesosEscala(), accesos);
    PonPropio(gestores.GetRegistroPuertas(), puertas);
    if (!escalas || !accesos || !puertas) return false;
    escalas->Inicializa();
    accesos->Inicializa();
    puertas->Inicializa();
    return true;
}

namespace {

// A presence word (the member there or not) and, when present, the member's block; on load a
// present member is made empty first.
template <class T, class Cara>
int32_t GrabaCargaConPresencia(int32_t direccion, Propio<T, Cara>& miembro, FlujoGrabaCarga* flujo)
{
    uint32_t presente = miembro ? 1u : 0u;
    if (GrabaCargaValor(direccion, &presente, flujo) != 0) return 1;
    if (direccion == CARGA) {
        miembro.reset();
        if (!presente) return 0;
        auto* nuevo = new (std::nothrow) T;
        if (!nuevo) return 1;
        PonPropio(miembro, nuevo);
    }
    return presente ? miembro->GrabaCarga(direccion, flujo) : 0;
}

}  // namespace

bool Mundo::GrabaCargaRegistrosEscalasPuertas(int32_t direccion, FlujoGrabaCarga* flujo)
{
    return !(GrabaCargaConPresencia(direccion, gestores.GetRegistroEscalas(), flujo) != 0 ||
             GrabaCargaConPresencia(direccion, gestores.GetIndiceAccesosEscala(), flujo) != 0 ||
             GrabaCargaConPresencia(direccion, gestores.GetRegistroPuertas(), flujo) != 0);
}
