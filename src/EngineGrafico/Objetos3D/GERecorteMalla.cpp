#include "EngineGrafico/Objetos3D/GERecorteMalla.h"

#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GERegistrosRaster.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

int64_t TruncaLargo(float f)
{
    if (!(f == f)) return 0;
    if (f >= 9.2e18f) return INT64_MAX;
    if (f <= -9.2e18f) return INT64_MIN;
    return int64_t(f);
}

// The depth scale of the drawing: z0 = floor(minimum), z1 = ceil(maximum), 65500 / (z1 - z0);
// a box of one whole depth puts everything at depth 0.
struct EscalaProfundidad {
    float z0 = 0.0f, f = 0.0f;
    EscalaProfundidad(float minimo, float maximo)
    {
        z0 = std::floor(minimo);
        const float z1 = std::ceil(maximo);
        f = z1 > z0 ? 65500.0f / (z1 - z0) : 0.0f;
    }
    int64_t Profundidad(float z) const { return TruncaLargo((z - z0) * f); }
};

void TallaEsfera(const GEDestinoMalla& d, const RecorteMalla& r, const EscalaProfundidad& escala,
                 const GETransformacion& vista, uint32_t vacio)
{
    const int32_t ancho = int32_t(d.ancho), alto = int32_t(d.alto);
    const float cxf = r.puntos[0][0] + float(d.origenX), cyf = r.puntos[0][1] + float(d.origenY);
    const int64_t cx = TruncaLargo(cxf), cy = TruncaLargo(cyf);
    // The centre lies inside the box the target was sized to; one outside it carves nothing.
    if (cx < -int64_t(ancho) || cx > 2 * int64_t(ancho) || cy < 0 || cy > int64_t(alto) + 1) return;
    const int64_t d0 = escala.Profundidad(r.puntos[0][2]);
    // Depth change per row: the tangent of the tilt in depth units (none when looking down).
    const float q = vista.m8 != 0.0f ? std::fabs(escala.f * vista.m5 / vista.m8) : INFINITY;
    const uint32_t dR = !(q < 4294967040.0f) ? 0xFFFFFFFFu : uint32_t(q);
    const int32_t radio = r.radio;
    // A radius of 1 has no angle step between its two columns; it takes a quarter turn.
    if (radio < 1) return;
    const float paso = radio >= 2 ? 1.5707964f / float(radio - 1) : 1.5707964f;
    const float v = float(radio) * escala.f;
    uint32_t* entradas = GEDestinoMalla::GetEntradas();
    float w = 0.0f;
    for (int64_t i = 0; i <= radio; ++i) {
        if (cx - i < 0 && cx + i >= ancho) break;
        uint32_t t = uint32_t(d0 - TruncaLargo(v * std::cos(w)));
        w += paso;
        for (int64_t fila = cy - 1; fila >= 1; --fila) {
            if (fila < alto) {
                for (int64_t columna : {cx - i, cx + i}) {
                    if (columna >= 0 && columna < ancho) {
                        uint32_t& e = entradas[fila * ancho + columna];
                        if ((e & 0xFFFFu) > t) e = vacio;
                    }
                    if (i == 0) break;
                }
            }
            if (t > dR) t -= dR;
        }
    }
}

struct Punto {
    float x, y, z;
};

void TallaCaja(const GEDestinoMalla& d, const RecorteMalla& r, const EscalaProfundidad& escala)
{
    Punto p[4];
    for (int k = 0; k < 4; ++k)
        p[k] = {r.puntos[k][0] + float(d.origenX), r.puntos[k][1] + float(d.origenY),
                float(escala.Profundidad(r.puntos[k][2]))};
    // The extreme points among three, the earlier one on ties.
    auto extremo = [&p](int a, int b, int c, bool menor) {
        int mejor = a;
        for (int k : {b, c})
            if (menor ? p[k].x < p[mejor].x : p[k].x > p[mejor].x) mejor = k;
        return p[mejor];
    };
    Punto A = extremo(0, 2, 3, true), B = extremo(1, 2, 3, true);
    Punto C = extremo(0, 2, 3, false), D = extremo(1, 2, 3, false);
    if (B.y < A.y) std::swap(A, B);
    if (D.y < C.y) std::swap(C, D);
    const bool izquierda = std::min(A.z, B.z) <= std::min(C.z, D.z);
    const Punto u = izquierda ? A : C, l = izquierda ? B : D;
    const Punto u2 = izquierda ? C : A, l2 = izquierda ? D : B;
    const float w = float(d.ancho), h = float(d.alto);
    const float xn = izquierda ? 0.0f : w, xf = izquierda ? w : 0.0f;
    const Punto n1{xn, 0, 100}, n2{xn, h, 100}, n3{l.x, h, 100};
    const Punto f1{xf, 0, u2.z}, f2{xf, h, l2.z}, f3{u2.x, 0, u2.z};
    const Punto triangulos[10][3] = {{u, n1, n2},  {u, n2, l},   {n1, u, f3},  {f3, u, u2}, {l, n2, n3},
                                     {l2, f2, f1}, {f1, u2, l2}, {l2, n3, f2}, {l2, l, n3}, {f3, u2, f1}};
    static constexpr uint32_t kColores[10] = {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF,
                                              0xF000, 0x0F00, 0x00F0, 0x000F, 0xFFFF};
    const bool mostrar = VerRecortes != 0;
    GEEstadoRelleno relleno;
    for (int i = 0; i < 10; ++i) {
        RegistroVertice v[3];
        for (int k = 0; k < 3; ++k) {
            const Punto& q = triangulos[i][izquierda ? k : 2 - k];
            // The rasteriser clips nothing, and a corner at x covers pixel x - 1: corners are
            // kept within [1, w] x [1, h], so that the border triangles, which reach the
            // target's edges at 0, stop at its first row and column instead of the one before.
            v[k].x = std::clamp(q.x, 1.0f, w);
            v[k].y = std::clamp(q.y, 1.0f, h);
            v[k].profundidad = q.z;
            v[k].palabra = uint32_t(std::clamp(q.z, 0.0f, 65535.0f));
        }
        GERaster::PintaPoligonoPlanoZ(relleno, 3, v, GEDestinoMalla::GetColores(), int32_t(d.ancho), kColores[i], 1,
                                      GEDestinoMalla::GetEntradas(), mostrar ? 0 : 1);
    }
}

}  // namespace

void TallaRecorte(const GEDestinoMalla& destino, const RecorteMalla& recorte, const float minimo[3],
                  const float maximo[3], const GETransformacion& vista)
{
    if (!destino.activo || !destino.conProfundidad || !GEDestinoMalla::HayGlobales()) return;
    const EscalaProfundidad escala(minimo[2], maximo[2]);
    if (recorte.tipo == RecorteMalla::ESFERA)
        TallaEsfera(destino, recorte, escala, vista, VerRecortes ? 0u : 0xFFFFu);
    else if (recorte.tipo == RecorteMalla::CAJA)
        TallaCaja(destino, recorte, escala);
}
