// Throughput of the compressed streams beside zlib at the same level (6) on the same data, and
// memcpy as the memory-bandwidth ceiling; the ratio counter shows compressed size / input size.
// Decoding: our reader and zlib's inflate each decode the same streams, ours and zlib's in turn
// (zlib's behind the CRC our format puts in front, which zlib skips). Our reader also checks the
// CRC, so zlib is shown both alone and with zlib's own CRC of its output (the same job).
#include "ObjetivosBench.h"

#include <zlib.h>

#include <cstring>
#include <vector>

#include "data/CompresorFlujo.h"
#include "data/DescompresorFlujo.h"
#include "data/FlujoFicheroMemoria.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Save-like data: runs of repeated records with small changes, names and some noise.
Bytes DatosPartida(size_t n)
{
    static const char* nombres[] = {"Cabo", "Sargento", "Espia", "Perro", "Guardia_12", "Patrulla_Norte"};
    Bytes b;
    uint32_t x = 12345;
    while (b.size() < n) {
        x = x * 1103515245u + 12345u;
        const char* nombre = nombres[(x >> 16) % 6];
        b.insert(b.end(), nombre, nombre + std::strlen(nombre));
        b.resize(b.size() + 32 - std::strlen(nombre), 0);
        for (int i = 0; i < 5; ++i) {
            x = x * 1103515245u + 12345u;
            const uint32_t v = (x >> 20) & 0x3FF;
            const uint8_t le[4] = {uint8_t(v), uint8_t(v >> 8), 0, 0};
            b.insert(b.end(), le, le + 4);
        }
    }
    b.resize(n);
    return b;
}

Bytes Aleatorios(size_t n)
{
    Bytes b(n);
    uint32_t x = 99;
    for (auto& c : b) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        c = uint8_t(x);
    }
    return b;
}

const Bytes& Entrada(int64_t tipo)
{
    static const Bytes partida = DatosPartida(1 << 20);
    static const Bytes aleatorios = Aleatorios(1 << 20);
    return tipo == 0 ? partida : aleatorios;
}

Bytes ComprimeNuestro(const Bytes& d)
{
    FlujoFicheroMemoria f;
    CompresorFlujo c;
    c.Abre(&f);
    c.Escribe(d.data(), static_cast<uint32_t>(d.size()));
    c.Cierra();
    return f.GetDatos();
}

void BM_Comprime(benchmark::State& estado)
{
    const Bytes& d = Entrada(estado.range(0));
    size_t tam = 0;
    for (auto _ : estado) {
        Bytes z = ComprimeNuestro(d);
        tam = z.size();
        benchmark::DoNotOptimize(z.data());
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(d.size()));
    estado.counters["ratio"] = double(tam) / double(d.size());
}

// The stream to decode: data 0 save-like, 1 random; coder 0 ours, 1 zlib's (behind our CRC).
Bytes ComprimeZlib(const Bytes& d);

const Bytes& Flujo(int64_t datos, int64_t codificador)
{
    static Bytes flujos[2][2];
    Bytes& f = flujos[datos][codificador];
    if (f.empty()) {
        const Bytes& d = Entrada(datos);
        if (codificador == 0) {
            f = ComprimeNuestro(d);
        } else {
            const uLong crc = crc32(0, d.data(), uInt(d.size()));
            f = {uint8_t(crc), uint8_t(crc >> 8), uint8_t(crc >> 16), uint8_t(crc >> 24)};
            const Bytes z = ComprimeZlib(d);
            f.insert(f.end(), z.begin(), z.end());
        }
    }
    return f;
}

