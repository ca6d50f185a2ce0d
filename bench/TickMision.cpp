// One tick of the running demo mission with 50, 200 and 400 soldiers walking patrols, beside the
// same count of entities updated in a plain loop. The mission is loaded as the game loads it (its
// parts installed, its behaviours, senses and motors live); the soldiers are German foot soldiers
// with sight and hearing, each walking a loop of two points of the demo's exterior floor, the
// first ones placed nearest the squad so that they have it in view ("ven_escuadra" counts those
// who do). They are written into a copy of the mission file, so that the mission loads them as its
// own (soldiers added to a loaded world stand still). The patrols are those whose soldier walked
// in a first load of all the candidates; before timing, the mission runs 300 ticks and every
// soldier must have left his first point: one who stood still fails the benchmark. The counter
// "por_bicho" is the time per entity; the goal is 200 walking soldiers under half a millisecond a
// tick, with the cost growing linearly (400 against 200 under 2.2).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

#include "ObjetivosBench.h"
#include "Juego/Geometria/RecorridoSegmento.h"
#include "Juego/Registros/Registros.h"
#include "base/CPoolMemoria.h"
#include "Juego/IA/ComporAlemanScript.h"
#include "Juego/Motores/GestorMovimiento.h"
#include "Juego/Motores/PasosMovimiento.h"
#include "comun/EscenaDemo.h"
#include "Juego/Percepcion/Vista.h"

namespace {

constexpr float kTramo = 160.0f;  // the length of a patrol's leg
constexpr float kFila = 45.0f;  // between the rows of patrols
constexpr int32_t kTicksArranque = 300;  // the ticks every soldier has to leave his first point in
constexpr int32_t kCandidatas = 430;  // the patrols tried, within the mission's pool of path tools

const char* const kEscuadra[] = {"COMANDO", "ESPIA", "RATERO", "BRUNDO"};

struct Patrulla {
    Vector3D a, b;
};

// Whether a straight walk from `a` to `b` stays on walkable floor.
bool Transitable(GeometriaEscenario& g, const Vector3D& a, const Vector3D& b)
{
    PoligonoMapa* p = g.GetPoligonoEnPunto(a.x, a.y);
    if (p == nullptr || !p->IsTransitable()) return false;
    RecorridoSegmento rec;
    if (rec.Empieza(a, b, p) != 0) return false;
    while (rec.Siguiente())
        if (!rec.poligonoActual->IsTransitable()) return false;
    return !rec.terminado && rec.poligonoActual == g.GetPoligonoEnPunto(b.x, b.y);
}

// `n` legs of the exterior's walkable floor, in rows far enough apart that no two soldiers meet,
// the nearest to the commando first.
std::vector<Patrulla> Patrullas(GeometriaEscenario& g, const Vector3D& comando, int32_t n)
{
    Punto2D inferior, superior;
    g.GetLimitesRejilla(inferior, superior);
    std::vector<Patrulla> todas;
    for (float y = inferior.y + kFila; y + kFila < superior.y; y += kFila)
        for (float x = inferior.x + 40.0f; x + kTramo + 40.0f < superior.x; x += kTramo + 60.0f) {
            const Patrulla p{{x, y, 0.0f}, {x + kTramo, y, 0.0f}};
            // Kept clear of the squad, so that no soldier walks into one of them.
            const float d = std::hypot(x + kTramo / 2 - comando.x, y - comando.y);
            if (d > 150.0f && Transitable(g, p.a, p.b) && Transitable(g, p.b, p.a)) todas.push_back(p);
        }
    std::sort(todas.begin(), todas.end(), [&](const Patrulla& u, const Patrulla& v) {
        return std::hypot(u.a.x - comando.x, u.a.y - comando.y) < std::hypot(v.a.x - comando.x, v.a.y - comando.y);
    });
    if (int32_t(todas.size()) > n) todas.resize(size_t(n));
    return todas;
}

std::string Punto(const Vector3D& v)
{
    char t[96];
    std::snprintf(t, sizeof t, "[ .ESC EXTERIOR .XYZ ( %.0f %.0f 0 ) ]", v.x, v.y);
    return t;
}

// The soldiers' definitions: the demo's guards' sight, hearing, motor and behaviour, each with a
// loop of his two points.
std::string Soldados(const std::vector<Patrulla>& patrullas)
{
    std::string texto;
    for (size_t i = 0; i < patrullas.size(); ++i) {
        const Patrulla& p = patrullas[i];
        texto += "[ .TOKEN Patrullero" + std::to_string(i) + " .BANDO ALEMAN .POS " + Punto(p.a) +
                 " .ANGULO 0 .TIPOCOLISION PEATON .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )"
                 " .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )"
                 " .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )"
                 " .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )"
                 " .VISTA ( VistaTriangular [ .AMPLITUD 60 .VELGIROCABEZA 3 ] ) .OIDO ( Oido )"
                 " .GEL [ .ESTADO_LOGICO NORMAL ]"
                 " .COMPORTAMIENTO ( ComporAlemanScript [ .ANIMACION AleFus.ani .DISPARADOR [ ] .MUERTE [ ]"
                 " .VIGILADOR [ .LONG_NORMAL 550 .AMPL_NORMAL 60 ]"
                 " .GESTOR_MOVIMIENTO [ .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO RONDA .RUTAS ("
                 " [ .NOMBRE RONDA .TIPO LOOP .VEL 2 .ESCALAS ( ( IR_A_PUNTO " +
                 Punto(p.b) + " ) ( IR_A_PUNTO " + Punto(p.a) +
                 " ) ) ] ) ] ] ] ] )"
                 " .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE ) .VIDA 60 ]\r\n";
    }
    return texto;
}

namespace fs = std::filesystem;

// `destino` made as `origen` with each entry a link to the original, but for the folders on the
// way to `propio` (a path relative to `origen`), which are made anew; `propio` itself is left out.
bool Refleja(const fs::path& origen, const fs::path& destino, const fs::path& propio)
{
    std::error_code ec;
    fs::create_directories(destino, ec);
    if (ec) return false;
    const std::string siguiente = propio.begin()->string();
    for (const fs::directory_entry& e : fs::directory_iterator(origen, ec)) {
        const std::string nombre = e.path().filename().string();
        if (nombre == siguiente) {
            fs::path resto;
            for (auto k = std::next(propio.begin()); k != propio.end(); ++k) resto /= *k;
            if (!resto.empty() && !Refleja(e.path(), destino / nombre, resto)) return false;
            continue;
        }
        fs::create_symlink(e.path(), destino / nombre, ec);
        if (ec) return false;
    }
    return !ec;
}

// The demo data set in a folder of its own whose mission file also holds `soldados` among its
// bichos: the mission loads them as its own. Removed with the object.
struct DemoConSoldados {
    fs::path carpeta;
    bool lista = false;

