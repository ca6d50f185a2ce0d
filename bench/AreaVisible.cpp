// The visible floor area of one vision, recomputed: a scene of 20 x 20 floor squares of 100 units
// (some raised 30 units as steps, some occluders), a watcher in the middle looking 700 units
// ahead over a wedge of 60 degrees.
//
// BM_AreaVisible recomputes the area (`AreaVisible::Calcula` with the vision's recompute byte
// set): the gathering with its sight tests, the clipping, the shadows and the bands. BM_Clipper is
// the baseline of the clipping alone: the same floor polygons intersected with the same view
// triangle and the same shadows taken away, by Clipper (libpolyclipping), which knows nothing of
// sight lines. The goal is 1 ms a recomputation.
#include <benchmark/benchmark.h>

#include <polyclipping/clipper.hpp>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Geometria/FlagsPoligono.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/ListaGeometriasEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Navegacion/EstadosFisicos.h"
#include "Juego/Percepcion/AreaVisible.h"
#include "Juego/Percepcion/VistaTriangular.h"
#include "ObjetivosBench.h"
#include "formatos/EscritorSectores.h"

namespace {

constexpr int32_t kLado = 20;
constexpr float kCasilla = 100.0f;
constexpr float kRango = 700.0f;
// Clipper works on integers: a hundredth of a unit.
constexpr double kEscala = 100.0;

std::unique_ptr<ListaGeometriasEscenario> Escena()
{
    demo::MallaSector malla;
    for (int32_t j = 0; j < kLado; ++j)
        for (int32_t i = 0; i < kLado; ++i) {
            const float x = float(i) * kCasilla, y = float(j) * kCasilla;
            demo::PoligonoSector& p =
                malla.Anade({{x, y}, {x + kCasilla, y}, {x + kCasilla, y + kCasilla}, {x, y + kCasilla}});
            const bool escalon = (i * 7 + j * 3) % 11 == 0;
            const bool oclusor = (i * 5 + j * 11) % 17 == 0 && !(i == kLado / 2 && j == kLado / 2);
            demo::PonPlano(p, escalon ? 30.0f : 0.0f);
            p.flags |= POLIGONO_TRANSITABLE | (oclusor ? POLIGONO_OCLUSOR : 0u);
        }
    const std::vector<uint8_t> bytes = demo::EscribeSector(malla.Termina("BENCH", {}));
    CargadorSectores cargador;
    if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "BENCH.SEC", 0) != 0)
        return nullptr;
    return cargador.TomaLista();
}

struct Vigia {
    std::unique_ptr<ListaGeometriasEscenario> lista = Escena();
    Bicho bicho;
    VistaTriangular vista;
    AreaVisible area;

    Vigia()
    {
        if (!lista) return;
        GeometriaEscenario& g = *lista->GetGeometria(0);
        const float c = kLado * kCasilla / 2 + 50.0f;
        PoligonoMapa* suelo = g.GetPoligonoBajoPunto(c, c, 1e6f);
        bicho.SetNombre("Vigia");
        bicho.PonPosicion({c, c, suelo ? suelo->GetAlturaEn(c, c) : 0.0f});
        bicho.SetPoligono(suelo);
        bicho.SetEscenario(0);
        bicho.SetEstadoFisico(FST_ANDANDO);
        bicho.SetAngulo(0x10000000u);
        bicho.SetVista(&vista);
        vista.Lee(nullptr, &bicho);
        vista.SetRango(kRango);
        area.Inicia(&vista);
    }
    ~Vigia() { bicho.SetVista(nullptr); }
};

ClipperLib::IntPoint Punto(float x, float y)
{
    return {ClipperLib::cInt(std::lround(x * kEscala)), ClipperLib::cInt(std::lround(y * kEscala))};
}

