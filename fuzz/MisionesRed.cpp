// Fuzz target: the network mission list, "MisionesRed.dat", in the text form of a data file.
// Whatever the input, the list must read without going out of bounds, and every row kept must
// have names that stay in the data folder and a kind of -1, 0 or 1.
#include <cstddef>
#include <cstdint>
#include <string>

#include "data/FicheroDatos.h"
#include "data/NombreDatos.h"
#include "net/MisionesRed.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    FicheroDatosTexto fichero;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0) return 0;
    MisionesRed lista;
    lista.LeeRaiz(fichero.GetRaiz());
    for (int32_t i = 0; i < lista.GetNumMisiones(); ++i) {
        const MisionRed* m = lista.GetMision(i);
        if (m == nullptr || m->tipo < -1 || m->tipo > 1) __builtin_trap();
        for (const std::string* nombre : {&m->mision, &m->campana, &m->carpeta})
            if (nombre->size() > MisionesRed::kMaxTexto || (!nombre->empty() && !IsNombreDatosSeguro(nombre->c_str())))
                __builtin_trap();
    }
    return 0;
}
