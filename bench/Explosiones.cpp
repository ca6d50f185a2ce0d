// Ten grenade blasts over 300 creatures, each grown and applied tick by tick as the world applies it
// (every creature of the collision list given the volume test and, when the sphere touches it, the
// two line tests of the scenario's geometry, each struck once), beside a brute-force loop that grows
// the same spheres and tests every creature's cylinder without any line test. On the open floor
// every line is free, so both strike the same creatures.
#include "Juego/Armas/Explosion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Comun/Propio.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "formatos/EscritorSectores.h"

#include "ObjetivosBench.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <deque>
#include <vector>

namespace {

constexpr int kCriaturas = 300;
constexpr int kExplosiones = 10;
constexpr float kLado = 1000.0f;
constexpr float kRadio = 10.0f;
constexpr float kAltura = 50.0f;

struct Aleatorio {
    uint32_t x = 4321;
    float Siguiente(float maximo)
    {
        x = x * 214013u + 2531011u;
        return static_cast<float>((x >> 16) & 0x7fff) / 32767.0f * maximo;
    }
};

// Counts the blasts a creature receives.
class ComporCuenta : public Compor {
public:
    void RecibeEvento(int32_t, void*) override { ++golpes; }
    int golpes = 0;
};

struct Escena {
    Escena()
    {
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
        demo::MallaSector malla;
        demo::PoligonoSector& p = malla.Anade({{0, 0}, {kLado, 0}, {kLado, kLado}, {0, kLado}});
        demo::PonPlano(p, 0);
        p.flags |= POLIGONO_TRANSITABLE;
        const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("E", {}));
        CargadorSectores cargador;
        if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "E.SEC", 0) != 0)
            return;
        PonPropio(mundo.Gestores().GetGeometrias(), cargador.TomaLista().release());
        suelo = mundo.GetGeometriaEscenario(0)->GetPoligonoPorIndice(0);
        volumen.SetCilindro(kAltura, kRadio);
        Aleatorio s;
        for (int i = 0; i < kCriaturas; ++i) {
            Bicho& b = bichos.emplace_back();
            b.SetEscenario(0);
            b.PonPosicion({s.Siguiente(kLado), s.Siguiente(kLado), 0});
            b.SetPoligono(suelo);
            b.SetVolumenColision(&volumen);
            b.PonCompor(&compors.emplace_back());
            mundo.Listas().GetListaChoc().GetElementos().Anade(&b);
        }
        for (int i = 0; i < kExplosiones; ++i) centros.push_back({s.Siguiente(kLado), s.Siguiente(kLado), 0});
        listo = true;
    }
    ~Escena()
    {
        for (Bicho& b : bichos) {
            b.SueltaCompor();
            b.SueltaVolumenColision();
        }
        InstalacionJuego::PublicaMundo(nullptr);
    }
    // The blasts made and run by the world until each has ended; the creatures struck.
    int ComoMundo()
    {
        for (ComporCuenta& c : compors) c.golpes = 0;
        for (const Vector3D& c : centros) mundo.CreaExplosion(c, suelo, EXPLOSION_GRANADA, nullptr);
        while (!mundo.Efectos().GetExplosiones().IsVacia()) mundo.ActualizaExplosiones();
        int golpes = 0;
        for (const ComporCuenta& c : compors) golpes += c.golpes;
        return golpes;
    }
    // The same spheres grown by the kind's row, every creature's cylinder tested on every applied
    // tick, each struck once per blast; no line test.
    int Fuerza()
    {
        const DatosExplosion& d = GetDatosExplosion(EXPLOSION_GRANADA);
        int golpes = 0;
        std::vector<char> golpeado(bichos.size());
        for (const Vector3D& c : centros) {
            std::fill(golpeado.begin(), golpeado.end(), 0);
            float radio = d.radioInicial;
            for (int tick = 1; tick < d.duracion; ++tick) {
                radio = std::min(radio + d.crecimiento, d.radioMaximo);
                for (size_t k = 0; k < bichos.size(); ++k) {
                    if (golpeado[k]) continue;
                    const Vector3D& p = bichos[k].GetPosicion();
                    const float dx = p.x - c.x, dy = p.y - c.y, alcance = radio + kRadio;
                    if (dx * dx + dy * dy > alcance * alcance || c.z < p.z - radio || c.z > p.z + kAltura + radio)
                        continue;
                    golpeado[k] = 1;
                    ++golpes;
                }
            }
        }
        return golpes;
    }

    std::deque<ComporCuenta> compors;
    std::deque<Bicho> bichos;
    Cilindro volumen;
    ::Mundo mundo;
    PoligonoMapa* suelo = nullptr;
    std::vector<Vector3D> centros;
    bool listo = false;
};

Escena& GetEscena()
{
    static Escena escena;
    return escena;
}

void BM_ExplosionesComoMundo(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.listo) {
        state.SkipWithError("no scene");
        return;
    }
    // The brute force must strike the creatures the world strikes.
    const int golpes = e.ComoMundo();
    if (golpes != e.Fuerza()) {
        state.SkipWithError("the brute force strikes other creatures than the world");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(e.ComoMundo());
    state.counters["golpes"] = golpes;
    state.SetItemsProcessed(int64_t(state.iterations()) * kExplosiones);
}

void BM_CilindrosSinLineas(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.listo) {
        state.SkipWithError("no scene");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(e.Fuerza());
    state.SetItemsProcessed(int64_t(state.iterations()) * kExplosiones);
}

}  // namespace

BENCHMARK(BM_ExplosionesComoMundo);
BENCHMARK(BM_CilindrosSinLineas);

namespace {

const std::vector<ObjetivoBench> kObjetivos = {
    {"10 grenade blasts over 300 creatures, with the volume and line tests / a brute-force cylinder loop",
     "BM_ExplosionesComoMundo", "BM_CilindrosSinLineas", -1},
    // Half a percent of a 40 ms tick, for the whole life of ten blasts.
    {"10 grenade blasts over 300 creatures, their whole lives, <= 0.2 ms", "BM_ExplosionesComoMundo", kTiempoMaximo,
     200e-6},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
