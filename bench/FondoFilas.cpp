// Camera-view backgrounds: a full 1024 x 768 picture drawn from its coded rows in modes 1, 3 and 4
// (and scaled in mode 1) beside memcpy of the finished frame; the occlusion masks of a sprite
// applied row by row in delta form, beside the plain run-length form and a max over codes decoded
// beforehand.
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Escena/GEMascaraGrafica.h"
#include "EngineGrafico/Escena/GEMascaraGraficaDelta.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int32_t kAncho = 1024, kAlto = 768;

uint32_t Siguiente(uint32_t& x)
{
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    return x;
}

// A picture of picture runs 4 to 67 pixels long (a rendered scene codes about so), with a run of
// each other kind now and then; no water surfaces are bound, so water runs keep their pixels.
struct Fondo {
    GEImagenFondo imagen;
    std::vector<uint16_t> tabla = std::vector<uint16_t>(256);

    Fondo()
    {
        uint32_t x = 2463534242u;
        std::vector<uint32_t> inicios;
        std::vector<uint8_t> datos;
        for (int32_t fila = 0; fila < kAlto; ++fila) {
            inicios.push_back(uint32_t(datos.size()));
            for (int32_t cubierto = 0; cubierto < kAncho;) {
                const uint32_t r = Siguiente(x);
                const int32_t largo = std::min<int32_t>(4 + int32_t(r % 64), kAncho - cubierto);
                const uint8_t tipo = (r >> 8) % 16 == 0 ? GEImagenFondo::RUN_IMAGEN_AGUA : GEImagenFondo::RUN_IMAGEN;
                datos.push_back(tipo);
                datos.push_back(uint8_t(largo));
                datos.push_back(uint8_t(largo >> 8));
                for (int32_t i = 0; i < largo; ++i) datos.push_back(uint8_t(Siguiente(x)));
                cubierto += largo;
            }
        }
        if (imagen.Crea(kAncho, kAlto, int32_t(datos.size())) != 0) return;
        std::memcpy(imagen.GetTablaFilas(), inicios.data(), 4 * inicios.size());
        std::memcpy(imagen.GetDatos(), datos.data(), datos.size());
        imagen.Valida();
        for (int32_t i = 0; i < 256; ++i) tabla[size_t(i)] = uint16_t(i * 0x0101 ^ 0x5A5A);
    }
};

