// The demo mission's sliding gate: "PortonCorredizo" in the snow of the exterior's north-east
// corner (3000, 200), far from every walk of the squad and the soldiers. Two leaves
// ("ComporPuertaCorrediza", "DOBLE") slide along y 200 between (2980, 200) and (3020, 200), each
// 20 ticks a move ("VEL_REC"). It starts open, and no sector lies under its open leaves, so that
// standing open it changes no floor: shut, the snow cell it stands on is closed to walking. It has
// no leaf graphic and no associated sector door; it is in the running list, which it needs to
// move, and in no other. The world section (DemoMundo.cpp) puts it at the end of its "BICHOS".
#include "DemoPuertasCorredizas.h"

#include "DemoFrancotirador.h"

namespace {

const char* const kBichosPorton = R"(      [
        .TOKEN PortonCorredizo
        .POS [ .ESC EXTERIOR .XYZ ( 3000 200 0 ) ]
        .COMPORTAMIENTO ( ComporPuertaCorrediza [ .PUNTO_A ( 2980 200 0 ) .PUNTO_B ( 3020 200 0 ) .DOBLE 1
                                                  .VEL_REC 20 .ALTURA 80 .GROSOR 2 .ESCENARIO EXTERIOR
                                                  .EMPIEZA_ABIERTA 1 ] )
        .LISTAS ( EJEC )
      ]
)";

}  // namespace

namespace demo {

std::string ConPuertasCorredizas(const std::string& mision) { return ConBichosAlFinal(mision, kBichosPorton); }

}  // namespace demo
