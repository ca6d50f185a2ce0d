#include "base/PuntoEnPoligono.h"

namespace {
bool Entre(float v, float a, float b) { return a <= b ? a <= v && v <= b : b <= v && v <= a; }
bool Sube(float desde, float hasta) { return hasta - desde >= 0.0f; }  // zero counts as rising
}  // namespace

bool IsPuntoEnPoligono(const Punto2D* p, uint32_t n, Punto2D punto)
{
    if (n == 0 || !p) return false;
    int32_t cruces = 0;
    bool pendiente = false;
    // Edges (p[n-1], p[0]), (p[0], p[1]), ..., (p[n-2], p[n-1]).
    for (uint32_t k = 0; k < n; ++k) {
        const Punto2D a = p[(k + n - 1) % n], b = p[k], siguiente = p[(k + 1) % n];
        if (a.y == b.y) {
            pendiente = false;
            continue;
        }
        if (!pendiente && Entre(punto.y, a.y, b.y)) {
            const float x = a.x + (b.x - a.x) * (punto.y - a.y) / (b.y - a.y);
            if (x > punto.x) ++cruces;
        }
        // A vertex on the scan line that the boundary passes through must not be counted again
        // by the next edge.
        pendiente = b.y == punto.y && Sube(a.y, b.y) == Sube(b.y, siguiente.y);
    }
    const Punto2D ultimo = p[n - 1];
    if (pendiente && ultimo.y != p[0].y && ultimo.y == punto.y && ultimo.x > punto.x) --cruces;
    return (cruces & 1) != 0;
}

namespace {
int Cuadrante(Punto2D v, Punto2D punto) { return (v.x < punto.x ? 1 : 0) | (v.y < punto.y ? 2 : 0); }

// Quarter turns (previous quadrant, new quadrant); 2 is a diagonal step whose sense the cross
// product decides.
const int PASOS[4][4] = {
    {0, 1, -1, 2},
    {-1, 0, 2, 1},
    {1, 2, 0, -1},
    {2, -1, 1, 0},
};
}  // namespace

bool IsPuntoEnPoligonoBorde(const Punto2D* p, uint32_t n, Punto2D punto)
{
    if (n == 0 || !p) return false;
    for (uint32_t i = 0; i < n; ++i)
        if (p[i] == punto) return true;

    int32_t suma = 0;
    Punto2D previo = p[n - 1];
    int cPrevio = Cuadrante(previo, punto);
    for (uint32_t i = 0; i < n; ++i) {
        const Punto2D actual = p[i];
        const int c = Cuadrante(actual, punto);
        if (c != cPrevio) {
            // An edge along the horizontal or vertical line through the point that changes
            // quadrant passes over the point.
            if ((previo.y == punto.y && actual.y == punto.y) || (previo.x == punto.x && actual.x == punto.x))
                return true;
            int paso = PASOS[cPrevio][c];
            if (paso == 2) {
                const float cruz = Cruz(previo - punto, actual - punto);
                if (cruz == 0.0f) return true;  // on the edge
                paso = cruz > 0.0f ? 2 : -2;
            }
            suma += paso;
        }
        previo = actual;
        cPrevio = c;
    }
    return suma != 0 && suma % 4 == 0;
}
