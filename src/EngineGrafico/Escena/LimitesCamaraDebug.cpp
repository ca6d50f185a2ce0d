// The limit box's debugging overlay, its saved form and the trace hook of the turns.
#include <cmath>

#include "EngineGrafico/Escena/LimitesCamara.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Objetos3D/GEReferenciaOrden.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/GrabaCarga.h"

namespace {

TrazaCamara* g_TrazaCamara = nullptr;

struct PuntoPantalla {
    int32_t x, y;
};

PuntoPantalla APantalla(const float p[2], const float origen[2], float escala)
{
    const float k = escala != 0.0f ? 1.0f / escala : 1.0f;
    return {SueloPantalla((p[0] - origen[0]) * k), SueloPantalla((p[1] - origen[1]) * k)};
}

void Cruz(GELienzo& lienzo, PuntoPantalla p, uint32_t color)
{
    lienzo.PintaLinea(p.x - 5, p.y - 5, p.x + 5, p.y + 5, color, 1);
    lienzo.PintaLinea(p.x - 5, p.y + 5, p.x + 5, p.y - 5, color, 1);
}

// The index of the face corner (first four of `p`) to drop: the greatest y (ties: greater x) or
// the least y (ties: lesser x).
int32_t Descartada(const float (*p)[2], bool mayor)
{
    int32_t k = 0;
    for (int32_t i = 1; i < 4; ++i) {
        const bool gana = mayor ? (p[i][1] > p[k][1] || (p[i][1] == p[k][1] && p[i][0] > p[k][0]))
                                : (p[i][1] < p[k][1] || (p[i][1] == p[k][1] && p[i][0] < p[k][0]));
        if (gana) k = i;
    }
    return k;
}

}  // namespace

void SetTrazaCamara(TrazaCamara* traza) { g_TrazaCamara = traza; }
TrazaCamara* GetTrazaCamara() { return g_TrazaCamara; }

void LimitesCamara::PintaDebug(GELienzo& lienzo, const GETransformacion& transformacion, const float origen[2],
                               float escala, uint32_t colorMarco, uint32_t colorMarcas, int32_t fila) const
{
    const uint32_t negro = lienzo.GetColor(0, 0, 0);
    const int32_t yTexto = 300 + fila;
    if (!Definida) {
        lienzo.PintaTextoDebug(10, yTexto, colorMarcas, negro, "LA CAJA LIMITE 3D NO ESTA INICIALIZADA");
        return;
    }
    float proyectadas[8][2];
    for (int32_t i = 0; i < 8; ++i) transformacion.Proyecta(proyectadas[i], Esquinas[i]);
    PuntoPantalla contorno[6];
    const int32_t arriba = Descartada(proyectadas, true);
    const int32_t abajo = Descartada(proyectadas + 4, false);
    for (int32_t i = 0; i < 3; ++i) {
        contorno[i] = APantalla(proyectadas[(arriba + 1 + i) % 4], origen, escala);
        contorno[3 + i] = APantalla(proyectadas[4 + (abajo + 1 + i) % 4], origen, escala);
    }
    for (int32_t i = 0; i < 6; ++i) {
        const PuntoPantalla a = contorno[i];
        const PuntoPantalla b = contorno[(i + 1) % 6];
        lienzo.PintaLinea(a.x, a.y, b.x, b.y, colorMarcas, 1);
    }
    if (Rect.ancho < 0 || Rect.alto < 0) {
        lienzo.PintaTextoDebug(10, yTexto, colorMarco, negro, "NO ESTA CALCULADO EL RECTANGULO LIMITE");
    } else {
        const float a[2] = {static_cast<float>(Rect.x), static_cast<float>(Rect.y)};
        const float b[2] = {static_cast<float>(Rect.x + Rect.ancho), static_cast<float>(Rect.y + Rect.alto)};
        const PuntoPantalla pa = APantalla(a, origen, escala);
        const PuntoPantalla pb = APantalla(b, origen, escala);
        lienzo.PintaMarco(GERect{pa.x, pa.y, pb.x - pa.x, pb.y - pa.y}, colorMarco, 1);
    }
    for (const PuntoPantalla& p : contorno) Cruz(lienzo, p, colorMarcas);
    if (Origen == 2)
        lienzo.PintaTextoDebug(10, yTexto, colorMarcas, negro,
                               "LA CAJA LIMITE 3D ESTA INICIALIZADA A PARTIR DEL MAPA DE SECTORES");
    else if (Origen == 3)
        lienzo.PintaTextoDebug(10, yTexto, colorMarcas, negro,
                               "LA CAJA MAX ZOOM 3D ESTA INICIALIZADA A PARTIR DE LA CAJA LIMITE");
}

int32_t LimitesCamara::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) Definida = 0;
    uint8_t definida = Definida;
    if (GrabaCargaValor(direccion, &definida, flujo)) return 1;
    if (definida > 1) return 1;
    if (!definida) return 0;
    if (GrabaCargaValor(direccion, &definida, flujo) || definida != 1) return 1;
    float esquinas[8][3];
    RectLimiteCamara rect = Rect;
    int32_t origen = Origen;
    for (int32_t i = 0; i < 8; ++i)
        for (int32_t k = 0; k < 3; ++k) esquinas[i][k] = Esquinas[i][k];
    for (auto& e : esquinas)
        for (float& v : e)
            if (GrabaCargaValor(direccion, &v, flujo)) return 1;
    if (GrabaCargaValor(direccion, &rect.x, flujo) || GrabaCargaValor(direccion, &rect.y, flujo) ||
        GrabaCargaValor(direccion, &rect.ancho, flujo) || GrabaCargaValor(direccion, &rect.alto, flujo) ||
        GrabaCargaValor(direccion, &origen, flujo))
        return 1;
    if (!direccion) {
        SetCaja(esquinas, origen);
        Rect = rect;
    }
    return 0;
}
