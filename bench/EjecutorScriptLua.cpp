// The script executor's run loop on a counting loop (a variable added to until it reaches a bound,
// ADDVAR and IF ... GOTO: one general instruction and one control-flow line a turn) beside the
// same loop in Lua 5.4, the fastest honest baseline of an embeddable interpreter, both in this
// program. Items are loop turns per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

extern "C" {
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
}

#include "Juego/Script/DefScript.h"
#include "Juego/Script/EjecutorScript.h"
#include "Juego/Script/TablaInstrucciones.h"
#include "data/FicheroDatos.h"

namespace {

constexpr int64_t kVueltas = 100000;

void BM_EjecutorScript(benchmark::State& state)
{
    TablaInstrucciones::Ordena();
    const std::string texto =
        "[ .NOMBRE Cuenta .SIMPLE FALSE .VARIABLES ( TDS_NUMERO i ) .ORDENES ( ! : L ! ADDVAR $i 1 "
        "! IF ( $i < " +
        std::to_string(kVueltas) + " ) GOTO L ELSE Fin ! : Fin ! ESPERAR_INFINITO ) ]";
    FicheroDatosTexto fichero;
    DefScript script;
    if (fichero.LeeTexto(texto.c_str(), nullptr) != 0 ||
        script.Lee(GrupoDeScript{"BENCH", 0, nullptr}, fichero.GetRaiz(), 0) != 0) {
        state.SkipWithError("the counting script does not compile");
        return;
    }
    EjecutorScript ejecutor;
    ejecutor.Inicializa();
    for (auto _ : state) {
        PeticionLanzamiento p;
        p.programa = &script;
        EstadoMiembroScript informe;
        ejecutor.LanzaScript(p, &informe);
        // The run loop stops at its budget of instructions a call and goes on at each advance.
        while (ejecutor.GetTipoInstruccion() != 36) ejecutor.Avanza();
    }
    state.SetItemsProcessed(state.iterations() * kVueltas);
}
BENCHMARK(BM_EjecutorScript)->Unit(benchmark::kMillisecond);

void BM_Lua(benchmark::State& state)
{
    lua_State* l = luaL_newstate();
    luaL_openlibs(l);
    const std::string codigo = "local i = 0 while i < " + std::to_string(kVueltas) + " do i = i + 1 end return i";
    if (luaL_loadstring(l, codigo.c_str()) != LUA_OK) {
        state.SkipWithError("the Lua loop does not load");
        lua_close(l);
        return;
    }
    const int funcion = luaL_ref(l, LUA_REGISTRYINDEX);
    for (auto _ : state) {
        lua_rawgeti(l, LUA_REGISTRYINDEX, funcion);
        if (lua_pcall(l, 0, 1, 0) != LUA_OK) state.SkipWithError("the Lua loop fails");
        benchmark::DoNotOptimize(lua_tointeger(l, -1));
        lua_pop(l, 1);
    }
    state.SetItemsProcessed(state.iterations() * kVueltas);
    lua_close(l);
}
BENCHMARK(BM_Lua)->Unit(benchmark::kMillisecond);

}  // namespace
