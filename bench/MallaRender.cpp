// The 3D mesh part's work per frame, in microseconds, beside a plain blit of the picture it
// makes: the demo figure and vehicle rendered and converted into a run-length picture at each
// detail level (a per-view cache renders every frame), the conversion alone, and a frame whose
// picture the shared cache already holds (the key, the lookup and the blit). The baselines draw
// the same picture with the run-length blitter and copy its rows with memcpy.
#include "EngineGrafico/Animacion/GEAnimacion3d.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Objetos3D/GEObjetoGrafico.h"
#include "EngineGrafico/Objetos3D/GEParteMalla.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorLDMB.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int32_t kAnchoPantalla = 640, kAltoPantalla = 480;

struct Modelo {
    GEDatosAnimacion3d datos;
    GEAnimacion3d jugador;

    Modelo(const demo::ModeloLDMB& m, uint32_t version, const char* animacion, float escala, int32_t sombra)
    {
        const std::vector<uint8_t> bytes = demo::EscribeLDMB(m, version);
        FlujoFicheroMemoria flujo(bytes);
        datos.CargaDeFichero(&flujo, false);
        jugador.SetDatos(&datos);
        jugador.SetAnimacionPorNombre(animacion, 5.0f, true);
        jugador.GetPose().escala = escala;
        jugador.GetPose().piezaSombra = sombra;
    }
};

// The shared buffers, both models, a camera and a 640 x 480 frame.
struct Escena {
    Modelo figura{demo::ModeloFigura(), 1060, "ANDAR", 8.0f, -1};
    Modelo coche{demo::ModeloVehiculo(), 1040, "RODAR", 8.0f, 1};
    GETransformacion t;
    ContextoVista ctx;
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;

    Escena()
    {
        GEDestinoMalla::CreaGlobales();
        const float origen[3] = {0, 0, 0};
        t.Inicializa(0x72000000, 0x15555555, origen);
        ctx = {0x72000000, 0x15555555, &t};
        superficie.CreaOffscreen(kAnchoPantalla, kAltoPantalla, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
    }
    Modelo& De(int64_t cual) { return cual == 0 ? figura : coche; }
};

Escena& LaEscena()
{
    static Escena e;
    return e;
}

// A part bound to a model, with the given cache.
struct Parte {
    GEObjetoGrafico objeto;
    GEParteMalla* parte = new GEParteMalla;

