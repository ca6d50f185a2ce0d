// Drawing the background straight from the compressed blocks: every cell that shows is decoded
// while drawing, one to one, or enlarged from a band of decoded cell rows.
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GELienzoBloqueo.h"
#include "EngineGrafico/Objetos3D/TablasColorFondo.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "EngineGrafico/Raster/GERenderPerspectivaComun.h"

#include <algorithm>
#include <cstring>

using namespace fondo;

void GERenderPerspectiva::PintaCeldaComprimida(const uint16_t* tabla, const BloqueFondo* bloque, int32_t celdaX,
                                               int32_t celdaY, uint16_t* destino, int32_t paso, int32_t x0, int32_t y0,
                                               int32_t x1, int32_t y1, bool mezcla, bool negroSiFalta)
{
    const int32_t w = x1 - x0, h = y1 - y0;
    if (bloque == nullptr) {
        if (negroSiFalta) RellenaNegro(destino, paso, w, h);
        return;
    }
    if (bloque->datos == nullptr || !bloque->tieneCeldas || !(bloque->datos[celdaY] & (0x80 >> celdaX))) return;
    const uint8_t* celda = bloque->datos + 8 + (celdaY * 8 + celdaX) * TablasColorFondo::TAMANO_CELDA;
    if (!mezcla && w == 8 && h == 8) {
        DecodificaCelda(tabla, destino, paso * 2, celda);
        return;
    }
    uint16_t celdaTemporal[64];
    DecodificaCelda(tabla, celdaTemporal, 16, celda);
    for (int32_t r = 0; r < h; ++r) {
        const uint16_t* s = celdaTemporal + (y0 + r) * 8 + x0;
        uint16_t* d = destino + int64_t(r) * paso;
        if (mezcla)
            MezclaFila(d, s, w);
        else
            std::memcpy(d, s, size_t(w) * 2);
    }
}

void GERenderPerspectiva::RecorreCeldas1a1(const Area1a1& a, const uint16_t* tabla, bool mezcla, bool negroSiFalta)
{
    const int32_t c0 = a.sx >> 6, c1 = (a.x1 - 1) >> 6;
    const int32_t cy0 = a.sy >> 3, cy1 = (a.y1 - 1) >> 3, cx0 = a.sx >> 3, cx1 = (a.x1 - 1) >> 3;
    uint16_t* filaDestino = a.destino;
    for (int32_t cy = cy0; cy <= cy1; ++cy) {
        if (cy == cy0 || (cy & 7) == 0) LlenaFilaBloques(cy >> 3, c0, c1);
        const int32_t r0 = cy == cy0 ? (a.sy & 7) : 0;
        const int32_t r1 = cy == cy1 && (a.y1 & 7) != 0 ? (a.y1 & 7) : 8;
        uint16_t* d = filaDestino;
        for (int32_t cx = cx0; cx <= cx1; ++cx) {
            const int32_t q0 = cx == cx0 ? (a.sx & 7) : 0;
            const int32_t q1 = cx == cx1 && (a.x1 & 7) != 0 ? (a.x1 & 7) : 8;
            PintaCeldaComprimida(tabla, filaBloques[size_t((cx >> 3) - c0)], cx & 7, cy & 7, d, a.paso, q0, r0, q1, r1,
                                 mezcla, negroSiFalta);
            d += q1 - q0;
        }
        filaDestino += int64_t(r1 - r0) * a.paso;
    }
}

bool GERenderPerspectiva::CopiaComprimidos1a1(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                              int32_t alto_, bool noche)
{
    Area1a1 a;
    if (!Geometria1a1(destino, paso, x, y, ancho_, alto_, a)) return false;
    const uint16_t* tabla = TablaColor(noche);
    if (tabla == nullptr) return false;
    RecorreCeldas1a1(a, tabla, false, true);
    return true;
}

bool GERenderPerspectiva::PintaMezclaComprimido1a1(GELienzo& lienzo, float x, float y, bool noche)
{
    if (!creada || lienzo.superficie == nullptr) return false;
    GERect rect{Trunca(x), Trunca(y), int32_t(std::min<uint32_t>(anchoImagen, INT32_MAX)),
                int32_t(std::min<uint32_t>(altoImagen, INT32_MAX))};
    GERect r;
    int32_t dx, dy;
    if (!lienzo.Recorta(r, dx, dy, rect)) return true;
    BloqueoLienzo bloqueo(lienzo.superficie);
    if (!bloqueo) return false;
    pintada = 1;
    const uint16_t* tabla = TablaColor(noche);
    if (tabla == nullptr || imagen == nullptr) return true;
    Area1a1 a{bloqueo.Pixel(r.x, r.y), bloqueo.Pitch() / 2, dx, dy, dx + r.ancho, dy + r.alto};
    RecorreCeldas1a1(a, tabla, true, false);
    return true;
}

void GERenderPerspectiva::DecodificaBanda(const uint16_t* tabla, int32_t filaCeldas, int32_t primeraCelda,
                                          int32_t ultimaCelda, int32_t primerBloque)
{
    for (int32_t cc = primeraCelda; cc <= ultimaCelda; ++cc) {
        uint16_t* destino = bandaCeldas.data() + size_t(cc - primeraCelda) * 8;
        const BloqueFondo* b = filaBloques[size_t((cc >> 3) - primerBloque)];
        // A block not loaded yet shows black; an absent cell keeps what the band held.
        PintaCeldaComprimida(tabla, b, cc & 7, filaCeldas & 7, destino, anchoBanda, 0, 0, 8, 8, false, true);
    }
}

