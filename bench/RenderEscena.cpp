// A full 1024 x 768 frame of the demo map's camera view drawn by the scene renderer on one core:
// the background picture with its animated water (the water clock advancing every frame, as the
// scenario's tick does), 60 figures in one depth-ordered layer cut by the view's occluders, a few
// footprints and snow; the same frame with the water surfaces given no colours (their runs only
// passed over); beside memcpy of the finished frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "EngineGrafico/Clima/GEClimaPantalla.h"
#include "EngineGrafico/Escena/GEMarcas.h"
#include "EngineGrafico/Escena/GEImagenFondo.h"
#include "EngineGrafico/Escena/GERender3D.h"
#include "EngineGrafico/Escena/GESuperficieAgua.h"
#include "EngineGrafico/Escena/VistasEscenario.h"
#include "EngineGrafico/Grafico2D/GEImagenBitmap.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteGrafica.h"
#include "ObjetivosBench.h"
#include "comun/FiguraSolida.h"
#include "data/SistemaFicheros.h"

namespace {

constexpr int32_t kAncho = 1024, kAlto = 768;

class EscenarioDemo : public EscenarioRender {
public:
    VistasEscenario* vistas = nullptr;
    GEMarcas marcas;
    GEDatosClima nieve{0.6f, 0.2f};
    std::vector<std::unique_ptr<GEObjetoGrafico>> objetos;
    std::vector<GEObjetoGrafico*> listas[NUM_LISTAS];
    int32_t GetTipo() const override { return 0; }
    int32_t GetNumero() const override { return 0; }
    bool IsNoche() const override { return false; }
    uint32_t GetObjetos(int32_t lista, GEObjetoGrafico* const** o) override
    {
        *o = listas[lista].data();
        return static_cast<uint32_t>(listas[lista].size());
    }
    void PreparaVista(int32_t vista) override { vistas->PreparaElementosVista(vista); }
    OcluidorEscenario* GetOcluidor(int32_t i) override { return vistas->GetOcluidor(i); }
    GEBloquesVista* GetBloques() override { return &vistas->bloques; }
    GEMarcas* GetMarcas() override { return &marcas; }
    uint32_t GetColorRelleno() const override { return 0; }
    const GEDatosClima* GetLluvia() const override { return nullptr; }
    const GEDatosClima* GetNieve() const override { return &nieve; }
    CapaFondoRender* PintaFondo3D(const GERect&, float, float, bool) override { return nullptr; }
    CapaFondoRender* GetCapaVistaModo2(int32_t) override { return nullptr; }
    void ReconstruyeCapaVistaModo2(int32_t, const GERect&) override {}
};

struct Escena {
    VistasEscenario vistas;
    EscenarioDemo escenario;
    GERender3D render;
    GESuperficieMemoria superficie;
    GELienzo lienzo;
    GEVistaSuperficie* bloqueo = nullptr;
    bool lista = false;

