// The animation names and their indices, and the companion table of carried entities and riders.
#include "Juego/Animadores/NombresAnimacion.h"

#include "base/CompararTextos.h"

#include <string>
#include <unordered_map>

namespace {

std::string EnMayusculas(const char* texto)
{
    std::string r(texto);
    for (char& c : r) c = MayusculaAscii(c);
    return r;
}

}  // namespace

const char* const TablaNombresAnimacion[NUM_ANIMACIONES] = {
#define ANIMACION(nombre) #nombre,
#include "Juego/Animadores/ListaAnimaciones.inc"
#undef ANIMACION
};

int32_t TablaAnimacionPortado[NUM_ANIMACIONES];

int32_t GetIndiceAnimacion(const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return -1;
    // Every name in upper case to the first index that bears it, made on first use: a
    // representation file names hundreds of animations, and walking the whole table for each
    // took a fifth of a saved game's load.
    static const std::unordered_map<std::string, int32_t> indices = [] {
        std::unordered_map<std::string, int32_t> m;
        for (int32_t i = 0; i < NUM_ANIMACIONES; ++i) m.emplace(EnMayusculas(TablaNombresAnimacion[i]), i);
        return m;
    }();
    const auto it = indices.find(EnMayusculas(nombre));
    return it != indices.end() ? it->second : -1;
}

const char* GetNombreAnimacion(int32_t indice)
{
    return static_cast<uint32_t>(indice) < static_cast<uint32_t>(NUM_ANIMACIONES) ? TablaNombresAnimacion[indice]
                                                                                  : nullptr;
}

int32_t GetAnimacionPortado(int32_t indice)
{
    return indice >= 0 && indice < NUM_ANIMACIONES ? TablaAnimacionPortado[indice] : -1;
}

void IniciaAnimacionesPortado()
{
    for (int32_t& entrada : TablaAnimacionPortado) entrada = -1;
    for (const ParAnimacionPortado* par = ParesAnimacionPortado; par->portador != FIN_PARES_PORTADO; ++par) {
        if (par->portador >= 0 && par->portador < NUM_ANIMACIONES) TablaAnimacionPortado[par->portador] = par->portado;
    }
}
