// Fuzz target: the saved blocks of the mission's audio, chosen by the first byte: the physical
// sound manager's block (0), the ambient sound sources (1) and a scenario's weather player (2). A
// block that loads must save and load back into the same bytes; one that fails leaves nothing
// kept. The clock stands still: the manager saves its sounds' start times as ages, which would
// otherwise grow between one save and the next.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Sonido/FuentesSonidoEscenario.h"
#include "Juego/Sonido/Lluvia.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"
#include "platform/Plataforma.h"
#include "sound/GestorSndFis.h"

namespace {

template <class T, class Rutina>
void IdaYVuelta(const uint8_t* datos, size_t tamano, Rutina rutina)
{
    T a;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (rutina(a, CARGA, &lectura) != 0) return;
    const std::vector<uint8_t> primera = GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return rutina(a, d, f); });
    T b;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (rutina(b, CARGA, &relectura) != 0) __builtin_trap();
    if (GrabaOTrampa([&](int32_t d, FlujoGrabaCarga* f) { return rutina(b, d, f); }) != primera) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    plataforma::headless::RelojManual(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t tipo = datos[0] % 3;
    ++datos;
    --tamano;
    if (tipo == 0) {
        GestorSndFis g;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
        if (g.GrabaCargaBloque(CARGA, &lectura) != 0 &&
            (g.IsInicializado() || !g.GetRegistrados().empty() || !g.GetNombrados().empty()))
            __builtin_trap();
        IdaYVuelta<GestorSndFis>(
            datos, tamano, [](GestorSndFis& x, int32_t d, FlujoGrabaCarga* f) { return x.GrabaCargaBloque(d, f); });
    } else if (tipo == 1) {
        IdaYVuelta<FuentesSonidoEscenario>(
            datos, tamano, [](FuentesSonidoEscenario& x, int32_t d, FlujoGrabaCarga* f) { return x.GrabaCarga(d, f); });
    } else {
        IdaYVuelta<Lluvia>(datos, tamano,
                           [](Lluvia& x, int32_t d, FlujoGrabaCarga* f) { return x.GrabaCargaEstado(d, f); });
        // A loaded weather player steps its curves from where the block left them.
        Lluvia l;
        FlujoLecturaMemoria lectura;
        lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
        if (l.GrabaCargaEstado(CARGA, &lectura) == 0)
            for (int i = 0; i < 3; ++i) l.Actualiza();
    }
    return 0;
}
