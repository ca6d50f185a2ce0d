// World entities: reading 2000 entity definitions beside parsing the same text alone (the part of
// a load the entities cannot avoid), and ticking 2000 idle entities beside a plain loop of 2000
// virtual calls (the least a tick that visits each entity through its behaviour can cost). The
// counter "por_bicho" is the time per entity.
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"

#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBichos = 2000;

// Definitions as a mission's soldiers and items have them: a place, a side, a collision class,
// a selection zone, a behaviour, drivable kinds, a grid footprint and a few values. The parts'
// classes are not built yet, so each is looked up in its registry and left out, as an unknown
// class is.
std::string GeneraDefiniciones(int n)
{
    std::string texto = "[\r\n  .BICHOS (\r\n";
    for (int i = 0; i < n; ++i) {
        const std::string id = std::to_string(i);
        texto += "    [\r\n";
        texto += "      .TOKEN Soldado" + id + "\r\n";
        texto += std::string("      .BANDO ") + (i % 2 ? "ALEMAN" : "ALIADO") + "\r\n";
        texto += "      .POS [ .ESC EXTERIOR .XYZ ( " + std::to_string(i % 97) + ".5 " + std::to_string(i / 97) +
                 " 0 ) ]\r\n";
        texto += "      .ANGULO " + std::to_string(i % 360) + "\r\n";
        texto += "      .TIPOCOLISION PEATON\r\n";
        texto += "      .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )\r\n";
        texto += "      .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )\r\n";
        texto += "      .COMPORTAMIENTO ( ComporAlemanScript [ .SCRIPT RONDA ] )\r\n";
        texto += "      .PUEDE_CONDUCIR ( WILLIS CAMION )\r\n";
        texto += "      .BICHOENCUAD [ .DIMBICHOX 2 .DIMBICHOY 3 .GFX CUSOLD ]\r\n";
        texto += "      .COLORPUNTOLIBRETA ALEMAN\r\n";
        texto += "      .VIDA 60\r\n";
        texto += "      .PESOENGRAMOS 70000\r\n";
        texto += "      .HTIP SOLD\r\n";
        texto += "    ]\r\n";
    }
    return texto + "  )\r\n]\r\n";
}

const std::string& Definiciones()
{
    static const std::string texto = GeneraDefiniciones(kBichos);
    return texto;
}

// Baseline: the text parsed into its tree, nothing more.
void BM_ParseoDefiniciones(benchmark::State& state)
{
    for (auto _ : state) {
        FicheroDatosTexto fichero;
        benchmark::DoNotOptimize(fichero.LeeTexto(Definiciones().c_str(), nullptr));
        benchmark::DoNotOptimize(fichero.GetRaiz());
    }
    PonTiempoPorBicho(state, kBichos);
}
BENCHMARK(BM_ParseoDefiniciones)->Unit(benchmark::kMillisecond);

// The whole load: the text parsed, each definition read into a new bicho, and the bichos freed.
void BM_CargaDefiniciones(benchmark::State& state)
{
    for (auto _ : state) {
        FicheroDatosTexto fichero;
        fichero.LeeTexto(Definiciones().c_str(), nullptr);
        const NodoDatos* lista = fichero.GetRaiz()->GetHijo("BICHOS");
        std::vector<std::unique_ptr<Bicho>> bichos;
        bichos.reserve(kBichos);
        for (int32_t i = 0; i < lista->GetNumHijos(); ++i) {
            bichos.push_back(std::make_unique<Bicho>());
            if (bichos.back()->Lee(lista->GetHijoIndice(i)) != 0) state.SkipWithError("a definition did not read");
        }
        benchmark::DoNotOptimize(bichos.data());
    }
    PonTiempoPorBicho(state, kBichos);
}
BENCHMARK(BM_CargaDefiniciones)->Unit(benchmark::kMillisecond);

// The reader alone, over a tree parsed once.
void BM_LeeDefinicionesSobreArbol(benchmark::State& state)
{
    FicheroDatosTexto fichero;
    fichero.LeeTexto(Definiciones().c_str(), nullptr);
    const NodoDatos* lista = fichero.GetRaiz()->GetHijo("BICHOS");
    std::vector<Bicho> bichos(kBichos);
    for (auto _ : state) {
        for (int32_t i = 0; i < kBichos; ++i)
            if (bichos[static_cast<size_t>(i)].Lee(lista->GetHijoIndice(i)) != 0)
                state.SkipWithError("a definition did not read");
        benchmark::ClobberMemory();
    }
    PonTiempoPorBicho(state, kBichos);
}
BENCHMARK(BM_LeeDefinicionesSobreArbol)->Unit(benchmark::kMillisecond);

// ---- Ticks ----

class ComporInactivo : public Compor {
public:
    void Actualiza() override { benchmark::DoNotOptimize(this); }
};

// Baseline: one virtual call on each of 2000 objects reached through base pointers.
struct Base {
    virtual ~Base() = default;
    virtual void Actualiza() = 0;
};
struct Inactivo : Base {
    void Actualiza() override { benchmark::DoNotOptimize(this); }
};

void BM_LlamadasVirtuales(benchmark::State& state)
{
    std::vector<std::unique_ptr<Base>> objetos;
    for (int i = 0; i < kBichos; ++i) objetos.push_back(std::make_unique<Inactivo>());
    for (auto _ : state)
        for (auto& o : objetos) o->Actualiza();
    PonTiempoPorBicho(state, kBichos);
}
BENCHMARK(BM_LlamadasVirtuales);

// 2000 bichos read from their definitions, each with an idle behaviour, ticked once.
void BM_TickBichosInactivos(benchmark::State& state)
{
    FicheroDatosTexto fichero;
    fichero.LeeTexto(Definiciones().c_str(), nullptr);
    const NodoDatos* lista = fichero.GetRaiz()->GetHijo("BICHOS");
    std::vector<std::unique_ptr<Bicho>> bichos;
    for (int32_t i = 0; i < kBichos; ++i) {
        bichos.push_back(std::make_unique<Bicho>());
        bichos.back()->Lee(lista->GetHijoIndice(i));
        bichos.back()->SetCompor(new ComporInactivo);
    }
    for (auto _ : state)
        for (auto& b : bichos) b->Actualiza();
    PonTiempoPorBicho(state, kBichos);
}
BENCHMARK(BM_TickBichosInactivos);

}  // namespace
