// Map geometry's hot paths, each beside the plainest way to do the same job:
// - the collision grid rebuilt every tick with 200 and 2000 moving bodies, and the close pairs
//   found through it, beside a brute-force pairwise scan for the same pairs;
// - the pick under the mouse over 300 selection zones with the hidden test, beside the radius
//   test alone (the least any pick must do);
// - the overlap test of a cylinder and a polygon volume per pair, beside the plain circle-against-
//   polygon predicate on an outline placed once, with and without a bounding-circle rejection.
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Mapa/Charco.h"
#include "Juego/Mapa/FormaCilindro.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Geometria/Pruebas2D.h"
#include "Juego/Mapa/PruebasVolumenes.h"
#include "Juego/Mapa/RejillaColision.h"
#include "Juego/Mapa/VolumenColision.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr float kLado = 3000.0f;  // a scene of 3000 x 3000 units
constexpr float kContacto = 24.0f;  // two bodies of radius 12 touch

// Deterministic positions and steps (x * 214013 + 2531011 as the game's generator).
struct Sucesion {
    uint32_t x = 12345;
    float Siguiente(float maximo)
    {
        x = x * 214013u + 2531011u;
        return static_cast<float>((x >> 16) & 0x7fff) / 32767.0f * maximo;
    }
};

struct Cuerpos {
    explicit Cuerpos(int n)
    {
        for (int i = 0; i < n; ++i) {
            Bicho& b = bichos.emplace_back();
            b.PonPosicion({s.Siguiente(kLado), s.Siguiente(kLado), 0});
            b.SetBandoActual(i % 3);
        }
    }
    // Every body takes a small step, kept inside the scene.
    void Mueve()
    {
        for (Bicho& b : bichos) {
            Vector3D p = b.GetPosicion();
            p.x = std::fmod(p.x + s.Siguiente(6.0f) - 3.0f + kLado, kLado);
            p.y = std::fmod(p.y + s.Siguiente(6.0f) - 3.0f + kLado, kLado);
            b.PonPosicion(p);
        }
    }
    std::deque<Bicho> bichos;
    Sucesion s;
};

bool Cerca(const CuerpoBicho& a, const CuerpoBicho& b)
{
    const float dx = a.GetPosicion().x - b.GetPosicion().x, dy = a.GetPosicion().y - b.GetPosicion().y;
    return dx * dx + dy * dy <= kContacto * kContacto;
}

