#include "Main/Aplicacion/PinturaPrograma.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "Main/Arranque/MensajeEstado.h"
#include "Main/Input/ReproductorInput.h"

namespace {
constexpr uint32_t kModoSolido = 1;
}

void PinturaPrograma::RellenaNegro(GELienzo& lienzo, int32_t ancho, int32_t alto)
{
    lienzo.RellenaRect(GERect{0, 0, ancho, alto}, lienzo.GetColor(0, 0, 0), kModoSolido);
}

void PinturaPrograma::PintaTexto(GELienzo& lienzo, int32_t x, int32_t y, const char* texto)
{
    // Through a format, so that a '%' in a file name is drawn as it is.
    lienzo.PintaTextoDebugF(x, y, lienzo.GetColor(255, 255, 255), lienzo.GetColor(0, 0, 0), "%s",
                            texto != nullptr ? texto : "");
}

void PinturaPrograma::PintaReproductor(GELienzo& lienzo)
{
    if (g_ReproductorInput != nullptr) g_ReproductorInput->Pinta(lienzo);
}

const char* PinturaPrograma::GetMensajeEstado()
{
    return g_MensajeEstado != nullptr ? g_MensajeEstado->Get() : nullptr;
}

void PinturaPrograma::CuentaMensajeEstado()
{
    if (g_MensajeEstado != nullptr) g_MensajeEstado->Cuenta();
}
