#include "Juego/Mapa/FormaPared.h"

#include <algorithm>
#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/CuadrilateroPantalla.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float MEDIA_FRANJA = 10.0f;
constexpr float LIMITE_CARA = 0.1f;

// The geometry of the edge: ends, unit vector along the edge side (u) and the normal, the heights
// of the two surfaces at the ends.
struct GeometriaTramo {
    float p0[2], p1[2];
    float n[2];  // unit normal, pointing into the own polygon
    float u[2];  // across the edge: the top strip's half width is laid along it
    float zl0, zl1, zu0, zu1;
    bool superior;
};

bool Calcula(const TramoPoligono* t, GeometriaTramo& g)
{
    if (t == nullptr || t->origen == nullptr || t->destino == nullptr || t->poligono == nullptr) return false;
    g.p0[0] = t->origen->x, g.p0[1] = t->origen->y;
    g.p1[0] = t->destino->x, g.p1[1] = t->destino->y;
    const float nx = -(g.p1[1] - g.p0[1]), ny = g.p1[0] - g.p0[0];
    const float l = std::sqrt(nx * nx + ny * ny);
    g.n[0] = l > 0.0f ? nx / l : 0.0f;
    g.n[1] = l > 0.0f ? ny / l : 0.0f;
    g.u[0] = g.n[0], g.u[1] = g.n[1];
    g.zl0 = t->poligono->GetAlturaEn(g.p0[0], g.p0[1]);
    g.zl1 = t->poligono->GetAlturaEn(g.p1[0], g.p1[1]);
    g.superior = t->vecino != nullptr;
    g.zu0 = g.superior ? t->vecino->GetAlturaEn(g.p0[0], g.p0[1]) : g.zl0;
    g.zu1 = g.superior ? t->vecino->GetAlturaEn(g.p1[0], g.p1[1]) : g.zl1;
    return true;
}

}  // namespace

uint8_t FormaPared::Libera()
{
    tramo = nullptr;
    return FormaVolumen::Libera();
}

int32_t FormaPared::SetTramo(TramoPoligono* nuevo)
{
    Libera();
    tramo = nuevo;
    ReiniciaComunes();
    inicializada = 1;
    GeometriaTramo g;
    if (!Calcula(tramo, g) || !g.superior) return 0;
    const bool abajo = g.zl0 < g.zu0 || g.zl1<g.zu1, arriba = g.zl0> g.zu0 || g.zl1 > g.zu1;
    if (abajo && arriba) {
        inicializada = 0;
        return 1;
    }
    const float c[3] = {(g.p0[0] + g.p1[0]) / 2.0f, (g.p0[1] + g.p1[1]) / 2.0f, (g.zl0 + g.zl1 + g.zu0 + g.zu1) / 4.0f};
    float mayor = 0.0f;
    for (int extremo = 0; extremo < 2; ++extremo) {
        const float* p = extremo == 0 ? g.p0 : g.p1;
        const float alturas[2] = {extremo == 0 ? g.zl0 : g.zl1, extremo == 0 ? g.zu0 : g.zu1};
        for (float s : {-MEDIA_FRANJA, MEDIA_FRANJA}) {
            for (float z : alturas) {
                const float dx = p[0] + s * g.u[0] - c[0], dy = p[1] + s * g.u[1] - c[1], dz = z - c[2];
                mayor = std::max(mayor, std::sqrt(dx * dx + dy * dy + dz * dz));
            }
        }
    }
    radio = EnteroPantalla(mayor);
    SetPosicion(c[0], c[1], c[2], 0.0f);
    return 0;
}

bool FormaPared::GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    GeometriaTramo g;
    if (!Calcula(tramo, g)) return false;
    const float f = g.n[0] * vista.m0 + g.n[1] * vista.m1;  // the normal against the view's heading
    float q[4][3];
    auto pon = [&q](int i, const float* p, float s, const float* u, float z) {
        q[i][0] = p[0] + s * u[0], q[i][1] = p[1] + s * u[1], q[i][2] = z;
    };
    const float cero[2] = {0.0f, 0.0f};
    if ((f < -LIMITE_CARA && g.zl0 < g.zu0) || (f > LIMITE_CARA && g.zu0 < g.zl0)) {
        pon(0, g.p0, 0.0f, cero, g.zl0);
        pon(1, g.p0, 0.0f, cero, g.zu0);
        pon(2, g.p1, 0.0f, cero, g.zu1);
        pon(3, g.p1, 0.0f, cero, g.zl1);
    } else if (g.zu0 <= g.zl0) {
        pon(0, g.p0, -MEDIA_FRANJA, g.u, g.zl0);
        pon(1, g.p0, MEDIA_FRANJA, g.u, g.zl0);
        pon(2, g.p1, MEDIA_FRANJA, g.u, g.zl1);
        pon(3, g.p1, -MEDIA_FRANJA, g.u, g.zl1);
    } else {
        pon(0, g.p0, MEDIA_FRANJA, g.u, g.zu0);
        pon(1, g.p0, -MEDIA_FRANJA, g.u, g.zu0);
        pon(2, g.p1, -MEDIA_FRANJA, g.u, g.zu1);
        pon(3, g.p1, MEDIA_FRANJA, g.u, g.zu1);
    }
    return ProyectaCuadrilatero(vista, q, salida);
}

void FormaPared::GetContorno(const GETransformacion& vista, ArrayPuntosPequeno& contorno)
{
    GetCuadrilatero(vista, contorno);
}

bool FormaPared::ContienePunto(const GETransformacion& vista, PuntoPantalla punto, PuntoPantalla)
{
    ArrayPuntosPequeno q;
    if (!GetCuadrilatero(vista, q)) return false;
    return IsPuntoEnPoligono(q.puntos, q.cuenta, Punto2D{static_cast<float>(punto.x), static_cast<float>(punto.y)});
}

int32_t FormaPared::GrabaCargaPropia(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) tramo = nullptr;
    return GrabaCargaTramo(guardando, &tramo, flujo) != 0 ? 1 : 0;
}
