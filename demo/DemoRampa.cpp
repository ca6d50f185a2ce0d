// The demo mission's hinged ramp "Rampa" ("ComporRampa"), south of the river in the column from x
// 1150 to 1300 (the map's kRampa, formatos/GeometriaDemo.h): the plank from the edge of the rock
// platform (x 1170 to 1210, 80 high) east over the gravel under it to the grass at x 1290, between
// y 1400 and 1450. It starts raised, level with the platform, so that the platform is reached by
// no way at all and the gravel under the plank opens onto the grass east of it; the switch's
// "lower" (event 227) brings it down over 60 ticks (it has no animation) into a slope from the
// platform down to the grass, and whoever stands on the gravel under it then goes to its escape
// position on the grass east of the connection floor. Its lid is the plank's top face, from the
// hinge's north end to the free edge's south end. It stands in no route's way and in no list but
// the ticked one.
#include "DemoRampa.h"

#include "DemoFrancotirador.h"

namespace {

const char* const kBichosRampa = R"(      [
        .TOKEN Rampa
        .POS [ .ESC EXTERIOR .XYZ ( 1250 1425 40 ) ]
        .COMPORTAMIENTO ( ComporRampa [ .POS_ENCIMA [ .ESC EXTERIOR .XYZ ( 1250 1425 40 ) ]
                                        .POS_DEBAJO [ .XYZ ( 1250 1425 0 ) ]
                                        .POS_CONEXION [ .XYZ ( 1295 1425 0 ) ]
                                        .POS_PLATAFORMA [ .XYZ ( 1190 1425 80 ) ]
                                        .POS_ESCAPE [ .XYZ ( 1320 1425 0 ) ]
                                        .TAPA ( ( 1210 1400 80 ) ( 1210 1450 80 ) ( 1290 1450 80 ) ) ] )
        .LISTAS ( EJEC )
      ]
)";

}  // namespace

namespace demo {

std::string ConRampa(const std::string& mision) { return ConBichosAlFinal(mision, kBichosRampa); }

}  // namespace demo
