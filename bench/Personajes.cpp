// The status records of a squad: 10 player characters, each with 40 user actions and 24 carried
// items, rebuilt as every tick rebuilds them (reset, every action's result, the carried items' bit,
// the passage, percentage and face words), beside one bucketing pass over the same carried items by
// their entry marks (the least a rebuild that looks at each carried item must cost). The counter
// "por_personaje" is the time per character.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Objetos/ObjetosPortados.h"
#include "Juego/Personajes/AccionUsuario.h"
#include "Juego/Personajes/ComporUsuario.h"
#include "base/CPoolMemoria.h"

namespace {

constexpr int32_t kPersonajes = 10;
constexpr int32_t kAcciones = 40;
constexpr int32_t kObjetos = 24;

// A test action: every seventh hands a result each time it is asked.
class AccionBanco : public AccionUsuario {
public:
    explicit AccionBanco(int32_t n) : n(n) {}
    int32_t EntregaResultado(ParametrosPersonaje* parametros) override
    {
        if (n % 7 != 0) return 0;
        resultado = RESULTADO_ACEPTADA;
        resultadoPendiente = 1;
        return AccionUsuario::EntregaResultado(parametros);
    }
    bool IsActiva() override { return false; }
    int32_t n;
};

struct Escuadra {
    std::vector<std::unique_ptr<Bicho>> personajes;
    std::vector<std::unique_ptr<Bicho>> objetos;
    std::vector<ComporUsuario*> compors;

    Escuadra()
    {
        InicializaPools();
        for (int32_t i = 0; i < kPersonajes; ++i) {
            auto bicho = std::make_unique<Bicho>();
            bicho->SetNombre(("PERSONAJE" + std::to_string(i)).c_str());
            auto* compor = new ComporUsuario;
            bicho->PonCompor(compor);
            compor->Compor::Inicializa(nullptr);
            compor->Compor::SetDueno(bicho.get());
            bicho->SetParametrosPersonaje(&compor->parametros);
            compor->modo = MODO_NORMAL;
            for (int32_t a = 0; a < kAcciones; ++a) compor->acciones.Anade(new AccionBanco(a));
            auto* portados = new ObjetosPortados;
            portados->Inicializa(bicho.get());
            bicho->SetObjetosPortados(portados);
            for (int32_t o = 0; o < kObjetos; ++o) {
                objetos.push_back(std::make_unique<Bicho>());
                portados->Anade(objetos.back().get());
                portados->BuscaEntrada(objetos.back().get())->marca = uint32_t(o % 5) << 2;
            }
            compors.push_back(compor);
            personajes.push_back(std::move(bicho));
        }
    }
    ~Escuadra()
    {
        for (auto& p : personajes) {
            p->SetParametrosPersonaje(nullptr);
            if (p->GetObjetosPortados() != nullptr) p->GetObjetosPortados()->Vacia();
        }
    }
};

Escuadra& GetEscuadra()
{
    static Escuadra escuadra;
    return escuadra;
}

void BM_ReconstruyeParametros(benchmark::State& estado)
{
    Escuadra& e = GetEscuadra();
    for (auto _ : estado) {
        for (ComporUsuario* c : e.compors) c->ActualizaParametros();
        benchmark::DoNotOptimize(e.compors.front()->parametros.banderasEstado);
    }
    estado.counters["por_personaje"] = benchmark::Counter(
        double(kPersonajes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// One pass over every carried item of the squad, counting the items of each entry mark.
void BM_ClasificaObjetosPortados(benchmark::State& estado)
{
    Escuadra& e = GetEscuadra();
    for (auto _ : estado) {
        std::array<int32_t, 8> cubos{};
        for (auto& p : e.personajes) {
            CIteradorLista<EntradaObjetoPortado*> it;
            for (it.Inicia(&p->GetObjetosPortados()->GetLista(), true); !it.IsFinal(); it.Avanza())
                ++cubos[(it.Actual()->marca >> 2) & 7];
            it.Termina();
        }
        benchmark::DoNotOptimize(cubos);
    }
    estado.counters["por_personaje"] = benchmark::Counter(
        double(kPersonajes), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ReconstruyeParametros);
BENCHMARK(BM_ClasificaObjetosPortados);

}  // namespace
