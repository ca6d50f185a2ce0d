#include "sound/ServiciosSonido.h"

namespace {
FuncionMidiendoArranque g_midiendo = nullptr;
}

void PonFuncionMidiendoArranque(FuncionMidiendoArranque funcion) { g_midiendo = funcion; }

bool IsMidiendoArranque() { return g_midiendo != nullptr && g_midiendo(); }
