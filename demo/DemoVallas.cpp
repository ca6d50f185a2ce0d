// The demo mission's electric fence: "VallaElectrica", the westernmost stretch of the wire fence
// (x 1560 to 1700 along y 1582, on the fence's own sector, which nobody walks through), an
// electrifiable fence ("ComporVallaElectrificable", electric) named in the mission's list of live
// fences ("VALLAS_ELECTRIFICADAS"), so that its current is on from the start and sparks run along
// it. Pliers on it electrocute whoever holds them until the mission switches it off (event 226);
// cut, its sector becomes walkable. It stands in no route's way and is only selectable.
// On the quay (x 1000 to 1150, the stone edge above the deep river), away from every run's path:
// the springboard "Trampolin" along the quay's middle from x 1060 to 1090, the water on its south
// side, and the post "Poste" on the grass north of the quay, 18 behind which a climber stands.
#include "DemoVallas.h"

#include "DemoFrancotirador.h"

namespace {

const char* const kBichosVallas = R"(      [
        .TOKEN VallaElectrica
        .POS [ .ESC EXTERIOR .XYZ ( 1630 1582 0 ) ]
        .COMPORTAMIENTO ( ComporVallaElectrificable [ .ESC 0 .POS_A ( 1560 1582 0 ) .POS_B ( 1700 1582 0 )
                                                      .ELECTRICA 1 .ANCHO 4 ] )
        .LISTAS ( SELE )
      ]
      [
        .TOKEN Trampolin
        .POS [ .ESC EXTERIOR .XYZ ( 1075 1087 0 ) ]
        .COMPORTAMIENTO ( ComporTrampolin [ .POS_A ( 1060 1093.5 0 ) .POS_B ( 1090 1082 0 ) ] )
      ]
      [
        .TOKEN Poste
        .POS [ .ESC EXTERIOR .XYZ ( 1120 1040 0 ) ]
        .COMPORTAMIENTO ( ComporPoste [ .ALTURA 300 .POSICION_POSTE_OCLUSOR ( 1120 1040 0 ) ] )
      ]
)";

const char* const kModificaciones = ".MODIF_DAT_POST_INIT [ ";

}  // namespace

namespace demo {

std::string ConVallas(const std::string& mision)
{
    std::string texto = ConBichosAlFinal(mision, kBichosVallas);
    const size_t donde = texto.find(kModificaciones);
    if (texto.empty() || donde == std::string::npos) return {};
    texto.insert(donde + std::string(kModificaciones).size(), ".VALLAS_ELECTRIFICADAS ( VallaElectrica ) ");
    return texto;
}

}  // namespace demo
