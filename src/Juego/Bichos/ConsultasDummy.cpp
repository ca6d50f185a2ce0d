#include "Juego/Bichos/ConsultasDummy.h"

#include "base/RegistroCaras.h"

namespace {

ConsultasDummy s_sinObjetos;
ConsultasDummy* s_consultas = &s_sinObjetos;

bool Lleno() { return s_consultas != &s_sinObjetos; }
const AltaGrupoCara alta{"ConsultasDummy", "the angle of the window a scenery dummy leans out of",
                         "scenery behaviours' logic", &Lleno};

}  // namespace

ConsultasDummy& GetConsultasDummy() { return *s_consultas; }

void PonConsultasDummy(ConsultasDummy* consultas) { s_consultas = consultas != nullptr ? consultas : &s_sinObjetos; }
