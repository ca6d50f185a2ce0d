// The speed goals of a benchmark program, printed after its runs: each goal names our benchmark
// and its reference (the fastest honest baseline for the same job, measured in the same run) and
// gives the least ratio of throughputs it must reach; a goal without a reference is a least
// throughput in bytes per second, one with the reference kTiempoMaximo a most time per
// iteration, one with kContador and a counter's name a most value of that counter. With --benchmark_repetitions the medians are compared (and, in
// brackets, the best repetitions, which a machine shared with other work disturbs least). A goal
// below 0 only shows the ratio (a baseline kept for comparison). Under
// --benchmark_report_aggregates_only the single repetitions never reach the reporter: the goals
// then come from the median aggregates, without the best repetitions.
//
// A program defines its goals and ends with BRDL_BENCHMARK_MAIN(goals).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

// The reference of a goal that is a time: `objetivo` is the most CPU seconds per iteration; with
// kTiempoRealMaximo the most wall-clock seconds (for what waits, as a start-up does).
inline const char* const kTiempoMaximo = "<time>";
inline const char* const kTiempoRealMaximo = "<wall time>";
// The reference of a goal that is a user counter of the benchmark: kContador + the counter's
// name; `objetivo` is the most its median may be.
inline const char* const kContador = "<counter>";

