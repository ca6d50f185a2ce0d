// Fuzz target: the world's chunk of a saved game, read into a fresh world with a small world
// section at hand. A chunk that loads must save again and load back into the same bytes; one
// that fails must leave the world empty. Scene geometry needs sector files, which this target
// has none of: seeds that name a sector stop there cleanly, the others reach every later block.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "GrabaOTrampa.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

namespace {

const NodoDatos* Seccion()
{
    static FicheroDatosTexto fichero;
    static const NodoDatos* seccion = []() -> const NodoDatos* {
        if (fichero.LeeTexto("T[\n  .MUNDO [\n    .ENCOMBATE 0\n  ]\n]\n", nullptr) != 0 || !fichero.GetRaiz()) return nullptr;
        return fichero.GetRaiz();
    }();
    return seccion;
}

int32_t Carga(Mundo& m, const uint8_t* datos, size_t n)
{
    FlujoLecturaMemoria f;
    f.SetDatos(datos, uint32_t(n));
    return m.LlamaConNodo(Seccion(), 0, &f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t n)
{
    if (n > (1u << 20) || !Seccion()) return 0;
    Mundo m;
    m.SetEntidades(&EntidadesMundo::Instancia());
    g_Mundo = &m;
    if (Carga(m, datos, n) != 0) {
        if (m.cargado != 0 || m.bichos.GetElementos().GetCuenta() != 0 || m.entes.GetCuenta() != 0) __builtin_trap();
    } else {
        const std::vector<uint8_t> una = GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return m.GrabaCargaBloque(d, f); });
        Mundo otro;
        otro.SetEntidades(&EntidadesMundo::Instancia());
        g_Mundo = &otro;
        if (Carga(otro, una.data(), una.size()) != 0) __builtin_trap();
        const std::vector<uint8_t> dos =
            GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return otro.GrabaCargaBloque(d, f); });
        if (una != dos) __builtin_trap();
        otro.Libera();
        g_Mundo = &m;
    }
    m.Libera();
    g_Mundo = nullptr;
    return 0;
}