void BM_Descomprime(benchmark::State& estado)
{
    const Bytes& d = Entrada(estado.range(0));
    const Bytes& z = Flujo(estado.range(0), estado.range(1));
    Bytes salida(d.size() + 1);  // one more than there is, so that the reader reaches the end and its check
    for (auto _ : estado) {
        FlujoFicheroMemoria f(z);
        DescompresorFlujo lector;
        lector.Abre(&f);
        if (lector.Lee(salida.data(), static_cast<uint32_t>(salida.size())) != d.size() || !lector.IsFin())
            estado.SkipWithError("not decoded");
        benchmark::DoNotOptimize(salida.data());
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(d.size()));
}

// zlib's raw inflate of the same stream, and with its CRC of the output when range(2) is 1.
void BM_DescomprimeZlib(benchmark::State& estado)
{
    const Bytes& d = Entrada(estado.range(0));
    const Bytes& z = Flujo(estado.range(0), estado.range(1));
    const bool conCRC = estado.range(2) != 0;
    Bytes salida(d.size());
    for (auto _ : estado) {
        z_stream s{};
        inflateInit2(&s, -15);
        s.next_in = const_cast<Bytef*>(z.data() + 4);
        s.avail_in = uInt(z.size() - 4);
        s.next_out = salida.data();
        s.avail_out = uInt(salida.size());
        if (inflate(&s, Z_FINISH) != Z_STREAM_END) estado.SkipWithError("not decoded");
        inflateEnd(&s);
        if (conCRC) benchmark::DoNotOptimize(crc32(0, salida.data(), uInt(salida.size())));
        benchmark::DoNotOptimize(salida.data());
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(d.size()));
}

void BM_Memcpy(benchmark::State& estado)
{
    const Bytes& d = Entrada(0);
    Bytes salida(d.size());
    for (auto _ : estado) {
        std::memcpy(salida.data(), d.data(), d.size());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(d.size()));
}

Bytes ComprimeZlib(const Bytes& d)
{
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    Bytes salida(deflateBound(&z, d.size()));
    z.next_in = const_cast<Bytef*>(d.data());
    z.avail_in = uInt(d.size());
    z.next_out = salida.data();
    z.avail_out = uInt(salida.size());
    deflate(&z, Z_FINISH);
    salida.resize(z.total_out);
    deflateEnd(&z);
    return salida;
}

void BM_ComprimeZlib(benchmark::State& estado)
{
    const Bytes& d = Entrada(estado.range(0));
    size_t tam = 0;
    for (auto _ : estado) {
        Bytes z = ComprimeZlib(d);
        tam = z.size() + 4;  // with our CRC in front, the sizes compare
        benchmark::DoNotOptimize(z.data());
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(d.size()));
    estado.counters["ratio"] = double(tam) / double(d.size());
}

}  // namespace

BENCHMARK(BM_Comprime)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ComprimeZlib)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Descomprime)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DescomprimeZlib)->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"inflate, save-like data, our stream / zlib inflate", "BM_Descomprime/0/0", "BM_DescomprimeZlib/0/0/0", 1.0},
    {"inflate, save-like data, zlib's stream / zlib inflate", "BM_Descomprime/0/1", "BM_DescomprimeZlib/0/1/0", 1.0},
    {"inflate, save-like data, our stream / zlib inflate + its CRC", "BM_Descomprime/0/0", "BM_DescomprimeZlib/0/0/1",
     -1},
    {"inflate, save-like data, zlib's stream / zlib inflate + its CRC", "BM_Descomprime/0/1",
     "BM_DescomprimeZlib/0/1/1", -1},
    {"inflate, random data, our stream (stored) / zlib inflate", "BM_Descomprime/1/0", "BM_DescomprimeZlib/1/0/0", -1},
    {"inflate, random data, our stream (stored) / zlib inflate + its CRC", "BM_Descomprime/1/0",
     "BM_DescomprimeZlib/1/0/1", -1},
    {"inflate, random data, zlib's stream / zlib inflate + its CRC", "BM_Descomprime/1/1", "BM_DescomprimeZlib/1/1/1",
     -1},
    {"deflate, save-like data / zlib level 6", "BM_Comprime/0", "BM_ComprimeZlib/0", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
