// Fuzz target: the companion file of a portrait's 3D head (".FAC"), in its text or binary form,
// read over a head of six materials. Whatever it holds, every appearance's table maps each
// material to one of the head's.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Juego/Animadores/ModeloCara3D.h"
#include "base/CompararTextos.h"
#include "data/FicheroDatos.h"
#include "data/GestorFicherosDatos.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano > (1u << 20)) return 0;
    static const char* const kMateriales[] = {"PIEL", "OJOS", "PELO", "PIELHERIDA", "SANGRE", "HIELO"};
    constexpr int32_t n = 6;
    GestorFicherosDatos gestor;
    gestor.Inicializa();
    FicheroDatos* f = gestor.CargaDeBytes(reinterpret_cast<const char*>(datos), tamano, nullptr);
    if (f == nullptr) return 0;
    TablasAparienciaCara tablas;
    tablas.Lee(f->GetRaiz(), n, [](const char* nombre) {
        for (int32_t i = 0; i < n; ++i)
            if (IgualesSinMayusculas(kMateriales[i], nombre)) return i;
        return -1;
    });
    gestor.LiberaFichero(f);
    for (int32_t k = 0; k < NUM_APARIENCIAS_CARA && tablas.IsConTablas(); ++k) {
        const int32_t* t = tablas.GetTabla(k);
        if (t == nullptr) __builtin_trap();
        for (int32_t i = 0; i < n; ++i)
            if (t[i] < 0 || t[i] >= n) __builtin_trap();
    }
    return 0;
}
