// The animation names and their indices, and the companion table of carried entities and riders.
#include "Juego/Animadores/NombresAnimacion.h"

#include "base/CompararTextos.h"

const char* const TablaNombresAnimacion[NUM_ANIMACIONES] = {
#define ANIMACION(nombre) #nombre,
#include "Juego/Animadores/ListaAnimaciones.inc"
#undef ANIMACION
};

int32_t TablaAnimacionPortado[NUM_ANIMACIONES];

int32_t GetIndiceAnimacion(const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return -1;
    for (int32_t i = 0; i < NUM_ANIMACIONES; ++i)
        if (IgualesSinMayusculas(TablaNombresAnimacion[i], nombre)) return i;
    return -1;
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
