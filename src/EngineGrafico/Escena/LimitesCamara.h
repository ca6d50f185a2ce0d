// The geometry that keeps a viewer's view inside the part of a scenario that may be shown: the 3D
// limit boxes of free 3D scenarios and the pure functions that clamp a camera position. Every
// function takes the current position (top-left corner of the visible area in projection space and
// the zoom), the viewport size in pixels and the request, and returns a new position; none keeps
// state.
#pragma once

#include <cstdint>

struct GETransformacion;
struct Punto2D;
class GELienzo;
class FlujoGrabaCarga;

// Where the view looks: corner x, y in projection space and the zoom.
struct PosicionCamara {
    float x = 0.0f;
    float y = 0.0f;
    float zoom = 1.0f;
};

// A rectangle in projection space; ancho and alto are -1 while not computed.
struct RectLimiteCamara {
    int32_t x = 0;
    int32_t y = 0;
    int32_t ancho = -1;
    int32_t alto = -1;
};

// One 3D limit box: corners 0-3 are the top face and 4-7 the bottom face, each face in the order
// (x0, y0), (x0, y1), (x1, y1), (x1, y0).
struct LimitesCamara {
    uint8_t Definida = 0;
    float Esquinas[8][3] = {};
    RectLimiteCamara Rect;
    int32_t Origen = 0;  // 1 scenario data, 2 sector map, 3 copied from the limit box
    float DesplazamientoRect[2] = {};

