#include "Juego/IA/ServiciosDisparadorSoldados.h"

#include <cstring>

#include "Juego/IA/UniformesSoldado.h"

bool ServiciosDisparadorSoldados::IsParteLlena(const char* dueno) const
{
    return (dueno != nullptr && std::strcmp(dueno, "enemy AI") == 0) || ServiciosDisparadorVista::IsParteLlena(dueno);
}

void ServiciosDisparadorSoldados::LeeRegistroArma(const char* animacion, uint8_t (&registro)[24])
{
    // An unknown name leaves the empty form (weapon 0, side 2) the look-up starts from.
    AtributosAnimacion atributos;
    BuscaUniforme(animacion != nullptr ? animacion : "", atributos);
    static_assert(sizeof atributos == sizeof registro);
    std::memcpy(registro, &atributos, sizeof registro);
}
