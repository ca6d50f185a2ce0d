// The availability of every button of ten backpack panels in one tick: each panel reads its
// character's state (`LeeEstadoBotones`) and fills one descriptor per button by the rules
// (`LlenaBotones`), over characters in different situations (on foot with and without weapons,
// crouched, swimming, diving, in an ambush, during playback). Beside it, a lookup of the same
// table as bit sets: every panel's answer for its situation computed once, then a tick only reads
// each button's bits into its descriptor.
#include <benchmark/benchmark.h>

#include <array>
#include <bitset>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/ParametrosPersonaje.h"
#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Interfaz/DisponibilidadBotones.h"
#include "ObjetivosBench.h"

namespace {

constexpr int32_t NUM_PANELES = 10;

struct Escena {
    std::array<ParametrosPersonaje, NUM_PANELES> parametros;
    std::array<Bicho, NUM_PANELES> bichos;
    std::vector<FichaBoton> botones;
    std::array<std::vector<DescriptorElemento>, NUM_PANELES> salida;
    // The baseline: per panel, available / pressed / switched-off bits and the counts.
    std::array<std::bitset<NUM_TIPOS_BOTON>, NUM_PANELES> disponible, apagado;
    std::array<std::vector<int32_t>, NUM_PANELES> numeros;

    Escena()
    {
        // Every kind the rules know, one button each.
        for (int32_t t = 1; t < NUM_TIPOS_BOTON; ++t) {
            FichaBoton f;
            f.elemento = t;
            f.tipo = TipoBoton(t);
            f.contador = ContadorBoton(t % 25);
            botones.push_back(f);
        }
        static constexpr int32_t FISICOS[NUM_PANELES] = {1, 1, 11, 5, 6, 1, 13, 20, 37, 1};
        for (int32_t i = 0; i < NUM_PANELES; ++i) {
            ParametrosPersonaje& p = parametros[size_t(i)];
            p.accionesPosibles1 = 0x40u | 0x80u | (i % 2 ? 0x800000u : 0u);
            p.accionesPosibles2 = i % 3 ? 0x80000u : 0u;
            p.banderasEstado3 = 0x200000u | (i % 4 ? 0x1u : 0u);
            p.municionPistola = i % 5 ? 12 : 32000;
            p.numBombasColocadas = i % 3;
            if (i == 5) p.banderasEstado = 0x102u;
            Bicho& b = bichos[size_t(i)];
            b.SetParametrosPersonaje(&p);
            b.SetEstadoFisico(FISICOS[i]);
            if (i == 2) b.SetEstado(PALABRA_ENTIDAD, 0x80);
            b.SetVida(50);
            b.SetVidaMaxima(100);
            salida[size_t(i)].resize(botones.size());
            EstadoBotones e;
            LeeEstadoBotones(&b, i == 9, e);
            const SituacionBotones s = GetSituacionBotones(e);
            for (const FichaBoton& f : botones) {
                const ResultadoBoton r = EvaluaBoton(s, f.tipo, e);
                disponible[size_t(i)][size_t(f.tipo)] = r.disponible;
                apagado[size_t(i)][size_t(f.tipo)] = r.apagado;
                bool rojo = false;
                numeros[size_t(i)].push_back(r.disponible ? GetNumeroBoton(f.contador, e, rojo) : -1);
            }
        }
    }
    ~Escena()
    {
        for (Bicho& b : bichos) b.SetParametrosPersonaje(nullptr);
    }
};

Escena& GetEscena()
{
    static Escena escena;
    return escena;
}

void BM_DisponibilidadPaneles(benchmark::State& state)
{
    Escena& e = GetEscena();
    const int32_t n = int32_t(e.botones.size());
    for (auto _ : state) {
        for (int32_t i = 0; i < NUM_PANELES; ++i) {
            EstadoBotones estado;
            LeeEstadoBotones(&e.bichos[size_t(i)], i == 9, estado);
            benchmark::DoNotOptimize(LlenaBotones(estado, e.botones.data(), n, 3, e.salida[size_t(i)].data()));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NUM_PANELES * n);
}
BENCHMARK(BM_DisponibilidadPaneles);

void BM_TablaBits(benchmark::State& state)
{
    Escena& e = GetEscena();
    const size_t n = e.botones.size();
    for (auto _ : state) {
        for (size_t i = 0; i < size_t(NUM_PANELES); ++i) {
            DescriptorElemento* d = e.salida[i].data();
            for (size_t k = 0; k < n; ++k) {
                const FichaBoton& f = e.botones[k];
                d[k] = DescriptorElemento{};
                d[k].id = f.elemento;
                d[k].disponible = e.disponible[i][size_t(f.tipo)];
                d[k].boton.estado = -1;
                d[k].boton.numero = e.numeros[i][k];
                d[k].boton.activo = k == 3;
                d[k].boton.apagado = e.apagado[i][size_t(f.tipo)];
            }
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * NUM_PANELES * int64_t(n));
}
BENCHMARK(BM_TablaBits);

const std::vector<ObjetivoBench> kObjetivos = {
    {"button availability of 10 panels a tick / the same table looked up as bit sets", "BM_DisponibilidadPaneles",
     "BM_TablaBits", 0.2},
    {"button availability of 10 panels a tick", "BM_DisponibilidadPaneles", kTiempoMaximo, 50e-6},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
