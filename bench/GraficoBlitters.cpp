// Row blitters and run-length row drawers in pixels per second, beside memcpy of the same bytes
// and SDL's own blitter on the same sprite, in one run. A 256 x 256 sprite is drawn whole into a
// 640 x 480 RGB565 frame, row by row as the image drawing does.
#include "EngineGrafico/Grafico2D/GEBlitters.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

namespace {

constexpr int32_t kLado = 256;
constexpr int32_t kAnchoPantalla = 640, kAltoPantalla = 480;

struct Escena {
    std::vector<uint16_t> pantalla = std::vector<uint16_t>(size_t(kAnchoPantalla) * kAltoPantalla, 0x1234);
    uint16_t paleta[256];
    std::vector<uint8_t> mascara = std::vector<uint8_t>(kLado, 0);
    GEImagenBitmap bitmap16, bitmap8;
    GEImagenRLE rle8Opaco, rle8Mitad;
    GEImagenRLE16 rle16Opaco, rle16Mitad;

    Escena()
    {
        uint32_t x = 12345;
        auto azar = [&x] { return x = x * 1103515245u + 12345u, (x >> 16) & 0xFFFF; };
        for (auto& c : paleta) c = static_cast<uint16_t>(azar());
        bitmap16.Crea(kLado, kLado, 16);
        bitmap8.Crea(kLado, kLado, 8);
        for (int32_t i = 0; i < kLado * kLado * 2; ++i) bitmap16.GetDatos()[i] = static_cast<uint8_t>(azar());
        for (int32_t i = 0; i < kLado * kLado; ++i) bitmap8.GetDatos()[i] = static_cast<uint8_t>(azar());
        // Opaque: a soft edge of 1 each side of an opaque stretch (the runs of a rendered model).
        // Half: 64 transparent, 1 edge, 62 opaque, 1 edge, twice per row.
        HazRLE(rle8Opaco, false, {{0, 1, 254, 1}});
        HazRLE(rle8Mitad, false, {{64, 1, 62, 1}, {64, 1, 62, 1}});
        HazRLE(rle16Opaco, true, {{0, 1, 254, 1}});
        HazRLE(rle16Mitad, true, {{64, 1, 62, 1}, {64, 1, 62, 1}});
    }

    static void HazRLE(GEImagen& im, bool de16, std::vector<std::vector<int>> grupos)
    {
        std::vector<uint8_t> fila;
        for (const auto& g : grupos)
            for (int k = 0; k < 4; ++k) {
                fila.push_back(static_cast<uint8_t>(g[k]));
                if (k != 0)
                    for (int i = 0; i < g[k] * (de16 ? 2 : 1); ++i) fila.push_back(static_cast<uint8_t>(i * 7));
            }
        const int32_t n = static_cast<int32_t>(fila.size()) * kLado;
        if (de16)
            im.CreaRLE(kLado, kLado, n);
        else
            im.CreaRLEDirectorio(kLado, kLado, n);
        for (int32_t y = 0; y < kLado; ++y) {
            const uint32_t off = static_cast<uint32_t>(fila.size()) * y;
            std::memcpy(im.GetBloque() + 4 * y, &off, 4);
            std::memcpy(im.GetDatos() + off, fila.data(), fila.size());
        }
        im.ValidaRLE();
    }

