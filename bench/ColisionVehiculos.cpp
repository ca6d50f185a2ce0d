// Twenty vehicles moving among 500 entities that take part in collisions, over the demo mission's
// exterior: ten tanks ("MotorOrugas") and ten cars ("MotorRuedas") each going round a circle of 30
// units on the grass south of the river, one step of about 4 units per tick; the mission's own
// bichos of the collision list; and fittings with an object motor (lamp posts, cylinders of 12 by
// 90) that bring the list to 500, on a lattice over the whole map, a few of them in the way of a
// quarter of the vehicles. Per tick every vehicle is put where it stands and its motor answers
// whether its next step is blocked.
//
// BM_RespuestaTodos asks the motors' own collision response, which tests the step against every
// bicho of the world's collision list. BM_RespuestaRejilla is the same test through the scene's
// contact grid: the grid emptied and refilled from the collision list every tick (the vehicles
// move), and each step tested only against the bichos entered in the cells within reach of it (the
// vehicle's radius plus the largest radius of the others). A fitting never gives way to a vehicle,
// so in this world a step that touches anything is blocked, which is all the grid side answers.
//
// At start-up both sides are run over every tick of the circuit: the bichos each step touches and
// the blocked answers must be the same; the program says so, or says where they differ.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ListasMundoEnCurso.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Navegacion/Motor.h"
#include "ObjetivosBench.h"
#include "base/AngulosBinarios.h"
#include "base/CListaProtegida.h"
#include "base/CPoolMemoria.h"
#include "comun/EscenaDemo.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int32_t kVehiculos = 20;
constexpr int32_t kEntidades = 500;  // in the collision list, the vehicles included
constexpr int32_t kTicks = 64;  // one turn of every circuit
constexpr float kRadioCircuito = 30.0f;
constexpr double kPi = 3.14159265358979323846;

// The centre of vehicle v's circuit: two rows of ten on the open grass between the ford's south
// bank and the third row of houses, far enough apart that no two vehicles meet.
Vector3D CentroCircuito(int32_t v) { return {130.0f + 150.0f * float(v % 10), v < 10 ? 1700.0f : 1900.0f, 0.0f}; }

// Where vehicle v stands at tick t of its circuit.
Vector3D PuntoCircuito(int32_t v, int32_t t)
{
    const double a = 0.7 * v + 2.0 * kPi * t / kTicks;
    const Vector3D c = CentroCircuito(v);
    return {c.x + kRadioCircuito * float(std::cos(a)), c.y + kRadioCircuito * float(std::sin(a)), 0.0f};
}

std::string Vehiculos()
{
    std::string texto;
    for (int32_t v = 0; v < kVehiculos; ++v) {
        const Vector3D p = PuntoCircuito(v, 0);
        const bool tanque = v % 2 == 0;
        texto += "[ .TOKEN BancoVehiculo" + std::to_string(v) + " .POS [ .ESC EXTERIOR .XYZ ( " +
                 std::to_string(int32_t(p.x)) + " " + std::to_string(int32_t(p.y)) +
                 " 0 ) ] .TIPOCOLISION VEHICULO .VOLCOLISION ( Cilindro [ " +
                 (tanque ? ".RADIO 30 .ALTURA 60 ] ) .MOTOR ( MotorOrugas [ .VELMAX 5 ] )"
                         : ".RADIO 40 .ALTURA 70 ] ) .MOTOR ( MotorRuedas [ .VELMAX 12 ] )") +
                 " .LISTAS ( CHOC EJEC ) ]\r\n";
    }
    return texto;
}

