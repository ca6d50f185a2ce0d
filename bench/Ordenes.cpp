// A network turn of 50 orders: encoded one by one into their buffers and copied into the turn's
// message, then decoded and delivered; beside them, the fastest honest baseline, a memcpy of the
// same bytes. And the look-up of a target by name as the decoder does it (the world's
// case-insensitive scan of its bichos), beside a hash map of the names folded to capitals.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "EngineGrafico/Grafico2D/BufferBytes.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Geometria/CargadorSectores.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Ordenes/DespachadorOrdenes.h"
#include "base/CPoolMemoria.h"
#include "formatos/EscritorSectores.h"
#include "Juego/Mision/InstalacionJuego.h"

namespace {

constexpr int32_t kBichos = 200;
constexpr int32_t kOrdenes = 50;

class ComporMudo : public Compor {
public:
    void RecibeEvento(int32_t, void*) override { ++recibidas; }
    int64_t recibidas = 0;
};

// A world of one scene of eight polygons and 200 bichos, and a turn of 50 orders for them.
struct Turno {
    Mundo mundo;
    ComporMudo compor;
    DespachadorOrdenes despachador;
    std::vector<Bicho*> bichos;
    std::vector<Orden> ordenes;

    Turno()
    {
        InicializaPools();
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        InstalacionJuego::PublicaMundo(&mundo);
        demo::MallaSector malla;
        for (int i = 0; i < 8; ++i)
            malla
                .Anade({{10.0f * float(i), 0},
                        {10.0f * float(i + 1), 0},
                        {10.0f * float(i + 1), 10},
                        {10.0f * float(i), 10}})
                .flags |= POLIGONO_TRANSITABLE;
        const std::vector<uint8_t> sector = demo::EscribeSector(malla.Termina("BANCO", {}));
        CargadorSectores cargador;
        cargador.Prepara(1);
        cargador.CargaSectorDeMemoria(sector.data(), sector.size(), "BANCO.SEC", 0);
        PonPropio(mundo.Gestores().GetGeometrias(), cargador.TomaLista().release());
        for (int32_t i = 0; i < kBichos; ++i) {
            auto* b = new Bicho;
            b->SetNombre(("Soldado_De_Guardia_" + std::to_string(i)).c_str());
            b->PonCompor(&compor);
            mundo.AnadeBicho(b);
            bichos.push_back(b);
        }
        mundo.AplicaOperacionesListas();
        PoligonoMapa* poligono = mundo.GetGeometriaEscenario(0)->GetPoligonoPorIndice(3);
        for (int32_t i = 0; i < kOrdenes; ++i) {
            Orden o;
            switch (i % 3) {
            case 0:
                o.SetTipo(V_VETE_A_PUNTO);
                o.Get<ParametrosPunto>()->pos = {35.0f, 5.0f, 0.0f, poligono};
                break;
            case 1:
                o.SetTipo(V_ACUCHILLA);
                o.Get<ParametrosBicho>()->bicho = bichos[size_t(kBichos - 1 - i)];
                break;
            default:
                o.SetTipo(V_PASA_OBJETO);
                *o.Get<ParametrosPasarObjeto>() = {
                    bichos[size_t(i + 100)], bichos[size_t(i)], bichos[size_t(i + 50)], 2, 1, 0};
            }
            ordenes.push_back(o);
        }
        despachador.Inicializa(true);
    }
    ~Turno()
    {
        InstalacionJuego::PublicaMundo(nullptr);
        for (Bicho* b : bichos) b->SueltaCompor();
    }
    // The turn's message, built as the network game builds it.
    void Mensaje(BufferBytes& mensaje)
    {
        for (int32_t i = 0; i < kOrdenes; ++i) despachador.EnviaOrden(bichos[size_t(i * 3)], ordenes[size_t(i)]);
        mensaje.Asigna(uint32_t(despachador.GetBytesPendientes()), nullptr, BufferBytes::RESERVA);
        despachador.VuelcaOrdenes(mensaje);
    }
};

Turno& GetTurno()
{
    static Turno turno;
    return turno;
}

void BM_CodificaTurno(benchmark::State& estado)
{
    Turno& t = GetTurno();
    int64_t bytes = 0;
    for (auto _ : estado) {
        BufferBytes mensaje;
        t.Mensaje(mensaje);
        bytes = mensaje.GetLongitud();
        benchmark::DoNotOptimize(mensaje.GetDatos());
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * bytes);
    estado.counters["bytes"] = double(bytes);
}

void BM_AplicaTurno(benchmark::State& estado)
{
    Turno& t = GetTurno();
    BufferBytes mensaje;
    t.Mensaje(mensaje);
    for (auto _ : estado) {
        BufferBytes lectura;
        lectura.Asigna(mensaje.GetLongitud(), const_cast<uint8_t*>(mensaje.GetDatos()), BufferBytes::PRESTADO);
        if (t.despachador.AplicaOrdenesRecibidas(lectura, kOrdenes) != kOrdenes)
            estado.SkipWithError("the turn did not decode");
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(mensaje.GetLongitud()));
}

void BM_CopiaMismosBytes(benchmark::State& estado)
{
    Turno& t = GetTurno();
    BufferBytes mensaje;
    t.Mensaje(mensaje);
    std::vector<uint8_t> destino(mensaje.GetLongitud());
    for (auto _ : estado) {
        std::memcpy(destino.data(), mensaje.GetDatos(), destino.size());
        benchmark::DoNotOptimize(destino.data());
        benchmark::ClobberMemory();
    }
    estado.SetBytesProcessed(int64_t(estado.iterations()) * int64_t(destino.size()));
}

// The names an order of the turn names, spread over the world's list.
std::vector<std::string> Nombres()
{
    std::vector<std::string> n;
    for (int32_t i = 0; i < kOrdenes; ++i) n.push_back("soldado_de_guardia_" + std::to_string((i * 37) % kBichos));
    return n;
}

void BM_BuscaNombreEnElMundo(benchmark::State& estado)
{
    Turno& t = GetTurno();
    const std::vector<std::string> nombres = Nombres();
    for (auto _ : estado)
        for (const std::string& n : nombres) benchmark::DoNotOptimize(t.mundo.BuscaBicho(n.c_str()));
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kOrdenes);
}

std::string Mayusculas(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return s;
}

void BM_BuscaNombreEnTablaHash(benchmark::State& estado)
{
    Turno& t = GetTurno();
    std::unordered_map<std::string, Bicho*> tabla;
    for (Bicho* b : t.bichos) tabla.emplace(Mayusculas(b->GetNombre()), b);
    const std::vector<std::string> nombres = Nombres();
    for (auto _ : estado)
        for (const std::string& n : nombres) benchmark::DoNotOptimize(tabla.find(Mayusculas(n)));
    estado.SetItemsProcessed(int64_t(estado.iterations()) * kOrdenes);
}

BENCHMARK(BM_CodificaTurno);
BENCHMARK(BM_AplicaTurno);
BENCHMARK(BM_CopiaMismosBytes);
BENCHMARK(BM_BuscaNombreEnElMundo);
BENCHMARK(BM_BuscaNombreEnTablaHash);

}  // namespace
