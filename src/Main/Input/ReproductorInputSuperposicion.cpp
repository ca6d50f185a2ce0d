#include "Main/Input/ReproductorInputSuperposicion.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"

namespace {
constexpr uint32_t kModoSolido = 1;
constexpr int32_t kOpaco = 32;
}  // namespace

bool SuperposicionRollingGrafica::Carga(const char* biblioteca)
{
    return biblioteca != nullptr && libreria.Carga(biblioteca) == 0;
}

void SuperposicionRollingGrafica::Libera() { libreria.Libera(); }

void SuperposicionRollingGrafica::PintaImagen(GELienzo& lienzo, const char* nombre, int32_t x, int32_t y)
{
    if (const GEImagen* imagen = libreria.BuscaImagen(nombre))
        lienzo.PintaImagen(x, y, imagen, 0, nullptr, kModoSolido, kOpaco);
}

void SuperposicionRollingGrafica::PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto)
{
    lienzo.PintaTextoDebug(x, y, lienzo.GetColor(255, 255, 255), lienzo.GetColor(0, 0, 0), texto);
}
