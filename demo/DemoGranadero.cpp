// The demo mission's grenadier, on the hard difficulty only ("SOLOENDIFICULTAD ( DIFICIL )"), out of
// the easy and normal missions' stories: "Granadero" ("AleGra.ani", the enemy grenadier's uniform,
// whose weapon is the pistol; one hand grenade, "NUM_GRANADAS 1") stands on the building's ground
// floor just inside its door (1835, 1740), facing south (90 degrees) through the doorway onto the
// open ground in front of the building; he keeps to his place ("QUEDARSE_EN_EL_SITIO") and sees 500
// units 60 degrees wide, of which the walls leave him only what the doorway shows. Holding his
// pistol, he is a grenadier (the owner's grenadier flag): an enemy he sees more than 250 units away
// with a comrade near is thrown at; the last grenade ends the throw and the flag; an enemy he sees
// otherwise is fired at with the pistol. (The allies' launcher set "AliGra.ani" would arm no enemy:
// the weapon table has no enemy row for its weapon kind, and an unarmed soldier is no grenadier.)
// The world section (DemoMundo.cpp) puts him at the end of its "BICHOS".
#include "DemoGranadero.h"

#include "DemoFrancotirador.h"

namespace {

const char* const kBichos = R"(      [
        .TOKEN Granadero
        .SOLOENDIFICULTAD ( DIFICIL )
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 1835 1740 0 ) ]
        .ANGULO 90
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 60 .VELGIROCABEZA 3 ] )
        .COMPORTAMIENTO ( ComporAlemanScript [ .ANIMACION AleGra.ani .NUM_GRANADAS 1 .QUEDARSE_EN_EL_SITIO 1
          .DISPARADOR [ ] .MUERTE [ ] .NO_ESCANEAR 1 .VIGILADOR [ .LONG_NORMAL 500 .AMPL_NORMAL 60 ]
          .TOOLTIP SOLD .GESTOR_MOVIMIENTO [ ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
)";

}  // namespace

namespace demo {

std::string ConGranadero(const std::string& mision) { return ConBichosAlFinal(mision, kBichos); }

}  // namespace demo
