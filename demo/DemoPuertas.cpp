// The demo mission's pair of doors: "PuertaOeste" on the building's west wall, between the
// padlocked and the key-locked door, and "PuertaOesteDentro", the same opening seen from the
// interior, by the west end of the sentry's beat. Neither is locked. Each leads to the spot just
// past the other, and the base's "TRANSFERS_HERMANOS" links them, so that both open, close and
// break together. The world section (DemoMundo.cpp) puts them at the end of its "BICHOS".
#include "DemoPuertas.h"

#include "DemoFrancotirador.h"

namespace {

const char* const kBichosPuertas = R"(      [
        .TOKEN PuertaOeste
        .POS [ .ESC EXTERIOR .XYZ ( 1725 1727 0 ) ]
        .ANGULO 0
        .ZONASELECCION ( Cilindro [ .RADIO 20 .ALTURA 80 ] )
        .COMPORTAMIENTO ( ComporPuerta [ .POS [ .ESC INTERIOR .XYZ ( 50 100 0 ) ] .ANGULO 0 .MODO_AL_ENTRAR ANDAR ] )
        .LISTAS ( VISI )
      ]
      [
        .TOKEN PuertaOesteDentro
        .POS [ .ESC INTERIOR .XYZ ( 35 100 0 ) ]
        .ANGULO 180
        .ZONASELECCION ( Cilindro [ .RADIO 20 .ALTURA 80 ] )
        .COMPORTAMIENTO ( ComporPuerta [ .POS [ .ESC EXTERIOR .XYZ ( 1710 1727 0 ) ] .ANGULO 180
                                         .MODO_AL_ENTRAR ANDAR ] )
        .LISTAS ( VISI )
      ]
)";

}  // namespace

namespace demo {

std::string ConPuertas(const std::string& mision) { return ConBichosAlFinal(mision, kBichosPuertas); }

}  // namespace demo
