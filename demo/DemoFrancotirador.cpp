// The demo mission's sniper by the building and the rifleman at the bridge, both on the hard
// difficulty only ("SOLOENDIFICULTAD ( DIFICIL )"), out of the easy and normal missions' stories
// (the sniper's script group is loaded on every difficulty, empty but on the hard one):
//  - the sniper "Francotirador" ("AleFrancot.ani": the long weapon, "SOY_FRANCOTIRADOR") stands
//    on the grass between the wire fence and the building's north wall (1700, 1620), facing west
//    (180 degrees), over the north-south road and the grass west of it; he keeps to his place
//    ("QUEDARSE_EN_EL_SITIO"), sees 700 units 90 degrees wide, and 900 units 40 degrees wide in his
//    special stance, which his script group ("FRANCOTIRADORES", DemoScripts.cpp) gives him at the
//    start;
//  - the rifleman "FusileroPuente" ("AleFus.ani") stands on the grass at the bridge's south-east
//    end (1620, 1130), facing east along the river (0 degrees), seeing 400 units 60 degrees wide; he
//    names no script and may leave his place, and his route ("VIGILA") waits 300 ticks and turns
//    him to 280 degrees, across the river to its north bank east of the bridge; the bridge and the
//    meadow west of its north end stay out of his view. An enemy he glimpses is attacked at once,
//    and, not in combat yet, he warns before his first shot (one he first sees walking alerts him
//    at once: then he fires without warning).
// The world section (DemoMundo.cpp) puts them at the end of its "BICHOS".
#include "DemoFrancotirador.h"

namespace {

const char* const kBichos = R"(      [
        .TOKEN Francotirador
        .SOLOENDIFICULTAD ( DIFICIL )
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 1700 1620 0 ) ]
        .ANGULO 180
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 90 .VELGIROCABEZA 3 ] )
        .COMPORTAMIENTO ( ComporAlemanScript [ .ANIMACION AleFrancot.ani .SOY_FRANCOTIRADOR 1 .QUEDARSE_EN_EL_SITIO 1
          .DISPARADOR [ ] .MUERTE [ ] .NO_ESCANEAR 1 .VIGILADOR [ .LONG_NORMAL 700 .AMPL_NORMAL 90 ]
          .VISTA_ESPECIAL_ANG_DEG 40 .VISTA_ESPECIAL_DISTANCIA 900 .TOOLTIP SOLD .GESTOR_MOVIMIENTO [ ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
      [
        .TOKEN FusileroPuente
        .SOLOENDIFICULTAD ( DIFICIL )
        .BANDO ALEMAN
        .COLORPUNTOLIBRETA ALEMAN
        .POS [ .ESC EXTERIOR .XYZ ( 1620 1130 0 ) ]
        .ANGULO 0
        .TIPOCOLISION PEATON
        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )
        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEMET.ANI ] )
        .GEL [ .ESTADO_LOGICO NORMAL ]
        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )
        .VISTA ( VistaTriangular [ .AMPLITUD 60 .VELGIROCABEZA 3 ] )
        .COMPORTAMIENTO ( ComporAlemanScript [ .ANIMACION AleFus.ani .DISPARADOR [ ] .MUERTE [ ] .NO_ESCANEAR 1
          .VIGILADOR [ .LONG_NORMAL 400 .AMPL_NORMAL 60 ] .TOOLTIP SOLD
          .GESTOR_MOVIMIENTO [ .PATRULLAJE [ .RECPATRULLA [ .RUTA_POR_DEFECTO VIGILA .RUTAS (
            [ .NOMBRE VIGILA .TIPO STOPPED .VEL 2
              .ESCALAS ( ( ESPERAR [ .TIEMPO 300 ] ) ( ENCARARSE [ .ANGULO 280 ] ) ) ] ) ] ] ] ] )
        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )
        .VIDA 60
      ]
)";

}  // namespace

namespace demo {

std::string ConFrancotirador(const std::string& mision)
{
    // The list of bichos closes on the line before the one that names the script groups' file.
    const size_t grupos = mision.find(".FILE_GRUPOS_SCRIPT");
    if (grupos == std::string::npos) return {};
    const size_t finLinea = mision.rfind('\n', grupos);
    const size_t finLista =
        finLinea != std::string::npos && finLinea > 0 ? mision.rfind('\n', finLinea - 1) : std::string::npos;
    if (finLista == std::string::npos) return {};
    std::string texto = mision;
    texto.insert(finLista + 1, kBichos);
    return texto;
}

}  // namespace demo
