#include "Main/Aplicacion/ParametrosParGlobal.h"

#include <cstring>

#include "data/ParGlobal.h"

namespace {

// The fixed values the application reads, by the key that names them in the parameters file.
struct ValorFijo {
    const char* clave;
    int32_t (*lee)(const ParGlobal&);
};

const ValorFijo kValoresFijos[] = {
    {"ACUBIERTO", [](const ParGlobal& p) { return int32_t{p.aCubierto}; }},
    {"INTERFAZ_CONSOLAS", [](const ParGlobal& p) { return p.interfazConsolas; }},
    {"TIMERLANZARROLLINGDEMO", [](const ParGlobal& p) { return p.timerLanzarRollingDemo; }},
    {"SCROLLENMARGENES", [](const ParGlobal& p) { return int32_t{p.scrollEnMargenes}; }},
};

}  // namespace

int32_t ParametrosParGlobal::GetEntero(const char* nombre, int32_t porDefecto)
{
    if (g_ParGlobal == nullptr || nombre == nullptr) return porDefecto;
    for (const ValorFijo& fijo : kValoresFijos)
        if (std::strcmp(fijo.clave, nombre) == 0) return fijo.lee(*g_ParGlobal);
    return g_ParGlobal->GetDatoInt(g_ParGlobal->BuscaDato(nombre), porDefecto);
}
