// Span fillers in bytes per second, beside memset and memcpy of the same bytes, in one run: a
// 640 x 480 RGB565 frame filled span by span as the polygon fills do, flat (whole spans, and
// through a coverage row of one byte per pixel) and textured (linear pairs, banded pairs, and the
// five-tap filter); and a polygon covering the whole frame drawn through the rasteriser.
#include "ObjetivosBench.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr int32_t kAncho = 640, kAlto = 480;
constexpr int64_t kBytes = int64_t(kAncho) * kAlto * 2;

// Pixels aligned as the game's own surfaces align them (GESuperficieMemoria: 64 bytes), so that
// a whole row starts on a cache line there too.
template <class T>
struct Alineados {
    using value_type = T;
    Alineados() = default;
    template <class U>
    Alineados(const Alineados<U>&)
    {}
    T* allocate(size_t n) { return static_cast<T*>(::operator new[](n * sizeof(T), std::align_val_t{64})); }
    void deallocate(T* p, size_t) { ::operator delete[](p, std::align_val_t{64}); }
    bool operator==(const Alineados&) const = default;
};

struct Marco {
    std::vector<uint16_t, Alineados<uint16_t>> pantalla =
        std::vector<uint16_t, Alineados<uint16_t>>(size_t(kAncho) * kAlto, 0x1234);
    std::vector<uint16_t> origen = std::vector<uint16_t>(size_t(kAncho) * kAlto, 0x4321);
    std::vector<uint8_t> pagina = std::vector<uint8_t>(65536);
    std::vector<uint8_t> cobertura = std::vector<uint8_t>(4096, 0);
    uint16_t paleta[256];
    Marco()
    {
        uint32_t x = 99;
        for (auto& t : pagina) t = static_cast<uint8_t>((x = x * 1103515245u + 12345u) >> 16);
        for (auto& c : paleta) c = static_cast<uint16_t>((x = x * 1103515245u + 12345u) >> 16);
        for (size_t i = 0; i < cobertura.size(); i += 7) cobertura[i] = 2;
    }
};

Marco& M()
{
    static Marco m;
    return m;
}

// One texture per primitive: 256 x 256, a slightly rotated affine mapping.
void PreparaTextura(GEEstadoRelleno& e, bool bandas, int32_t filtro)
{
    e.texeles = M().pagina.data();
    e.paleta = M().paleta;
    e.mascaraU = 256, e.mascaraV = 256;
    e.du = 0xF000, e.dv = 0x1800, e.dudy = -0x1800, e.dvdy = 0xF000;
    if (bandas)
        GERaster::PreparaTexturaBandas(e, filtro);
    else
        GERaster::PreparaTextura(e, filtro);
}

// What a span walker sets for a filler besides the span, as the game's walkers set it: nothing
// for a flat filler without depth (the flat faces' walk), the coverage position for one through
// the coverage row (the masked fills' walk), the texture coordinates and depth for a textured one.
enum class Lee { SPAN, COBERTURA, TEXTURA };

