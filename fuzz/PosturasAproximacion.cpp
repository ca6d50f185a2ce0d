// Fuzz target: an approach definition and a logical state as mission data gives them, and the save
// records of the approach data, the logical state and the aimed-firing record as a saved game
// gives them back. The first byte chooses: 0 reads the rest as a text of tagged data (an approach
// definition, and a logical state name from the same node, directly and as its child); 1, 2 and 3
// load the rest as the approach data, logical state and aimed-firing records. A record that loads
// must save again and load back into the same bytes, and an approach definition that reads must
// keep its point count within what it read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Bichos/AnimacionApuntado.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/EstadoLogico.h"
#include "Juego/Navegacion/DatosAproximacion.h"
#include "data/FicheroDatos.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

void LeeTexto(const uint8_t* datos, size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 || fichero.GetRaiz() == nullptr) return;
    const NodoDatos* raiz = fichero.GetRaiz();
    DatosAproximacion d;
    if (d.Lee(raiz) == 0) {
        if (!d.IsConfigurado() || d.GetNumPuntos() < 0) __builtin_trap();
        for (int32_t i = 0; i < d.GetNumPuntos(); ++i)
            if (d.GetPunto(i) == nullptr) __builtin_trap();
    } else if (d.IsConfigurado()) {
        __builtin_trap();
    }
    int32_t indice = 0;
    for (bool directo : {false, true}) {
        const int32_t r = EstadoLogico::Lee(raiz, indice, directo);
        if (r != 0 && indice != -1) __builtin_trap();
        if (r == 0 && (indice < 0 || indice >= NUM_ESTADOS_LOGICOS)) __builtin_trap();
    }
}

// Loads the record, saves it, loads that into a new record and saves it again: the same bytes.
template <class Parte, class Rutina>
void Registro(const uint8_t* datos, size_t tamano, Rutina graba)
{
    Parte p;
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos, static_cast<uint32_t>(tamano));
    if (graba(p, CARGA, &lectura) != 0) return;
    const std::vector<uint8_t> primera =
        GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return graba(p, direccion, flujo); });
    Parte otra;
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (graba(otra, CARGA, &relectura) != 0) __builtin_trap();
    if (GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return graba(otra, direccion, flujo); }) !=
        primera)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const uint8_t* resto = datos + 1;
    const size_t n = tamano - 1;
    static Bicho dueno;
    switch (datos[0]) {
    case 0: LeeTexto(resto, n); break;
    case 1:
        Registro<DatosAproximacion>(
            resto, n, [](DatosAproximacion& d, int32_t dir, FlujoGrabaCarga* f) { return d.GrabaCarga(dir, f); });
        break;
    case 2:
        Registro<EstadoLogico>(
            resto, n, [](EstadoLogico& e, int32_t dir, FlujoGrabaCarga* f) { return e.GrabaCarga(dir, f, &dueno); });
        break;
    case 3:
        Registro<AnimacionApuntado>(resto, n, [](AnimacionApuntado& a, int32_t dir, FlujoGrabaCarga* f) {
            return a.GrabaCarga(dir, f, &dueno);
        });
        break;
    default: break;
    }
    return 0;
}
