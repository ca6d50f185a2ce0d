#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Script/ServiciosScript.h"

#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "base/RegistroCaras.h"
#include "platform/Plataforma.h"

#include <cstdarg>
#include <cstdio>

namespace {

ServiciosScript* s_servicios = nullptr;
char s_ultimoDiagnostico[512] = {};

bool Lleno() { return s_servicios != nullptr; }
const AltaGrupoCara alta{"ServiciosScript", "script groups by name", "scripting", &Lleno};

}  // namespace

ServiciosScript* GetServiciosScript() { return s_servicios; }

void PonServiciosScript(ServiciosScript* servicios) { s_servicios = servicios; }

Bicho* BuscaBichoScript(const char* nombre)
{
    if (nombre == nullptr || nombre[0] == '\0') return nullptr;
    return BuscaBichoMundoEnCurso(nombre);
}

int32_t BuscaGrupoScriptPorNombre(const char* nombre)
{
    if (s_servicios == nullptr || nombre == nullptr || nombre[0] == '\0') return -1;
    return s_servicios->BuscaGrupoScript(nombre);
}

uint32_t GetEstadoPublicoGrupoScript(int32_t grupo)
{
    return s_servicios != nullptr && grupo >= 0 ? s_servicios->GetEstadoPublicoGrupo(grupo) : 0;
}

uint32_t GetFlagConfigurableGrupoScript(int32_t grupo, const char* nombre)
{
    if (s_servicios == nullptr || grupo < 0 || nombre == nullptr) return 0;
    return s_servicios->GetFlagConfigurableGrupo(grupo, nombre);
}

int32_t GetNumGruposScript() { return s_servicios != nullptr ? s_servicios->GetNumGruposScript() : 0; }

ListaMiembros* GetMiembrosGrupoScript(int32_t grupo)
{
    return s_servicios != nullptr && grupo >= 0 ? s_servicios->GetMiembrosGrupoScript(grupo) : nullptr;
}

int32_t BuscaScriptGrupoScript(int32_t grupo, const char* nombre)
{
    if (s_servicios == nullptr || grupo < 0 || nombre == nullptr) return -1;
    return s_servicios->BuscaScriptGrupo(grupo, nombre);
}

void DiagnosticoScript(const char* formato, ...)
{
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(s_ultimoDiagnostico, sizeof s_ultimoDiagnostico, formato, argumentos);
    va_end(argumentos);
    plataforma::SalidaDepuracion(s_ultimoDiagnostico);
}

const char* GetUltimoDiagnosticoScript() { return s_ultimoDiagnostico; }
