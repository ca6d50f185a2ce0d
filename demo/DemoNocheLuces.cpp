// The night mission's own lights, added to "DATA\MISIONES\DEMO_NOCHE\DEMO_NOCHE.MIS" once it is
// written, on the grass west of the squad's start, away from where the squad and the sentries of
// the other night stories walk:
// - a lamp "FarolaNoche" (ComporBombilla) at (1300, 660), lighting the ground at its foot, 40 units
//   round;
// - an alarm beacon "FaroNoche" (ComporLuzAlarma) at (1330, 640), dark until something turns it on;
// - a switch "InterruptorNoche" (ComporInterruptor) at (1370, 690), on at the start, wired to the
//   lamp and the beacon: thrown off, it turns the lamp off;
// - a searchlight "FocoNoche" (ComporBombillaMovil) on its mast at (1240, 580), whose spot runs a
//   short straight route over the grass, from (1180, 620) to (1300, 620) by (1240, 620), and back.
// The mission is read back with the game's own reader before it is kept.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"

namespace {

namespace fs = std::filesystem;

// The lights go before the first alarm light's entry, as the lamp's sentry does.
constexpr const char* kAntesDeLucesNoche = "[ .TOKEN FaroGarita1";
constexpr const char* kLucesNoche = R"([
        .TOKEN FarolaNoche
        .POS [ .ESC EXTERIOR_NOCHE .XYZ ( 1410 590 0 ) ]
        .COMPORTAMIENTO ( ComporBombilla [ .POS_TARGET_LUZ ( 1410 590 0 ) .RADIO_LUZ 40 ] )
        .LISTAS ( EJEC )
      ]
      [
        .TOKEN FaroNoche
        .POS [ .ESC EXTERIOR_NOCHE .XYZ ( 1430 570 0 ) ]
        .COMPORTAMIENTO ( ComporLuzAlarma [ ] )
      ]
      [
        .TOKEN InterruptorNoche
        .POS [ .ESC EXTERIOR_NOCHE .XYZ ( 1470 610 0 ) ]
        .VOLCOLISION ( Cilindro [ .RADIO 6 .ALTURA 40 ] )
        .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 42 ] )
        .COMPORTAMIENTO ( ComporInterruptor [ .ENCENDIDO 1 .TBICHOSACTIVABLES ( FarolaNoche FaroNoche ) ] )
        .LISTAS ( VISI SELE EJEC )
      ]
      [
        .TOKEN FocoNoche
        .POS [ .ESC EXTERIOR_NOCHE .XYZ ( 1400 500 0 ) ]
        .COMPORTAMIENTO ( ComporBombillaMovil [ .VELOCIDAD 2 .VELOCIDADZ 0.5 .NUM_TICKS_FRENADA 10 .RADIO_LUZ 30
          .KEYS [ .ESCENARIO EXTERIOR_NOCHE .ARISTA_INICIAL 1 .LAMBDA_INICIAL 0
                  .NODOS ( [ .ID 1 .POS ( 1340 540 0 ) ] [ .ID 2 .POS ( 1400 540 0 ) ] [ .ID 3 .POS ( 1460 540 0 ) ] )
                  .ARISTAS ( [ .ID 1 .NODO0 1 .NODO1 2 .R1 ( 60 0 ) .R4 ( 60 0 ) ]
                             [ .ID 2 .NODO0 2 .NODO1 3 .R1 ( 60 0 ) .R4 ( 60 0 ) ] ) ] ] )
        .LISTAS ( EJEC )
      ]
      )";

int EscribeLucesNoche(const fs::path& instalacion)
{
    const fs::path ruta = instalacion / "DATA" / "MISIONES" / "DEMO_NOCHE" / "DEMO_NOCHE.MIS";
    std::string mision;
    {
        std::ifstream f(ruta, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        mision = s.str();
    }
    const size_t faro = mision.find(kAntesDeLucesNoche);
    if (faro == std::string::npos) {
        std::fprintf(stderr, "DemoNocheLuces: DEMO_NOCHE.MIS has no alarm light to place the lights before\n");
        return 1;
    }
    mision.insert(faro, kLucesNoche);
    FicheroDatosTexto leido;
    if (leido.LeeTexto(mision.c_str(), nullptr) != 0 || leido.GetRaiz() == nullptr) {
        std::fprintf(stderr, "DemoNocheLuces: DEMO_NOCHE.MIS does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(ruta, mision, &error)) {
        std::fprintf(stderr, "DemoNocheLuces: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// Right after the night mission's folder (1200), before the packs.
const demo::RegistroEscritorDemo kRegistroLucesNoche("DEMO_NOCHE.MIS's lights", 1201, &EscribeLucesNoche);

}  // namespace