// A benchmark that updates `n` creatures an iteration: the items processed and the counter
// "por_bicho", the time a creature costs.
inline void PonTiempoPorBicho(benchmark::State& state, int64_t n)
{
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["por_bicho"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

struct ObjetivoBench {
    std::string descripcion;
    std::string nuestro;  // benchmark name as printed, e.g. "BM_Bitmap16/6"
    std::string referencia;  // empty: `objetivo` is bytes per second; kTiempoMaximo: seconds
    double objetivo;
};

class ReporteObjetivos : public benchmark::ConsoleReporter {
public:
    explicit ReporteObjetivos(std::vector<ObjetivoBench> objetivos) : objetivos(std::move(objetivos)) {}

    // Keeps every repetition's time; shows the single runs, or only the summaries of repeated ones.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> mostradas;
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Aggregate || r.repetitions <= 1) mostradas.push_back(r);
            if (r.error_occurred) continue;
            const bool mediana = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type != Run::RT_Iteration && !mediana) continue;
            Medida& m = medidas[r.run_name.str()];
            const double segundos = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const double reales = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            const auto b = r.counters.find("bytes_per_second");
            const double bytes = b != r.counters.end() ? double(b->second) : 0.0;
            if (mediana) {
                m.medianaSegundos = segundos;
                m.medianaReales = reales;
                m.medianaBytes = bytes;
                for (const auto& [nombre, c] : r.counters) m.medianaContadores[nombre] = double(c);
            } else {
                m.segundos.push_back(segundos);
                m.reales.push_back(reales);
                m.bytesPorSegundo.push_back(bytes);
                for (const auto& [nombre, c] : r.counters) m.contadores[nombre].push_back(double(c));
            }
        }
        if (!mostradas.empty()) ConsoleReporter::ReportRuns(mostradas);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (objetivos.empty()) return;
        std::printf(
            "\nGoals (CPU time unless marked wall, medians of the repetitions; in brackets the best repetitions, for "
            "a counter the highest):\n");
        std::printf("  %-62s %22s %10s\n", "path", "measured", "goal");
        for (const ObjetivoBench& o : objetivos) {
            const bool esContador = o.referencia.rfind(kContador, 0) == 0;
            const bool esTiempo = o.referencia == kTiempoMaximo || o.referencia == kTiempoRealMaximo;
            const bool conReferencia = !o.referencia.empty() && !esTiempo && !esContador;
            const auto n = medidas.find(o.nuestro);
            const auto r = conReferencia ? medidas.find(o.referencia) : medidas.end();
            if (n == medidas.end() || (conReferencia && r == medidas.end())) {
                std::printf("  %-62s %22s\n", o.descripcion.c_str(), "not run");
                continue;
            }
            const Medida& m = n->second;
            // Both sides with their repetitions, or else from their median aggregates.
            const bool todas = !m.segundos.empty() && (!conReferencia || !r->second.segundos.empty());
            char medido[64], meta[32], a[24], b[24];
            bool alcanzado;
            if (esContador) {
                const std::string nombre = o.referencia.substr(std::string(kContador).size());
                const auto c = m.contadores.find(nombre);
                const auto cm = m.medianaContadores.find(nombre);
                if ((todas && c == m.contadores.end()) || (!todas && cm == m.medianaContadores.end())) {
                    std::printf("  %-62s %22s\n", o.descripcion.c_str(), "no counter");
                    continue;
                }
                const double v = todas ? Mediana(c->second) : cm->second;
                std::snprintf(a, sizeof a, "%.2f", v);
                std::snprintf(b, sizeof b, "%.2f", todas ? Maximo(c->second) : 0.0);
                std::snprintf(meta, sizeof meta, "<= %g", o.objetivo);
                alcanzado = v <= o.objetivo;
            } else if (esTiempo) {
                const bool real = o.referencia == kTiempoRealMaximo;
                const double t = real ? (todas ? Mediana(m.reales) : m.medianaReales) : m.Segundos();
                std::snprintf(a, sizeof a, "%.3f ms", t * 1e3);
                std::snprintf(b, sizeof b, "%.3f ms", todas ? Minimo(real ? m.reales : m.segundos) * 1e3 : 0.0);
                std::snprintf(meta, sizeof meta, "<= %.2f ms", o.objetivo * 1e3);
                alcanzado = t <= o.objetivo;
            } else if (!conReferencia) {
                const double v = todas ? Mediana(m.bytesPorSegundo) : m.medianaBytes;
                Formatea(a, sizeof a, v);
                Formatea(b, sizeof b, todas ? Maximo(m.bytesPorSegundo) : 0.0);
                Formatea(meta, sizeof meta, o.objetivo);
                alcanzado = v >= o.objetivo;
            } else {
                const double v = r->second.Segundos() / m.Segundos();
                std::snprintf(a, sizeof a, "%.3fx", v);
                std::snprintf(b, sizeof b, "%.3fx", todas ? Minimo(r->second.segundos) / Minimo(m.segundos) : 0.0);
                std::snprintf(meta, sizeof meta, ">= %.2fx", o.objetivo);
                alcanzado = v >= o.objetivo;
            }
            if (todas)
                std::snprintf(medido, sizeof medido, "%s (%s)", a, b);
            else
                std::snprintf(medido, sizeof medido, "%s", a);
            if (o.objetivo < 0) std::snprintf(meta, sizeof meta, "-");
            std::printf("  %-62s %22s %10s  %s\n", o.descripcion.c_str(), medido, meta,
                        o.objetivo < 0 ? ""
                        : alcanzado    ? "reached"
                                       : "SHORT");
        }
    }

private:
    struct Medida {
        std::vector<double> segundos, reales, bytesPorSegundo;  // one per repetition
        std::map<std::string, std::vector<double>> contadores;
        double medianaSegundos = 0, medianaReales = 0, medianaBytes = 0;  // the median aggregates, when reported
        std::map<std::string, double> medianaContadores;
        double Segundos() const { return segundos.empty() ? medianaSegundos : Mediana(segundos); }
    };
    static double Mediana(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t k = v.size() / 2;
        return v.size() % 2 != 0 ? v[k] : (v[k - 1] + v[k]) / 2;
    }
    static double Minimo(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
    static double Maximo(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
    static void Formatea(char* t, size_t n, double bps)
    {
        if (bps >= 1e9)
            std::snprintf(t, n, "%.2f GB/s", bps / 1e9);
        else
            std::snprintf(t, n, "%.0f MB/s", bps / 1e6);
    }

    std::vector<ObjetivoBench> objetivos;
    std::map<std::string, Medida> medidas;
};

#define BRDL_BENCHMARK_MAIN(objetivos)                                                                                 \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;                                              \
        ReporteObjetivos reporte(objetivos);                                                                           \
        benchmark::RunSpecifiedBenchmarks(&reporte);                                                                   \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
