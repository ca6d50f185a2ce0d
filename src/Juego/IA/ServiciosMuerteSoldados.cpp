#include "Juego/IA/ServiciosMuerteSoldados.h"

#include <cstring>

#include "Juego/Bichos/Bicho.h"
#include "Juego/IA/ComporAlemanScript.h"

bool ServiciosMuerteSoldados::IsParteLlena(const char* dueno) const
{
    return (dueno != nullptr && std::strcmp(dueno, "perception") == 0) ||
           ServiciosMuertePersonajes::IsParteLlena(dueno);
}

int32_t ServiciosMuerteSoldados::GetVoz(Bicho* bicho)
{
    if (bicho != nullptr && bicho->GetTipoCompor() == TIPO_COMPOR_SOLDADO) {
        if (auto* soldado = dynamic_cast<ComporAlemanScript*>(bicho->GetCompor())) return soldado->GetVoz();
    }
    return ServiciosMuertePersonajes::GetVoz(bicho);
}

bool ServiciosMuerteSoldados::HayAlemanConVisual(Bicho* bicho)
{
    return bicho != nullptr && bicho->HayAlemanConVisual();
}
