// Fuzz target: scenario data files ("FDES"), read from memory with a camera set of two views
// (made here, without masks, to which mask groups are then given): the blocks are listed and
// every scene variant is switched on, applied to the views and switched off.
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "data/FlujoFicheroMemoria.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

void U32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A version-2 camera file of two views without masks, pictures or occluders, no special view.
std::vector<uint8_t> Camaras()
{
    std::vector<uint8_t> b;
    U32(b, 2);
    b.resize(b.size() + 24, 0);
    b.push_back(0);
    U32(b, 2);
    for (int i = 0; i < 7; ++i) U32(b, 0);
    U32(b, 0);
    U32(b, 0);
    U32(b, 73 + 2 * 48);  // the occluder shapes: none, at the end
    for (int v = 0; v < 2; ++v) {
        const float noventa = 90.0f;
        uint32_t n;
        std::memcpy(&n, &noventa, 4);
        for (uint32_t x : {0u, 0u, 0u, n, 0u, 0u, 0u, 0u, 0u, 0u, 0u, 0u}) U32(b, x);
    }
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    VistasEscenario e;
    auto fdes = std::make_unique<FlujoFicheroMemoria>(std::vector<uint8_t>(datos, datos + tamano));
    e.camaras.CargaDeFlujo(&e, std::make_unique<FlujoFicheroMemoria>(Camaras()), nullptr, std::move(fdes));
    if (e.camaras.PreparaVistas() != 0) return 0;
    for (int32_t v = 0; v < 2; ++v) {
        // Mask entries 0 and 1 in group 0, entry 2 in group 1; entry 3 names no piece.
        e.datos.TraduceVista(v, {0, 1, 1 << 16, -1});
        GEVistaFondo& vista = *e.GetVista(v);
        vista.CreaGrupos(2, 0);
        vista.grupos[0].Crea(0, 2);
        vista.grupos[1].Crea(1, 1);
        e.camaras.PrecargaVista(v, false);
    }
    for (int32_t i = 0; i < e.datos.GetNumEntradas() && i < 64; ++i) {
        e.datos.ActivaEntrada(i);
        e.datos.BuscaPorNombre(e.datos.GetEntrada(i)->nombre);
    }
    for (int32_t v = 0; v < 3; ++v) e.datos.AplicaVista(v);
    for (int32_t i = 0; i < e.datos.GetNumEntradas() && i < 64; ++i) e.datos.DesactivaEntrada(i);
    for (uint32_t i = 0; i < 8; ++i) e.bloques.QuitaDeVista(i, 0);
    return 0;
}
