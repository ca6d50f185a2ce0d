// The squad's three 3D portraits of the demo as the interface draws them every frame: three face
// queues over the mission's face table, each playing its face's "QUIETO" at the row's scale and
// drawing the frame into a 640 x 480 frame; the table renders each frame of a sequence once and
// keeps it, so that once every frame was seen a portrait costs a lookup and a blit. Beside it, the
// same three heads at the same pose and scale drawn by the mesh rasteriser every frame (pose,
// projection, triangles and the copy into a picture) and blitted, as the portraits would cost
// without the cache: the cache's gain is the ratio.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "Juego/Animadores/ModeloCara3D.h"
#include "Juego/Animadores/Secuencias3d.h"
#include "Juego/Interfaz/ColaAnimacionesGrafico.h"
#include "ObjetivosBench.h"
#include "data/Configuracion.h"
#include "data/GestorFicherosDatos.h"
#include "data/SistemaFicheros.h"

namespace {

constexpr int32_t kAnchoPantalla = 640, kAltoPantalla = 480;
constexpr float kEscala = 0.6f;
// The squad's faces in the demo's face table, and the sequence each portrait plays.
constexpr std::array<int32_t, 3> kCaras = {1, 5, 8};
constexpr std::array<const char*, 3> kFicheros = {"CARACOMANDO.ABI", "CARAESPIA.ABI", "CARARATERO.ABI"};
constexpr const char* kSecuencia = "QUIETO";

struct Escena {
    SistemaFicheros sistema;
    GestorFicherosDatos gestor;
    Configuracion opciones;
    Secuencias3d tabla;
    std::array<std::unique_ptr<ColaAnimacionesGrafico>, 3> colas;
    std::array<std::unique_ptr<ModeloCara3D>, 3> cabezas;
    std::array<int32_t, 3> secuencias{};
    GESuperficieMemoria superficie;
    GEVistaSuperficie* vista = nullptr;
    GELienzo lienzo;
    bool lista = false;

    Escena()
    {
        sistema.Inicializa(BRDL_DIR_DEMO);
        g_SistemaFicheros = &sistema;
        gestor.Inicializa();
        g_GestorFicherosDatos = &gestor;
        opciones.caras3D = true;
        opciones.frameadoAdaptativo = false;
        g_Configuracion = &opciones;
        GEDestinoMalla::CreaGlobales();
        superficie.CreaOffscreen(kAnchoPantalla, kAltoPantalla, 16, 0xF800, 0x07E0, 0x001F);
        superficie.Bloquea(vista);
        lienzo.InicializaSuperficie(&superficie);
        if (tabla.Lee(true) != 0) return;
        lista = true;
        for (size_t i = 0; i < kCaras.size(); ++i) {
            secuencias[i] = tabla.BuscaPorNombre(kCaras[i], kSecuencia);
            colas[i] = std::make_unique<ColaAnimacionesGrafico>(&tabla);
            colas[i]->Inicializa(0, 0);
            colas[i]->EncolaItem(kCaras[i], secuencias[i], true, true);
            colas[i]->SetEscala(kEscala);
            cabezas[i] = std::make_unique<ModeloCara3D>();
            cabezas[i]->Carga(kFicheros[i], Secuencias3d::CARPETA_ABI);
            cabezas[i]->SetAnimacion(secuencias[i]);
            lista = lista && secuencias[i] >= 0 && cabezas[i]->IsConCabeza();
        }
    }
};

Escena& GetEscena()
{
    static Escena e;
    return e;
}

// Where portrait i stands on the frame: the face row's slots.
int32_t XRetrato(size_t i) { return 40 + int32_t(i) * 48; }

void BM_TresRetratosConCache(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.lista) {
        state.SkipWithError("the demo's face table did not load");
        return;
    }
    for (auto _ : state) {
        for (size_t i = 0; i < e.colas.size(); ++i) e.colas[i]->Pinta(e.lienzo, XRetrato(i), 460);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(e.colas.size()));
}
BENCHMARK(BM_TresRetratosConCache)->Unit(benchmark::kMicrosecond);

void BM_TresCabezasRasterizadas(benchmark::State& state)
{
    Escena& e = GetEscena();
    if (!e.lista) {
        state.SkipWithError("the demo's face table did not load");
        return;
    }
    int32_t fotograma = 0;
    for (auto _ : state) {
        for (size_t i = 0; i < e.cabezas.size(); ++i) {
            const int32_t n = std::max(1, e.cabezas[i]->GetNumFrames(e.secuencias[i]));
            e.cabezas[i]->Avanza(fotograma % n);
            std::unique_ptr<GEImagen> imagen = e.cabezas[i]->Pinta(kEscala);
            if (imagen) e.lienzo.PintaImagen(XRetrato(i), 460, imagen.get(), 0, imagen->paleta, 1, 32);
        }
        ++fotograma;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(e.cabezas.size()));
}
BENCHMARK(BM_TresCabezasRasterizadas)->Unit(benchmark::kMicrosecond);

const std::vector<ObjetivoBench> kObjetivos = {
    {"the squad's three portraits a frame, cached frames / rasterised every frame", "BM_TresRetratosConCache",
     "BM_TresCabezasRasterizadas", 2.0},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
