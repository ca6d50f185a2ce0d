// Animators: one world tick of 200 walking soldiers of the demo data set under the human
// animator (requests, the transition tables, the advance by ground speed, the playback), beside
// the same 200 soldiers under a bare animator that only advances its animation one frame (the
// playback every animator pays, without the request machine). The counter "por_bicho" is the
// time per creature.
#include "EngineGrafico/Objetos3D/GEDirectorioAnims.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "Juego/Animadores/AnimadorHumano.h"
#include "Juego/Animadores/BibliotecaRepresentaciones.h"
#include "Juego/Animadores/RegistroDefAnimacion.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Animadores/Representacion.h"
#include "Juego/Escenarios/VistaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kBichos = 200;

class Capas : public CapasVista {
public:
    GEObjetoGrafico* CreaObjetoEnCapa(int32_t capa) override
    {
        objetos.push_back(std::make_unique<GEObjetoGrafico>());
        objetos.back()->Inicializa();
        objetos.back()->capa = capa;
        return objetos.back().get();
    }
    void BorraObjeto(GEObjetoGrafico*) override {}
    int32_t CambiaCapa(GEObjetoGrafico* o, int32_t capa) override
    {
        o->capa = capa;
        return 0;
    }
    int32_t TrasladaObjeto(CapasVista&, GEObjetoGrafico*) override { return 1; }

    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
};

class Servicios : public ServiciosAnimador {
public:
    CapasVista* GetCapas(int32_t i) override { return i == 0 ? &capas : nullptr; }
    BibliotecaRepresentaciones* GetBiblioteca() override { return biblioteca; }
    GEDirectorioAnims* GetDirectorioAnims() override { return directorio; }

    Capas capas;
    BibliotecaRepresentaciones* biblioteca = nullptr;
    GEDirectorioAnims* directorio = nullptr;
};

// The bare animator: one frame per tick.
class AnimadorBase : public Animador {
public:
    void ActualizaEstado() override { AvanzaFrames(1.0f); }
};

// The demo data set mounted, the representation library ready, and 200 soldiers.
template <class T>
struct Escena {
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
    GEDirectorioAnims directorio;
    BibliotecaRepresentaciones biblioteca;
    Servicios servicios;
    PoligonoMapa suelo;
    std::vector<std::unique_ptr<T>> animadores;
    bool lista = false;

    Escena()
    {
        if (sistema.Inicializa(BRDL_DIR_DEMO) != 0) return;
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        if (directorio.Crea("DATA\\ANIMS\\GRL", "DATA\\ANIMS\\ABI\\") != 0 ||
            InstalacionJuego::Instancia().Instala() != 0)
            return;
        biblioteca.Inicializa();
        biblioteca.SetDirectorioAnims(&directorio);
        servicios.biblioteca = &biblioteca;
        servicios.directorio = &directorio;
        PonServiciosAnimador(&servicios);
        for (int i = 0; i < kBichos; ++i) {
            animadores.push_back(std::make_unique<T>());
            if (animadores.back()->ConfiguraPorNombre(0, "SOLDADO.ANI", 12.0f, 90.0f, false) != 0) return;
            animadores.back()->PideAvance(1);
        }
        lista = true;
    }
    ~Escena()
    {
        animadores.clear();
        PonServiciosAnimador(nullptr);
        biblioteca.Vacia();
        InstalacionJuego::Instancia().Retira();
        directorio.Libera();
        g_GestorFicherosDatos = nullptr;
        g_SistemaFicheros = nullptr;
        sistema.Libera();
    }
};

template <class T>
void UnTick(benchmark::State& state)
{
    Escena<T> escena;
    if (!escena.lista) {
        state.SkipWithError("the demo data set could not be loaded");
        return;
    }
    float x = 0.0f;
    for (auto _ : state) {
        x += 2.0f;  // a walking pace
        for (int i = 0; i < kBichos; ++i)
            escena.animadores[size_t(i)]->Actualiza(&escena.suelo, uint32_t(i) << 20, x, float(i) * 30.0f, 0.0f, false);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBichos);
    state.counters["por_bicho"] =
        benchmark::Counter(kBichos, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void AnimadorHumano200(benchmark::State& state) { UnTick<AnimadorHumano>(state); }
void AnimadorBase200(benchmark::State& state) { UnTick<AnimadorBase>(state); }

BENCHMARK(AnimadorBase200)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimadorHumano200)->Unit(benchmark::kMicrosecond);

}  // namespace
