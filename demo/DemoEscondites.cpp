// The demo mission's bush: "Arbusto" on the grass south-west of the squad, a hiding place
// ("ComporEscondite") for one character at a time, who crouches behind it ("AGACHARSE"). It is in
// no route's way: only in the selectable list, not in the collision list, so that every walk that
// passed there before still does; its volume (radius 14) only tells how far from its middle a
// character comes out again. Its picture is the bush sprite of the placed objects' library
// (DemoObjetosMundo.cpp). The world section (DemoMundo.cpp) puts it at the end of its "BICHOS".
#include "DemoEscondites.h"

#include "DemoFrancotirador.h"

namespace {

const char* const kBichos = R"(      [
        .TOKEN Arbusto
        .POS [ .ESC EXTERIOR .XYZ ( 1340 1010 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 14 .ALTURA 24 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 16 .ALTURA 26 ] )
        .ANIMADOR ( Animador2d [ .ANI ARBUSTO .VOL ( Cilindro [ .RADIO 14 .ALTURA 24 ] ) ] )
        .COMPORTAMIENTO ( ComporEscondite [ .CUANTOS_CABEN 1 .AGACHARSE 1 ] )
        .LISTAS ( SELE )
      ]
)";

}  // namespace

namespace demo {

std::string ConEscondites(const std::string& mision) { return ConBichosAlFinal(mision, kBichos); }

}  // namespace demo
