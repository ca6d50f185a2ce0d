// The demo mission's climbing gear, lying on the grass between the wire fence and the building's
// north wall, west of its middle, for a squad member to pick up: the grappling hook "GanchoSuelo"
// ("ComporGancho"), thrown up to a wall's top or hung from a window, its rope climbed; the
// portable ladder "EscalaPortatil" ("ComporEscala", "PORTATIL"), set against a wall, climbed and
// taken down again; and the rope ladder "EscalaCuerda" (also portable), let down from an upper
// window and climbed down. Each lies rolled up and is only visible and selectable, in no route's
// way; in the backpack each takes one cell with its own picture (CGARFIO, CESCALAENROLLABLE).
#include "DemoEscalas.h"

#include "DemoFrancotirador.h"

namespace {

const char* const kBichos = R"(      [
        .TOKEN GanchoSuelo
        .POS [ .ESC EXTERIOR .XYZ ( 1765 1630 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporGancho [ ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CGARFIO ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 1500
      ]
      [
        .TOKEN EscalaPortatil
        .POS [ .ESC EXTERIOR .XYZ ( 1785 1630 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 6 ] )
        .COMPORTAMIENTO ( ComporEscala [ .PORTATIL 1 ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CESCALAENROLLABLE ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 3000
      ]
      [
        .TOKEN EscalaCuerda
        .POS [ .ESC EXTERIOR .XYZ ( 1805 1630 0 ) ]
        .ZONASELECCION ( Cilindro [ .RADIO 6 .ALTURA 4 ] )
        .COMPORTAMIENTO ( ComporEscala [ .PORTATIL 1 ] )
        .BICHOENCUAD [ .DIMBICHOX 1 .DIMBICHOY 1 .GFX CESCALAENROLLABLE ]
        .LISTAS ( VISI SELE )
        .PESOENGRAMOS 1200
      ]
)";

}  // namespace

namespace demo {

std::string ConEscalas(const std::string& mision) { return ConBichosAlFinal(mision, kBichos); }

}  // namespace demo
