// The sound mixer at work: 16 static voices and 8 streamed ones, every one resampled to the
// 22050 Hz stereo output (8-bit and 16-bit, mono and stereo, slower and faster than the output),
// each with its own volume and pan, mixed in blocks of 512 frames as the sound device asks for
// them. Each iteration mixes one second of sound, so "x_tiempo_real" is the multiple of real time.
//
// Beside it, in the same run, the same 24 voices already at the output's format (no resampling):
// through this mixer, through SDL's SDL_MixAudioFormat (what an SDL program would pick), and
// through a plain loop that adds them with their gains and clamps (the floor of the job).
#include "platform/MezcladorAudio.h"

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

using plataforma::FormatoPCM;
using plataforma::MezcladorAudio;

constexpr uint32_t kSalida = 22050;
constexpr uint32_t kBloque = 512;
constexpr int kVoces = 24;

std::vector<uint8_t> Ruido(size_t bytes, uint32_t semilla)
{
    std::vector<uint8_t> b(bytes);
    for (auto& x : b) {
        semilla = semilla * 1103515245u + 12345u;
        x = uint8_t(semilla >> 16);
    }
    return b;
}

struct Voz {
    FormatoPCM formato;
    uint32_t frecuencia;  // the rate it plays at
    int32_t volumen, pan;
};

// Two seconds of each voice, looping: the static sounds as a game's effects come, the streams as
// music and speech files.
std::vector<Voz> VocesRemuestreadas()
{
    std::vector<Voz> v;
    for (int i = 0; i < 8; ++i) v.push_back({{11025, 16, 1}, 11025, -300 * (i % 4), 500 * (i % 3) - 500});
    for (int i = 0; i < 4; ++i) v.push_back({{22050, 8, 1}, 28665, -600, 0});  // played at 1.3
    for (int i = 0; i < 4; ++i) v.push_back({{44100, 16, 2}, 44100, -200, -800});
    for (int i = 0; i < 8; ++i) v.push_back({{32000, 16, 2}, 32000, -100 * i, 0});
    return v;
}

void Prepara(MezcladorAudio& m, const std::vector<Voz>& voces)
{
    uint32_t semilla = 7;
    for (const Voz& v : voces) {
        const uint32_t bytes = 2 * v.formato.frecuencia * v.formato.BytesPorMuestra();
        const uint32_t id = m.CreaVoz(v.formato, bytes);
        const std::vector<uint8_t> datos = Ruido(bytes, ++semilla);
        m.Escribe(id, 0, datos.data(), bytes);
        m.SetFrecuencia(id, v.frecuencia);
        m.SetVolumen(id, v.volumen);
        m.SetPan(id, v.pan);
        m.Reproduce(id, true);
    }
}

void MezclaUnSegundo(MezcladorAudio& m, std::vector<int16_t>& salida)
{
    for (uint32_t hecho = 0; hecho < kSalida; hecho += kBloque)
        m.Mezcla(salida.data(), std::min(kBloque, kSalida - hecho));
}

void Informa(benchmark::State& estado)
{
    estado.counters["x_tiempo_real"] = benchmark::Counter(double(estado.iterations()), benchmark::Counter::kIsRate);
}

void BM_MezcladorRemuestreando(benchmark::State& estado)
{
    MezcladorAudio m(kSalida);
    Prepara(m, VocesRemuestreadas());
    std::vector<int16_t> salida(2 * kBloque);
    for (auto _ : estado) {
        MezclaUnSegundo(m, salida);
        benchmark::DoNotOptimize(salida.data());
    }
    Informa(estado);
}
BENCHMARK(BM_MezcladorRemuestreando);

// The same voices already at the output's rate and format, for the comparisons below.
std::vector<Voz> VocesSinRemuestreo()
{
    std::vector<Voz> v = VocesRemuestreadas();
    for (Voz& x : v) x = {{kSalida, 16, 2}, kSalida, x.volumen, x.pan};
    return v;
}

void BM_MezcladorSinRemuestreo(benchmark::State& estado)
{
    MezcladorAudio m(kSalida);
    Prepara(m, VocesSinRemuestreo());
    std::vector<int16_t> salida(2 * kBloque);
    for (auto _ : estado) {
        MezclaUnSegundo(m, salida);
        benchmark::DoNotOptimize(salida.data());
    }
    Informa(estado);
}
BENCHMARK(BM_MezcladorSinRemuestreo);

struct Fuentes {
    std::vector<std::vector<int16_t>> voces;  // one second of 16-bit stereo each
    std::vector<int32_t> ganancias;
    Fuentes()
    {
        for (int i = 0; i < kVoces; ++i) {
            const std::vector<uint8_t> b = Ruido(4 * kSalida, uint32_t(i + 1));
            voces.emplace_back(2 * kSalida);
            std::memcpy(voces.back().data(), b.data(), b.size());
            ganancias.push_back(plataforma::GananciaDeCentesimas(-100 * (i % 8)));
        }
    }
};

void BM_SDLMixAudioFormat(benchmark::State& estado)
{
    Fuentes f;
    std::vector<int16_t> salida(2 * kBloque);
    for (auto _ : estado) {
        for (uint32_t hecho = 0; hecho < kSalida; hecho += kBloque) {
            const uint32_t n = std::min(kBloque, kSalida - hecho);
            std::memset(salida.data(), 0, size_t(n) * 4);
            for (int v = 0; v < kVoces; ++v) {
                const int volumen = f.ganancias[size_t(v)] * SDL_MIX_MAXVOLUME / 65536;
                SDL_MixAudioFormat(reinterpret_cast<Uint8*>(salida.data()),
                                   reinterpret_cast<const Uint8*>(f.voces[size_t(v)].data() + 2 * hecho), AUDIO_S16SYS,
                                   n * 4, volumen);
            }
        }
        benchmark::DoNotOptimize(salida.data());
    }
    Informa(estado);
}
BENCHMARK(BM_SDLMixAudioFormat);

void BM_SumaConGanancias(benchmark::State& estado)
{
    Fuentes f;
    std::vector<int32_t> suma(2 * kBloque);
    std::vector<int16_t> salida(2 * kBloque);
    for (auto _ : estado) {
        for (uint32_t hecho = 0; hecho < kSalida; hecho += kBloque) {
            const uint32_t n = std::min(kBloque, kSalida - hecho);
            std::fill(suma.begin(), suma.end(), 0);
            for (int v = 0; v < kVoces; ++v) {
                const int16_t* s = f.voces[size_t(v)].data() + 2 * hecho;
                const int32_t g = f.ganancias[size_t(v)];
                for (uint32_t i = 0; i < 2 * n; ++i) suma[i] += (s[i] * g) >> 16;
            }
            for (uint32_t i = 0; i < 2 * n; ++i) salida[i] = int16_t(std::clamp(suma[i], -32768, 32767));
        }
        benchmark::DoNotOptimize(salida.data());
    }
    Informa(estado);
}
BENCHMARK(BM_SumaConGanancias);

}  // namespace
