#include "Juego/Escenarios/GestoresMundoEnCurso.h"
#include "Juego/Script/ServiciosScript.h"

#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "base/RegistroCaras.h"

namespace {

ServiciosScript* s_servicios = nullptr;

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
