// Mesh triangles per second at a few sizes, with and without depth entries, point-sampled and
// filtered, beside memset of the same pixel count (the memory-bandwidth limit) in one run. Each
// triangle is half of an s x s square of a 256 x 256 target, textured 1:1 from a 64 x 64 texture.
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GERegistrosRaster.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kLado = 256;

struct Escena {
    std::vector<uint16_t> pixeles = std::vector<uint16_t>(size_t(kLado) * kLado, 0);
    std::vector<uint32_t> entradas = std::vector<uint32_t>(size_t(kLado) * kLado, 0xFFFF);
    std::vector<uint8_t> texeles = std::vector<uint8_t>(256 * 64);
    uint16_t sombra[256];
    RegistroVertice v[3];
    RegistroUV uv[3];
    const RegistroVertice* pv[3] = {&v[0], &v[1], &v[2]};
    const RegistroUV* puv[3] = {&uv[0], &uv[1], &uv[2]};
    AristasCara aristas;
    uint32_t profundidad = 65000;

    explicit Escena(int s)
    {
        uint32_t x = 7;
        for (auto& t : texeles) t = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 16);
        for (auto& c : sombra) c = static_cast<uint16_t>((x = x * 1103515245u + 12345u) >> 16);
        const float p[3][2] = {{2.5f, 2.5f}, {2.5f, 2.5f + float(s)}, {2.5f + float(s), 2.5f + float(s)}};
        for (int i = 0; i < 3; ++i) {
            v[i].x = p[i][0], v[i].y = p[i][1];
            uv[i] = {p[i][0] * 65536.0f, p[i][1] * 65536.0f};
        }
        aristas.e2[0] = v[2].x - v[0].x, aristas.e2[1] = v[2].y - v[0].y;
        aristas.e1[0] = v[1].x - v[0].x, aristas.e1[1] = v[1].y - v[0].y;
        aristas.area = aristas.e1[1] * aristas.e2[0] - aristas.e1[0] * aristas.e2[1];
    }
    // Every triangle a little nearer than the last, so that each one passes the depth test.
    void Acerca()
    {
        if (--profundidad < 100) {
            std::fill(entradas.begin(), entradas.end(), 0xFFFFu);
            profundidad = 65000;
        }
        for (auto& r : v) r.palabra = profundidad;
    }
};

void Cuenta(benchmark::State& estado, int s)
{
    const int64_t pixeles = int64_t(s) * s / 2;
    estado.SetItemsProcessed(estado.iterations());
    estado.SetBytesProcessed(estado.iterations() * pixeles * 2);
}

void TrianguloZ(benchmark::State& estado, bool filtrado)
{
    const int s = int(estado.range(0));
    Escena e(s);
    GEEstadoRelleno relleno;  // one for every face, as the mesh drawing keeps it
    for (auto _ : estado) {
        e.Acerca();
        if (filtrado)
            GERaster::PintaTrianguloZFiltrado(relleno, e.pv, e.puv, e.pixeles.data(), kLado, e.texeles.data(), 64, 64,
                                              e.sombra, 2, e.entradas.data());
        else
            GERaster::PintaTrianguloZ(relleno, e.pv, e.puv, e.pixeles.data(), kLado, e.texeles.data(), 64, 64, e.sombra,
                                      0, e.entradas.data());
        benchmark::DoNotOptimize(e.pixeles.data());
    }
    Cuenta(estado, s);
}

void PoligonoZ(benchmark::State& estado)
{
    const int s = int(estado.range(0));
    Escena e(s);
    GEEstadoRelleno relleno;  // one for every face, as the mesh drawing keeps it
    for (auto _ : estado) {
        e.Acerca();
        GERaster::PintaPoligonoZ(relleno, 3, e.pv, e.puv, e.pixeles.data(), kLado, e.texeles.data(), 64, 64, e.sombra,
                                 0, 1, e.entradas.data());
        benchmark::DoNotOptimize(e.pixeles.data());
    }
    Cuenta(estado, s);
}

void TrianguloSinZ(benchmark::State& estado, bool filtrado)
{
    const int s = int(estado.range(0));
    Escena e(s);
    GEEstadoRelleno relleno;  // one for every face, as the mesh drawing keeps it
    for (auto _ : estado) {
        if (filtrado)
            GERaster::PintaTrianguloSinZFiltrado(relleno, e.pv, e.puv, e.pixeles.data(), kLado, e.texeles.data(), 64,
                                                 64, e.sombra, e.aristas.e2, e.aristas.e1, e.aristas.area, 2);
        else
            GERaster::PintaTrianguloSinZ(relleno, e.pv, e.puv, e.pixeles.data(), kLado, e.texeles.data(), 64, 64,
                                         e.sombra, e.aristas.e2, e.aristas.e1, e.aristas.area);
        benchmark::DoNotOptimize(e.pixeles.data());
    }
    Cuenta(estado, s);
}

// The same pixel count written by memset, row by row as the triangle's spans.
void Memset(benchmark::State& estado)
{
    const int s = int(estado.range(0));
    Escena e(s);
    GEEstadoRelleno relleno;  // one for every face, as the mesh drawing keeps it
    for (auto _ : estado) {
        for (int r = 0; r < s; ++r) std::memset(e.pixeles.data() + size_t(r + 2) * kLado + 2, 0x5A, size_t(r + 1) * 2);
        benchmark::DoNotOptimize(e.pixeles.data());
    }
    Cuenta(estado, s);
}

}  // namespace

BENCHMARK(Memset)->Arg(8)->Arg(32)->Arg(128);
BENCHMARK_CAPTURE(TrianguloZ, punto, false)->Arg(8)->Arg(32)->Arg(128);
BENCHMARK_CAPTURE(TrianguloZ, filtrado, true)->Arg(8)->Arg(32)->Arg(128);
BENCHMARK(PoligonoZ)->Arg(8)->Arg(32)->Arg(128);
BENCHMARK_CAPTURE(TrianguloSinZ, punto, false)->Arg(8)->Arg(32)->Arg(128);
BENCHMARK_CAPTURE(TrianguloSinZ, filtrado, true)->Arg(8)->Arg(32)->Arg(128);