void GERenderPerspectiva::FilasDesdeBanda(const uint16_t* tabla, uint16_t* destino, int32_t paso, int64_t sx,
                                          int64_t sy, int64_t finY, int32_t paso16, int32_t ancho_, int32_t alto_,
                                          int32_t c0, int32_t c1, bool mezcla)
{
    if (ancho_ <= 0 || alto_ <= 0 || paso16 <= 0) return;
    const int64_t cc0 = sx >> 19;
    int64_t cc1 = cc0 + (((sx & 0x7FFFF) + int64_t(ancho_ - 1) * paso16) >> 19);
    cc1 = std::min({cc1, int64_t(anchoImagen >> 3), int64_t(c1) * 8 + 7, int64_t(bloquesX) * 8 - 1});
    if (cc1 < cc0) return;
    anchoBanda = int32_t(cc1 - cc0 + 1) * 8;
    if (bandaCeldas.size() < size_t(anchoBanda) * 8) bandaCeldas.resize(size_t(anchoBanda) * 8);
    // No sample may fall past the band: the columns beyond it are not drawn.
    const int64_t muestras = ((int64_t(anchoBanda) << 16) - 1 - (sx & 0x7FFFF)) / paso16 + 1;
    const int32_t columnas = int32_t(std::min<int64_t>(ancho_, muestras));

    int64_t bandaActual = -1, filaBloquesActual = -1;
    int32_t filaPrevia = -1;
    for (int32_t t = 0; t < alto_; ++t) {
        const int64_t y = sy + int64_t(t) * paso16;
        if (y >= finY) break;
        if ((y >> 19) != bandaActual) {
            if ((y >> 22) != filaBloquesActual) {
                filaBloquesActual = y >> 22;
                LlenaFilaBloques(int32_t(filaBloquesActual), c0, c1);
            }
            bandaActual = y >> 19;
            DecodificaBanda(tabla, int32_t(bandaActual), int32_t(cc0), int32_t(cc1), c0);
            filaPrevia = -1;
        }
        const int32_t filaBanda = int32_t((y >> 16) & 7);
        uint16_t* d = destino + int64_t(t) * paso;
        if (!mezcla && filaBanda == filaPrevia) {
            std::memcpy(d, d - paso, size_t(columnas) * 2);
        } else {
            const uint16_t* s = bandaCeldas.data() + size_t(filaBanda) * size_t(anchoBanda);
            int64_t xf = sx & 0x7FFFF;
            if (mezcla) {
                for (int32_t j = 0; j < columnas; ++j, xf += paso16)
                    d[j] = uint16_t(PromedioColor565(d[j], s[xf >> 16]));
            } else {
                for (int32_t j = 0; j < columnas; ++j, xf += paso16) d[j] = s[xf >> 16];
            }
        }
        filaPrevia = filaBanda;
    }
}

bool GERenderPerspectiva::CopiaComprimidosAumentados(uint16_t* destino, int32_t paso, float x, float y, int32_t ancho_,
                                                     int32_t alto_, bool noche)
{
    AreaAumentada a;
    if (!GeometriaAumentada(destino, paso, x, y, ancho_, alto_, a)) return false;
    const uint16_t* tabla = TablaColor(noche);
    if (tabla == nullptr) return false;
    FilasDesdeBanda(tabla, a.destino, a.paso, a.sx, a.sy, a.finY, a.paso16, a.ancho, a.alto, a.c0, a.c1, false);
    return true;
}

bool GERenderPerspectiva::PintaMezclaComprimidoAumentado(GELienzo& lienzo, float x, float y, bool noche)
{
    if (!creada || lienzo.superficie == nullptr) return false;
    const float pasoF = invAumento * 65536.0f;
    const int32_t paso16 = Trunca(pasoF);
    int64_t X, Y;
    GERect r;
    int32_t dx, dy;
    if (!lienzo.Recorta(r, dx, dy, RectAumentado(x, y, X, Y))) return true;
    const int64_t sx = InicioFuente(dx, pasoF, uint32_t(std::max(paso16, 0)), X);
    const int64_t sy = InicioFuente(dy, pasoF, uint32_t(std::max(paso16, 0)), Y);
    BloqueoLienzo bloqueo(lienzo.superficie);
    if (!bloqueo) return false;
    pintada = 1;
    const uint16_t* tabla = TablaColor(noche);
    if (tabla == nullptr || imagen == nullptr || paso16 <= 0 || bloquesX == 0) return true;
    const int32_t c0 = int32_t(sx >> 22);
    const int32_t c1 = int32_t(std::min<int64_t>((sx + int64_t(r.ancho - 1) * paso16) >> 22, int64_t(bloquesX) - 1));
    if (c1 < c0) return true;
    FilasDesdeBanda(tabla, bloqueo.Pixel(r.x, r.y), bloqueo.Pitch() / 2, sx, sy, int64_t(altoImagen) << 16, paso16,
                    r.ancho, r.alto, c0, c1, true);
    return true;
}
