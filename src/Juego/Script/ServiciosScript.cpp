#include "Juego/Script/ServiciosScript.h"

namespace {

ServiciosScript* s_servicios = nullptr;

}  // namespace

ServiciosScript* GetServiciosScript() { return s_servicios; }

void PonServiciosScript(ServiciosScript* servicios) { s_servicios = servicios; }

Bicho* BuscaBichoScript(const char* nombre)
{
    if (s_servicios == nullptr || nombre == nullptr || nombre[0] == '\0') return nullptr;
    return s_servicios->BuscaBicho(nombre);
}

int32_t BuscaGrupoScriptPorNombre(const char* nombre)
{
    if (s_servicios == nullptr || nombre == nullptr || nombre[0] == '\0') return -1;
    return s_servicios->BuscaGrupoScript(nombre);
}
