#include "Juego/Mapa/MallaMapa.h"

namespace {

MallaMapa s_sinEscenas;
MallaMapa* s_malla = &s_sinEscenas;

}  // namespace

MallaMapa& GetMallaMapa() { return *s_malla; }

void PonMallaMapa(MallaMapa* malla) { s_malla = malla != nullptr ? malla : &s_sinEscenas; }