void BM_AreaVisible(benchmark::State& estado)
{
    Vigia v;
    if (!v.lista) {
        estado.SkipWithError("the scene does not load");
        return;
    }
    for (auto _ : estado) {
        v.vista.configurada = 1;
        benchmark::DoNotOptimize(v.area.Calcula());
    }
    estado.counters["piezas"] = double(v.area.GetNumPiezas());
    estado.counters["sombras"] = double(v.area.GetNumSombrasBorde() + v.area.GetNumSombrasEscalon());
}
BENCHMARK(BM_AreaVisible);

void BM_Clipper(benchmark::State& estado)
{
    Vigia v;
    if (!v.lista || !v.area.Calcula()) {
        estado.SkipWithError("the scene does not load");
        return;
    }
    GeometriaEscenario& g = *v.lista->GetGeometria(0);
    // The same floor polygons, the view triangle and each occluder's shadow as a quad reaching
    // past the view.
    ClipperLib::Paths suelos, oclusores;
    for (uint32_t i = 0; i < g.GetNumPoligonosTotal(); ++i) {
        const PoligonoMapa& p = *g.GetPoligonoPorIndice(int32_t(i));
        ClipperLib::Path camino;
        for (uint16_t k = 0; k < p.numTramos; ++k)
            camino.push_back(Punto(p.tramos[k].origen->x, p.tramos[k].origen->y));
        ((p.flags & POLIGONO_OCLUSOR) ? oclusores : suelos).push_back(camino);
    }
    const Vector3D ojo = v.bicho.GetPosicion();
    const float rumbo = float(0x10000000u) * 3.14159265f / 2147483648.0f, semi = 3.14159265f / 6.0f;
    const float r = kRango / std::cos(semi);
    const ClipperLib::Path triangulo = {Punto(ojo.x, ojo.y),
                                        Punto(ojo.x + r * std::cos(rumbo - semi), ojo.y + r * std::sin(rumbo - semi)),
                                        Punto(ojo.x + r * std::cos(rumbo + semi), ojo.y + r * std::sin(rumbo + semi))};
    ClipperLib::Paths sombras;
    for (const ClipperLib::Path& o : oclusores) {
        // The quad from the occluder's corners pushed 3000 units away from the eye, as a union of
        // the corners' rays.
        ClipperLib::Path lejos;
        for (const ClipperLib::IntPoint& q : o) {
            const double dx = double(q.X) / kEscala - ojo.x, dy = double(q.Y) / kEscala - ojo.y;
            const double d = std::hypot(dx, dy);
            lejos.push_back(Punto(float(ojo.x + dx / d * 3000.0), float(ojo.y + dy / d * 3000.0)));
        }
        for (size_t k = 0; k < o.size(); ++k) {
            const size_t s = (k + 1) % o.size();
            sombras.push_back({o[k], o[s], lejos[s], lejos[k]});
        }
    }
    size_t piezas = 0;
    for (auto _ : estado) {
        ClipperLib::Clipper recorte;
        recorte.AddPaths(suelos, ClipperLib::ptSubject, true);
        recorte.AddPath(triangulo, ClipperLib::ptClip, true);
        ClipperLib::Paths enVista;
        recorte.Execute(ClipperLib::ctIntersection, enVista, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        ClipperLib::Clipper resta;
        resta.AddPaths(enVista, ClipperLib::ptSubject, true);
        resta.AddPaths(sombras, ClipperLib::ptClip, true);
        ClipperLib::Paths visibles;
        resta.Execute(ClipperLib::ctDifference, visibles, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
        piezas = visibles.size();
        benchmark::DoNotOptimize(visibles.data());
    }
    estado.counters["piezas"] = double(piezas);
}
BENCHMARK(BM_Clipper);

const std::vector<ObjetivoBench> kObjetivos = {
    {"the visible area of one vision, a recomputation, <= 1 ms", "BM_AreaVisible", kTiempoMaximo, 0.001},
    {"visible area / Clipper clipping the same polygons", "BM_AreaVisible", "BM_Clipper", -1},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
