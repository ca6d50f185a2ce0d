#include "Main/Pantallas/VentanaVersion.h"

#include <cstdio>

#include "EngineGrafico/Grafico2D/GELienzo.h"

namespace {
constexpr uint32_t kModoSolido = 1;
constexpr size_t kTamTexto = 100;
constexpr int32_t kVersionPrograma = 0;
}  // namespace

void VentanaVersion::GetTexto(char* texto, size_t tamano) const
{
    std::snprintf(texto, tamano, "Ver 1.%d%d", kVersionPrograma, version);
}

void VentanaVersion::Pinta(GELienzo& lienzo)
{
    V_Ventana::Pinta(lienzo);
    if (fuente == nullptr) return;
    char texto[kTamTexto];
    GetTexto(texto, sizeof texto);
    lienzo.PintaTexto(fuente, X, Y, COLOR, texto, kModoSolido);
}
