// Loading a sector file of 5000 polygons (a 100 x 50 mesh of quads on terraced ground, less one,
// and a deck over it) beside reading the same bytes: a copy of the bytes in memory (the
// memory-bandwidth limit) and a pass over every 32-bit field (what any field-by-field reader
// pays before it builds anything). The file is loaded with its ready-made grid ("HAS2") and
// without one (the grid then computed from the polygons).
#include "Juego/Geometria/CargadorSectores.h"
#include "formatos/EscritorSectores.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

constexpr int kColumnas = 100, kFilas = 50;
constexpr float kLado = 40.0f;

demo::SectorDescrito Malla()
{
    demo::MallaSector malla;
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c) {
            if (c == 0 && f == 0) continue;  // a hole in the corner: 4999 quads
            const float x = float(c) * kLado, y = float(f) * kLado;
            demo::PoligonoSector& p = malla.Anade({{x, y}, {x + kLado, y}, {x + kLado, y + kLado}, {x, y + kLado}});
            // Terraces of 0 to 90 in steps of 30, so that steps, drops and walls appear.
            demo::PonPlano(p, float(((c / 7) + (f / 5)) % 4) * 30.0f);
            p.flags |= 1;  // walkable
            p.grafico = uint8_t(c % 16);
        }
    // The 5000th polygon: a deck over a band of the mesh.
    demo::PoligonoSector& puente = malla.Anade({{400, 400}, {800, 400}, {800, 440}, {400, 440}}, true);
    demo::PonPlano(puente, 120.0f);
    puente.flags |= 1;
    return malla.Termina("BANCO", {"ZONA"});
}

std::vector<uint8_t> Fichero(demo::RejillaSector tipo)
{
    demo::SectorDescrito sector = Malla();
    if (tipo == demo::RejillaSector::Ninguna) return demo::EscribeSector(sector);
    std::vector<uint8_t> bytes = demo::EscribeSector(sector);
    CargadorSectores cargador;
    cargador.Prepara(1);
    cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "BANCO", 0);
    GeometriaEscenario& escena = *cargador.GetLista()->GetGeometria(0);
    escena.rejilla.OrdenaCeldas();
    sector.rejilla = tipo;
    sector.columnas = escena.rejilla.columnas;
    sector.filas = escena.rejilla.filas;
    for (int32_t f = 0; f < sector.filas; ++f)
        for (int32_t c = 0; c < sector.columnas; ++c) {
            int32_t n = 0;
            PoligonoMapa** celda = escena.rejilla.GetPoligonosCelda(c, f, n);
            std::vector<int32_t> indices;
            for (int32_t i = 0; i < n; ++i) indices.push_back(celda[i]->indice);
            sector.celdas.push_back(std::move(indices));
        }
    return demo::EscribeSector(sector);
}

void Carga(benchmark::State& estado, demo::RejillaSector tipo)
{
    const std::vector<uint8_t> bytes = Fichero(tipo);
    for (auto _ : estado) {
        CargadorSectores cargador;
        if (cargador.Prepara(1) != 0 || cargador.CargaSectorDeMemoria(bytes.data(), bytes.size(), "BANCO", 0) != 0) {
            estado.SkipWithError(cargador.GetError().c_str());
            break;
        }
        cargador.MarcaPoligonosCubiertos();
        benchmark::DoNotOptimize(cargador.GetLista()->GetGeometria(0)->numTramos);
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(bytes.size()));
}

void BM_CargaSectorHAS2(benchmark::State& estado) { Carga(estado, demo::RejillaSector::Has2); }
void BM_CargaSectorSinRejilla(benchmark::State& estado) { Carga(estado, demo::RejillaSector::Ninguna); }

void BM_CopiaBytes(benchmark::State& estado)
{
    const std::vector<uint8_t> bytes = Fichero(demo::RejillaSector::Has2);
    std::vector<uint8_t> copia(bytes.size());
    for (auto _ : estado) {
        std::memcpy(copia.data(), bytes.data(), bytes.size());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(bytes.size()));
}

void BM_LeeCampos(benchmark::State& estado)
{
    const std::vector<uint8_t> bytes = Fichero(demo::RejillaSector::Has2);
    for (auto _ : estado) {
        uint32_t suma = 0;
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4) {
            uint32_t campo = 0;
            std::memcpy(&campo, &bytes[i], 4);
            suma ^= campo + uint32_t(i);
        }
        benchmark::DoNotOptimize(suma);
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(bytes.size()));
}

BENCHMARK(BM_CargaSectorHAS2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CargaSectorSinRejilla)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopiaBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LeeCampos)->Unit(benchmark::kMicrosecond);

}  // namespace