    Parte(Modelo& m, bool compartida)
    {
        objeto.Inicializa();
        objeto.SetNumPartes(1);
        parte->Crea();
        parte->modelo = m.jugador.GetModelo();
        objeto.SetParte(parte, 0);
        if (compartida) objeto.SetCacheCompartidaBPartes(8, 0);
    }
    // One frame of view 0 at a detail level: prepared, and drawn when asked.
    void Cuadro(Escena& e, uint32_t nivel, int32_t frame, bool pinta)
    {
        const OrigenVista origen{-320.0f, -300.0f, 1.0f};
        objeto.PreparaVista(0, e.ctx, EscalaVista{1, 1.0f, 1.0f}, frame);
        objeto.PreparaPartes(e.lienzo, 0, e.ctx, origen, nivel, false);
        if (pinta) objeto.PintaPartes(e.lienzo, 0, e.ctx, origen, nullptr);
    }
};

// Arguments: model (0 figure, 1 vehicle), detail level 0 to 3.
void BM_RenderYConversion(benchmark::State& st)
{
    Escena& e = LaEscena();
    e.ctx.nivelDetalleMalla = int32_t(st.range(1));
    Parte p(e.De(st.range(0)), false);
    int32_t frame = 0;
    for (auto _ : st) {
        p.Cuadro(e, uint32_t(st.range(1)), ++frame, false);
        benchmark::ClobberMemory();
    }
    const GEEntradaAnimCache* entrada = p.parte->GetEntradaVista(0);
    if (entrada != nullptr) st.counters["pixeles"] = double(entrada->imagen.GetAncho()) * entrada->imagen.GetAlto();
    e.ctx.nivelDetalleMalla = 0;
}

// The conversion alone: the drawn target is put back before each conversion (not timed).
void BM_Conversion(benchmark::State& st)
{
    Escena& e = LaEscena();
    Modelo& m = e.De(st.range(0));
    const int32_t L = int32_t(st.range(1));
    GEPoseMalla pose;
    GEProyeccionMalla proyeccion;
    GEParametrosMalla params = m.jugador.GetPose();
    params.escala /= float(1 << L);
    GEMalla& malla = *m.jugador.GetModelo().malla;
    malla.CalculaPose(&params, pose, nullptr, params.pieza, nullptr);
    malla.Proyecta(&pose, proyeccion, params.pieza, e.t, nullptr);
    GEDestinoMalla d;
    GEMalla::AjustaDestino(proyeccion.minimo, proyeccion.maximo, d, L <= 1);
    malla.CuantizaProfundidad(pose, proyeccion, params.pieza);
    malla.Pinta(0, &params, &proyeccion, nullptr, d, params.pieza, -1, false, nullptr, L);
    const size_t n = size_t(d.ancho) * d.alto;
    const std::vector<uint16_t> colores(GEDestinoMalla::GetColores(), GEDestinoMalla::GetColores() + n);
    const std::vector<uint32_t> entradas(GEDestinoMalla::GetEntradas(), GEDestinoMalla::GetEntradas() + n);
    GEImagenRLE16 imagen;
    for (auto _ : st) {
        st.PauseTiming();
        std::memcpy(GEDestinoMalla::GetColores(), colores.data(), n * 2);
        std::memcpy(GEDestinoMalla::GetEntradas(), entradas.data(), n * 4);
        st.ResumeTiming();
        benchmark::DoNotOptimize(d.CopiaAImagen(&imagen, 4 - L));
    }
    st.counters["pixeles"] = double(n);
}

// A frame whose picture the shared cache holds: the key, the lookup and the blit.
void BM_AciertoCache(benchmark::State& st)
{
    Escena& e = LaEscena();
    Parte p(e.De(st.range(0)), true);
    p.Cuadro(e, 0, 1, true);
    int32_t frame = 1;
    for (auto _ : st) {
        p.Cuadro(e, 0, ++frame, true);
        benchmark::ClobberMemory();
    }
    if (p.parte->GetEntradaVista(0) == nullptr || !p.parte->GetEntradaVista(0)->pintada)
        st.SkipWithError("the picture was not kept");
}

// Baselines on the same picture: the run-length blitter through the canvas, and memcpy of as
// many rows of as many pixels.
void BM_BlitSprite(benchmark::State& st)
{
    Escena& e = LaEscena();
    Parte p(e.De(st.range(0)), false);
    p.Cuadro(e, 0, 1, false);
    const GEImagenRLE16& imagen = p.parte->GetEntradaVista(0)->imagen;
    for (auto _ : st) {
        e.lienzo.PintaImagen(320, 300, &imagen, 0, nullptr, 1, 32);
        benchmark::ClobberMemory();
    }
}

void BM_MemcpyFilas(benchmark::State& st)
{
    Escena& e = LaEscena();
    Parte p(e.De(st.range(0)), false);
    p.Cuadro(e, 0, 1, false);
    const GEImagenRLE16& imagen = p.parte->GetEntradaVista(0)->imagen;
    const int32_t w = imagen.GetAncho(), h = imagen.GetAlto();
    std::vector<uint16_t> origen(size_t(w) * h, 0x1234), destino(size_t(kAnchoPantalla) * kAltoPantalla);
    for (auto _ : st) {
        for (int32_t y = 0; y < h; ++y)
            std::memcpy(destino.data() + size_t(y) * kAnchoPantalla, origen.data() + size_t(y) * w, size_t(w) * 2);
        benchmark::ClobberMemory();
    }
}

}  // namespace

BENCHMARK(BM_RenderYConversion)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Conversion)->ArgsProduct({{0, 1}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AciertoCache)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BlitSprite)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MemcpyFilas)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
