// The operations of each pivot shape of a 3D scenario, built on the box clamps.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "EngineGrafico/Escena/LimitesCamara.h"

namespace {

// Moves `punto` onto the segment from `q` toward it, at distance d, when it is farther than d.
void Acerca(float punto[2], const float q[2], float d)
{
    const float vx = punto[0] - q[0];
    const float vy = punto[1] - q[1];
    const float largo = std::hypot(vx, vy);
    if (largo <= d || largo <= 0.0f) return;
    punto[0] = q[0] + vx * d / largo;
    punto[1] = q[1] + vy * d / largo;
}

PosicionCamara Acercada(PosicionCamara p, const PosicionCamara& ancla, float d)
{
    float esquina[2] = {p.x, p.y};
    const float q[2] = {ancla.x, ancla.y};
    Acerca(esquina, q, d);
    return {esquina[0], esquina[1], p.zoom};
}

void Centro(const PosicionCamara& p, int32_t ancho, int32_t alto, float salida[2])
{
    salida[0] = p.x + static_cast<float>(ancho) / p.zoom / 2.0f;
    salida[1] = p.y + static_cast<float>(alto) / p.zoom / 2.0f;
}

const float* PuntoZoom(const ContextoCaja& c, const float centro[2]) { return c.tienePivote ? c.pivote : centro; }

}  // namespace

PosicionCamara EsquinaAncla(const ContextoCaja& c, float zoom)
{
    float centro[2] = {static_cast<float>(c.r.x + c.r.ancho / 2), static_cast<float>(c.r.y + c.r.alto / 2)};
    if (c.tienePivote) {
        centro[0] = c.pivote[0];
        centro[1] = c.pivote[1];
    }
    return CentraConZoom(centro, zoom, c.ancho, c.alto);
}

int32_t PuntoMasCercanoEnPolilinea(const float punto[2], const float (*puntos)[2], int32_t numPuntos, float salida[2])
{
    if (puntos == nullptr || numPuntos <= 0) return -1;
    int32_t mejor = 0;
    float mejorDistancia = -1.0f;
    const int32_t segmentos = numPuntos == 1 ? 1 : numPuntos - 1;
    for (int32_t i = 0; i < segmentos; ++i) {
        const float* a = puntos[i];
        const float* b = puntos[numPuntos == 1 ? i : i + 1];
        const float ux = b[0] - a[0];
        const float uy = b[1] - a[1];
        const float largo2 = ux * ux + uy * uy;
        float t = largo2 > 0.0f ? ((punto[0] - a[0]) * ux + (punto[1] - a[1]) * uy) / largo2 : 0.0f;
        t = std::clamp(t, 0.0f, 1.0f);
        const float pie[2] = {a[0] + ux * t, a[1] + uy * t};
        const float d = std::hypot(punto[0] - pie[0], punto[1] - pie[1]);
        if (mejorDistancia < 0.0f || d < mejorDistancia) {
            mejorDistancia = d;
            mejor = i;
            salida[0] = pie[0];
            salida[1] = pie[1];
        }
    }
    return mejor;
}

PosicionCamara DesplazaCaja(const PosicionCamara& p, const float delta[2], const ContextoCaja& c)
{
    return LimitaCaja(p, delta[0], delta[1], c.ancho, c.alto, c.r, c.tienePivote, c.pivote);
}

PosicionCamara DesplazaCajaCircular(const PosicionCamara& p, const float delta[2], const ContextoCaja& c, float radio)
{
    return Acercada(DesplazaCaja(p, delta, c), EsquinaAncla(c, p.zoom), p.zoom * radio);
}

PosicionCamara DesplazaPolilinea(const PosicionCamara& p, const float delta[2], const ContextoCaja& c,
                                 const float (*puntos)[2], int32_t numPuntos)
{
    const PosicionCamara movida{p.x + delta[0], p.y + delta[1], p.zoom};
    float centro[2];
    Centro(movida, c.ancho, c.alto, centro);
    float cercano[2] = {centro[0], centro[1]};
    PuntoMasCercanoEnPolilinea(centro, puntos, numPuntos, cercano);
    return CentraConZoom(cercano, p.zoom, c.ancho, c.alto);
}

PosicionCamara ZoomCaja(const PosicionCamara& p, const float centro[2], float zoom, const ContextoCaja& c)
{
    const float z = LimitaZoomCaja(zoom, p.zoom, c.ancho, c.alto, c.r, c.rectZoomMaximo, true, PuntoZoom(c, centro));
    if (z == p.zoom) return p;
    return CentraConZoom(centro, z, c.ancho, c.alto);
}

PosicionCamara ZoomCajaTiende(const PosicionCamara& p, const float centro[2], float zoom, float valor,
                              const ContextoCaja& c)
{
    const float z = LimitaZoomCaja(zoom, p.zoom, c.ancho, c.alto, c.r, c.rectZoomMaximo, true, PuntoZoom(c, centro));
    if (z == p.zoom) return p;
    const float* pivote = c.tienePivote ? c.pivote : centro;
    if (z >= p.zoom) return CentraConZoom(z > valor ? centro : pivote, z, c.ancho, c.alto);
    if (p.zoom > valor && z > valor) {
        const PosicionCamara base = CentraConZoom(centro, z, c.ancho, c.alto);
        const float f = (p.zoom - z) / (p.zoom - valor);
        return LimitaCaja(base, (pivote[0] - centro[0]) * f, (pivote[1] - centro[1]) * f, c.ancho, c.alto, c.r,
                          c.tienePivote, c.pivote);
    }
    return CentraConZoom(pivote, z, c.ancho, c.alto);
}

