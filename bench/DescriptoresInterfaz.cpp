// One tick's descriptor pass of the in-game interface over the demo data set's layout: the main
// terminal with every element the layout can make for it and a backpack panel's terminal with
// every element of its owner list, each sent one descriptor per element (the global and face
// descriptors, the panel's buttons) through `LayoutInterfaz::EnviaDescriptores`, which groups
// the batch by element id and walks the terminal's elements in their order, each taking its own
// descriptors. Beside it, the same descriptors dispatched directly: a table from element id to
// element, built once, takes each descriptor straight to its element, which then runs the same
// per-element tick and visibility refresh.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "DemoMontada.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "ObjetivosBench.h"
#include "utils/EventoInput.h"
#include "utils/V_Ventana.h"

namespace {

struct DuenoBench : DuenoLayout {
    GEConjuntoLibrerias librerias;
    V_Ventana* raiz = nullptr;
    void PulsaElemento(int32_t, int32_t) override {}
    void PulsaElementoSecundario(int32_t, int32_t) override {}
    bool IsComandoEnEvento(int32_t, const EventoInput&) override { return false; }
    GEConjuntoLibrerias* GetLibreriasInterfaz() override { return &librerias; }
    V_Ventana* GetRaiz() override { return raiz; }
};

// The layout of the demo, loaded with terminals 0 and 1 filled, and one descriptor per element.
struct Escena {
    DemoMontada demo{"brdl_bench_interfaz_"};
    V_Ventana raiz;
    DuenoBench dueno;
    LayoutInterfaz layout;
    std::array<std::vector<DescriptorElemento>, 2> descriptores;
    std::array<std::array<ControlTerminal*, NUM_IDS_ELEMENTO_INTERFAZ>, 2> porId{};
    bool lista = false;

    Escena()
    {
        if (!demo.montada) return;
        const GERect rect{0, 0, 640, 480};
        raiz.Crea(1, "RAIZ", &rect);
        dueno.raiz = &raiz;
        dueno.librerias.Inicializa();
        dueno.librerias.AnadeLibreria("DATA\\INTERFAZ\\TERMINAL.GRL");
        if (layout.Carga(&dueno) != 0) return;
        for (int32_t id = 1; id < NUM_IDS_ELEMENTO_INTERFAZ; ++id) {
            layout.CreaElementoPorId(0, 0, id);
            layout.CreaElementoPorId(1, 1, id);
        }
        layout.FinalizaCarga(640, 480);
        layout.SetTerminalActivo(1, true);
        for (int32_t t = 0; t < 2; ++t) {
            CIteradorLista<ControlTerminal*> it;
            for (it.Inicia(layout.GetElementos(t), true); !it.IsFinal(); it.Avanza()) {
                ControlTerminal* e = it.Actual();
                porId[size_t(t)][size_t(e->GetId())] = e;
                DescriptorElemento d;
                d.id = e->GetId();
                d.disponible = 1;
                d.boton.estado = -1;
                d.boton.numero = -1;
                descriptores[size_t(t)].push_back(d);
            }
        }
        lista = !descriptores[0].empty() && !descriptores[1].empty();
    }
    ~Escena()
    {
        layout.Libera();
        dueno.librerias.Libera();
    }
};

Escena& GetEscena()
{
    static Escena escena;
    return escena;
}

void BM_PasoDescriptores(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.lista) {
        state.SkipWithError("the demo layout did not load");
        return;
    }
    for (auto _ : state) {
        for (int32_t t = 1; t >= 0; --t) {
            const auto& d = e.descriptores[size_t(t)];
            e.layout.EnviaDescriptores(t, d.data(), int32_t(d.size()));
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(e.descriptores[0].size() + e.descriptores[1].size()));
}
BENCHMARK(BM_PasoDescriptores);

void BM_DespachoIndexado(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.lista) {
        state.SkipWithError("the demo layout did not load");
        return;
    }
    for (auto _ : state) {
        for (int32_t t = 1; t >= 0; --t) {
            const bool activo = e.layout.IsTerminalActivo(t);
            for (const DescriptorElemento& d : e.descriptores[size_t(t)]) {
                ControlTerminal* elemento = e.porId[size_t(t)][size_t(d.id)];
                if (!elemento->Actualiza()) elemento->RecibeDescriptor(d);
                if (activo) elemento->ActualizaVisibilidad();
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * int64_t(e.descriptores[0].size() + e.descriptores[1].size()));
}
BENCHMARK(BM_DespachoIndexado);

const std::vector<ObjetivoBench> kObjetivos = {
    {"descriptor pass of a tick, demo layout / direct indexed dispatch", "BM_PasoDescriptores", "BM_DespachoIndexado",
     0.5},
    {"descriptor pass of a tick, demo layout", "BM_PasoDescriptores", kTiempoMaximo, 20e-6},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