    explicit DemoConSoldados(const std::string& soldados)
    {
        const fs::path demo = BRDL_DIR_DEMO;
        const fs::path mision = fs::path("DATA") / "MISIONES" / "DEMO" / "DEMO.MIS";
        carpeta = fs::temp_directory_path() / ("tickmision_" + std::to_string(std::random_device{}()));
        std::ifstream entrada(demo / mision, std::ios::binary);
        std::stringstream texto;
        texto << entrada.rdbuf();
        std::string original = texto.str();
        // The mission's own list of bichos, the first at the top level.
        const std::string clave = "\n    .BICHOS (";
        const size_t donde = original.find(clave);
        if (!entrada || donde == std::string::npos || !Refleja(demo, carpeta, mision)) return;
        const size_t fin = original.find('\n', donde + clave.size());
        if (fin == std::string::npos) return;
        original.insert(fin + 1, soldados);
        std::ofstream salida(carpeta / mision, std::ios::binary);
        salida << original;
        lista = bool(salida);
    }
    ~DemoConSoldados()
    {
        std::error_code ec;
        fs::remove_all(carpeta, ec);
    }
    DemoConSoldados(const DemoConSoldados&) = delete;
    DemoConSoldados& operator=(const DemoConSoldados&) = delete;
};

const std::vector<Patrulla>& PatrullasDemo(int32_t n, std::string& fallo);

// The demo mission running with soldiers of its own walking `patrullas` (or the first `n` of the
// patrols its soldiers were seen to walk).
struct MisionPatrullada {
    std::unique_ptr<DemoConSoldados> datos;  // before the mission, which reads it
    // Made once the patrols are found: the scene that finds them installs and removes the game's
    // parts of its own.
    std::unique_ptr<escena_demo::EscenaDemo> escena;
    std::vector<Bicho*> soldados;
    std::vector<bool> movido;  // per soldier: he left his first point
    int32_t viendoEscuadra = 0;  // soldiers with a member of the squad in view
    std::string fallo;

    explicit MisionPatrullada(int32_t n)
    {
        const std::vector<Patrulla>& todas = PatrullasDemo(n, fallo);
        if (!fallo.empty()) return;
        Carga(std::vector<Patrulla>(todas.begin(), todas.begin() + n), true);
    }
    MisionPatrullada(const std::vector<Patrulla>& patrullas, bool exige) { Carga(patrullas, exige); }

