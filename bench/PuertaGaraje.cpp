// A garage door's sprite recomposed on each tick of a whole roll (the offset growing one row a
// tick from the sprite's top to past its height), as the door does while it rolls up, beside a
// memcpy of the sprite's run bytes on each tick, the least a redraw could cost. The sprite is 160
// x 120 pixels of horizontal slats, cut by a slanting clip line and split by an alias line.
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "Juego/Bichos/ComporObjetos.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kAncho = 160;
constexpr int32_t kAlto = 120;
constexpr int32_t kUno = 1 << 16;

// The source: each row one transparent run of 0 and opaque runs of at most 255 pixels.
struct Origen {
    GEImagenRLE im;
    bool listo = false;
    Origen()
    {
        std::vector<uint8_t> datos;
        std::vector<uint32_t> tabla;
        for (int32_t y = 0; y < kAlto; ++y) {
            tabla.push_back(uint32_t(datos.size()));
            datos.insert(datos.end(), {0, 0});
            datos.push_back(uint8_t(kAncho));
            for (int32_t x = 0; x < kAncho; ++x) datos.push_back(uint8_t(1 + (y % 4) * 40 + x / 8));
        }
        if (im.CreaRLEDirectorio(kAncho, kAlto, int32_t(datos.size())) != 0) return;
        std::memcpy(im.GetBloque(), tabla.data(), tabla.size() * sizeof(uint32_t));
        std::memcpy(im.GetDatos(), datos.data(), datos.size());
        listo = im.ValidaRLE() == 0;
    }
};

SpriteGaraje Lineas()
{
    SpriteGaraje s;
    s.presente = 1;
    s.clipX = (kAncho - 10) * kUno;
    s.clipPendiente = kUno / 4;
    s.aliasX = 12 * kUno;
    s.aliasPendiente = -kUno / 8;
    s.aliasFila = 20;
    return s;
}

void BM_ComponeRodillo(benchmark::State& state)
{
    Origen o;
    if (!o.listo) {
        state.SkipWithError("the source sprite could not be made");
        return;
    }
    const SpriteGaraje s = Lineas();
    GEImagenRLE destino;
    for (auto _ : state) {
        for (int32_t desplazamiento = 0; desplazamiento <= kAlto; ++desplazamiento) {
            if (ComporPuertaGaraje::Compone(o.im, s, desplazamiento, nullptr, destino) != 0) {
                state.SkipWithError("a roll offset could not be composed");
                return;
            }
            benchmark::DoNotOptimize(destino.GetDatos());
        }
    }
    state.SetItemsProcessed(state.iterations() * (kAlto + 1));
}
BENCHMARK(BM_ComponeRodillo);

void BM_CopiaBytes(benchmark::State& state)
{
    Origen o;
    if (!o.listo) {
        state.SkipWithError("the source sprite could not be made");
        return;
    }
    const size_t n = size_t(o.im.GetTamDatos());
    std::vector<uint8_t> copia(n);
    for (auto _ : state) {
        for (int32_t desplazamiento = 0; desplazamiento <= kAlto; ++desplazamiento) {
            std::memcpy(copia.data(), o.im.GetDatos(), n);
            benchmark::DoNotOptimize(copia.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * (kAlto + 1));
}
BENCHMARK(BM_CopiaBytes);

}  // namespace