    uint16_t* Destino(int32_t y) { return pantalla.data() + size_t(y + 100) * kAnchoPantalla + 101; }
};

Escena& LaEscena()
{
    static Escena e;
    return e;
}

void Cuenta(benchmark::State& st, int64_t pixeles)
{
    st.SetItemsProcessed(st.iterations() * pixeles);
    st.SetBytesProcessed(st.iterations() * pixeles * 2);
}

void BM_memcpy(benchmark::State& st)
{
    Escena& e = LaEscena();
    for (auto _ : st) {
        for (int32_t y = 0; y < kLado; ++y) std::memcpy(e.Destino(y), e.bitmap16.Fila(y), kLado * 2);
        benchmark::ClobberMemory();
    }
    Cuenta(st, int64_t(kLado) * kLado);
}

// Draws the whole sprite through one routine: mode, scaled (same size, step 1.0) and masked.
void Dibuja(benchmark::State& st, GEImagen& im, uint32_t modo, bool escalado, bool enmascarado)
{
    Escena& e = LaEscena();
    const GEBlitter b = im.SeleccionaBlitter(modo, 16, escalado, enmascarado);
    if (b == nullptr) {
        st.SkipWithError("no routine");
        return;
    }
    const int32_t x = 0, paso = 0x10000;  // scaled at 1.0: the same pixels through the scaled walk
    for (auto _ : st) {
        for (int32_t y = 0; y < kLado; ++y)
            b(im, y, e.Destino(y), kLado, x, paso, e.paleta, enmascarado ? e.mascara.data() : nullptr);
        benchmark::ClobberMemory();
    }
    Cuenta(st, int64_t(kLado) * kLado);
}

void BM_Bitmap16(benchmark::State& st) { Dibuja(st, LaEscena().bitmap16, uint32_t(st.range(0)), false, false); }
void BM_Bitmap16Escalado(benchmark::State& st) { Dibuja(st, LaEscena().bitmap16, uint32_t(st.range(0)), true, false); }
void BM_Bitmap16Mascara(benchmark::State& st) { Dibuja(st, LaEscena().bitmap16, uint32_t(st.range(0)), false, true); }
void BM_Bitmap8(benchmark::State& st) { Dibuja(st, LaEscena().bitmap8, uint32_t(st.range(0)), false, false); }
void BM_RLE8Opaco(benchmark::State& st) { Dibuja(st, LaEscena().rle8Opaco, uint32_t(st.range(0)), false, false); }
void BM_RLE8Mitad(benchmark::State& st) { Dibuja(st, LaEscena().rle8Mitad, uint32_t(st.range(0)), false, false); }
void BM_RLE8Espejo(benchmark::State& st) { Dibuja(st, LaEscena().rle8Opaco, 0x101, false, false); }
void BM_RLE16Opaco(benchmark::State& st) { Dibuja(st, LaEscena().rle16Opaco, uint32_t(st.range(0)), false, false); }
void BM_RLE16Mitad(benchmark::State& st) { Dibuja(st, LaEscena().rle16Mitad, uint32_t(st.range(0)), false, false); }
void BM_RLE16Escalado(benchmark::State& st) { Dibuja(st, LaEscena().rle16Mitad, uint32_t(st.range(0)), true, false); }
void BM_RLE16Mascara(benchmark::State& st) { Dibuja(st, LaEscena().rle16Mitad, uint32_t(st.range(0)), false, true); }

// SDL's blitter on the same sprite: the opaque bitmap as a plain copy, and the half-transparent
// sprite through a colour key with run-length acceleration (SDL's own run-length sprites).
struct SuperficiesSDL {
    SDL_Surface* pantalla = nullptr;
    SDL_Surface* opaco = nullptr;
    SDL_Surface* clave = nullptr;
    SuperficiesSDL()
    {
        Escena& e = LaEscena();
        pantalla = SDL_CreateRGBSurfaceWithFormat(0, kAnchoPantalla, kAltoPantalla, 16, SDL_PIXELFORMAT_RGB565);
        opaco = SDL_CreateRGBSurfaceWithFormat(0, kLado, kLado, 16, SDL_PIXELFORMAT_RGB565);
        clave = SDL_CreateRGBSurfaceWithFormat(0, kLado, kLado, 16, SDL_PIXELFORMAT_RGB565);
        for (int32_t y = 0; y < kLado; ++y) {
            std::memcpy(static_cast<uint8_t*>(opaco->pixels) + y * opaco->pitch, e.bitmap16.Fila(y), kLado * 2);
            auto* f = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(clave->pixels) + y * clave->pitch);
            for (int32_t x = 0; x < kLado; ++x) f[x] = (x % 128) < 64 ? 0xF81F : static_cast<uint16_t>(x * 3 + 1);
        }
        SDL_SetColorKey(clave, SDL_TRUE, 0xF81F);
        SDL_SetSurfaceRLE(clave, 1);
    }
    ~SuperficiesSDL()
    {
        SDL_FreeSurface(pantalla);
        SDL_FreeSurface(opaco);
        SDL_FreeSurface(clave);
    }
};

void BlitSDL(benchmark::State& st, bool conClave)
{
    static SuperficiesSDL s;
    SDL_Surface* origen = conClave ? s.clave : s.opaco;
    for (auto _ : st) {
        SDL_Rect d{101, 100, kLado, kLado};
        SDL_BlitSurface(origen, nullptr, s.pantalla, &d);
        benchmark::ClobberMemory();
    }
    Cuenta(st, int64_t(kLado) * kLado);
}
void BM_SDL_Opaco(benchmark::State& st) { BlitSDL(st, false); }
void BM_SDL_ClaveRLE(benchmark::State& st) { BlitSDL(st, true); }

}  // namespace

BENCHMARK(BM_memcpy);
BENCHMARK(BM_SDL_Opaco);
BENCHMARK(BM_SDL_ClaveRLE);
BENCHMARK(BM_Bitmap16)->DenseRange(1, 6);
BENCHMARK(BM_Bitmap16Escalado)->Arg(1)->Arg(5);
BENCHMARK(BM_Bitmap16Mascara)->Arg(1)->Arg(5);
BENCHMARK(BM_Bitmap8)->Arg(1)->Arg(3);
BENCHMARK(BM_RLE8Opaco)->Arg(1)->Arg(5);
BENCHMARK(BM_RLE8Mitad)->Arg(1)->Arg(6);
BENCHMARK(BM_RLE8Espejo);
BENCHMARK(BM_RLE16Opaco)->DenseRange(1, 6);
BENCHMARK(BM_RLE16Mitad)->DenseRange(1, 6);
BENCHMARK(BM_RLE16Escalado)->Arg(1)->Arg(5);
BENCHMARK(BM_RLE16Mascara)->Arg(1)->Arg(5);