    // `exige`: a soldier who stood still fails the mission.
    void Carga(const std::vector<Patrulla>& patrullas, bool exige)
    {
        const int32_t n = int32_t(patrullas.size());
        datos = std::make_unique<DemoConSoldados>(Soldados(patrullas));
        if (!datos->lista) {
            fallo = "the demo data set cannot be copied with the soldiers";
            return;
        }
        escena = std::make_unique<escena_demo::EscenaDemo>();
        fallo = escena->Carga(datos->carpeta.string() + "/", 2);
        if (!fallo.empty()) return;
        Mundo& m = escena->GetMundo();
        for (int32_t i = 0; i < n; ++i) {
            Bicho* b = m.BuscaBicho(("Patrullero" + std::to_string(i)).c_str());
            if (b == nullptr) {
                fallo = "a soldier is missing from the world";
                return;
            }
            soldados.push_back(b);
        }
        // Every soldier has to leave his first point.
        std::vector<Vector3D> inicio;
        for (Bicho* b : soldados) inicio.push_back(b->GetPosicion());
        movido.assign(soldados.size(), false);
        for (int32_t t = 0; t < kTicksArranque; ++t) {
            escena->Tick();
            for (size_t i = 0; i < soldados.size(); ++i) {
                const Vector3D& v = soldados[i]->GetPosicion();
                if (std::hypot(v.x - inicio[i].x, v.y - inicio[i].y) > 20.0f) movido[i] = true;
            }
        }
        // Each soldier who stood still is named, with the step his movement manager ended on.
        for (size_t i = 0; exige && i < soldados.size(); ++i) {
            if (movido[i]) continue;
            const auto* c = dynamic_cast<ComporAlemanScript*>(soldados[i]->GetCompor());
            const GestorMovimiento* g = c != nullptr ? c->GetGestorMovimiento() : nullptr;
            std::fprintf(stderr, "TickMision: %s stood still at (%.0f, %.0f): movement manager state %d, step %s\n",
                         soldados[i]->GetNombre(), inicio[i].x, inicio[i].y, g ? g->GetEstado() : -1,
                         g ? PasosMovimiento::TABLA[g->GetIndicePaso()].nombre : "none");
            if (fallo.empty()) fallo = std::string(soldados[i]->GetNombre()) + " stood still (and others, see above)";
        }
        if (!fallo.empty()) return;
        for (Bicho* b : soldados) {
            const Vista* vista = b->GetVista();
            bool ve = false;
            for (const char* nombre : kEscuadra)
                if (Bicho* e = m.BuscaBicho(nombre); vista != nullptr && e != nullptr && vista->IsBichoEnLista(e))
                    ve = true;
            viendoEscuadra += ve ? 1 : 0;
        }
    }
};

// The patrols of the exterior, from the demo mission's floor, found once: of the candidates,
// those whose soldier walked when all of them were loaded together.
const std::vector<Patrulla>& PatrullasDemo(int32_t n, std::string& fallo)
{
    static std::vector<Patrulla> patrullas;
    static std::string error;
    // As the program at start-up, once.
    static const bool arrancado = InicializaPools() == 0 && (InicializaRegistrosClases(), true);
    if (!arrancado) error = "the memory pools cannot be made";
    if (patrullas.empty() && error.empty()) {
        std::vector<Patrulla> candidatas;
        {
            escena_demo::EscenaDemo escena;
            error = escena.Carga(BRDL_DIR_DEMO, 2);
            Bicho* comando = error.empty() ? escena.GetMundo().BuscaBicho("COMANDO") : nullptr;
            GeometriaEscenario* exterior =
                error.empty() ? escena.GetMundo().GetGeometriaEscenarioPorNombre("EXTERIOR") : nullptr;
            if (error.empty() && (comando == nullptr || exterior == nullptr))
                error = "the demo has no commando or no exterior";
            if (error.empty()) candidatas = Patrullas(*exterior, comando->GetPosicion(), kCandidatas);
        }
        if (error.empty()) {
            MisionPatrullada prueba(candidatas, false);
            error = prueba.fallo;
            for (size_t i = 0; error.empty() && i < prueba.movido.size(); ++i)
                if (prueba.movido[i]) patrullas.push_back(candidatas[i]);
        }
    }
    fallo = error;
    if (fallo.empty() && int32_t(patrullas.size()) < n)
        fallo = "the exterior holds only " + std::to_string(patrullas.size()) + " walked patrols";
    return patrullas;
}

void BM_TickMision(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    MisionPatrullada m(n);
    if (!m.fallo.empty()) {
        state.SkipWithError(m.fallo.c_str());
        return;
    }
    for (auto _ : state) m.escena->Tick();
    PonTiempoPorBicho(state, n);
    state.counters["ven_escuadra"] = m.viendoEscuadra;
}
BENCHMARK(BM_TickMision)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

// Baseline: the soldiers updated from a plain array, with none of the mission's other steps.
void BM_TickMisionBase(benchmark::State& state)
{
    const int32_t n = int32_t(state.range(0));
    MisionPatrullada m(n);
    if (!m.fallo.empty()) {
        state.SkipWithError(m.fallo.c_str());
        return;
    }
    for (auto _ : state)
        for (Bicho* b : m.soldados) b->Actualiza();
    PonTiempoPorBicho(state, n);
}
BENCHMARK(BM_TickMisionBase)->Arg(50)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"mission tick, 200 walking soldiers", "BM_TickMision/200", kTiempoMaximo, 0.5e-3},
    // The time of 200 over that of 400: 400 soldiers cost at most 2.2 times as much as 200.
    {"mission tick, 400 against 200 soldiers (200's time / 400's)", "BM_TickMision/400", "BM_TickMision/200",
     1.0 / 2.2},
    {"mission tick, 50 soldiers, vs plain updates", "BM_TickMision/50", "BM_TickMisionBase/50", -1},
    {"mission tick, 200 soldiers, vs plain updates", "BM_TickMision/200", "BM_TickMisionBase/200", -1},
    {"mission tick, 400 soldiers, vs plain updates", "BM_TickMision/400", "BM_TickMisionBase/400", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
