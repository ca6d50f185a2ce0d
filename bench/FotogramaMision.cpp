// A 1024 x 768 frame of the running demo mission drawn as the mission screen draws it, on one
// core: the mission loaded as the game loads it, its main viewer over the whole picture framed on
// the bridge, where the squad stands by the river, with the guards, the animated water and the
// in-game interface (its main terminal on, the commando selected); beside memcpy of the frame.
// The mission runs 60 ticks first, the commando walking onto the bridge, and is then drawn
// frame after frame (the water and the animations' frame counter advance with every frame), and
// also a tick before each frame (the tick not timed).
//
// After the goals the frame's phases are printed (the medians of `BM_FasesFotograma`'s counters,
// each part timed in the same frames): the world's preparation (creatures placed, view slots),
// the scene's background with its water, the scene's objects (the rest of the scenario's
// drawing), and the rest of the frame (the viewer's own marks and frame, the interface and the
// other windows, the notices).
#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ObjetivosBench.h"
#include "Juego/Registros/Registros.h"
#include "base/CPoolMemoria.h"
#include "comun/EscenaDemo.h"
#include "Juego/Animadores/ServiciosAnimador.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

constexpr int32_t kAncho = 1024, kAlto = 768;
constexpr int32_t kTicksPrevios = 60;

struct MisionPintada {
    escena_demo::EscenaDemo escena;
    std::unique_ptr<escena_demo::Lienzo> lienzo;
    std::string fallo;
    int32_t tick = 0;

    MisionPintada()
    {
        // As the program at start-up.
        if (InicializaPools() != 0) {
            fallo = "the memory pools cannot be made";
            return;
        }
        InicializaRegistrosClases();
        fallo = escena.Carga(BRDL_DIR_DEMO, 2);
        if (!fallo.empty()) return;
        if (!escena.Muestra(escena_demo::kEncuadreRecorrido, kAncho, kAlto)) {
            fallo = "the main viewer cannot show the exterior";
            return;
        }
        // The interface on, as the player sees it, with the commando's panel.
        SupraInterfaz* interfaz = escena.GetMision().GetInterfaz();
        if (interfaz != nullptr && interfaz->GetLayout() != nullptr) interfaz->GetLayout()->SetTerminalActivo(0, true);
        Bicho* comando = escena.GetMundo().BuscaBicho("COMANDO");
        if (comando == nullptr || !escena.Selecciona({comando})) {
            fallo = "the commando cannot be selected";
            return;
        }
        if (!escena.Recorre("COMANDO", escena_demo::Destino{})) {
            fallo = "the commando has no way onto the bridge";
            return;
        }
        lienzo = std::make_unique<escena_demo::Lienzo>(kAncho, kAlto);
        for (int32_t t = 0; t < kTicksPrevios; ++t) {
            escena.Tick();
            escena.Pinta(lienzo->lienzo);
        }
    }
};

MisionPintada& Mision()
{
    static MisionPintada m;
    return m;
}

void BM_FotogramaMision(benchmark::State& estado)
{
    MisionPintada& m = Mision();
    if (!m.fallo.empty()) {
        estado.SkipWithError(m.fallo.c_str());
        return;
    }
    for (auto _ : estado) {
        m.escena.Pinta(m.lienzo->lienzo);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * kAncho * kAlto * 2);
}
BENCHMARK(BM_FotogramaMision)->Unit(benchmark::kMicrosecond);

// A frame drawn after a world tick, as the running game draws most of them: the tick itself is not
// timed. The figures that moved in the tick are drawn anew, and the water of the new tick.
void BM_FotogramaTrasTick(benchmark::State& estado)
{
    MisionPintada& m = Mision();
    if (!m.fallo.empty()) {
        estado.SkipWithError(m.fallo.c_str());
        return;
    }
    for (auto _ : estado) {
        estado.PauseTiming();
        m.escena.Tick();
        estado.ResumeTiming();
        m.escena.Pinta(m.lienzo->lienzo);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * kAncho * kAlto * 2);
}
BENCHMARK(BM_FotogramaTrasTick)->Unit(benchmark::kMicrosecond);

