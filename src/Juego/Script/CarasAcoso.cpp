#include "Juego/Script/CarasAcoso.h"

#include <cstring>
#include <new>

#include "Juego/Bichos/ContadoresAcoso.h"

namespace {

bool IsScripting(const char* dueno) { return dueno != nullptr && std::strcmp(dueno, PARTE_SCRIPTING) == 0; }

}  // namespace

ContadoresAcoso* ServiciosAcosoScript::CreaContadoresAcoso(Bicho* bicho)
{
    auto* contadores = new (std::nothrow) ContadoresAcoso;
    if (contadores == nullptr) return nullptr;
    contadores->Inicializa();
    contadores->SetDueno(bicho);
    return contadores;
}

void ServiciosAcosoScript::DestruyeContadoresAcoso(ContadoresAcoso* contadores) { delete contadores; }

bool ServiciosColocacionScript::IsParteLlena(const char* dueno) const
{
    return IsScripting(dueno) || ServiciosColocacionVista::IsParteLlena(dueno);
}

void ServiciosColocacionScript::CambiaAcoso(ContadoresAcoso* contadores, int32_t contador, int32_t, bool anade)
{
    if (contadores != nullptr) contadores->Cambia(contador, anade);
}

bool ServiciosGrabaBichoScript::IsParteLlena(const char* dueno) const
{
    return IsScripting(dueno) || ServiciosGrabaBichoVista::IsParteLlena(dueno);
}

void* ServiciosGrabaBichoScript::Crea(ParteGrabada tipo, Bicho* bicho)
{
    if (tipo == PARTE_ACOSO) return ServiciosAcosoScript().CreaContadoresAcoso(bicho);
    return ServiciosGrabaBichoVista::Crea(tipo, bicho);
}

int32_t ServiciosGrabaBichoScript::Graba(ParteGrabada tipo, int32_t direccion, FlujoGrabaCarga* flujo, void* parte,
                                         Bicho* bicho)
{
    if (tipo == PARTE_ACOSO)
        return parte != nullptr ? static_cast<ContadoresAcoso*>(parte)->GrabaCarga(direccion, flujo) : 1;
    return ServiciosGrabaBichoVista::Graba(tipo, direccion, flujo, parte, bicho);
}
