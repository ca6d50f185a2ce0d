#include "data/Dificultad.h"

namespace {
FuncionDificultad g_fuenteDificultad = nullptr;
}

void PonFuncionDificultad(FuncionDificultad funcion) { g_fuenteDificultad = funcion; }

int32_t GetDificultadDatos()
{
    if (g_fuenteDificultad == nullptr) return 1;
    const int32_t nivel = g_fuenteDificultad();
    return nivel < 0 ? 0 : nivel > 2 ? 2 : nivel;
}

int32_t GetDificultadFuente() { return g_fuenteDificultad == nullptr ? 1 : g_fuenteDificultad(); }