    // Clears the box; with corners copies them, stores the source and returns 0; without, 1.
    int32_t SetCaja(const float (*esquinas)[3], int32_t origen);
    void Invalida() { Definida = 0; }
    void Vacia();
    // Bounding rectangle of the eight projected corners.
    void ProyectaCaja(const GETransformacion& transformacion);
    // Screen area that the box covers whatever the rotation about the pivot, at the fixed tilt.
    void CalculaRectGiro(const float pivote[3]);
    void ColocaRect(const float pivoteProyectado[2]);
    // The box spanned by bounds {x0, y0, x1, y1, zBajo, zAlto}; top face at the higher z.
    int32_t CajaDesdeGeometria(const float limites[6], int32_t origen);
    // The debugging overlay: the box's outline, its rectangle and its source, drawn in viewport
    // pixels (projection space mapped by origin and scale); texts on line 300 + fila.
    void PintaDebug(GELienzo& lienzo, const GETransformacion& transformacion, const float origen[2], float escala,
                    uint32_t colorMarco, uint32_t colorMarcas, int32_t fila) const;
    // Saves (direccion 1) or loads the box: the set flag, then when set the flag again, the
    // corners, the rectangle and the source. Non-zero on failure; a failed load leaves it unset.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};

// Where the turns of a 3D scenario write their two trace lines while input is recorded or played
// back; none by default (nothing is written).
class TrazaCamara {
public:
    virtual ~TrazaCamara() = default;
    virtual bool IsActiva() = 0;
    virtual void Escribe(const char* linea) = 0;
};
void SetTrazaCamara(TrazaCamara* traza);
TrazaCamara* GetTrazaCamara();

// Flat scenarios, rectangle (0, 0)-(anchoLimite, altoLimite).
PosicionCamara LimitaRect(float x, float y, float zoom, int32_t ancho, int32_t alto, int32_t anchoLimite,
                          int32_t altoLimite);
PosicionCamara DesplazaRect(const PosicionCamara& posicion, const float delta[2], int32_t ancho, int32_t alto,
                            int32_t anchoLimite, int32_t altoLimite);
PosicionCamara ZoomRect(const PosicionCamara& posicion, const float centro[2], float zoom, int32_t ancho, int32_t alto,
                        int32_t anchoLimite, int32_t altoLimite);
PosicionCamara CentraRect(const float centro[2], float zoom, int32_t ancho, int32_t alto, int32_t anchoLimite,
                          int32_t altoLimite);

// Flat scenarios, limit polygon (closed implicitly). A refused move keeps the current position; a
// zoom that cannot fit is raised. The move optionally reports the displacement made and whether a
// correction was attempted (when not, the displacement is the requested delta).
PosicionCamara LimitaPoligonoDesplaza(const PosicionCamara& posicion, const float delta[2], int32_t ancho, int32_t alto,
                                      const Punto2D* puntos, uint32_t numPuntos, float* desplazamiento = nullptr,
                                      bool* corregido = nullptr);
PosicionCamara LimitaPoligonoZoom(const PosicionCamara& posicion, const float centro[2], float zoom, int32_t ancho,
                                  int32_t alto, const Punto2D* puntos, uint32_t numPuntos);
PosicionCamara LimitaPoligonoCentra(const float centro[2], float zoom, int32_t ancho, int32_t alto,
                                    const Punto2D* puntos, uint32_t numPuntos);

// Plain moves without limits.
PosicionCamara CentraConZoom(const float centro[2], float zoom, int32_t ancho, int32_t alto);

// 3D scenarios: R is the camera's limit rectangle; the anchor corner centres the view on the
// projected pivot, or on R's centre without a pivot.
PosicionCamara LimitaCaja(const PosicionCamara& posicion, float dx, float dy, int32_t ancho, int32_t alto,
                          const RectLimiteCamara& r, bool tienePivote, const float pivote[2]);
PosicionCamara CentraEnCaja(float zoom, int32_t ancho, int32_t alto, const RectLimiteCamara& r, const float centro[2],
                            bool tienePivote, const float pivote[2]);
float LimitaZoomCaja(float zoom, float zoomActual, int32_t ancho, int32_t alto, const RectLimiteCamara& r,
                     const RectLimiteCamara& rectZoomMaximo, bool usarMaximo, const float puntoZoom[2]);

// What the pivot-shape operations of a 3D scenario know: viewport size, the limit rectangle, the
// max-zoom rectangle and the projected pivot (when the scenario has one).
struct ContextoCaja {
    int32_t ancho = 0;
    int32_t alto = 0;
    RectLimiteCamara r;
    RectLimiteCamara rectZoomMaximo;
    bool tienePivote = false;
    float pivote[2] = {};
};

// The corner that centres the view at `zoom` on the pivot, or on R's centre without a pivot.
PosicionCamara EsquinaAncla(const ContextoCaja& c, float zoom);
// The nearest point of a polyline (each segment's foot clamped to it) to `punto`; the index of the
// segment's first point, or -1 for an empty polyline (the output is then left alone).
int32_t PuntoMasCercanoEnPolilinea(const float punto[2], const float (*puntos)[2], int32_t numPuntos, float salida[2]);

PosicionCamara DesplazaCaja(const PosicionCamara& p, const float delta[2], const ContextoCaja& c);
PosicionCamara DesplazaCajaCircular(const PosicionCamara& p, const float delta[2], const ContextoCaja& c, float radio);
PosicionCamara DesplazaPolilinea(const PosicionCamara& p, const float delta[2], const ContextoCaja& c,
                                 const float (*puntos)[2], int32_t numPuntos);
PosicionCamara ZoomCaja(const PosicionCamara& p, const float centro[2], float zoom, const ContextoCaja& c);
PosicionCamara ZoomCajaTiende(const PosicionCamara& p, const float centro[2], float zoom, float valor,
                              const ContextoCaja& c);
PosicionCamara ZoomCajaCircular(const PosicionCamara& p, const float centro[2], float zoom, float radio,
                                const ContextoCaja& c);
PosicionCamara ZoomPolilinea(const PosicionCamara& p, const float centro[2], float zoom, const ContextoCaja& c);
PosicionCamara CentraCaja(const PosicionCamara& p, const float centro[2], float zoom, const ContextoCaja& c);
PosicionCamara CentraCajaTiende(const PosicionCamara& p, const float centro[2], float zoom, float valor,
                                const ContextoCaja& c);
PosicionCamara CentraPolilinea(const float centro[2], float zoom, const ContextoCaja& c, const float (*puntos)[2],
                               int32_t numPuntos);
// Turn type: 1 about the pivot when the view is centred on it within half a unit, else 2.
int32_t EligeTipoGiro(const PosicionCamara& p, const ContextoCaja& c);
// Turns from the current position p: type 1 centres on the projected pivot, type 2 on the
// projected remembered point; both write their trace lines (SetTrazaCamara).
PosicionCamara GiraCaja(int32_t tipo, const PosicionCamara& p, float zoom, const ContextoCaja& c, const float punto[2]);
PosicionCamara GiraCajaCircular(int32_t tipo, const PosicionCamara& p, float zoom, float radio, const ContextoCaja& c,
                                const float punto[2]);