    Escena()
    {
        SistemaFicheros sistema;
        sistema.Inicializa(BRDL_DIR_DEMO);
        SistemaFicheros* anterior = g_SistemaFicheros;
        g_SistemaFicheros = &sistema;
        const bool cargada = vistas.camaras.Carga(&vistas, "DATA\\FONDOS\\DEMO0.CAM", "DATA\\FONDOS\\DEMO.H2O",
                                                  "DATA\\FONDOS\\DEMO.FDE") == 0 &&
                             vistas.camaras.PreparaVistas() == 0 && vistas.camaras.PrecargaVista(1, true) == 0;
        g_SistemaFicheros = anterior;
        if (!cargada || !vistas.GetVista(1) || !vistas.GetVista(1)->imagen) return;
        escenario.vistas = &vistas;
        escenario.marcas.Inicia();
        render.Inicializa(&escenario);
        render.SetTamano(kAncho, kAlto);
        render.SetVistaCamara(vistas.GetVista(1));
        render.SetEncuadre(0.0f, 0.0f, 1.0f, 1.0f, float(kAncho), float(kAlto));
        render.PreparaFrame(0);
        // 60 figures on a grid over the view, and footprints between them.
        for (int32_t i = 0; i < 60; ++i) {
            const float pantalla[2] = {float(40 + (i % 10) * 95), float(80 + (i / 10) * 110)};
            float mundo[3];
            render.PantallaAMundo(pantalla, 0.0f, mundo);
            auto o = std::make_unique<GEObjetoGrafico>();
            o->Inicializa();
            std::memcpy(o->posicionReferencia, mundo, sizeof(mundo));
            std::memcpy(o->posicionDibujo, mundo, sizeof(mundo));
            o->GetReferencia().SetPunto(6.0f, 30.0f);
            o->SetNumPartes(1);
            o->SetParte(new FiguraSolida(uint16_t(0xF800 + i * 37), 18, 36), 0);
            escenario.listas[EscenarioRender::CAPA0].push_back(o.get());
            escenario.objetos.push_back(std::move(o));
            const float huella[3] = {mundo[0] + 20.0f, mundo[1], 0.0f};
            escenario.marcas.AnadeMarca(huella, i * 0x1000000, 6, -1);
        }
        superficie.CreaOffscreen(kAncho, kAlto, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(bloqueo);
        lienzo.InicializaSuperficie(&superficie);
        lista = true;
    }
    ~Escena()
    {
        if (lista) superficie.Desbloquea(bloqueo);
    }
};

void Fotograma(benchmark::State& estado, bool conAgua)
{
    static Escena e;
    if (!e.lista) {
        estado.SkipWithError("the demo camera view did not load");
        return;
    }
    GEImagenFondo& fondo = *e.vistas.GetVista(1)->imagen;
    for (uint32_t i = 0; i < fondo.GetNumAgua(); ++i)
        if (GESuperficieAgua* s = fondo.GetAgua(i)) s->SeleccionaNivel(conAgua ? 0 : -1, nullptr);  // -1: no level
    if (conAgua) fondo.AvanzaAnimacion(false, 0);
    int32_t tick = 0;
    for (auto _ : estado) {
        ++e.vistas.agua.reloj;
        fondo.AvanzaSuperficies();
        e.render.ActualizaClima();
        e.render.Pinta(e.lienzo, ++tick, 0);
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * kAncho * kAlto * 2);
    // The memory of the picture's lists of drawn water columns.
    estado.counters["tramos_agua_bytes"] = double(fondo.GetTramosAgua().GetMemoria());
}
void BM_FotogramaEscena(benchmark::State& estado) { Fotograma(estado, true); }
void BM_FotogramaEscenaAguaSinColores(benchmark::State& estado) { Fotograma(estado, false); }
BENCHMARK(BM_FotogramaEscena)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FotogramaEscenaAguaSinColores)->Unit(benchmark::kMicrosecond);

// The baseline: copying a finished 1024 x 768 frame of 16-bit pixels.
void BM_MemcpyMarco(benchmark::State& estado)
{
    std::vector<uint16_t> origen(size_t(kAncho) * kAlto, 0x4321), marco(size_t(kAncho) * kAlto);
    for (auto _ : estado) {
        std::memcpy(marco.data(), origen.data(), marco.size() * 2);
        benchmark::DoNotOptimize(marco.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(marco.size()) * 2);
}
BENCHMARK(BM_MemcpyMarco)->Unit(benchmark::kMicrosecond);

// A frame under 2 ms of one core; the ratio to memcpy is shown.
const std::vector<ObjetivoBench> kObjetivos = {
    {"scene frame with water, 1024 x 768", "BM_FotogramaEscena", kTiempoMaximo, 0.002},
    {"the same, its water without colours", "BM_FotogramaEscenaAguaSinColores", kTiempoMaximo, 0.002},
    {"scene frame / memcpy of the frame", "BM_FotogramaEscena", "BM_MemcpyMarco", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