PosicionCamara ZoomCajaCircular(const PosicionCamara& p, const float centro[2], float zoom, float radio,
                                const ContextoCaja& c)
{
    const PosicionCamara q = ZoomCaja(p, centro, zoom, c);
    return Acercada(q, EsquinaAncla(c, q.zoom), p.zoom * radio);
}

PosicionCamara ZoomPolilinea(const PosicionCamara& p, const float centro[2], float zoom, const ContextoCaja& c)
{
    const float z = LimitaZoomCaja(zoom, p.zoom, c.ancho, c.alto, c.r, c.rectZoomMaximo, false, centro);
    if (z == p.zoom) return p;
    return CentraConZoom(centro, z, c.ancho, c.alto);
}

PosicionCamara CentraCaja(const PosicionCamara& p, const float centro[2], float zoom, const ContextoCaja& c)
{
    const float z = LimitaZoomCaja(zoom, p.zoom, c.ancho, c.alto, c.r, c.rectZoomMaximo, false, centro);
    return CentraEnCaja(z, c.ancho, c.alto, c.r, centro, c.tienePivote, c.pivote);
}

PosicionCamara CentraCajaTiende(const PosicionCamara& p, const float centro[2], float zoom, float valor,
                                const ContextoCaja& c)
{
    const float z = LimitaZoomCaja(zoom, p.zoom, c.ancho, c.alto, c.r, c.rectZoomMaximo, false, centro);
    const float* objetivo = z > valor || !c.tienePivote ? centro : c.pivote;
    return CentraEnCaja(z, c.ancho, c.alto, c.r, objetivo, c.tienePivote, c.pivote);
}

PosicionCamara CentraPolilinea(const float centro[2], float zoom, const ContextoCaja& c, const float (*puntos)[2],
                               int32_t numPuntos)
{
    float cercano[2] = {centro[0], centro[1]};
    PuntoMasCercanoEnPolilinea(centro, puntos, numPuntos, cercano);
    return CentraConZoom(cercano, zoom, c.ancho, c.alto);
}

int32_t EligeTipoGiro(const PosicionCamara& p, const ContextoCaja& c)
{
    if (!c.tienePivote) return 2;
    const PosicionCamara a = EsquinaAncla(c, p.zoom);
    return std::fabs(p.x - a.x) <= 0.5f && std::fabs(p.y - a.y) <= 0.5f ? 1 : 2;
}

namespace {

// The two trace lines of a turn, while input is recorded or played back.
PosicionCamara TrazaGiro(int32_t tipo, const PosicionCamara& p, float zoom, const ContextoCaja& c,
                         const PosicionCamara& r)
{
    TrazaCamara* traza = GetTrazaCamara();
    if (traza == nullptr || !traza->IsActiva()) return r;
    char linea[256];
    std::snprintf(linea, sizeof(linea),
                  "GIRA Tipo Giro %d Pos (%5.2f %5.2f) Zoom %5.2f Limite (%d %d %d %d) Zoom (%5.2f) Center (%5.2f "
                  "%5.2f) \r\n",
                  tipo, static_cast<double>(p.x), static_cast<double>(p.y), static_cast<double>(p.zoom), c.r.x, c.r.y,
                  c.r.ancho, c.r.alto, static_cast<double>(zoom), static_cast<double>(c.pivote[0]),
                  static_cast<double>(c.pivote[1]));
    traza->Escribe(linea);
    std::snprintf(linea, sizeof(linea), "GIRA %5.2f %5.2f \r\n", static_cast<double>(r.x), static_cast<double>(r.y));
    traza->Escribe(linea);
    return r;
}

}  // namespace

PosicionCamara GiraCaja(int32_t tipo, const PosicionCamara& p, float zoom, const ContextoCaja& c, const float punto[2])
{
    return TrazaGiro(tipo, p, zoom, c,
                     CentraConZoom(tipo == 1 && c.tienePivote ? c.pivote : punto, zoom, c.ancho, c.alto));
}

PosicionCamara GiraCajaCircular(int32_t tipo, const PosicionCamara& p, float zoom, float radio, const ContextoCaja& c,
                                const float punto[2])
{
    const float d = p.zoom * radio;
    float centro[2] = {punto[0], punto[1]};
    if (tipo == 1 && c.tienePivote) {
        centro[0] = c.pivote[0];
        centro[1] = c.pivote[1];
    } else if (c.tienePivote) {
        Acerca(centro, c.pivote, d);
    }
    return TrazaGiro(tipo, p, zoom, c,
                     Acercada(CentraConZoom(centro, zoom, c.ancho, c.alto), EsquinaAncla(c, p.zoom), d));
}