// Every row from column `desde` to its end (0: whole rows, each starting on a cache line).
void Rellena(benchmark::State& estado, PintorRelleno pintor, Lee lee, bool bandas, int32_t filtro, int32_t desde = 0)
{
    GEEstadoRelleno e;
    e.color = 0x5AB35AB3;
    e.filaMascara = M().cobertura.data();
    e.dz = 65536;
    if (lee == Lee::TEXTURA) PreparaTextura(e, bandas, filtro);
    uint16_t* const pantalla = M().pantalla.data();
    for (auto _ : estado) {
        for (int32_t y = 0; y < kAlto; ++y) {
            e.destino = pantalla + size_t(y) * kAncho + desde;
            e.cuenta = kAncho - desde;
            if (lee == Lee::TEXTURA) {
                e.u = y * -0x1800;
                e.v = y * 0xF000;
            }
            if (lee != Lee::SPAN) e.z = 0;
            pintor(e);
        }
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(estado.iterations() * (kBytes - int64_t(2) * desde * kAlto));
}

void Memset(benchmark::State& estado)
{
    uint16_t* const pantalla = M().pantalla.data();
    for (auto _ : estado) {
        std::memset(pantalla, 0x5A, size_t(kBytes));
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(estado.iterations() * kBytes);
}

void Memcpy(benchmark::State& estado)
{
    uint16_t* const pantalla = M().pantalla.data();
    const uint16_t* const origen = M().origen.data();
    for (auto _ : estado) {
        std::memcpy(pantalla, origen, size_t(kBytes));
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(estado.iterations() * kBytes);
}

// A quad over the whole frame, drawn by the polygon rasteriser in a mode (flat colour).
void Cuadro(benchmark::State& estado)
{
    static GESuperficieMemoria superficie;
    if (superficie.GetAncho() == 0 && superficie.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F) != 0) {
        estado.SkipWithError("no surface");
        return;
    }
    GELienzo lienzo;
    lienzo.InicializaSuperficie(&superficie);
    // Corners counter-clockwise on the screen, a little outside the frame so that it is covered.
    const PuntoPantalla esquinas[4] = {
        {-1, -1}, {-1, kAlto + 1.0f}, {kAncho + 1.0f, kAlto + 1.0f}, {kAncho + 1.0f, -1}};
    const uint32_t modo = uint32_t(estado.range(0));
    for (auto _ : estado) {
        GERaster::PintaPoligono(lienzo, 4, esquinas, 0x0841, modo);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(estado.iterations() * kBytes);
}

PintorRelleno Lineal(int32_t g, uint32_t m) { return SeleccionaRelleno(TablaRellenoLineal, g, m); }
PintorRelleno Bandas(int32_t g, uint32_t m) { return SeleccionaRelleno(TablaRellenoBandas, g, m); }

}  // namespace

BENCHMARK(Memset);
BENCHMARK_CAPTURE(Rellena, plano_copia, Lineal(GRUPO_PLANO, 1), Lee::SPAN, false, 0);
BENCHMARK_CAPTURE(Rellena, plano_copia_desde_1, Lineal(GRUPO_PLANO, 1), Lee::SPAN, false, 0, 1);
BENCHMARK_CAPTURE(Rellena, plano_mezcla, Lineal(GRUPO_PLANO, 3), Lee::SPAN, false, 0);
BENCHMARK_CAPTURE(Rellena, plano_suma, Lineal(GRUPO_PLANO, 5), Lee::SPAN, false, 0);
BENCHMARK_CAPTURE(Rellena, plano_cobertura, Lineal(GRUPO_PLANO_VISIBLE, 1), Lee::COBERTURA, false, 0);
BENCHMARK_CAPTURE(Rellena, plano_cobertura_suma, Lineal(GRUPO_PLANO_VISIBLE, 5), Lee::COBERTURA, false, 0);
BENCHMARK(Cuadro)->Arg(1)->Arg(5);
BENCHMARK(Memcpy);
BENCHMARK_CAPTURE(Rellena, textura_lineal, Lineal(GRUPO_TEXTURA, 1), Lee::TEXTURA, false, 0);
BENCHMARK_CAPTURE(Rellena, textura_lineal_mezcla, Lineal(GRUPO_TEXTURA, 3), Lee::TEXTURA, false, 0);
BENCHMARK_CAPTURE(Rellena, textura_bandas, Bandas(GRUPO_BANDAS_TEXTURA, 1), Lee::TEXTURA, true, 0);
BENCHMARK_CAPTURE(Rellena, textura_filtro, Lineal(GRUPO_TEXTURA_FILTRO, 1), Lee::TEXTURA, false, 1);
BENCHMARK_CAPTURE(Rellena, textura_bandas_filtro, Bandas(GRUPO_BANDAS_FILTRO, 1), Lee::TEXTURA, true, 1);
BENCHMARK_CAPTURE(Rellena, textura_cobertura, Lineal(GRUPO_TEXTURA_FUERA, 1), Lee::TEXTURA, false, 0);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"flat span / memset of the same bytes", "Rellena/plano_copia", "Memset", 0.9},
    {"the same, rows from column 1 (639 of 640 pixels) / memset", "Rellena/plano_copia_desde_1", "Memset", -1},
    {"flat 50% blend span / memset", "Rellena/plano_mezcla", "Memset", 0.5},
    {"flat additive span / memset", "Rellena/plano_suma", "Memset", 0.5},
    {"flat coverage span / memset", "Rellena/plano_cobertura", "Memset", 0.5},
    {"flat additive coverage span / memset", "Rellena/plano_cobertura_suma", "Memset", -1},
    {"full-screen quad, mode 5 / memset", "Cuadro/5", "Memset", 0.5},
    {"full-screen quad, mode 1 / memset", "Cuadro/1", "Memset", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
