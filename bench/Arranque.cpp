// Start-up to the first frame, headless, on the demo data set: the program's global services
// made in their start-up order, then one turn of the main loop, which draws the main menu; and
// the shutdown after it. In this process, so the time the dynamic loader takes before `main`
// (the process start) is measured apart: a child process started as a second instance while
// this program holds the instance lock runs from its exec to its refusal. After the goals, the
// table of the start-up's phases (medians over every start), and the whole start of a process to
// its first frame: the child's run to its refusal, which covers the loader and the first phase,
// plus the in-process start after that phase.
#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Main/Arranque/AvisosArranque.h"
#include "Main/Arranque/BuclePrincipal.h"
#include "Main/Arranque/ServiciosGlobales.h"
#include "platform/Plataforma.h"

namespace {

namespace fs = std::filesystem;

// The settings and the instance lock in a folder of this run's own, naming the demo data.
struct Entorno {
    fs::path tmp;
    Entorno()
    {
        tmp = fs::temp_directory_path() / ("brdl_arranque_" + std::to_string(getpid()));
        fs::remove_all(tmp);
        fs::create_directories(tmp / "run");
        fs::permissions(tmp / "run", fs::perms::owner_all, fs::perm_options::replace);
        const std::string demo = BRDL_DIR_DEMO;
        std::ofstream(tmp / "ajustes.cfg") << "DirIns=" << demo << "\nDirCd=" << demo << "\n";
        setenv("BRDL_CONFIG", (tmp / "ajustes.cfg").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (tmp / "run").c_str(), 1);
        setenv("BRDL_HEADLESS", "1", 1);
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~Entorno() { fs::remove_all(tmp); }
};

Entorno& ElEntorno()
{
    static Entorno e;
    return e;
}

// Every start's phases, in milliseconds, by phase in their order; the children's wall times.
struct Fases {
    std::vector<std::string> orden;
    std::map<std::string, std::vector<double>> tiempos;
    std::vector<double> inicioProceso;
    void Anade(const std::string& fase, double ms)
    {
        if (tiempos.find(fase) == tiempos.end()) orden.push_back(fase);
        tiempos[fase].push_back(ms);
    }
};
Fases g_Fases;

double Mediana(std::vector<double> v)
{
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const size_t k = v.size() / 2;
    return v.size() % 2 != 0 ? v[k] : (v[k - 1] + v[k]) / 2;
}

double Milisegundos(int64_t cuentas) { return double(cuentas) * 1000.0 / double(plataforma::FrecuenciaContador()); }

void BM_ArranqueHastaPrimerFotograma(benchmark::State& estado)
{
    ElEntorno();
    std::map<std::string, double> pasos;  // milliseconds summed over the iterations, by step
    std::vector<std::string> orden;
    double turno = 0, cierre = 0;
    for (auto _ : estado) {
        plataforma::OpcionesInicio inicio;
        inicio.headless = true;
        plataforma::Inicia(inicio);
        const int64_t t0 = plataforma::Contador();
        ServiciosGlobales servicios;
        if (servicios.Crea("-Headless", 1) != 0) {
            estado.SkipWithError("the program did not start");
            break;
        }
        const int64_t t1 = plataforma::Contador();
        EjecutaTurno(servicios.GetOpcionesBucle());
        const int64_t t2 = plataforma::Contador();
        estado.PauseTiming();
        servicios.Destruye();
        cierre += Milisegundos(plataforma::Contador() - t2);
        plataforma::Termina();
        for (int32_t i = 0; i < servicios.GetNumPasos(); ++i) {
            const ServiciosGlobales::PasoArranque& p = servicios.GetPaso(i);
            if (pasos.find(p.nombre) == pasos.end()) orden.push_back(p.nombre);
            pasos[p.nombre] += Milisegundos(p.cuentas);
            g_Fases.Anade(p.nombre, Milisegundos(p.cuentas));
        }
        g_Fases.Anade("first turn (the main menu's first frame)", Milisegundos(t2 - t1));
        estado.ResumeTiming();
        turno += Milisegundos(t2 - t1);
        (void)t0;
    }
    const double n = double(estado.iterations());
    // The steps as counters named in their order ("1 ...", "2 ..."), in milliseconds.
    for (size_t i = 0; i < orden.size(); ++i) {
        std::string nombre = orden[i];
        for (char& c : nombre)
            if (c == ' ') c = '_';
        estado.counters[std::to_string(i + 1) + "_" + nombre + "_ms"] = pasos[orden[i]] / n;
    }
    estado.counters[std::to_string(orden.size() + 1) + "_first_turn_ms"] = turno / n;
    estado.counters["shutdown_ms"] = cierre / n;
}
BENCHMARK(BM_ArranqueHastaPrimerFotograma)->Unit(benchmark::kMillisecond)->UseRealTime();

// The process's start: a child started as a second instance (this program holds the instance
// lock) loads its shared libraries, runs its static initialisers and the start-up steps up to
// the options, is refused and ends. Wall time, and the child's processor time as a counter.
void BM_ProcesoSegundaInstancia(benchmark::State& estado)
{
    ElEntorno();
    if (plataforma::CreaCerrojoInstancia(kNombreCerrojoInstancia)) {
        estado.SkipWithError("another instance holds the lock");
        return;
    }
    double cpu = 0;
    for (auto _ : estado) {
        const pid_t hijo = fork();
        if (hijo == 0) {
            execl(BRDL_JUEGO, BRDL_JUEGO, "-Headless", static_cast<char*>(nullptr));
            _exit(127);
        }
        int codigo = 0;
        rusage uso{};
        const int64_t t0 = plataforma::Contador();
        // A refused second instance ends with its own exit code.
        if (hijo < 0 || wait4(hijo, &codigo, 0, &uso) != hijo || !WIFEXITED(codigo) ||
            WEXITSTATUS(codigo) != kSalidaOtraInstancia) {
            estado.SkipWithError("the second instance did not end as refused");
            break;
        }
        g_Fases.inicioProceso.push_back(Milisegundos(plataforma::Contador() - t0));
        cpu += double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 +
               double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) * 1e-3;
    }
    plataforma::LiberaCerrojoInstancia();
    estado.counters["child_cpu_ms"] = cpu / double(std::max<int64_t>(1, estado.iterations()));
}
BENCHMARK(BM_ProcesoSegundaInstancia)->Unit(benchmark::kMillisecond)->UseRealTime();

const std::vector<ObjetivoBench> kObjetivos = {
    {"start-up to the first frame, in this process (wall)", "BM_ArranqueHastaPrimerFotograma/real_time",
     kTiempoRealMaximo, 50e-3},
    {"  its processor time", "BM_ArranqueHastaPrimerFotograma/real_time", kTiempoMaximo, -1},
    {"process start to a second instance's refusal (wall)", "BM_ProcesoSegundaInstancia/real_time", kTiempoRealMaximo,
     -1},
};

void ImprimeFases()
{
    if (g_Fases.orden.empty()) return;
    std::printf("\nStart-up phases (medians over every start, wall milliseconds):\n");
    double suma = 0.0, primera = 0.0;
    for (size_t i = 0; i < g_Fases.orden.size(); ++i) {
        const double ms = Mediana(g_Fases.tiempos[g_Fases.orden[i]]);
        if (i == 0) primera = ms;
        suma += ms;
        std::printf("  %2zu %-62s %9.3f\n", i + 1, g_Fases.orden[i].c_str(), ms);
    }
    std::printf("     %-62s %9.3f\n", "start-up to the first frame, in this process", suma);
    if (g_Fases.inicioProceso.empty()) return;
    // The child ran the loader and the first phase before its refusal: the whole start counts
    // that phase once.
    const double proceso = Mediana(g_Fases.inicioProceso);
    std::printf("     %-62s %9.3f\n", "a process from exec to its refusal (loader and phase 1)", proceso);
    std::printf("     %-62s %9.3f\n", "a whole process, exec to its first frame (the two, phase 1 once)",
                proceso + suma - primera);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ReporteObjetivos reporte(kObjetivos);
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    ImprimeFases();
    return 0;
}
