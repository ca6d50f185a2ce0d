// The mine detector's sweep, run on every tick of a walk with the detector out: it visits every
// entity of the list it is given and tells the mines within reach. Here the demo commando walks
// across the demo's outdoor scene among 10, 100 or 1,000 mines lying on its floor (besides the
// world's own bichos). Beside it, the same mines kept in a uniform grid of 100-unit cells, where a
// lookup visits only the cells the detector's radius touches with the same reach test (the least
// a sweep that must find every mine in reach can cost). Both report the mines found per tick
// ("minas"), which must agree.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Personajes/AUDetectarExplosivos.h"
#include "base/CLista.h"
#include "base/CPoolMemoria.h"
#include "comun/EscenaDemo.h"

namespace {

// The square the mines lie in, around the commando's start.
constexpr float kX0 = 1000.0f, kY0 = 500.0f, kLado = 1200.0f;
constexpr float kRadio = 300.0f;  // the demo's "RADIO_DETECTOR_MINAS"
constexpr float kCelda = 100.0f;
constexpr int32_t kCeldas = int32_t(kLado / kCelda);
constexpr int32_t kPasos = 64;  // the walk's positions, one per tick

struct Campo {
    escena_demo::EscenaDemo escena;
    Bicho* comando = nullptr;
    std::vector<std::unique_ptr<Bicho>> minas;
    std::vector<std::array<int32_t, 8>> datos;
    CLista<Bicho*> lista;  // the world's bichos and the mines
    std::vector<std::vector<Bicho*>> rejilla;
    std::vector<std::pair<Vector3D, PoligonoMapa*>> camino;
    std::string error;

    explicit Campo(int32_t n) : datos(size_t(n)), rejilla(size_t(kCeldas * kCeldas))
    {
        error = "the memory pools cannot be made";
        if (InicializaPools() != 0) return;
        error = escena.Carga(BRDL_DIR_DEMO, 1);
        if (!error.empty()) return;
        Mundo& m = escena.GetMundo();
        comando = m.BuscaBicho("Comando");
        error = "the demo scene has no commando";
        if (comando == nullptr) return;
        GeometriaEscenario* g = m.Gestores().GetGeometrias()->GetGeometria(comando->GetEscenario());
        error = "the commando's scene has no floor";
        if (g == nullptr) return;
        CIteradorLista<Bicho*> it;
        for (it.Inicia(&m.Listas().GetBichos().GetElementos(), true); !it.IsFinal(); it.Avanza())
            lista.Anade(it.Actual());
        it.Termina();
        uint32_t semilla = 12345;
        auto azar = [&semilla] {
            semilla = semilla * 1664525u + 1013904223u;
            return float(semilla >> 8) / float(1u << 24);
        };
        for (int32_t i = 0, intentos = 0; i < n && intentos < 100 * n; ++intentos) {
            const float x = kX0 + azar() * kLado, y = kY0 + azar() * kLado;
            PoligonoMapa* p = g->GetPoligonoEnPunto(x, y);
            if (p == nullptr) continue;
            auto mina = std::make_unique<Bicho>();
            datos[size_t(i)].fill(0);
            mina->SetTipoCompor(39, datos[size_t(i)].data());
            mina->SetEscenario(comando->GetEscenario());
            mina->SetPosicion({x, y, p->GetAlturaEn(x, y)}, p, 0);
            lista.Anade(mina.get());
            rejilla[size_t(Celda(y - kY0) * kCeldas + Celda(x - kX0))].push_back(mina.get());
            minas.push_back(std::move(mina));
            ++i;
        }
        for (int32_t k = 0; k < kPasos; ++k) {
            const float x = kX0 + kLado * float(k) / float(kPasos), y = kY0 + 0.5f * kLado;
            if (PoligonoMapa* p = g->GetPoligonoEnPunto(x, y)) camino.push_back({{x, y, p->GetAlturaEn(x, y)}, p});
        }
        error = camino.empty() ? "no walk across the scene" : "";
    }
    ~Campo() { lista.Vacia(); }
    static int32_t Celda(float v)
    {
        const int32_t c = int32_t(v / kCelda);
        return c < 0 ? 0 : (c >= kCeldas ? kCeldas - 1 : c);
    }
    void Coloca(int32_t paso)
    {
        const auto& [punto, poligono] = camino[size_t(paso) % camino.size()];
        comando->SetPosicion(punto, poligono, comando->GetAngulo());
    }
    int32_t BuscaEnRejilla(float radioCuadrado)
    {
        const Vector3D& p = comando->GetPosicion();
        int32_t encontradas = 0;
        for (int32_t cy = Celda(p.y - kY0 - kRadio); cy <= Celda(p.y - kY0 + kRadio); ++cy)
            for (int32_t cx = Celda(p.x - kX0 - kRadio); cx <= Celda(p.x - kX0 + kRadio); ++cx)
                for (Bicho* m : rejilla[size_t(cy * kCeldas + cx)])
                    if (DistanciaCuadDentroDeRadio(comando, m) < radioCuadrado) {
                        m->RecibeEvento(AUDetectarExplosivos::EVENTO_DETECTADA, nullptr);
                        ++encontradas;
                    }
        return encontradas;
    }
};

// One sweep a tick over a field of range(0) mines, the character a step further each tick; the
// counter is the mines found a tick, which both ways must agree on.
template <class Barrido>
void MideBarrido(benchmark::State& state, Barrido barre)
{
    Campo campo(int32_t(state.range(0)));
    if (!campo.error.empty()) {
        state.SkipWithError(campo.error.c_str());
        return;
    }
    int64_t encontradas = 0, ticks = 0;
    int32_t paso = 0;
    for (auto _ : state) {
        campo.Coloca(paso++);
        encontradas += barre(campo);
        ++ticks;
    }
    state.counters["minas"] = double(encontradas) / double(ticks);
}

void BM_BarridoDetector(benchmark::State& state)
{
    MideBarrido(state, [](Campo& c) { return AUDetectarExplosivos::Barre(c.comando, kRadio * kRadio, c.lista); });
}

void BM_RejillaUniforme(benchmark::State& state)
{
    MideBarrido(state, [](Campo& c) { return c.BuscaEnRejilla(kRadio * kRadio); });
}

BENCHMARK(BM_BarridoDetector)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_RejillaUniforme)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
