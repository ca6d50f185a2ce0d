#include "Juego/Bichos/ConsultasDummy.h"

namespace {

ConsultasDummy s_sinDummies;
ConsultasDummy* s_consultas = &s_sinDummies;

}  // namespace

ConsultasDummy& GetConsultasDummy() { return *s_consultas; }

void PonConsultasDummy(ConsultasDummy* consultas) { s_consultas = consultas != nullptr ? consultas : &s_sinDummies; }
