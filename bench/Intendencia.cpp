// Mission events: 1,000 events raised through the mission logic, each delivered in its fixed
// order to 200 subscriptions (20 events, ten subscribers each; the list is walked for every
// raise) and to 100 active rules (each condition told every event). Beside it, the same
// deliveries found through hash maps: the subscribers of an event by its code, the rules by the
// events they listen to.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Registros/RegistroClases.h"
#include "Juego/Script/Regla.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int32_t kEventos = 1000;
constexpr int32_t kSuscripciones = 200;
constexpr int32_t kReglas = 100;
constexpr int32_t kCodigos = 20;

class ComporMudo : public Compor {
public:
    void RecibeEvento(int32_t, void*) override { ++recibidos; }
    int64_t recibidos = 0;
};

// A condition that listens to one event and counts it.
class CondCuenta : public Cond {
public:
    int32_t LeeParametros(const NodoDatos* nodo) override
    {
        evento = uint32_t(nodo ? nodo->GetInt("EVENTO", 0) : 0);
        return 0;
    }
    bool QuiereEventos() override { return true; }
    void RecibeEvento(int32_t codigo, int32_t) override { oidos += uint32_t(codigo) == evento ? 1 : 0; }
    uint32_t evento = 0;
    int64_t oidos = 0;
};

class OperNada : public Oper {};

EntradaRegistro<Cond> s_condiciones[] = {Entrada<CondCuenta, Cond>("CondCuenta")};
EntradaRegistro<Oper> s_operaciones[] = {Entrada<OperNada, Oper>("OperNada")};

uint32_t Codigo(int32_t i) { return 0x45560000u + uint32_t(i); }

struct Escena {
    RegistroClases<Cond> registroCond{s_condiciones};
    RegistroClases<Oper> registroOper{s_operaciones};
    FicheroDatosTexto seccion;
    Intendencia intendencia;
    ComporMudo compor;
    std::vector<std::unique_ptr<Bicho>> bichos;
    std::vector<uint32_t> lanzados;

    Escena()
    {
        PonRegistrosRegla(&registroCond, &registroOper);
        std::string texto = "[ .REGLAS ( ";
        for (int32_t r = 0; r < kReglas; ++r)
            texto += "[ .CONDICIONES ( ( CondCuenta [ .EVENTO " + std::to_string(Codigo(r % kCodigos)) +
                     " ] ) ) .OPERACIONES ( ( OperNada [ ] ) ) ] ";
        texto += ") ]";
        seccion.LeeTexto(texto.c_str(), nullptr);
        intendencia.Carga(seccion.GetRaiz());
        for (int32_t s = 0; s < kSuscripciones; ++s) {
            auto b = std::make_unique<Bicho>();
            b->Crea(("Oyente" + std::to_string(s)).c_str(), "ALIADO", "", nullptr);
            b->PonCompor(&compor);
            intendencia.EncolaEventoBicho(Codigo(s % kCodigos), b.get());
            bichos.push_back(std::move(b));
        }
        // One event in five is one nobody subscribed to.
        for (int32_t e = 0; e < kEventos; ++e) lanzados.push_back(Codigo(e % (kCodigos + kCodigos / 4)));
    }
    ~Escena()
    {
        for (auto& b : bichos) b->SueltaCompor();
        intendencia.Libera();
        PonRegistrosRegla(nullptr, nullptr);
    }
};

void BM_EventosDeLaIntendencia(benchmark::State& state)
{
    Escena escena;
    for (auto _ : state) {
        for (uint32_t codigo : escena.lanzados) benchmark::DoNotOptimize(escena.intendencia.LanzaEvento(codigo));
    }
    benchmark::DoNotOptimize(escena.compor.recibidos);
    state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_EventosDeLaIntendencia);

// The same deliveries through hash maps built once: the subscribers and the listening
// conditions of each code.
void BM_EventosPorTablaHash(benchmark::State& state)
{
    Escena escena;
    std::unordered_map<uint32_t, std::vector<Bicho*>> suscriptores;
    for (int32_t s = 0; s < kSuscripciones; ++s)
        suscriptores[Codigo(s % kCodigos)].push_back(escena.bichos[size_t(s)].get());
    std::unordered_map<uint32_t, std::vector<Cond*>> oyentes;
    ReglasMision& reglas = *escena.intendencia.GetReglas();
    for (int32_t r = 0; r < reglas.GetNumReglas(); ++r)
        for (const auto& c : reglas.GetRegla(r)->GetCondiciones())
            oyentes[static_cast<CondCuenta*>(c.get())->evento].push_back(c.get());
    for (auto _ : state) {
        for (uint32_t codigo : escena.lanzados) {
            if (auto it = suscriptores.find(codigo); it != suscriptores.end())
                for (Bicho* b : it->second) {
                    uint32_t parametro = codigo;
                    b->RecibeEvento(EVENTO_MISION, &parametro);
                }
            if (auto it = oyentes.find(codigo); it != oyentes.end())
                for (Cond* c : it->second) c->EntregaEvento(int32_t(codigo), 0);
        }
    }
    benchmark::DoNotOptimize(escena.compor.recibidos);
    state.SetItemsProcessed(state.iterations() * kEventos);
}
BENCHMARK(BM_EventosPorTablaHash);

}  // namespace
