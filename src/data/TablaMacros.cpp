#include "data/TablaMacros.h"

void TablaMacros::Inicializa()
{
    macros.clear();
    inicializada = true;
}

Macro* TablaMacros::Busca(const char* nombreMacro)
{
    if (nombreMacro == nullptr) return nullptr;
    for (const auto& macro : macros)
        if (IgualSinCasoAscii(macro->GetNombre(), nombreMacro)) return macro.get();
    auto nueva = std::make_unique<Macro>();
    if (nueva->Carga(nombreMacro) != 0) return nullptr;
    macros.push_back(std::move(nueva));
    return macros.back().get();
}
