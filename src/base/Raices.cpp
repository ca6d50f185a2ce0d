#include "base/Raices.h"

#include <cmath>

namespace {
// A quotient n / d is usable when it does not overflow a float.
constexpr double MAX_FLOAT = 3.4028235e38;
bool Utilizable(double n, double d) { return std::fabs(n) < std::fabs(d * MAX_FLOAT); }
}  // namespace

int RaicesCuadratica(float a, float b, float c, float& x1, float& x2)
{
    const double A = a, B = b, C = c;
    const double d = B * B - 4.0 * A * C;
    if (d < 0.0 || std::isnan(d)) return 0;
    if (d == 0.0) {
        double raiz;
        if (Utilizable(0.5 * B, A))
            raiz = -0.5 * B / A;
        else if (Utilizable(2.0 * C, B))
            raiz = -2.0 * C / B;
        else
            return 0;
        x1 = x2 = static_cast<float>(raiz);
        return 1;
    }
    const double s = std::sqrt(d);
    const double q = B < 0.0 ? 0.5 * (s - B) : -0.5 * (B + s);
    const bool usaA = Utilizable(q, A), usaQ = Utilizable(C, q);
    if (usaA && usaQ) {
        const float r1 = static_cast<float>(q / A), r2 = static_cast<float>(C / q);
        x1 = r1 <= r2 ? r1 : r2;
        x2 = r1 <= r2 ? r2 : r1;
        return 2;
    }
    if (!usaA && !usaQ) return 0;
    x1 = x2 = static_cast<float>(usaA ? q / A : C / q);
    return 1;
}

int IntersectaSegmentoCirculo(float x0, float y0, float dx, float dy, float cx, float cy, float radio2, float& t1,
                              float& t2)
{
    const float fx = x0 - cx, fy = y0 - cy;
    const int n = RaicesCuadratica(dx * dx + dy * dy, 2.0f * (dx * fx + dy * fy), fx * fx + fy * fy - radio2, t1, t2);
    auto enSegmento = [](float t) { return t >= 0.0f && t <= 1.0f; };
    if (n == 1) return enSegmento(t1) ? 1 : 0;
    if (n == 2) return (enSegmento(t1) ? 1 : 0) + (enSegmento(t2) ? 1 : 0);
    return 0;
}
