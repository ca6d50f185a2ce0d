// The scenario definitions of the demo mission: "DATA\MISIONES\DEMO\ESCENARIOS.DAT", with an
// "ESCENARIOS" section and an "ESPECIAL_ESCENARIOS" section. File names are given from the data
// folder "DATA\". The exterior by day is a pre-rendered scenario whose background streams from
// the blocks of "FONDOS\DEMO.FCD", with a current in the river and in the ford and the bridge's
// two railings as rubbing lines; the exterior by night is the same map with its night files; the
// interior of the building is a 3D scenario tied to the exterior; the pond of the exterior is a dive
// zone leading down to the 3D scenario under it, whose divers come up into the exterior. The day
// exterior's points of interest, which soldiers search, are one by the bridge and three round the
// guard post (west, east and south of it). The text is read back with the game's own reader before it is kept.
#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kEscenarios = R"([
  .ESCENARIOS (
    [
      .NOMBRE EXTERIOR
      .TIPO 2D
      .FICHERO MISIONES\DEMO\EXTERIOR.VIS
      .AGUA MISIONES\DEMO\EXTERIOR.AGU
      .CARGADINAMICA FONDOS\DEMO.FCD
      .CAMARAS ( 0 90 180 270 )
      .INCLINACION 40
      .CAMARADEFECTO 0
      .XYZDEFECTO ( 1470 900 0 )
      .ZSUPERFICIE -45
      .ZONASBUCEO ( [ .ZONA ESTANQUE .DESTINO FONDO_ESTANQUE ] [ .ZONA RIO .DESTINO FONDO_RIO ] )
      .COLOR_FONDO ( 40 90 40 )
      .DEFORMABLE_AGUA 1
      .SEPUEDEMIRARCONPRISMATICOS 1
      .PAREDESSOLIDAS_FINALMUNDO 1
      .ZONAS_SOMBRA_ALTERNATIVA ( PUENTE )
      .COLORSOMBRAALTERNATIVO ( 20 20 40 )
      .ZONAS_CAMARA_AUTOMATICA ( [ .ZONA PUENTE .TIPO TRAVELLING .ZOOM 1.2 .GIRO 90 ] )
      .SPEEDAGUA ( [ .MALLA RIO .VISTA 0 .SPEED ( 2 0 ) ] [ .MALLA ESTANQUE .VISTA 0 .SPEED ( 0 0 ) ] )
      .CORRIENTES [
        .ZONAS ( [ .ZONA VADO .CORRIENTE ( DESDE_PUNTO [ .XYZ ( 625 1000 0 ) .VEL 1 ] ) ] )
        .LINEAS ( [ .P0 ( 0 1100 0 ) .P1 ( 1500 1100 0 ) .VEL 2 ] [ .P0 ( 1500 1100 0 ) .P1 ( 3072 1100 0 ) .VEL 3 ] )
      ]
      .RIVER_LINES ( [ .POINTS ( ( 0 1100 -45 ) ( 1500 1100 -45 ) ( 3072 1100 -45 ) ) ] )
      .ESCENARIOS_RESONANTES ( INTERIOR )
      .PUNTOS_INTERESANTES ( [ .XYZ ( 1470 900 0 ) .ESC EXTERIOR ]
        [ .XYZ ( 840 460 0 ) .ESC EXTERIOR ] [ .XYZ ( 1030 460 0 ) .ESC EXTERIOR ]
        [ .XYZ ( 930 600 0 ) .ESC EXTERIOR ] )
      .LINEAS_DE_ROCE (
        [ .POS0 ( 1500 940 0 ) .POS1 ( 1500 1110 0 ) .GIRO_PERMITIDO CLOCK ]
        [ .POS0 ( 1560 940 0 ) .POS1 ( 1560 1110 0 ) .GIRO_PERMITIDO ANTICLOCK ]
      )
      .MUSICA DEMO
    ]
    [
      .NOMBRE EXTERIOR_NOCHE
      .TIPO 2D
      .FICHERO MISIONES\DEMO\EXTERIOR.VIS
      .FICHERO_NOCHE MISIONES\DEMO\EXTERIOR_NOCHE.VIS
      .AGUA MISIONES\DEMO\EXTERIOR.AGU
      .AGUA_NOCHE MISIONES\DEMO\EXTERIOR_NOCHE.AGU
      .PALETA_NOCHE_AGUA MISIONES\DEMO\AGUA_NOCHE.PAL
      .CARGADINAMICA FONDOS\DEMO.FCD
      .CAMARAS ( 0 90 180 270 )
      .ZSUPERFICIE -45
      .IDS_CAMBIOS_YUV_NO_AFECTAN_AGUA ( 1 )
    ]
    [
      .NOMBRE INTERIOR
      .TIPO 3D
      .FICHERO MISIONES\DEMO\INTERIOR.M3D
      .POSGIRO ( 1835 1710 0 )
      .PUNTO_CAMARA ( 1835 1710 0 )
      .LIMITE3D CASA
      .CONTROLADOR_LIMITES_3D [
        .PIVOTADO3D [ .TIPO TIENDE_A_POSGIRO ]
        .CAJA_LIMITE_3D ( ( 1750 1650 0 ) ( 1920 1770 300 ) )
      ]
      .DESACTIVA_BLOQUES ( TEJADO )
      .ADICIONALES ( [ .ESCENARIO EXTERIOR .ANGULOS_VISIBLE ( 135 225 ) ] )
      .CORRESPONDENCIA [ .TIPO SINCRONA ]
      .ESCENARIOS_RESONANTES ( EXTERIOR )
    ]
    [
      .NOMBRE FONDO_ESTANQUE
      .TIPO 3D
      .FICHERO MISIONES\DEMO\FONDO_ESTANQUE.M3D
      .POSGIRO ( 2450 1300 -95 )
      .ZSUPERFICIE -45
      .DESTINOSALIDABUCEO EXTERIOR
    ]
    [
      .NOMBRE FONDO_RIO
      .TIPO 3D
      .FICHERO MISIONES\DEMO\FONDO_RIO.M3D
      .POSGIRO ( 775 1351 -95 )
      .ZSUPERFICIE -45
      .DESTINOSALIDABUCEO EXTERIOR
    ]
  )
  .ESPECIAL_ESCENARIOS (
    [ .NOMBRE EXTERIOR_NOCHE .NOCTURNO 1 .ELONGSOMBRA 1.5 .COLORVISTAALEMANCERCA ( 255 255 0 ) ]
  )
]
)";

constexpr int32_t kNumEscenarios = 5;

int EscribeEscenarios(const fs::path& carpeta)
{
    FicheroDatosTexto leido;
    const NodoDatos* lista =
        leido.LeeTexto(kEscenarios, nullptr) == 0 ? leido.GetRaiz()->GetHijo("ESCENARIOS") : nullptr;
    if (lista == nullptr || lista->GetNumHijos() != kNumEscenarios) {
        std::fprintf(stderr, "DemoEscenarios: the scenario definitions do not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "DATA" / "MISIONES" / "DEMO" / "ESCENARIOS.DAT", std::string(kEscenarios),
                           &error)) {
        std::fprintf(stderr, "DemoEscenarios: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo registro("ESCENARIOS.DAT", 110, &EscribeEscenarios);

}  // namespace
