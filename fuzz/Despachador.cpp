// The fuzz targets share one program: each target's source names its entry points after itself
// (the build renames them), and the program runs the target whose name it is started under, through
// the link fuzz_<name> the build makes beside it. Eighty programs would each carry a whole
// sanitized copy of the game's libraries; one keeps the build a fraction of the size.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define BRDL_OBJETIVO_FUZZ(nombre)                                                                                     \
    extern "C" int brdl_fuzz_prueba_##nombre(const uint8_t* datos, size_t tamano);                                     \
    extern "C" __attribute__((weak)) int brdl_fuzz_inicio_##nombre(int* argc, char*** argv);
#include "ObjetivosFuzz.inc"
#undef BRDL_OBJETIVO_FUZZ

namespace {

struct ObjetivoFuzz {
    const char* nombre;
    int (*prueba)(const uint8_t* datos, size_t tamano);
    int (*inicio)(int* argc, char*** argv);  // null when the target prepares nothing
};

constexpr ObjetivoFuzz kObjetivos[] = {
#define BRDL_OBJETIVO_FUZZ(nombre) {#nombre, brdl_fuzz_prueba_##nombre, brdl_fuzz_inicio_##nombre},
#include "ObjetivosFuzz.inc"
#undef BRDL_OBJETIVO_FUZZ
};

constexpr char kPrefijo[] = "fuzz_";

const ObjetivoFuzz* s_objetivo = nullptr;

// The target a program path names: its last component, less the prefix fuzz_.
const ObjetivoFuzz* BuscaObjetivo(const char* ruta)
{
    const char* barra = std::strrchr(ruta, '/');
    const char* nombre = barra ? barra + 1 : ruta;
    if (std::strncmp(nombre, kPrefijo, sizeof kPrefijo - 1) != 0) return nullptr;
    nombre += sizeof kPrefijo - 1;
    for (const ObjetivoFuzz& objetivo : kObjetivos)
        if (std::strcmp(objetivo.nombre, nombre) == 0) return &objetivo;
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const char* programa = *argc > 0 ? (*argv)[0] : "";
    s_objetivo = BuscaObjetivo(programa);
    if (s_objetivo == nullptr) {
        std::fprintf(stderr, "%s: no fuzz target of that name; start it as fuzz_<target>, one of:", programa);
        for (const ObjetivoFuzz& objetivo : kObjetivos) std::fprintf(stderr, " %s", objetivo.nombre);
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return s_objetivo->inicio ? s_objetivo->inicio(argc, argv) : 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) { return s_objetivo->prueba(datos, tamano); }
