#include "Juego/Bichos/ConsultasDummy.h"

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/Dummy.h"
#include "base/RegistroCaras.h"

namespace {

ConsultasDummy s_sinObjetos;
ConsultasDummy* s_consultas = &s_sinObjetos;

bool Lleno() { return s_consultas != &s_sinObjetos; }
const AltaGrupoCara alta{"ConsultasDummy", "the angle of the window a scenery dummy leans out of",
                         "scenery behaviours' logic", &Lleno};

}  // namespace

uint32_t ConsultasDummyVentanas::GetAnguloVentana(const Dummy* dummy)
{
    uint32_t angulo = 0;
    if (dummy != nullptr && dummy->dueno != nullptr) dummy->dueno->GetAnguloVentanaEnUso(angulo);
    return angulo;
}

ConsultasDummy& GetConsultasDummy() { return *s_consultas; }

void PonConsultasDummy(ConsultasDummy* consultas) { s_consultas = consultas != nullptr ? consultas : &s_sinObjetos; }