// `n` fittings on a lattice of 30 columns 100 apart and rows 110 apart, shaken a little. Only every
// fourth circuit keeps the fittings that fall in its way; the others' are left out, so that most
// steps are free, as they mostly are in play.
std::string Accesorios(int32_t n)
{
    std::string texto;
    for (int32_t i = 0, puestos = 0; puestos < n && i < 30 * 19; ++i) {
        const float x = float(40 + (i % 30) * 100 + (i * 37) % 41 - 20);
        const float y = float(50 + (i / 30) * 110 + (i * 53) % 31 - 15);
        bool estorba = false;
        for (int32_t v = 0; v < kVehiculos; ++v) {
            const Vector3D c = CentroCircuito(v);
            estorba = estorba || (v % 4 != 0 && std::hypot(x - c.x, y - c.y) < kRadioCircuito + 40.0f + 12.0f + 4.0f);
        }
        if (estorba) continue;
        texto += "[ .TOKEN BancoFarola" + std::to_string(puestos++) + " .POS [ .ESC EXTERIOR .XYZ ( " +
                 std::to_string(int32_t(x)) + " " + std::to_string(int32_t(y)) +
                 " 0 ) ] .TIPOCOLISION CONSTRUCCION .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) "
                 ".MOTOR ( MotorObjeto [ ] ) .LISTAS ( CHOC ) ]\r\n";
    }
    return texto;
}

// The bounding radius of a bicho's collision volume; 0 without one.
float Radio(Bicho* b) { return b->GetVolumenColision() ? b->GetVolumenColision()->GetRadio() : 0.0f; }

struct Circuitos {
    escena_demo::EscenaDemo escena;
    FicheroDatosTexto fichero;
    std::vector<Bicho*> vehiculos;
    GeometriaEscenario* geometria = nullptr;
    RejillaColision* rejilla = nullptr;
    float radioMayor = 0.0f;  // the largest bounding radius in the collision list
    // Per tick and vehicle: where it stands and the step it proposes.
    std::vector<Vector3D> posiciones;
    std::vector<PoligonoMapa*> suelos;
    std::vector<uint32_t> rumbos;
    std::vector<Desplazamiento> pasos;
    std::string error;

    Circuitos()
    {
        error = "the memory pools cannot be made";
        if (InicializaPools() != 0) return;  // as the program at start-up
        error = escena.Carga(BRDL_DIR_DEMO, 1);
        if (!error.empty()) return;
        Mundo& m = escena.GetMundo();
        const int32_t antes = CuentaChoc();
        error = "the vehicles and fittings do not read";
        const std::string texto =
            "[ .BICHOS (\r\n" + Vehiculos() + Accesorios(kEntidades - kVehiculos - antes) + ") ]\r\n";
        if (fichero.LeeTexto(texto.c_str(), nullptr) != 0) return;
        if (!m.LeeBichos(fichero.GetRaiz()->GetHijo("BICHOS"), nullptr)) return;
        m.AplicaOperacionesListas();
        error = "the collision list does not hold 500 bichos";
        if (CuentaChoc() != kEntidades) return;
        error = "a vehicle is missing or has no motor, volume or floor";
        for (int32_t v = 0; v < kVehiculos; ++v) {
            Bicho* b = m.BuscaBicho(("BancoVehiculo" + std::to_string(v)).c_str());
            if (!b || !b->GetMotor() || !b->GetVolumenColision() || !b->GetPoligono()) return;
            vehiculos.push_back(b);
        }
        geometria = vehiculos[0]->GetPoligono()->geometria;
        rejilla = geometria ? geometria->rejillaColision.get() : nullptr;
        error = "the exterior has no contact grid";
        if (!rejilla || !rejilla->HayCeldas()) return;
        RecorreChoc([this](Bicho* b) { radioMayor = std::max(radioMayor, Radio(b)); });
        error = "a circuit leaves the floor";
        for (int32_t t = 0; t < kTicks; ++t)
            for (int32_t v = 0; v < kVehiculos; ++v) {
                const Vector3D p = PuntoCircuito(v, t), q = PuntoCircuito(v, t + 1);
                PoligonoMapa* aqui = geometria->GetPoligonoBajoPunto(p.x, p.y, 0.0f);
                PoligonoMapa* alli = geometria->GetPoligonoBajoPunto(q.x, q.y, 0.0f);
                if (!aqui || !alli) return;
                const uint32_t rumbo = uint32_t(AnguloDeVector(q.x - p.x, q.y - p.y));
                const uint32_t anterior =
                    rumbos.size() >= size_t(kVehiculos) ? rumbos[rumbos.size() - kVehiculos] : rumbo;
                posiciones.push_back({p.x, p.y, aqui->GetAlturaEn(p.x, p.y)});
                suelos.push_back(aqui);
                rumbos.push_back(rumbo);
                Desplazamiento d;
                d.angulo = rumbo;
                d.pasoAngulo = int32_t(rumbo - anterior);
                d.destino = {q.x, q.y, alli->GetAlturaEn(q.x, q.y)};
                d.poligono = alli;
                d.dx = q.x - p.x;
                d.dy = q.y - p.y;
                pasos.push_back(d);
            }
        error.clear();
        Comprueba();
    }

