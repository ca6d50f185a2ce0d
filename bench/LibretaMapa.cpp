// The notebook map of the demo data set's layout drawn on a 1024 x 768 screen: the window of the
// "LIBRETA" element with the demo mission's notebook (its paper and its square map of 192 x 192),
// read from the layout file as the mission makes it. Each iteration turns the map by the next
// quarter (the turned map is made again from the map picture) and draws the window: the paper,
// the turned map (no creatures: no world is loaded). A second benchmark draws without turning, as
// every frame does while the camera keeps its quadrant. Beside them, memcpy of the same bytes: the
// window's rectangle of the screen copied row by row from a picture of its size.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "DemoMontada.h"
#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/NombresElementos.h"
#include "Juego/Interfaz/V_GraficoLibreta.h"
#include "ObjetivosBench.h"
#include "utils/EventoInput.h"
#include "utils/V_Ventana.h"

namespace {

constexpr int32_t kAncho = 1024, kAlto = 768;

struct DuenoBench : DuenoLayout {
    GEConjuntoLibrerias librerias;
    V_Ventana* raiz = nullptr;
    void PulsaElemento(int32_t, int32_t) override {}
    void PulsaElementoSecundario(int32_t, int32_t) override {}
    bool IsComandoEnEvento(int32_t, const EventoInput&) override { return false; }
    GEConjuntoLibrerias* GetLibreriasInterfaz() override { return &librerias; }
    V_Ventana* GetRaiz() override { return raiz; }
    // The demo mission's notebook settings ("LIBRETA" of DEMO.MIS).
    std::unique_ptr<V_GraficoControl> CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque) override
    {
        auto ventana = std::make_unique<V_GraficoLibreta>([] { return nullptr; });
        AjustesLibreta ajustes;
        ajustes.imagen = "LIBRETA";
        ajustes.mundoX = 3072;
        ajustes.p0[1] = ajustes.p1[0] = ajustes.p1[1] = 192;
        ajustes.offsetX = 12;
        ajustes.offsetY = 20;
        if (ventana->Lee(elemento, bloque, ajustes) != 0) return nullptr;
        return ventana;
    }
};

struct Escena {
    DemoMontada demo{"brdl_bench_libreta_"};
    V_Ventana raiz;
    DuenoBench dueno;
    LayoutInterfaz layout;
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;
    V_GraficoLibreta* ventana = nullptr;
    std::vector<uint8_t> copia;  // the window's rectangle as a picture of its own
    bool lista = false;

    Escena()
    {
        if (!demo.montada) return;
        const GERect rect{0, 0, kAncho, kAlto};
        raiz.Crea(1, "RAIZ", &rect);
        dueno.raiz = &raiz;
        dueno.librerias.Inicializa();
        dueno.librerias.AnadeLibreria("DATA\\INTERFAZ\\TERMINAL.GRL");
        dueno.librerias.AnadeLibreria("DATA\\MISIONES\\DEMO\\LIBRETA.GRL");
        if (layout.Carga(&dueno) != 0) return;
        layout.CreaElementoPorId(0, 0, GetIndiceElementoInterfaz("LIBRETA"));
        layout.FinalizaCarga(kAncho, kAlto);
        ControlTerminal* e = layout.BuscaElemento(0, GetIndiceElementoInterfaz("LIBRETA"));
        ventana = e != nullptr ? dynamic_cast<V_GraficoLibreta*>(e->GetGrafico()) : nullptr;
        if (ventana == nullptr || ventana->GetMapaGirado() == nullptr) return;
        superficie.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
        copia.assign(size_t(ventana->GetRect().ancho) * size_t(ventana->GetRect().alto) * 2, 0x5A);
        lista = true;
    }
    ~Escena()
    {
        if (vista != nullptr) superficie.Desbloquea(vista);
        layout.Libera();
        dueno.librerias.Libera();
    }
    int64_t BytesVentana() const { return int64_t(copia.size()); }
};

Escena& GetEscena()
{
    static Escena escena;
    return escena;
}

void BM_LibretaGiraYPinta(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.lista) {
        state.SkipWithError("the demo's notebook map did not load");
        return;
    }
    int32_t cuadrante = 0;
    for (auto _ : state) {
        cuadrante = (cuadrante + 1) & 3;
        e.ventana->GiraMapa(cuadrante);
        e.ventana->Pinta(e.lienzo);
        benchmark::DoNotOptimize(e.vista->pixeles);
    }
    state.SetBytesProcessed(state.iterations() * e.BytesVentana());
}
BENCHMARK(BM_LibretaGiraYPinta);

void BM_LibretaPinta(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.lista) {
        state.SkipWithError("the demo's notebook map did not load");
        return;
    }
    for (auto _ : state) {
        e.ventana->Pinta(e.lienzo);
        benchmark::DoNotOptimize(e.vista->pixeles);
    }
    state.SetBytesProcessed(state.iterations() * e.BytesVentana());
}
BENCHMARK(BM_LibretaPinta);

void BM_MemcpyVentana(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.lista) {
        state.SkipWithError("the demo's notebook map did not load");
        return;
    }
    const GERect r = e.ventana->GetRect();
    const size_t fila = size_t(r.ancho) * 2;
    for (auto _ : state) {
        for (int32_t y = 0; y < r.alto; ++y)
            std::memcpy(e.vista->pixeles + int64_t(r.y + y) * e.vista->pitch + int64_t(r.x) * 2,
                        e.copia.data() + size_t(y) * fila, fila);
        benchmark::DoNotOptimize(e.vista->pixeles);
    }
    state.SetBytesProcessed(state.iterations() * e.BytesVentana());
}
BENCHMARK(BM_MemcpyVentana);

const std::vector<ObjetivoBench> kObjetivos = {
    {"notebook map turned and drawn, 1024 x 768 / memcpy of the window", "BM_LibretaGiraYPinta", "BM_MemcpyVentana",
     0.01},
    {"notebook map drawn, 1024 x 768 / memcpy of the window", "BM_LibretaPinta", "BM_MemcpyVentana", 0.03},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
