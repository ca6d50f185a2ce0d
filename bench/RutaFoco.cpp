// A searchlight's route step: moving the spot 4 units along a route of 8 curved segments (an S
// of cubic curves, each about 140 units long), as the game does it, by bisection on the curve for
// the parameter whose point lies that straight distance away, beside an arc-length table per
// segment (257 cumulative lengths, inverted by binary search and linear interpolation). Before
// timing, both must give the same point within 0.01 from 512 starting places on every segment.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Juego/Navegacion/GrafoManiobras.h"

namespace {

constexpr int kTramos = 8;
constexpr int kMuestras = 256;
constexpr int kSalidas = 512;
constexpr float kAvance = 4.0f;

struct Tabla {
    std::array<float, kMuestras + 1> longitud{};  // from the start to t = i / kMuestras
};

struct Ruta {
    std::vector<CurvaCubica> curvas;
    std::vector<Tabla> tablas;

    Ruta()
    {
        for (int i = 0; i < kTramos; ++i) {
            const float x = float(i) * 100.0f, lado = (i % 2 == 0) ? 60.0f : -60.0f;
            const float p0[2] = {x, -lado}, p1[2] = {x + 100.0f, lado};
            const float t0[2] = {150.0f, 0.0f}, t1[2] = {150.0f, 0.0f};
            CurvaCubica c;
            c.Inicializa(1.0f);
            c.Ajusta(p0, p1, t0, t1);
            curvas.push_back(c);
            Tabla t;
            float anterior[2] = {p0[0], p0[1]};
            for (int k = 1; k <= kMuestras; ++k) {
                float p[2];
                c.Evalua(float(k) / kMuestras, p, nullptr);
                t.longitud[size_t(k)] = t.longitud[size_t(k - 1)] + std::hypot(p[0] - anterior[0], p[1] - anterior[1]);
                anterior[0] = p[0];
                anterior[1] = p[1];
            }
            tablas.push_back(t);
        }
    }
};

const Ruta& GetRuta()
{
    static const Ruta ruta;
    return ruta;
}

// The length from the start to t, and the t at a length, read from the table.
float LongitudEn(const Tabla& t, float u)
{
    const float x = u * kMuestras;
    const int i = std::min(kMuestras - 1, int(x));
    const float f = x - float(i);
    return t.longitud[size_t(i)] + f * (t.longitud[size_t(i + 1)] - t.longitud[size_t(i)]);
}

float ParametroEn(const Tabla& t, float s)
{
    const auto it = std::lower_bound(t.longitud.begin(), t.longitud.end(), s);
    if (it == t.longitud.begin()) return 0.0f;
    if (it == t.longitud.end()) return 1.0f;
    const int i = int(it - t.longitud.begin()) - 1;
    const float a = t.longitud[size_t(i)], b = t.longitud[size_t(i + 1)];
    return (float(i) + (b > a ? (s - a) / (b - a) : 0.0f)) / kMuestras;
}

float PasoBiseccion(const CurvaCubica& c, float u) { return c.ParametroADistanciaSinSiguiente(u, kAvance); }

float PasoTabla(const Tabla& t, float u) { return ParametroEn(t, LongitudEn(t, u) + kAvance); }

// The starting places on a segment: those from which a step stays on it.
std::vector<float> Salidas(const CurvaCubica& c, const Tabla& t)
{
    std::vector<float> salidas;
    for (int k = 0; k < kSalidas; ++k) {
        const float u = float(k) / kSalidas;
        if (LongitudEn(t, u) + kAvance + 1.0f < t.longitud.back() && PasoBiseccion(c, u) < 1.0f) salidas.push_back(u);
    }
    return salidas;
}

bool Comprueba()
{
    const Ruta& r = GetRuta();
    for (int i = 0; i < kTramos; ++i) {
        const CurvaCubica& c = r.curvas[size_t(i)];
        for (float u : Salidas(c, r.tablas[size_t(i)])) {
            float a[2], b[2];
            c.Evalua(PasoBiseccion(c, u), a, nullptr);
            c.Evalua(PasoTabla(r.tablas[size_t(i)], u), b, nullptr);
            if (std::hypot(a[0] - b[0], a[1] - b[1]) > 0.01f) {
                std::fprintf(stderr, "segment %d from %g: %g %g against %g %g\n", i, double(u), double(a[0]),
                             double(a[1]), double(b[0]), double(b[1]));
                return false;
            }
        }
    }
    return true;
}

template <class Paso>
void Recorre(benchmark::State& state, Paso paso)
{
    if (!Comprueba()) {
        state.SkipWithError("the two steps give different points");
        return;
    }
    const Ruta& r = GetRuta();
    int64_t pasos = 0;
    for (auto _ : state) {
        float suma = 0.0f;
        for (int i = 0; i < kTramos; ++i) {
            float u = 0.0f;
            for (int k = 0; k < 200 && u < 0.95f; ++k, ++pasos) {
                u = paso(r, i, u);
                suma += u;
            }
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(pasos);
}

void BM_PasoFocoBiseccion(benchmark::State& state)
{
    Recorre(state, [](const Ruta& r, int i, float u) { return PasoBiseccion(r.curvas[size_t(i)], u); });
}
BENCHMARK(BM_PasoFocoBiseccion);

void BM_PasoFocoTablaLongitudes(benchmark::State& state)
{
    Recorre(state, [](const Ruta& r, int i, float u) { return PasoTabla(r.tablas[size_t(i)], u); });
}
BENCHMARK(BM_PasoFocoTablaLongitudes);

}  // namespace
