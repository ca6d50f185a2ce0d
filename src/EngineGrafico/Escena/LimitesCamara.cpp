#include "EngineGrafico/Escena/LimitesCamara.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "EngineGrafico/Objetos3D/GETransformacion.h"

namespace {

// The fixed tilt at which a box's turning rectangle is measured: 40 degrees as a binary angle.
constexpr int32_t kInclinacionGiro = 477218588;

// A float taken to an integer, saturating at the ends of the 32-bit range (NaN gives 0).
int32_t Entero(float v)
{
    if (!(v > -2147483648.0f)) return v != v ? 0 : INT32_MIN;
    if (!(v < 2147483648.0f)) return INT32_MAX;
    return static_cast<int32_t>(v);
}

float Extension(int32_t tamano, float zoom) { return static_cast<float>(tamano) / zoom; }

// The anchor corner on one axis: centring on the pivot, or on the rectangle's centre.
float Ancla(float extension, int32_t r0, int32_t largo, bool tienePivote, float pivote)
{
    const float centro = tienePivote ? pivote : static_cast<float>(r0 + largo / 2);
    return centro - extension / 2.0f;
}

float LimitaEje(float c, float d, float e, float r0, float largo, float a0)
{
    if (d == 0.0f) return c;
    const float cn = c + d;
    const float a1 = a0 + e;
    const float r1 = r0 + largo;
    if (largo > e) {
        const float bajo = std::min(a0, r0);
        const float alto = std::max(a1, r1);
        if (d < 0.0f) return bajo > c ? c : std::max(cn, bajo);
        return alto < c + e ? c : std::min(cn, alto - e);
    }
    const bool cubreIzq = c <= r0 && r0 <= c + e;
    const bool cubreDer = c <= r1 && r1 <= c + e;
    if (cubreIzq && cubreDer) {
        if (a0 < c && d < 0.0f) return std::max(cn, a0);
        if (a0 > c && d > 0.0f) return std::min(cn, a0);
        return c;
    }
    if (cubreIzq && d < 0.0f) return a0 > c ? c : std::max(cn, a0);
    if (cubreDer && d > 0.0f) return a0 < c ? c : std::min(cn, a0);
    return cn;
}

float CentraEje(float c, float e, float r0, float largo, float a0)
{
    const float r1 = r0 + largo;
    if (largo > e) {
        const float bajo = std::min(a0, r0);
        const float alto = std::max(a0 + e, r1);
        return std::min(std::max(c, bajo), alto - e);
    }
    const bool cl = a0 <= r0 && r0 <= a0 + e;
    const bool cr = a0 <= r1 && r1 <= a0 + e;
    if (cl && cr) return a0;
    if (cl) return std::min(std::max(c, a0), r0);
    if (cr) return std::min(std::max(c, r0), a0);
    return c;
}

}  // namespace

int32_t LimitesCamara::SetCaja(const float (*esquinas)[3], int32_t origen)
{
    Vacia();
    if (esquinas == nullptr) return 1;
    std::memcpy(Esquinas, esquinas, sizeof(Esquinas));
    Origen = origen;
    Definida = 1;
    return 0;
}

void LimitesCamara::Vacia()
{
    Rect.ancho = -1;
    Rect.alto = -1;
    std::memset(Esquinas, 0, sizeof(Esquinas));
}

void LimitesCamara::ProyectaCaja(const GETransformacion& transformacion)
{
    float minimo[2] = {0.0f, 0.0f};
    float maximo[2] = {0.0f, 0.0f};
    for (int32_t i = 0; i < 8; ++i) {
        float p[2];
        transformacion.Proyecta(p, Esquinas[i]);
        for (int32_t k = 0; k < 2; ++k) {
            minimo[k] = i == 0 ? p[k] : std::min(minimo[k], p[k]);
            maximo[k] = i == 0 ? p[k] : std::max(maximo[k], p[k]);
        }
    }
    Rect.x = Entero(std::floor(minimo[0]));
    Rect.y = Entero(std::floor(minimo[1]));
    Rect.ancho = Entero(std::ceil(maximo[0] - static_cast<float>(Rect.x)));
    Rect.alto = Entero(std::ceil(maximo[1] - static_cast<float>(Rect.y)));
}

