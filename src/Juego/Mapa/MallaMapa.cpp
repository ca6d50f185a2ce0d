#include "Juego/Mapa/MallaMapa.h"

#include "Juego/Mapa/MallaEscenarios.h"

namespace {

MallaMapa* s_malla = nullptr;

}  // namespace

MallaMapa& GetMallaMapa() { return s_malla ? *s_malla : GetMallaEscenarios(); }

void PonMallaMapa(MallaMapa* malla) { s_malla = malla; }
