// Mission rules: one tick of 200 rules of five conditions each (a flag, an event count, the dead
// of a character list, a player-information item and one character's death), read from a mission
// logic section and evaluated on the checking schedule with their operations run. Beside it, the
// same five tests written as a plain loop over arrays of the same tables, with no schedule, no
// classes and no operations.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ObjetivosBench.h"
#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/BitsBicho.h"
#include "Juego/Bichos/EntidadesMundo.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mision/InstalacionJuego.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Registros/Registros.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int32_t kReglas = 200;
constexpr int32_t kListas = 10;
constexpr int32_t kMiembros = 8;
constexpr int32_t kFlags = 20;

struct Escena {
    Mundo mundo;
    Mundo* anterior = nullptr;
    FicheroDatosTexto seccion;
    Intendencia intendencia;
    std::vector<Bicho*> bichos;

    Escena()
    {
        InicializaRegistrosClases();
        mundo.SetEntidades(&EntidadesMundo::Instancia());
        anterior = g_Mundo;
        InstalacionJuego::PublicaMundo(&mundo);
        std::string texto = "[ .FLAGS ( ";
        for (int32_t f = 0; f < kFlags; ++f) texto += "F" + std::to_string(f) + " ";
        texto += ") .INFOJUG [ .OBJETIVOS ( [ .NOMBRE OB1 ] [ .NOMBRE OB2 ] ) ] .LISTAS_BICHOS ( ";
        for (int32_t l = 0; l < kListas; ++l) {
            texto += "[ .NOMBRE L" + std::to_string(l) + " .BICHOS ( ";
            for (int32_t m = 0; m < kMiembros; ++m) {
                const std::string nombre = "B" + std::to_string(l * kMiembros + m);
                auto* b = new Bicho;
                b->Crea(nombre.c_str(), "ALEMAN", "", nullptr);
                mundo.AnadeBicho(b);
                bichos.push_back(b);
                texto += nombre + " ";
            }
            texto += ") ] ";
        }
        mundo.AplicaOperacionesListas();
        texto += ") .REGLAS ( ";
        for (int32_t r = 0; r < kReglas; ++r) {
            const std::string f = "F" + std::to_string(r % kFlags);
            texto += "[ .CONDICIONES ( ( CondFlagIntendencia [ .NOMBREFLAG " + f + " ] ) ( CondEvento [ .EVENTO EV" +
                     std::to_string(r % 10) +
                     "X .NUM_MINIMO 2 .CUANDOCOMPROBAR SIEMPRE ] ) ( CondBichosMuertos [ "
                     ".BICHOS L" +
                     std::to_string(r % kListas) + " .PORCENTAJE 50 ] ) ( CondInfoJug [ .INFOJUG OB" +
                     std::to_string(1 + r % 2) + " .ESTADO NO_CONSEGUIDO ] ) ( CondBichoMuerto [ .BICHO B" +
                     std::to_string(r % (kListas * kMiembros)) +
                     " ] ) ) .TIPOANDOR OR "
                     ".OPERACIONES ( ( OperCambiaFlagIntendencia [ .NOMBREFLAG F0 .SETALVALOR 0 ] ) ) ] ";
        }
        texto += ") ]";
        seccion.LeeTexto(texto.c_str(), nullptr);
        intendencia.Carga(seccion.GetRaiz());
        // Some dead: a third of the characters.
        for (size_t i = 0; i < bichos.size(); i += 3) bichos[i]->PonEstado(PALABRA_ENTIDAD, 0x1);
        intendencia.Actualiza();
    }
    ~Escena()
    {
        intendencia.Libera();
        mundo.Libera();
        InstalacionJuego::PublicaMundo(anterior);
    }
};

void BM_ReglasUnTick(benchmark::State& state)
{
    Escena escena;
    ReglasMision& reglas = *escena.intendencia.GetReglas();
    for (auto _ : state) reglas.Actualiza();
    state.SetItemsProcessed(state.iterations() * kReglas * 5);
}
BENCHMARK(BM_ReglasUnTick);

// The same five tests per rule on plain arrays: flag bytes, event counts, list members' state
// words, item marks and one state word.
void BM_BucleDirecto(benchmark::State& state)
{
    Escena escena;
    std::vector<uint8_t> flags(kFlags, 0);
    std::vector<int32_t> cuentas(10, 1);
    std::vector<uint8_t> conseguidos = {0, 1};
    std::vector<const Bicho*> miembros(escena.bichos.begin(), escena.bichos.end());
    uint32_t cumplidas = 0;
    for (auto _ : state) {
        for (int32_t r = 0; r < kReglas; ++r) {
            const bool flag = flags[size_t(r % kFlags)] != 0;
            const bool evento = cuentas[size_t(r % 10)] >= 2;
            int32_t muertos = 0;
            const int32_t l = r % kListas;
            for (int32_t m = 0; m < kMiembros; ++m)
                muertos += miembros[size_t(l * kMiembros + m)]->IsEstado(PALABRA_ENTIDAD, 0x1) ? 1 : 0;
            const bool lista = muertos >= kMiembros / 2;
            const bool info = conseguidos[size_t(r % 2)] == 0;
            const bool muerto = miembros[size_t(r % (kListas * kMiembros))]->IsEstado(PALABRA_ENTIDAD, 0x1);
            cumplidas += (flag || evento || lista || info || muerto) ? 1 : 0;
        }
        benchmark::DoNotOptimize(cumplidas);
    }
    state.SetItemsProcessed(state.iterations() * kReglas * 5);
}
BENCHMARK(BM_BucleDirecto);

const std::vector<ObjetivoBench> kObjetivos = {
    {"200 rules of five conditions, a tick", "BM_ReglasUnTick", kTiempoMaximo, 1e-3},
    {"the rules / the same tests in a plain loop (shown)", "BM_ReglasUnTick", "BM_BucleDirecto", -1.0},
};

}  // namespace

BRDL_BENCHMARK_MAIN(kObjetivos)
