#include "Juego/Script/EntornoScript.h"

namespace {
EntornoScript s_vacio;
EntornoScript* s_entorno = nullptr;
}  // namespace

EntornoScript& GetEntornoScript() { return s_entorno ? *s_entorno : s_vacio; }
void PonEntornoScript(EntornoScript* entorno) { s_entorno = entorno; }
