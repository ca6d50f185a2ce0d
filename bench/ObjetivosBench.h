// The speed goals of a benchmark program, printed after its runs: each goal names our benchmark
// and its reference (the fastest honest baseline for the same job, measured in the same run) and
// gives the least ratio of throughputs it must reach; a goal without a reference is a least
// throughput in bytes per second. With --benchmark_repetitions the medians are compared (and, in
// brackets, the best repetitions, which a machine shared with other work disturbs least). A goal
// below 0 only shows the ratio (a baseline kept for comparison).
//
// A program defines its goals and ends with BRDL_BENCHMARK_MAIN(goals).
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

struct ObjetivoBench {
    std::string descripcion;
    std::string nuestro;  // benchmark name as printed, e.g. "BM_Bitmap16/6"
    std::string referencia;  // empty: `objetivo` is bytes per second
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
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            Medida& m = medidas[r.run_name.str()];
            m.segundos.push_back(r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit));
            const auto b = r.counters.find("bytes_per_second");
            m.bytesPorSegundo.push_back(b != r.counters.end() ? double(b->second) : 0.0);
        }
        if (!mostradas.empty()) ConsoleReporter::ReportRuns(mostradas);
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        if (objetivos.empty()) return;
        std::printf("\nGoals (CPU time, medians of the repetitions; in brackets the best repetitions):\n");
        std::printf("  %-62s %22s %10s\n", "path", "measured", "goal");
        for (const ObjetivoBench& o : objetivos) {
            const auto n = medidas.find(o.nuestro);
            const auto r = o.referencia.empty() ? medidas.end() : medidas.find(o.referencia);
            if (n == medidas.end() || (!o.referencia.empty() && r == medidas.end())) {
                std::printf("  %-62s %22s\n", o.descripcion.c_str(), "not run");
                continue;
            }
            char medido[64], meta[32];
            double v;
            if (o.referencia.empty()) {
                v = Mediana(n->second.bytesPorSegundo);
                char a[24], b[24];
                Formatea(a, sizeof a, v);
                Formatea(b, sizeof b, Maximo(n->second.bytesPorSegundo));
                std::snprintf(medido, sizeof medido, "%s (%s)", a, b);
                Formatea(meta, sizeof meta, o.objetivo);
            } else {
                v = Mediana(r->second.segundos) / Mediana(n->second.segundos);
                const double mejor = Minimo(r->second.segundos) / Minimo(n->second.segundos);
                std::snprintf(medido, sizeof medido, "%.3fx (%.3fx)", v, mejor);
                std::snprintf(meta, sizeof meta, ">= %.2fx", o.objetivo);
            }
            if (o.objetivo < 0) std::snprintf(meta, sizeof meta, "-");
            std::printf("  %-62s %22s %10s  %s\n", o.descripcion.c_str(), medido, meta,
                        o.objetivo < 0    ? ""
                        : v >= o.objetivo ? "reached"
                                          : "SHORT");
        }
    }

private:
    struct Medida {
        std::vector<double> segundos, bytesPorSegundo;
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