void LimitesCamara::CalculaRectGiro(const float pivote[3])
{
    const float angulo =
        static_cast<float>(static_cast<double>(kInclinacionGiro) * 3.14159265358979323846 / 2147483648.0);
    const float seno = std::sin(angulo);
    const float coseno = std::cos(angulo);
    float f = 0.0f;
    float techo = Esquinas[0][2];
    float suelo = Esquinas[4][2];
    for (int32_t i = 0; i < 4; ++i) {
        f = std::max(f, std::hypot(Esquinas[i][0] - pivote[0], Esquinas[i][1] - pivote[1]));
        techo = std::max(techo, Esquinas[i][2]);
        suelo = std::min(suelo, Esquinas[i + 4][2]);
    }
    const float m = std::fabs(techo - pivote[2]) * coseno;
    DesplazamientoRect[0] = -f;
    DesplazamientoRect[1] = -(f * seno + m);
    Rect.ancho = Entero(2.0f * f);
    Rect.alto = Entero(std::fabs(pivote[2] - suelo) * coseno + 2.0f * f * seno + m);
}

void LimitesCamara::ColocaRect(const float pivoteProyectado[2])
{
    Rect.x = Entero(DesplazamientoRect[0] + pivoteProyectado[0]);
    Rect.y = Entero(DesplazamientoRect[1] + pivoteProyectado[1]);
}

int32_t LimitesCamara::CajaDesdeGeometria(const float limites[6], int32_t origen)
{
    const float x0 = limites[0], y0 = limites[1], x1 = limites[2], y1 = limites[3];
    const float zAlto = std::max(limites[4], limites[5]);
    const float zBajo = std::min(limites[4], limites[5]);
    const float cara[4][2] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    float esquinas[8][3];
    for (int32_t i = 0; i < 4; ++i) {
        esquinas[i][0] = esquinas[i + 4][0] = cara[i][0];
        esquinas[i][1] = esquinas[i + 4][1] = cara[i][1];
        esquinas[i][2] = zAlto;
        esquinas[i + 4][2] = zBajo;
    }
    return SetCaja(esquinas, origen);
}

PosicionCamara LimitaRect(float x, float y, float zoom, int32_t ancho, int32_t alto, int32_t anchoLimite,
                          int32_t altoLimite)
{
    const float ex = Extension(ancho, zoom) + 0.5f;
    const float ey = Extension(alto, zoom) + 0.5f;
    const float al = static_cast<float>(anchoLimite);
    const float hl = static_cast<float>(altoLimite);
    if (x + ex > al) x = al - ex;
    if (y + ey > hl) y = hl - ey;
    if (x < 0.0f) x = ex > al ? (ex - al) * -0.5f : 0.0f;
    if (y < 0.0f) y = ey > hl ? (ey - hl) * -0.5f : 0.0f;
    return {x, y, zoom};
}

PosicionCamara DesplazaRect(const PosicionCamara& posicion, const float delta[2], int32_t ancho, int32_t alto,
                            int32_t anchoLimite, int32_t altoLimite)
{
    return LimitaRect(posicion.x + delta[0], posicion.y + delta[1], posicion.zoom, ancho, alto, anchoLimite,
                      altoLimite);
}

PosicionCamara CentraConZoom(const float centro[2], float zoom, int32_t ancho, int32_t alto)
{
    return {centro[0] - Extension(ancho, zoom) / 2.0f, centro[1] - Extension(alto, zoom) / 2.0f, zoom};
}

namespace {

// A zoom below 1 may not show more than the whole rectangle.
float SubeZoomRect(float zoom, int32_t ancho, int32_t alto, int32_t anchoLimite, int32_t altoLimite)
{
    if (zoom >= 1.0f || anchoLimite <= 0 || altoLimite <= 0) return zoom;
    return std::max({zoom, static_cast<float>(ancho) / static_cast<float>(anchoLimite),
                     static_cast<float>(alto) / static_cast<float>(altoLimite)});
}

}  // namespace