    template <class F>
    static void RecorreChoc(F f)
    {
        CListaProtegida<Bicho*>* choc = GetListaChocMundoEnCurso();
        if (!choc) return;
        CIteradorListaProtegida<Bicho*> it;
        for (it.Inicia(choc, true); !it.iterador.IsFinal(); it.iterador.Avanza())
            if (Bicho* b = it.iterador.Actual()) f(b);
        it.Termina();
    }
    static int32_t CuentaChoc()
    {
        int32_t n = 0;
        RecorreChoc([&n](Bicho*) { ++n; });
        return n;
    }

    // The vehicles put where they stand at tick t.
    void Coloca(int32_t t)
    {
        const size_t base = size_t(t) * kVehiculos;
        for (int32_t v = 0; v < kVehiculos; ++v)
            vehiculos[size_t(v)]->SetPosicion(posiciones[base + size_t(v)], suelos[base + size_t(v)],
                                              rumbos[base + size_t(v)]);
    }
    Desplazamiento* Paso(int32_t t, int32_t v) { return &pasos[size_t(t) * kVehiculos + size_t(v)]; }

    // The contact grid refilled from the collision list, as the start of a tick does.
    void RellenaRejilla()
    {
        rejilla->Vacia();
        RecorreChoc([this](Bicho* b) {
            if (b->GetPoligono() && b->GetPoligono()->geometria == geometria) rejilla->AnadeBicho(b);
        });
    }

    // Calls f for every bicho entered in the grid cells within reach of the step of vehicle v.
    template <class F>
    void RecorreCercanos(Bicho* yo, const Desplazamiento* paso, F f)
    {
        const float alcance = Radio(yo) + radioMayor;
        const CoordCelda desde = rejilla->GetCeldaAcotada(paso->destino.x - alcance, paso->destino.y - alcance);
        const CoordCelda hasta = rejilla->GetCeldaAcotada(paso->destino.x + alcance, paso->destino.y + alcance);
        for (int32_t fila = desde.fila; fila <= hasta.fila; ++fila)
            for (int32_t columna = desde.columna; columna <= hasta.columna; ++columna) {
                CeldaColision* celda = rejilla->GetCeldaEn(columna, fila);
                for (auto* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente)
                    if (!f(static_cast<Bicho*>(n->elemento))) return;
            }
    }

    // Whether a bicho takes part in body collisions with the vehicle, as the motors' response asks.
    static bool Participa(Bicho* yo, Bicho* otro)
    {
        Motor* suyo = otro->GetMotor();
        return otro != yo && suyo && suyo->GetColisionActiva() != MOTOR_SIN_COLISION;
    }

    // The grid side's answer: blocked at the first bicho within reach that the step touches.
    bool BloqueadoRejilla(Bicho* yo, Desplazamiento* paso)
    {
        if (!yo->GetVolumenColision() || !yo->GetPoligono()) return false;
        bool bloqueado = false;
        Motor* mio = yo->GetMotor();
        RecorreCercanos(yo, paso, [&](Bicho* otro) {
            bloqueado = Participa(yo, otro) && mio->ColisionaConBicho(paso, otro);
            return !bloqueado;
        });
        return bloqueado;
    }