// The frame's phases, each timed (thread CPU time) in the same iterations: the world prepared
// for drawing, the scene's background with its water alone, the scene's objects alone (drawn
// over a black fill, less a fill of the frame timed beside them), then the whole frame as the
// mission draws it; the rest of the whole frame (the window tree's other windows, the interface,
// the viewer's marks, the notices) is what the whole takes beyond the three. Counters in
// microseconds a frame.
double SegundosHilo()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_FasesFotograma(benchmark::State& estado)
{
    MisionPintada& m = Mision();
    if (!m.fallo.empty()) {
        estado.SkipWithError(m.fallo.c_str());
        return;
    }
    Mundo& mundo = m.escena.GetMundo();
    GERender3D& render = m.escena.GetRender();
    GELienzo& lienzo = m.lienzo->lienzo;
    // The animators' frame counter goes with every drawn frame, as the mission's drawing moves it:
    // the figures are drawn anew in each phase that draws them.
    auto* animadores = dynamic_cast<ServiciosAnimadorMundo*>(&GetServiciosAnimador());
    double fases[4] = {};
    for (auto _ : estado) {
        const double t0 = SegundosHilo();
        if (animadores != nullptr) animadores->AvanzaFrameMision();
        mundo.PreparaPintado();
        const double t1 = SegundosHilo();
        render.Pinta(lienzo, ++m.tick, GERender3D::OPCION_SIN_OBJETOS);
        const double t2 = SegundosHilo();
        render.Pinta(lienzo, m.tick, GERender3D::OPCION_SIN_FONDO);
        mundo.TerminaPintado();
        const double t3 = SegundosHilo();
        lienzo.RellenaRect(GERect{0, 0, kAncho, kAlto}, lienzo.GetColor(0, 0, 0), 1);
        const double t4 = SegundosHilo();
        m.escena.Pinta(lienzo);
        const double t5 = SegundosHilo();
        fases[0] += t1 - t0;
        fases[1] += t2 - t1;
        fases[2] += (t3 - t2) - (t4 - t3);  // less the fill the objects were drawn over
        fases[3] += t5 - t4;
        benchmark::ClobberMemory();
    }
    const double n = double(estado.iterations()) * 1e-6;
    estado.counters["preparacion_us"] = fases[0] / n;
    estado.counters["fondo_us"] = fases[1] / n;
    estado.counters["objetos_us"] = fases[2] / n;
    estado.counters["fotograma_us"] = fases[3] / n;
    estado.counters["resto_us"] = (fases[3] - fases[0] - fases[1] - fases[2]) / n;
}
BENCHMARK(BM_FasesFotograma)->Unit(benchmark::kMicrosecond);

// The baseline: copying a finished 1024 x 768 frame of 16-bit pixels.
void BM_MemcpyMarco(benchmark::State& estado)
{
    std::vector<uint16_t> origen(size_t(kAncho) * kAlto, 0x4321), marco(size_t(kAncho) * kAlto);
    for (auto _ : estado) {
        std::memcpy(marco.data(), origen.data(), marco.size() * 2);
        benchmark::DoNotOptimize(marco.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(marco.size()) * 2);
}
BENCHMARK(BM_MemcpyMarco)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"demo mission frame, 1024 x 768, interface on", "BM_FotogramaMision", kTiempoMaximo, 0.001},
    {"mission frame / memcpy of the frame", "BM_FotogramaMision", "BM_MemcpyMarco", -1},
    {"demo mission frame after a world tick", "BM_FotogramaTrasTick", kTiempoMaximo, 0.001},
};

// The goals, then the frame's phases from the medians (or the single run) of their counters.
class ReporteFases : public ReporteObjetivos {
public:
    using ReporteObjetivos::ReporteObjetivos;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ReporteObjetivos::ReportRuns(runs);
        for (const Run& r : runs) {
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.error_occurred || r.run_name.function_name != "BM_FasesFotograma" ||
                !(mediana || (r.run_type == Run::RT_Iteration && r.repetitions <= 1)))
                continue;
            for (const auto& [nombre, c] : r.counters) fases[nombre] = double(c);
        }
    }
    void Finalize() override
    {
        ReporteObjetivos::Finalize();
        if (fases.empty()) return;
        const double todo = fases["fotograma_us"];
        const struct {
            const char* nombre;
            const char* contador;
        } filas[] = {
            {"world preparation (creatures placed, view slots)", "preparacion_us"},
            {"scene background and its water", "fondo_us"},
            {"scene objects (figures, marks, weather)", "objetos_us"},
            {"the rest: viewer's marks, interface, other windows", "resto_us"},
        };
        std::printf("\nPhases of the frame (thread CPU time, the same frames):\n");
        for (const auto& f : filas)
            std::printf("  %-56s %8.1f us %5.1f%%\n", f.nombre, fases[f.contador],
                        todo > 0 ? 100.0 * fases[f.contador] / todo : 0.0);
        std::printf("  %-56s %8.1f us\n", "whole frame", todo);
    }

private:
    std::map<std::string, double> fases;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ReporteFases reporte(kObjetivos);
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
