#include "Juego/Bichos/ConsultasDummy.h"

#include "base/RegistroCaras.h"

namespace {

ConsultasDummy s_sinObjetos;
ConsultasDummy* s_consultas = &s_sinObjetos;

bool Lleno() { return s_consultas != &s_sinObjetos; }
const AltaGrupoCara alta{"ConsultasDummy", "the object a scenery dummy is put at", "scenery behaviours' logic", &Lleno};

}  // namespace

ConsultasDummy& GetConsultasDummy() { return *s_consultas; }

void PonConsultasDummy(ConsultasDummy* consultas) { s_consultas = consultas != nullptr ? consultas : &s_sinObjetos; }
