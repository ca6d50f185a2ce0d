#include "base/ArrayPuntos.h"

#include <algorithm>
#include <cmath>
#include <new>

int ArrayPuntos::Redimensiona(uint32_t n)
{
    if (n != cuenta) {
        delete[] puntos;
        puntos = n ? new (std::nothrow) Punto2D[n] : nullptr;
        cuenta = puntos ? n : 0;
    }
    return cuenta == 0;
}

uint32_t ArrayPuntos::Transforma(ArrayPuntos& salida, Punto2D origen, float angulo) const
{
    if (salida.cuenta < cuenta) return 0;
    const float c = std::cos(angulo);
    const float s = std::sin(angulo);
    for (uint32_t i = 0; i < cuenta; ++i) {
        const Punto2D p = puntos[i];
        salida.puntos[i] = {origen.x + p.x * c + p.y * s, origen.y + p.x * s - p.y * c};
    }
    return cuenta;
}

namespace {
int Signo(float v) { return (v > 0) - (v < 0); }
}  // namespace

float OrientacionConvexa(const Punto2D* p, uint32_t n)
{
    if (n < 3 || !p) return 0.0f;
    auto giro = [&](uint32_t i) {
        const Punto2D previo = p[(i + n - 1) % n], siguiente = p[(i + 1) % n];
        return Cruz(p[i] - previo, siguiente - p[i]);
    };
    float valor = giro(n - 1);
    for (uint32_t i = 0; i + 1 < n; ++i) {
        const float g = giro(i);
        if (g == 0.0f) continue;
        if (valor == 0.0f)
            valor = g;
        else if (Signo(g) != Signo(valor))
            return 0.0f;  // turns both ways: not convex
    }
    if (valor == 0.0f) return 0.0f;
    // Every later vertex must lie on the inner side of each edge (or on its line).
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t inicio = (i + n - 1) % n;
        const Punto2D arista = p[i] - p[inicio];
        for (uint32_t j = i + 1; j < n; ++j) {
            if (j == inicio) continue;
            if (Signo(Cruz(arista, p[j] - p[inicio])) * Signo(valor) < 0) return 0.0f;
        }
    }
    return valor;
}

bool ArrayPuntos::OrientaAntihorario()
{
    const float valor = OrientacionConvexa(puntos, cuenta);
    if (valor == 0.0f) return false;
    if (valor < 0.0f) std::reverse(puntos, puntos + cuenta);
    return true;
}

bool ArrayPuntos::OrientaHorario()
{
    const float valor = OrientacionConvexa(puntos, cuenta);
    if (valor == 0.0f) return false;
    if (valor > 0.0f) std::reverse(puntos, puntos + cuenta);
    return true;
}

void ArrayPuntosPequeno::LiberaBloque()
{
    if (puntos != interno) delete[] puntos;
    puntos = nullptr;
}

int ArrayPuntosPequeno::Redimensiona(uint32_t n)
{
    if (n != cuenta || (n > 0 && !puntos)) {
        LiberaBloque();
        if (n == 0)
            puntos = nullptr;
        else if (n <= CAPACIDAD_INTERNA)
            puntos = interno;
        else
            puntos = new (std::nothrow) Punto2D[n];
        cuenta = puntos ? n : 0;
    }
    return cuenta == 0;
}
