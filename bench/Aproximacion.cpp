// One approach point at its worst beside one segment walk of the same scene: a target standing on
// a wall cell of a 9 x 9 grid of walls, so that every one of the 361 candidate directions round its
// volume is walked to and refused, against one walk of a mobility class across the same distance
// over walkable cells.
#include <benchmark/benchmark.h>

#include <memory>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Mapa/VolumenColision.h"
#include "Juego/Motores/AproximadorGeometria.h"
#include "formatos/EscritorSectores.h"

namespace {

constexpr int kLadoRejilla = 9;
constexpr float kCelda = 10.0f;

// Walls everywhere but the bottom row, where the baseline walks.
std::unique_ptr<ListaGeometriasEscenario> Escena()
{
    demo::MallaSector malla;
    for (int f = 0; f < kLadoRejilla; ++f)
        for (int c = 0; c < kLadoRejilla; ++c) {
            const float x = float(c) * kCelda, y = float(f) * kCelda;
            demo::PoligonoSector& p = malla.Anade({{x, y}, {x + kCelda, y}, {x + kCelda, y + kCelda}, {x, y + kCelda}});
            demo::PonPlano(p, 0.0f);
            if (f == 0) p.flags |= POLIGONO_TRANSITABLE;
        }
    const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("BANCO", {"ZONA"}));
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "BANCO.SEC", 0) != 0)
        return nullptr;
    return cargador.TomaLista();
}

void Movilidad()
{
    g_ServiciosMovilidad.limitesClase = [](int32_t, float& subida, float& bajada) {
        subida = bajada = 10.0f;
        return true;
    };
    g_ServiciosMovilidad.aptoMovilidad = [](int32_t, const PoligonoMapa* p, const FlagsMovimiento*) {
        return p->IsTransitable();
    };
}

void BM_PuntoAcceso_361Candidatos(benchmark::State& estado)
{
    Movilidad();
    auto lista = Escena();
    if (!lista) return estado.SkipWithError("the scene did not load");
    GeometriaEscenario* g = lista->GetGeometria(0);
    Bicho objetivo;
    auto* v = new VolumenColision;
    v->SetCilindro(20.0f, 20.0f);
    objetivo.SetVolumenColision(v);
    objetivo.PonPosicion({45, 45, 0});
    objetivo.SetPoligono(g->GetPoligonoEnPunto(45, 45));
    const Vector3D desde{45, 5, 0};
    for (auto _ : estado) {
        Vector3D punto;
        PoligonoMapa* poligono = nullptr;
        uint32_t angulo = 0;
        benchmark::DoNotOptimize(BuscaPuntoAcceso(&objetivo, desde, 0, true, &punto, &poligono, &angulo));
    }
}
BENCHMARK(BM_PuntoAcceso_361Candidatos);

void BM_CaminoMovilidad_UnTramo(benchmark::State& estado)
{
    Movilidad();
    auto lista = Escena();
    if (!lista) return estado.SkipWithError("the scene did not load");
    GeometriaEscenario* g = lista->GetGeometria(0);
    const Vector3D inicio{5, 5, 0}, fin{25.01f, 5, 0};
    PoligonoMapa* origen = g->GetPoligonoEnPunto(inicio.x, inicio.y);
    for (auto _ : estado) {
        PoligonoMapa* salida = nullptr;
        Vector3D punto;
        benchmark::DoNotOptimize(g->IsCaminoMovilidad(inicio, fin, origen, 0, &salida, &punto));
    }
}
BENCHMARK(BM_CaminoMovilidad_UnTramo);

}  // namespace