void BM_RejillaReconstruye(benchmark::State& state)
{
    Cuerpos cuerpos(static_cast<int>(state.range(0)));
    RejillaColision rejilla;
    rejilla.Inicializa(0, 0, kLado, kLado);
    for (auto _ : state) {
        cuerpos.Mueve();
        rejilla.Vacia();
        for (Bicho& b : cuerpos.bichos) rejilla.AnadeBicho(&b);
        benchmark::DoNotOptimize(rejilla.GetNumBichos());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RejillaReconstruye)->Arg(200)->Arg(2000);

// The grid rebuilt and every close pair found in the 3 x 3 cells around each body.
void BM_RejillaParesCercanos(benchmark::State& state)
{
    Cuerpos cuerpos(static_cast<int>(state.range(0)));
    RejillaColision rejilla;
    rejilla.Inicializa(0, 0, kLado, kLado);
    for (auto _ : state) {
        cuerpos.Mueve();
        rejilla.Vacia();
        for (Bicho& b : cuerpos.bichos) rejilla.AnadeBicho(&b);
        int32_t pares = 0;
        for (const Bicho& b : cuerpos.bichos) {
            const CoordCelda c = rejilla.GetCelda(b.GetPosicion().x, b.GetPosicion().y);
            for (int32_t f = c.fila - 1; f <= c.fila + 1; ++f)
                for (int32_t k = c.columna - 1; k <= c.columna + 1; ++k) {
                    const CeldaColision* celda = rejilla.GetCeldaEn(k, f);
                    if (celda == nullptr) continue;
                    for (auto* n = celda->bichos.siguiente; n != &celda->bichos; n = n->siguiente)
                        if (n->elemento < &b && Cerca(b, *n->elemento)) ++pares;
                }
        }
        benchmark::DoNotOptimize(pares);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RejillaParesCercanos)->Arg(200)->Arg(2000);

// Baseline: every pair compared once.
void BM_ParesFuerzaBruta(benchmark::State& state)
{
    Cuerpos cuerpos(static_cast<int>(state.range(0)));
    std::vector<const Bicho*> lista;
    for (const Bicho& b : cuerpos.bichos) lista.push_back(&b);
    for (auto _ : state) {
        cuerpos.Mueve();
        int32_t pares = 0;
        for (size_t i = 0; i < lista.size(); ++i)
            for (size_t j = i + 1; j < lista.size(); ++j)
                if (Cerca(*lista[i], *lista[j])) ++pares;
        benchmark::DoNotOptimize(pares);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParesFuerzaBruta)->Arg(200)->Arg(2000);

// ---- Picking ----

// A flat scene: every screen point finds the floor at height 0, never a wall edge.
class SueloPlano : public MallaMapa {
public:
    GeometriaEscenario* GetGeometriaEscenario(int32_t i) override
    {
        return i == 0 ? reinterpret_cast<GeometriaEscenario*>(this) : nullptr;
    }
    bool BuscaPosicionValida(GeometriaEscenario*, float x, float y, const GETransformacion&,
                             PosicionPantalla& salida) override
    {
        salida.poligono = reinterpret_cast<PoligonoMapa*>(this);
        salida.punto = {x, y, 0};
        return true;
    }
};

struct Zonas {
    Zonas()
    {
        const float origen[3] = {0, 0, 0};
        vista.Inicializa(0, 0x15555555, origen);
        Sucesion s;
        for (int i = 0; i < 300; ++i) {
            std::unique_ptr<FormaVolumen> zona;
            if (i % 2 == 0) {
                auto disco = std::make_unique<Charco>();
                disco->Reinicia(14);
                zona = std::move(disco);
            } else {
                auto cilindro = std::make_unique<FormaCilindro>();
                cilindro->SetCilindro(14, 100);
                zona = std::move(cilindro);
            }
            // Spread over a screen of 1280 x 1024.
            zona->SetPosicion(s.Siguiente(1280.0f), -s.Siguiente(2048.0f), 0, 90);
            zona->escenario = 0;
            zonas.push_back(std::move(zona));
        }
    }
    GETransformacion vista;
    std::vector<std::unique_ptr<FormaVolumen>> zonas;
};

void BM_PickConOcultacion(benchmark::State& state)
{
    SueloPlano suelo;
    PonMallaMapa(&suelo);
    Zonas z;
    Sucesion raton;
    for (auto _ : state) {
        const PuntoPantalla p{static_cast<int32_t>(raton.Siguiente(1280.0f)),
                              static_cast<int32_t>(raton.Siguiente(1024.0f))};
        int32_t elegidas = 0;
        for (auto& zona : z.zonas) elegidas += CompruebaZonaEnPunto(*zona, z.vista, p);
        benchmark::DoNotOptimize(elegidas);
    }
    PonMallaMapa(nullptr);
}
BENCHMARK(BM_PickConOcultacion)->Unit(benchmark::kMicrosecond);

// The same pick where the mouse always lies on a zone, so that its precise and hidden tests run.
void BM_PickSobreZonas(benchmark::State& state)
{
    SueloPlano suelo;
    PonMallaMapa(&suelo);
    Zonas z;
    size_t i = 0;
    for (auto _ : state) {
        const PuntoPantalla p = z.zonas[i++ % z.zonas.size()]->GetPuntoPantallaCentro(z.vista);
        int32_t elegidas = 0;
        for (auto& zona : z.zonas) elegidas += CompruebaZonaEnPunto(*zona, z.vista, p);
        benchmark::DoNotOptimize(elegidas);
    }
    PonMallaMapa(nullptr);
}
BENCHMARK(BM_PickSobreZonas)->Unit(benchmark::kMicrosecond);

// Baseline: the integer radius test alone over the same zones.
void BM_PickSoloRadio(benchmark::State& state)
{
    Zonas z;
    Sucesion raton;
    for (auto _ : state) {
        const PuntoPantalla p{static_cast<int32_t>(raton.Siguiente(1280.0f)),
                              static_cast<int32_t>(raton.Siguiente(1024.0f))};
        int32_t elegidas = 0;
        for (auto& zona : z.zonas) {
            const PuntoPantalla c = zona->GetPuntoPantallaCentro(z.vista);
            const int64_t dx = p.x - c.x, dy = p.y - c.y;
            elegidas += int64_t{zona->radio} * zona->radio >= dx * dx + dy * dy;
        }
        benchmark::DoNotOptimize(elegidas);
    }
}
BENCHMARK(BM_PickSoloRadio)->Unit(benchmark::kMicrosecond);

// ---- Overlap of two volumes ----

const Punto2D kOcho[8] = {{-20, 8}, {-8, 20}, {8, 20}, {20, 8}, {20, -8}, {8, -20}, {-8, -20}, {-20, -8}};  // clockwise

// A cylinder against a resting octagonal volume, from positions all round it.
void BM_ChocanCilindroPoligono(benchmark::State& state)
{
    VolumenColision cilindro, poligono;
    cilindro.SetCilindro(90, 12);
    poligono.SetPoligono(50, 8, kOcho);
    Sucesion s;
    std::vector<Vector3D> posiciones;
    for (int i = 0; i < 1024; ++i) posiciones.push_back({s.Siguiente(80.0f) - 40.0f, s.Siguiente(80.0f) - 40.0f, 0});
    const Vector3D donde{0, 0, 0};
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(ChocanVolumenes(cilindro, posiciones[i++ & 1023], 0, poligono, donde, 0));
}
BENCHMARK(BM_ChocanCilindroPoligono);

// Baseline: the circle against the octagon's outline, placed once.
void BM_CirculoPoligonoPlano(benchmark::State& state)
{
    Poligono2D octogono;
    octogono.Redimensiona(8);
    for (uint32_t k = 0; k < 8; ++k) {
        octogono.vertices[k].x = kOcho[k].x;
        octogono.vertices[k].y = kOcho[k].y;
    }
    octogono.CalculaAristas();
    Sucesion s;
    std::vector<Punto2D> centros;
    for (int i = 0; i < 1024; ++i) centros.push_back({s.Siguiente(80.0f) - 40.0f, s.Siguiente(80.0f) - 40.0f});
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(IsCirculoSolapaPoligono(centros[i++ & 1023], 12, octogono));
}
BENCHMARK(BM_CirculoPoligonoPlano);

// Baseline with the same early rejection the volume test has: the bounding circles first, then
// the circle against the outline placed once.
void BM_CirculoPoligonoConRadio(benchmark::State& state)
{
    Poligono2D octogono;
    octogono.Redimensiona(8);
    float radio = 0.0f;
    for (uint32_t k = 0; k < 8; ++k) {
        octogono.vertices[k].x = kOcho[k].x;
        octogono.vertices[k].y = kOcho[k].y;
        radio = std::max(radio, std::sqrt(kOcho[k].x * kOcho[k].x + kOcho[k].y * kOcho[k].y));
    }
    octogono.CalculaAristas();
    const float limite = (radio + 12.0f) * (radio + 12.0f);
    Sucesion s;
    std::vector<Punto2D> centros;
    for (int i = 0; i < 1024; ++i) centros.push_back({s.Siguiente(80.0f) - 40.0f, s.Siguiente(80.0f) - 40.0f});
    size_t i = 0;
    for (auto _ : state) {
        const Punto2D c = centros[i++ & 1023];
        benchmark::DoNotOptimize(c.x * c.x + c.y * c.y <= limite && IsCirculoSolapaPoligono(c, 12, octogono));
    }
}
BENCHMARK(BM_CirculoPoligonoConRadio);

// The same overlap when the polygon volume moves every time: the placed outline is rebuilt.
void BM_ChocanPoligonoEnMovimiento(benchmark::State& state)
{
    VolumenColision cilindro, poligono;
    cilindro.SetCilindro(90, 12);
    poligono.SetPoligono(50, 8, kOcho);
    int32_t angulo = 0;
    for (auto _ : state) {
        angulo += 1000003;
        benchmark::DoNotOptimize(ChocanVolumenes(cilindro, {25, 0, 0}, 0, poligono, {0, 0, 0}, angulo));
    }
}
BENCHMARK(BM_ChocanPoligonoEnMovimiento);

}  // namespace