    // Both sides over every tick of the circuit: the same bichos touched, the same answers.
    void Comprueba()
    {
        int32_t contactos = 0, bloqueos = 0, diferencias = 0;
        for (int32_t t = 0; t < kTicks; ++t) {
            Coloca(t);
            RellenaRejilla();
            for (int32_t v = 0; v < kVehiculos; ++v) {
                Bicho* yo = vehiculos[size_t(v)];
                Desplazamiento* paso = Paso(t, v);
                std::vector<Bicho*> todos, cercanos;
                RecorreChoc([&](Bicho* otro) {
                    if (Participa(yo, otro) && yo->GetMotor()->ColisionaConBicho(paso, otro)) todos.push_back(otro);
                });
                RecorreCercanos(yo, paso, [&](Bicho* otro) {
                    if (Participa(yo, otro) && yo->GetMotor()->ColisionaConBicho(paso, otro)) cercanos.push_back(otro);
                    return true;
                });
                std::sort(todos.begin(), todos.end());
                std::sort(cercanos.begin(), cercanos.end());
                Motor::AvanzaPasadaColision();
                const bool a = yo->GetMotor()->RespondeAColision(paso);
                const bool b = BloqueadoRejilla(yo, paso);
                if (todos != cercanos || a != b) {
                    if (++diferencias <= 5)
                        std::printf("check: tick %d vehicle %d: %zu bichos touched through the list, %zu through the "
                                    "grid; blocked %d and %d\n",
                                    t, v, todos.size(), cercanos.size(), int(a), int(b));
                }
                contactos += int32_t(todos.size());
                bloqueos += a ? 1 : 0;
            }
        }
        if (diferencias == 0)
            std::printf("check: both sides agree over %d ticks x %d vehicles: %d contacts, %d steps blocked\n", kTicks,
                        kVehiculos, contactos, bloqueos);
        else
            std::printf("check: THE TWO SIDES DIFFER in %d of %d steps\n", diferencias, kTicks * kVehiculos);
        std::fflush(stdout);
    }
};

Circuitos& GetCircuitos()
{
    static Circuitos c;
    return c;
}

void PorVehiculo(benchmark::State& state)
{
    state.SetItemsProcessed(int64_t(state.iterations()) * kVehiculos);
    state.counters["por_vehiculo"] =
        benchmark::Counter(kVehiculos, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One tick: the vehicles moved, each step through the motors' response over the whole list.
void BM_RespuestaTodos(benchmark::State& state)
{
    Circuitos& c = GetCircuitos();
    if (!c.error.empty()) return state.SkipWithError(c.error.c_str());
    int32_t t = 0, bloqueados = 0;
    for (auto _ : state) {
        c.Coloca(t);
        for (int32_t v = 0; v < kVehiculos; ++v) {
            Motor::AvanzaPasadaColision();
            bloqueados += c.vehiculos[size_t(v)]->GetMotor()->RespondeAColision(c.Paso(t, v)) ? 1 : 0;
        }
        t = (t + 1) % kTicks;
    }
    benchmark::DoNotOptimize(bloqueados);
    PorVehiculo(state);
}
BENCHMARK(BM_RespuestaTodos)->Unit(benchmark::kMicrosecond);

// Baseline: the same tick through the contact grid, refilled first.
void BM_RespuestaRejilla(benchmark::State& state)
{
    Circuitos& c = GetCircuitos();
    if (!c.error.empty()) return state.SkipWithError(c.error.c_str());
    int32_t t = 0, bloqueados = 0;
    for (auto _ : state) {
        c.Coloca(t);
        c.RellenaRejilla();
        for (int32_t v = 0; v < kVehiculos; ++v) {
            Motor::AvanzaPasadaColision();
            bloqueados += c.BloqueadoRejilla(c.vehiculos[size_t(v)], c.Paso(t, v)) ? 1 : 0;
        }
        t = (t + 1) % kTicks;
    }
    benchmark::DoNotOptimize(bloqueados);
    PorVehiculo(state);
}
BENCHMARK(BM_RespuestaRejilla)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"20 vehicles among 500: whole list / contact grid", "BM_RespuestaTodos", "BM_RespuestaRejilla", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
