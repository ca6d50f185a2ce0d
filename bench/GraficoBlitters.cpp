// Row blitters and run-length row drawers in pixels per second, beside memcpy of the same rows
// and SDL's own blitter on the same sprite, in one run. A 256 x 256 sprite is drawn whole into a
// 640 x 480 RGB565 frame, row by row as the image drawing does. The blended modes are compared
// with the opaque drawing of the same sprite, the run-length sprite with SDL's colour-key
// run-length blit of the same pixels. --kernels=portable|SSE2|AVX2|AVX-512|"AVX-512 VNNI"
// measures one set of pixel kernels instead of the widest.
#include "ObjetivosBench.h"

#include "EngineGrafico/Grafico2D/GEBlitters.h"
#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GENucleosPixel.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE.h"
#include "EngineGrafico/Grafico2D/GEImagenRLE16.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>
#include <string>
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
    GEImagenRLE16 rle16Opaco, rle16Mitad, rle16Clave;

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
        // The pixels of SDL's colour-key sprite below: 64 transparent, 64 opaque, twice a row.
        HazRLE(rle16Clave, true, {{64, 0, 64, 0}, {64, 0, 64, 0}}, [](int i) { return (i % 64) * 3 + 1 + 192; });
    }

    // Rows of runs (transparent, translucent, opaque, translucent); pixel i of a run is `pixel(i)`
    // (16-bit images: bytes 14i and 14i + 7 unless given; sprites: index 7i).
    static void HazRLE(GEImagen& im, bool de16, std::vector<std::vector<int>> grupos, int (*pixel)(int) = nullptr)
    {
        std::vector<uint8_t> fila;
        for (const auto& g : grupos)
            for (int k = 0; k < 4; ++k) {
                fila.push_back(static_cast<uint8_t>(g[k]));
                if (k == 0) continue;
                for (int i = 0; i < g[k]; ++i) {
                    const int v = pixel != nullptr ? pixel(i) : (de16 ? i * 14 + (i * 14 + 7) * 256 : i * 7);
                    fila.push_back(static_cast<uint8_t>(v));
                    if (de16) fila.push_back(static_cast<uint8_t>(v >> 8));
                }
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

// The fastest plain copy of the same rows: the C library's memcpy per row, its size unknown to the
// compiler (a constant size is expanded inline into a slower string move).
void BM_memcpy(benchmark::State& st)
{
    Escena& e = LaEscena();
    size_t bytes = kLado * 2;
    benchmark::DoNotOptimize(bytes);
    for (auto _ : st) {
        for (int32_t y = 0; y < kLado; ++y) std::memcpy(e.Destino(y), e.bitmap16.Fila(y), bytes);
        benchmark::ClobberMemory();
    }
    Cuenta(st, int64_t(kLado) * kLado);
}

// Draws the whole sprite through one routine: mode, scaled (same size, step 1.0) and masked.
void Dibuja(benchmark::State& st, GEImagen& im, uint32_t modo, bool escalado, bool enmascarado)
{
    Escena& e = LaEscena();
    const GEBlitter b = im.SeleccionaBlitter(modo, escalado, enmascarado);
    if (b == nullptr) {
        st.SkipWithError("no routine");
        return;
    }
    const int32_t x = 0, paso = 0x10000;  // scaled at 1.0: the same pixels through the scaled walk
    // Mode 6 at a partial opacity, as a fade draws it (the whole opacity would be a plain copy).
    for (auto _ : st) {
        for (int32_t y = 0; y < kLado; ++y)
            b(im, y, e.Destino(y), kLado, x, paso, e.paleta, enmascarado ? e.mascara.data() : nullptr, 20);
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
void BM_RLE16Clave(benchmark::State& st) { Dibuja(st, LaEscena().rle16Clave, uint32_t(st.range(0)), false, false); }

// The same sprite drawn whole by the canvas, as the game draws its images (clip, selection, lock,
// then its rows), at the place of SDL's blit below.
void LienzoRLE16(benchmark::State& st, GEImagenRLE16& im)
{
    Escena& e = LaEscena();
    GESuperficieMemoria superficie;
    if (superficie.Asigna(e.pantalla.data(), kAnchoPantalla, kAltoPantalla, kAnchoPantalla * 2, 16, 0xF800, 0x07E0,
                          0x001F) != 0) {
        st.SkipWithError("no surface");
        return;
    }
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    for (auto _ : st) {
        lienzo.PintaImagen(101, 100, &im, 0, nullptr, 1, 32);
        benchmark::ClobberMemory();
    }
    Cuenta(st, int64_t(kLado) * kLado);
}
void BM_LienzoRLE16Clave(benchmark::State& st) { LienzoRLE16(st, LaEscena().rle16Clave); }
void BM_LienzoRLE16Opaco(benchmark::State& st) { LienzoRLE16(st, LaEscena().rle16Opaco); }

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
            for (int32_t x = 0; x < kLado; ++x)
                f[x] = (x % 128) < 64 ? 0xF81F : static_cast<uint16_t>((x % 64) * 3 + 193);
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

// The set of pixel kernels to measure, from the command line.
void EligeNucleos(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--kernels=", 10) != 0) continue;
        for (VarianteNucleos v : {VarianteNucleos::PORTABLE, VarianteNucleos::SSE2, VarianteNucleos::AVX2,
                                  VarianteNucleos::AVX512, VarianteNucleos::AVX512VNNI}) {
            const GENucleosPixel* n = NucleosPixelDe(v);
            if (n != nullptr && std::strcmp(n->nombre, argv[i] + 10) == 0) UsaNucleosPixel(n);
        }
        for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
        --argc;
        break;
    }
    std::printf("Pixel kernels: %s\n", NucleosPixel().nombre);
}

std::vector<ObjetivoBench> Objetivos()
{
    std::vector<ObjetivoBench> o = {
        {"run-length sprite, half transparent, mode 1 / SDL colour-key RLE", "BM_LienzoRLE16Clave", "BM_SDL_ClaveRLE",
         1.0},
        {"the same, its row drawer called row by row / SDL", "BM_RLE16Clave/1", "BM_SDL_ClaveRLE", -1},
        {"run-length sprite, opaque (soft edges), mode 1 / SDL's copy", "BM_RLE16Opaco/1", "BM_SDL_Opaco", 1.0},
        {"the same, drawn whole by the canvas / SDL's copy", "BM_LienzoRLE16Opaco", "BM_SDL_Opaco", -1},
        {"opaque 16-bit bitmap / memcpy of the same rows", "BM_Bitmap16/1", "BM_memcpy", -1},
        {"opaque 16-bit bitmap / SDL's copy of the same rows", "BM_Bitmap16/1", "BM_SDL_Opaco", -1},
    };
    struct Sprite {
        const char* nombre;
        const char* familia;
    };
    const Sprite sprites[] = {{"16-bit bitmap", "BM_Bitmap16"},
                              {"16-bit run-length, opaque", "BM_RLE16Opaco"},
                              {"16-bit run-length, half transparent", "BM_RLE16Mitad"},
                              {"8-bit run-length sprite, opaque", "BM_RLE8Opaco"}};
    struct Modo {
        int modo;
        const char* nombre;
        double objetivo;
    };
    const Modo modos[] = {{6, "opacity (6)", 0.5},
                          {5, "additive (5)", 0.5},
                          {2, "subtractive (2)", 0.5},
                          {3, "50% translucent (3)", 0.7}};
    for (const Modo& m : modos)
        for (const Sprite& s : sprites)
            o.push_back({std::string(m.nombre) + " / opaque, " + s.nombre,
                         std::string(s.familia) + "/" + std::to_string(m.modo), std::string(s.familia) + "/1",
                         m.objetivo});
    return o;
}

}  // namespace

BENCHMARK(BM_memcpy);
BENCHMARK(BM_SDL_Opaco);
BENCHMARK(BM_SDL_ClaveRLE);
BENCHMARK(BM_LienzoRLE16Clave);
BENCHMARK(BM_LienzoRLE16Opaco);
BENCHMARK(BM_RLE16Clave)->Arg(1);
BENCHMARK(BM_Bitmap16)->DenseRange(1, 6);
BENCHMARK(BM_Bitmap16Escalado)->Arg(1)->Arg(5);
BENCHMARK(BM_Bitmap16Mascara)->Arg(1)->Arg(5);
BENCHMARK(BM_Bitmap8)->Arg(1)->Arg(3);
BENCHMARK(BM_RLE8Opaco)->DenseRange(1, 6);
BENCHMARK(BM_RLE8Mitad)->Arg(1)->Arg(6);
BENCHMARK(BM_RLE8Espejo);
BENCHMARK(BM_RLE16Opaco)->DenseRange(1, 6);
BENCHMARK(BM_RLE16Mitad)->DenseRange(1, 6);
BENCHMARK(BM_RLE16Escalado)->Arg(1)->Arg(5);
BENCHMARK(BM_RLE16Mascara)->Arg(1)->Arg(5);

int main(int argc, char** argv)
{
    EligeNucleos(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ReporteObjetivos reporte(Objetivos());
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
