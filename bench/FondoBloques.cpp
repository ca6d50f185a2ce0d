// Background block drawing of a 1024 x 768 view (one to one and enlarged, from decoded blocks and
// straight from compressed ones) and the cell decoder, each beside memcpy of the same bytes.
#include "EngineGrafico/Escena/GEGestorCargaDinamica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/TablasColorFondo.h"
#include "EngineGrafico/Raster/GERenderPerspectiva.h"
#include "data/Configuracion.h"
#include "data/FlujoFicheroMemoria.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

constexpr int32_t kAncho = 1024, kAlto = 768;

void U32(std::vector<uint8_t>& b, uint32_t v)
{
    for (int32_t i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// A block file of one picture of 1152 x 896 (18 x 14 blocks), every cell present with bits from
// a fixed generator: any bits make valid cells.
std::vector<uint8_t> FicheroBloques()
{
    const uint32_t bx = 18, by = 14;
    std::vector<uint8_t> b = {'F', 'C', 'D', 'E'};
    U32(b, 0x10000);
    U32(b, 1);
    b.resize(b.size() + 32, 0);
    U32(b, 368);  // the view table right after the YUV table
    for (int32_t i = 0; i < 320; ++i) b.push_back(uint8_t(i < 256 ? (i % 16) * 16 + i / 16 : 64 + (i % 32) * 4));
    U32(b, 1);
    U32(b, 1);
    U32(b, 380);
    U32(b, 0);
    U32(b, bx * 64);
    U32(b, by * 64);
    U32(b, 0);
    for (uint32_t i = 0; i < bx * by; ++i) {
        b.push_back(uint8_t(i));
        b.push_back(uint8_t(i >> 8));
    }
    uint32_t x = 2463534242u;
    for (uint32_t i = 0; i < bx * by; ++i) {
        b.insert(b.end(), 8, 0xFF);
        for (int32_t j = 0; j < 64 * 56; ++j) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            b.push_back(uint8_t(x));
        }
    }
    return b;
}

struct Escena {
    std::vector<uint8_t> bytes = FicheroBloques();
    GEGestorCargaDinamica gestor;
    GERenderPerspectiva cache;
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    GEVistaSuperficie* vista = nullptr;
    Configuracion opciones;

    explicit Escena(float escala)
    {
        g_Configuracion = &opciones;
        gestor.Inicia(GEGestorCargaDinamica::CAPACIDAD_MUNDO);
        gestor.RegistraFlujos(0, new FlujoFicheroMemoria(bytes), new FlujoFicheroMemoria(bytes), nullptr);
        cache.Crea(&gestor, kAncho, kAlto, 1);
        for (int32_t i = 0; i < 5000 && !cache.IsCompleta(); ++i) {
            gestor.RegistraConsumidor(&cache);
            cache.SetVista(0, 0, escala, false);
            cache.Actualiza(30, 20, false);
            gestor.ProcesaPeticiones();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        superficie.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    ~Escena()
    {
        superficie.Desbloquea(vista);
        g_Configuracion = nullptr;
    }
};

void Dibujo(benchmark::State& estado, float escala, bool descomprimido)
{
    Escena e(escala);
    e.opciones.yuvDescomprimido = descomprimido;
    if (!e.cache.IsCompleta()) {
        estado.SkipWithError("the blocks did not load");
        return;
    }
    e.cache.Pinta(e.lienzo, -30, -20, false);  // the blocks are decoded once here
    for (auto _ : estado) {
        e.cache.Pinta(e.lienzo, -30, -20, false);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * kAncho * kAlto * 2);
}

void BM_Fondo1a1Descomprimido(benchmark::State& s) { Dibujo(s, 1.0f, true); }
void BM_Fondo1a1Comprimido(benchmark::State& s) { Dibujo(s, 1.0f, false); }
void BM_FondoAumentado16Descomprimido(benchmark::State& s) { Dibujo(s, 1.6f, true); }
void BM_FondoAumentado16Comprimido(benchmark::State& s) { Dibujo(s, 1.6f, false); }

// The baseline: the same 1024 x 768 pixels copied row by row from a picture of the same size.
void BM_MemcpyVista1024x768(benchmark::State& estado)
{
    std::vector<uint16_t> origen(size_t(kAncho) * kAlto, 0x1234), destino(size_t(kAncho) * kAlto);
    for (auto _ : estado) {
        for (int32_t y = 0; y < kAlto; ++y)
            std::memcpy(destino.data() + size_t(y) * kAncho, origen.data() + size_t(y) * kAncho, kAncho * 2);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * kAncho * kAlto * 2);
}

// Cells decoded into a block: bytes counted are the pixels written (8192 per block).
void BM_DecodificaCeldas(benchmark::State& estado)
{
    const std::vector<uint8_t> bytes = FicheroBloques();
    TablasColorFondo tablas;
    tablas.Crea(bytes.data() + 48, nullptr);
    const uint8_t* celdas = bytes.data() + 380 + 20 + 18 * 14 * 2 + 8;
    std::vector<uint16_t> bloque(64 * 64);
    for (auto _ : estado) {
        for (int32_t c = 0; c < 64; ++c)
            DecodificaCelda(tablas.GetNormal(), bloque.data() + (c / 8) * 512 + (c % 8) * 8, 128, celdas + c * 56);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * 8192);
}

void BM_MemcpyBloque(benchmark::State& estado)
{
    std::vector<uint16_t> origen(64 * 64, 0x1234), destino(64 * 64);
    for (auto _ : estado) {
        std::memcpy(destino.data(), origen.data(), 8192);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * 8192);
}

BENCHMARK(BM_MemcpyVista1024x768);
BENCHMARK(BM_Fondo1a1Descomprimido);
BENCHMARK(BM_Fondo1a1Comprimido);
BENCHMARK(BM_FondoAumentado16Descomprimido);
BENCHMARK(BM_FondoAumentado16Comprimido);
BENCHMARK(BM_MemcpyBloque);
BENCHMARK(BM_DecodificaCeldas);

}  // namespace
