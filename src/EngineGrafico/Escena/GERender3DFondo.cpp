// The renderer's background picture copied into a 16-bit image, for the lights' footprints that
// show the background under them as if lit.
#include <algorithm>
#include <cmath>
#include <vector>

#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"

namespace {

bool IsBitmap16(const GEImagen& imagen)
{
    return imagen.GetAncho() > 0 && imagen.GetAlto() > 0 && imagen.GetDatos() && imagen.BytesPixel() == 2 &&
           imagen.GetTipo() == GEImagen::TIPO_BITMAP;
}

uint16_t* FilaDe(GEImagen& imagen, int32_t fila)
{
    return reinterpret_cast<uint16_t*>(imagen.GetDatos() + imagen.GetTablaFilas()[fila]);
}

}  // namespace

void GERender3D::CopiaFondo(GEImagen& imagen, int32_t x, int32_t y, int32_t ancho, int32_t alto, uint8_t nocturno)
{
    if (!escenario || !IsBitmap16(imagen) || ancho <= 0 || alto <= 0) return;
    ancho = std::min(ancho, imagen.GetAncho());
    alto = std::min(alto, imagen.GetAlto());
    if (escenario->GetTipo() == 1) {
        if (!escaner || !escaner->IsCreada()) return;
        // The block cache writes rows one image pitch apart.
        const int32_t paso =
            alto > 1 ? int32_t((imagen.GetTablaFilas()[1] - imagen.GetTablaFilas()[0]) / 2) : imagen.GetAncho();
        escaner->CopiaBloques1a1(FilaDe(imagen, 0), paso, float(x), float(y), ancho, alto, nocturno != 0);
        return;
    }
    if (escenario->GetTipo() != 2 || !capaPropia) return;
    const GEImagen* fuente = capaPropia->GetImagen();
    if (!fuente || !IsBitmap16(*fuente)) return;
    for (int32_t j = 0; j < alto; ++j) {
        const int64_t fy = int64_t(y) + j;
        if (fy < 0 || fy >= fuente->GetAlto()) continue;
        const auto* origen = reinterpret_cast<const uint16_t*>(fuente->Fila(int32_t(fy)));
        uint16_t* destino = FilaDe(imagen, j);
        const int64_t desde = std::max<int64_t>(0, -int64_t(x));
        const int64_t hasta = std::min<int64_t>(ancho, int64_t(fuente->GetAncho()) - x);
        for (int64_t i = desde; i < hasta; ++i) destino[i] = origen[x + i];
    }
}

void GERender3D::CopiaFondoEscalado(GEImagen& imagen, float x, float y, int32_t ancho, int32_t alto, uint8_t,
                                    int32_t paso)
{
    if (!escenario || !IsBitmap16(imagen) || ancho <= 0 || alto <= 0 || paso <= 0) return;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 1e8f || std::fabs(y) > 1e8f) return;
    ancho = std::min(ancho, imagen.GetAncho());
    alto = std::min(alto, imagen.GetAlto());
    // The picture pixels the image covers, copied one to one (in plain colours), then stepped
    // through at paso / 65536 picture pixels per image pixel.
    const int32_t x0 = int32_t(std::floor(x)), y0 = int32_t(std::floor(y));
    const int64_t fx = int64_t((x - float(x0)) * 65536.0f), fy = int64_t((y - float(y0)) * 65536.0f);
    const int64_t anchoFuente = ((fx + int64_t(ancho - 1) * paso) >> 16) + 1;
    const int64_t altoFuente = ((fy + int64_t(alto - 1) * paso) >> 16) + 1;
    if (anchoFuente > 4096 || altoFuente > 4096) return;
    GEImagenBitmap copia;
    if (copia.Crea(int32_t(anchoFuente), int32_t(altoFuente), 16) != 0) return;
    // What the picture does not cover stays as the image had it.
    for (int32_t j = 0; j < alto; ++j) {
        const int64_t sj = (fy + int64_t(j) * paso) >> 16;
        const uint16_t* destinoActual = FilaDe(imagen, j);
        uint16_t* previa = FilaDe(copia, int32_t(sj));
        for (int32_t i = 0; i < ancho; ++i) previa[(fx + int64_t(i) * paso) >> 16] = destinoActual[i];
    }
    CopiaFondo(copia, x0, y0, int32_t(anchoFuente), int32_t(altoFuente), 0);
    for (int32_t j = 0; j < alto; ++j) {
        const uint16_t* origen = FilaDe(copia, int32_t((fy + int64_t(j) * paso) >> 16));
        uint16_t* destino = FilaDe(imagen, j);
        for (int32_t i = 0; i < ancho; ++i) destino[i] = origen[(fx + int64_t(i) * paso) >> 16];
    }
}