void FondoEntero(benchmark::State& estado)
{
    static Fondo fondo;
    const uint32_t modo = uint32_t(estado.range(0));
    const bool escalado = estado.range(1) != 0;
    // Third argument: 1 the processor's vector kernels (where it has them), 0 the portable ones.
    const bool vectorial = GEImagenFondo::UsaVectorial(estado.range(2) != 0);
    const GEBlitter blitter = fondo.imagen.GetBlitter(modo, escalado);
    GEImagenFondo::UsaVectorial(true);
    if (blitter == nullptr) {
        estado.SkipWithError("no blitter");
        return;
    }
    estado.SetLabel(vectorial ? "vector kernels" : "portable kernels");
    std::vector<uint16_t> marco(size_t(kAncho) * kAlto, 0x1234);
    // Scaled: the picture's 1024 columns shrunk by 5/4 into 819 pixels, every row.
    const int32_t cuenta = escalado ? kAncho * 4 / 5 : kAncho;
    const int32_t paso = escalado ? 0x14000 : 0;
    for (auto _ : estado) {
        for (int32_t y = 0; y < kAlto; ++y)
            blitter(fondo.imagen, y, marco.data() + size_t(y) * kAncho, cuenta, 0, paso, fondo.tabla.data(), nullptr,
                    32);
        benchmark::DoNotOptimize(marco.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * cuenta * kAlto * 2);
}
BENCHMARK(FondoEntero)
    ->ArgNames({"modo", "escalado", "vectorial"})
    ->Args({1, 0, 1})
    ->Args({1, 0, 0})
    ->Args({3, 0, 1})
    ->Args({3, 0, 0})
    ->Args({4, 0, 1})
    ->Args({4, 0, 0})
    ->Args({1, 1, 0})
    ->Unit(benchmark::kMicrosecond);

// The baseline: copying a finished 1024 x 768 frame of 16-bit pixels.
void MemcpyMarco(benchmark::State& estado)
{
    std::vector<uint16_t> origen(size_t(kAncho) * kAlto, 0x4321), marco(size_t(kAncho) * kAlto);
    for (auto _ : estado) {
        std::memcpy(marco.data(), origen.data(), marco.size() * 2);
        benchmark::DoNotOptimize(marco.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(marco.size()) * 2);
}
BENCHMARK(MemcpyMarco)->Unit(benchmark::kMicrosecond);

// An occluder of 240 x 320 pixels shaped like a tree: a trunk, a canopy that widens and narrows,
// and a gap in it, with edge codes at the ends of the covered stretches.
constexpr int32_t kAnchoMascara = 240, kAltoMascara = 320;

std::vector<uint8_t> CodigosArbol()
{
    std::vector<uint8_t> c(size_t(kAnchoMascara) * kAltoMascara, 0);
    auto tramo = [&](int32_t y, int32_t a, int32_t b) {
        a = std::clamp(a, 0, kAnchoMascara), b = std::clamp(b, 0, kAnchoMascara);
        if (a >= b) return;
        uint8_t* f = c.data() + size_t(y) * kAnchoMascara;
        std::fill(f + a, f + b, uint8_t(2));
        f[a] = 1;
        f[b - 1] = 1;
    };
    for (int32_t y = 0; y < kAltoMascara; ++y) {
        if (y < 200) {
            const int32_t medio = std::min(y, 200 - y) * 6 / 5 + 3;
            if (y > 80 && y < 110) {
                tramo(y, 120 - medio, 110);
                tramo(y, 130, 120 + medio);
            } else {
                tramo(y, 120 - medio, 120 + medio);
            }
        } else {
            tramo(y, 108 - (y - 200) / 20, 132 + (y - 200) / 20);
        }
    }
    return c;
}

// The plain run-length bytes of the codes: row offsets, then runs of lengths cycling 0, 1, 2, 1.
std::vector<uint8_t> Plana(const std::vector<uint8_t>& c)
{
    std::vector<uint8_t> filas;
    std::vector<uint32_t> inicios;
    static constexpr uint8_t kCiclo[4] = {0, 1, 2, 1};
    for (int32_t y = 0; y < kAltoMascara; ++y) {
        inicios.push_back(uint32_t(filas.size()));
        const uint8_t* f = c.data() + size_t(y) * kAnchoMascara;
        int32_t x = 0, k = 0;
        while (x < kAnchoMascara) {
            int32_t n = 0;
            while (x + n < kAnchoMascara && f[x + n] == kCiclo[k % 4] && n < 255) ++n;
            filas.push_back(uint8_t(n));
            x += n;
            ++k;
        }
    }
    std::vector<uint8_t> b(4 * inicios.size());
    std::memcpy(b.data(), inicios.data(), b.size());
    b.insert(b.end(), filas.begin(), filas.end());
    return b;
}

struct Mascaras {
    std::vector<uint8_t> codigos = CodigosArbol();
    GEMascaraGrafica plana;
    GEMascaraGraficaDelta delta;

    Mascaras()
    {
        const std::vector<uint8_t> b = Plana(codigos);
        const GERect rect{0, 0, kAnchoMascara, kAltoMascara};
        if (plana.Crea(rect, int32_t(b.size()) - 4 * kAltoMascara) != 0) return;
        std::memcpy(plana.GetTablaFilas(), b.data(), b.size());
        if (plana.Valida() == 0) delta.Convierte(&plana);
    }
};

// A sprite of 64 x 96 pixels standing behind the tree, across its trunk and canopy. Prepared for
// the sprite, a mask takes rows and columns counted from the sprite's corner.
constexpr GERect kSprite{90, 150, 64, 96};

// The baseline: the codes decoded once beforehand, combined into the row with a max per pixel
// (distinct pointers and a fixed count, kept out of line so that the compiler vectorises it).
[[gnu::noinline]] void Combina(uint8_t* __restrict fila, const uint8_t* __restrict codigos)
{
    for (int32_t i = 0; i < kSprite.ancho; ++i) fila[i] = std::max(fila[i], codigos[i]);
}

template <class Mascara>
void AplicaPorFila(benchmark::State& estado, Mascara& m)
{
    std::vector<uint8_t> fila(size_t(kSprite.ancho));
    m.Prepara(0, kSprite);
    for (auto _ : estado) {
        for (int32_t y = kSprite.y; y < kSprite.y + kSprite.alto; ++y) {
            std::fill(fila.begin(), fila.end(), uint8_t(y & 1));
            m.AplicaFila(0, y - kSprite.y, 0, kSprite.ancho, fila.data());
            benchmark::DoNotOptimize(fila.data());
        }
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kSprite.alto);
}

// The rows the three ways give, compared once before timing.
bool MismasFilas(Mascaras& m)
{
    m.delta.Prepara(0, kSprite);
    m.plana.Prepara(0, kSprite);
    std::vector<uint8_t> a(size_t(kSprite.ancho)), b(a.size()), c(a.size());
    for (int32_t y = kSprite.y; y < kSprite.y + kSprite.alto; ++y) {
        std::fill(a.begin(), a.end(), uint8_t(y & 1));
        b = c = a;
        m.delta.AplicaFila(0, y - kSprite.y, 0, kSprite.ancho, a.data());
        m.plana.AplicaFila(0, y - kSprite.y, 0, kSprite.ancho, b.data());
        Combina(c.data(), m.codigos.data() + size_t(y) * kAnchoMascara + kSprite.x);
        if (a != c || b != c) return false;
    }
    return true;
}

void MascaraDeltaPorFila(benchmark::State& estado)
{
    static Mascaras m;
    if (!MismasFilas(m)) {
        estado.SkipWithError("the forms give different rows");
        return;
    }
    AplicaPorFila(estado, m.delta);
}
BENCHMARK(MascaraDeltaPorFila);

void MascaraPlanaPorFila(benchmark::State& estado)
{
    static Mascaras m;
    AplicaPorFila(estado, m.plana);
}
BENCHMARK(MascaraPlanaPorFila);

void CodigosDecodificadosPorFila(benchmark::State& estado)
{
    static Mascaras m;
    std::vector<uint8_t> fila(size_t(kSprite.ancho));
    for (auto _ : estado) {
        for (int32_t y = kSprite.y; y < kSprite.y + kSprite.alto; ++y) {
            std::fill(fila.begin(), fila.end(), uint8_t(y & 1));
            const uint8_t* c = m.codigos.data() + size_t(y) * kAnchoMascara + kSprite.x;
            Combina(fila.data(), c);
            benchmark::DoNotOptimize(fila.data());
        }
        benchmark::ClobberMemory();
    }
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kSprite.alto);
}
BENCHMARK(CodigosDecodificadosPorFila);

}  // namespace