PosicionCamara ZoomRect(const PosicionCamara& posicion, const float centro[2], float zoom, int32_t ancho, int32_t alto,
                        int32_t anchoLimite, int32_t altoLimite)
{
    zoom = SubeZoomRect(zoom, ancho, alto, anchoLimite, altoLimite);
    if (zoom == posicion.zoom) return {posicion.x, posicion.y, zoom};
    const PosicionCamara c = CentraConZoom(centro, zoom, ancho, alto);
    return LimitaRect(c.x, c.y, zoom, ancho, alto, anchoLimite, altoLimite);
}

PosicionCamara CentraRect(const float centro[2], float zoom, int32_t ancho, int32_t alto, int32_t anchoLimite,
                          int32_t altoLimite)
{
    zoom = SubeZoomRect(zoom, ancho, alto, anchoLimite, altoLimite);
    const PosicionCamara c = CentraConZoom(centro, zoom, ancho, alto);
    return LimitaRect(c.x, c.y, zoom, ancho, alto, anchoLimite, altoLimite);
}

PosicionCamara LimitaCaja(const PosicionCamara& posicion, float dx, float dy, int32_t ancho, int32_t alto,
                          const RectLimiteCamara& r, bool tienePivote, const float pivote[2])
{
    const float ex = Extension(ancho, posicion.zoom);
    const float ey = Extension(alto, posicion.zoom);
    const float ax = Ancla(ex, r.x, r.ancho, tienePivote, tienePivote ? pivote[0] : 0.0f);
    const float ay = Ancla(ey, r.y, r.alto, tienePivote, tienePivote ? pivote[1] : 0.0f);
    return {LimitaEje(posicion.x, dx, ex, static_cast<float>(r.x), static_cast<float>(r.ancho), ax),
            LimitaEje(posicion.y, dy, ey, static_cast<float>(r.y), static_cast<float>(r.alto), ay), posicion.zoom};
}

PosicionCamara CentraEnCaja(float zoom, int32_t ancho, int32_t alto, const RectLimiteCamara& r, const float centro[2],
                            bool tienePivote, const float pivote[2])
{
    const PosicionCamara c = CentraConZoom(centro, zoom, ancho, alto);
    const float ex = Extension(ancho, zoom);
    const float ey = Extension(alto, zoom);
    const float ax = Ancla(ex, r.x, r.ancho, tienePivote, tienePivote ? pivote[0] : 0.0f);
    const float ay = Ancla(ey, r.y, r.alto, tienePivote, tienePivote ? pivote[1] : 0.0f);
    return {CentraEje(c.x, ex, static_cast<float>(r.x), static_cast<float>(r.ancho), ax),
            CentraEje(c.y, ey, static_cast<float>(r.y), static_cast<float>(r.alto), ay), zoom};
}

float LimitaZoomCaja(float zoom, float zoomActual, int32_t ancho, int32_t alto, const RectLimiteCamara& r,
                     const RectLimiteCamara& rectZoomMaximo, bool usarMaximo, const float puntoZoom[2])
{
    if (zoom < 1.0f && r.ancho > 0 && r.alto > 0) {
        const float minimo = std::min(static_cast<float>(ancho) / static_cast<float>(r.ancho),
                                      static_cast<float>(alto) / static_cast<float>(r.alto));
        zoom = std::min(std::max(zoom, minimo), 1.0f);
    }
    const RectLimiteCamara& m = rectZoomMaximo;
    if (usarMaximo && zoomActual > 0.0f && m.ancho > 0 && m.alto > 0 && zoom > zoomActual && zoom > 1.0f) {
        const PosicionCamara c = CentraConZoom(puntoZoom, zoom, ancho, alto);
        const float ex = Extension(ancho, zoom);
        const float ey = Extension(alto, zoom);
        const bool recorta = c.x > static_cast<float>(m.x) || c.y > static_cast<float>(m.y) ||
                             c.x + ex < static_cast<float>(m.x + m.ancho) ||
                             c.y + ey < static_cast<float>(m.y + m.alto);
        if (recorta) return zoomActual;
    }
    return zoom;
}
