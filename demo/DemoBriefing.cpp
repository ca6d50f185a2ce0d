// The demo mission's briefing timelines, "DATA\BRIEFING\":
// - "DEMO_AVANCE", the mission's preview briefing ("BRIEFING" / "PREVIEW"), and the briefing that
//   opens the mission's copy "DEMO_BRIEFING" ("INICIAL", DemoMisiones.cpp): the mission is drawn
//   under it; the main viewer is put over the exterior at the squad's start (1470, 900) and glides
//   slowly south-west to the meadow by the ford (1100, 1000); then it waits for the text
//   "DEMO_BRIEFING" sent to the screen. Escape (or the right button) during the
//   glide or the wait jumps to the label "PUENTE", where the viewer is put over the bridge's south
//   end (1470, 1060) for one second (25 ticks) and the briefing ends: the screen that follows puts
//   the viewer back where the mission has it. The world does not run meanwhile.
// - "DEMO_PUENTE", the briefing of the mission event "PUEN" ("BRIEFING" / "EVENTOS"): the viewer
//   glides to the bridge's south end (1470, 1060), holds there half a second and the briefing
//   ends; Escape once the mission is under way ends it at once. The world does not run meanwhile.
// Both are read back with the game's own timeline reader before they are kept.
#include "DemoBriefing.h"
#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "formatos/EscritorBytes.h"
#include "frontend/Briefing/ReproductorBriefing.h"

#include <cstdio>
#include <string>

bool demo::CompruebaLineaTiempo(const char* texto, const char* nombre, int32_t comandos)
{
    FicheroDatosTexto leido;
    ReproductorBriefing reproductor;
    if (leido.LeeTexto(texto, nullptr) != 0 || reproductor.CargaRaiz(leido.GetRaiz(), nombre) != 0 ||
        reproductor.GetNumComandos() != comandos) {
        std::fprintf(stderr, "demo: the timeline %s does not read back\n", nombre);
        return false;
    }
    return true;
}

namespace {

namespace fs = std::filesystem;

const char* const kAvance = R"([
  .LINEAS (
    ( ON_ESC_GOTO [ .ETIQ PUENTE ] )
    ( DRAWJUEGO_ON )
    ( RUNJUEGO_OFF )
    ( SETESCENARIO [ .ESCENARIO EXTERIOR .POS ( 1470 900 0 ) ] )
    ( WAIT [ .TIMER 10 ] )
    ( STARTGOTO [ .POS ( 1100 1000 0 ) .VELOCIDAD LENTO ] )
    ( WAITGOTO )
    ( WAITMENSAJETEXTO [ .MENSAJE DEMO_BRIEFING ] )
    [ .ETIQ PUENTE ]
    ( SETESCENARIO [ .ESCENARIO EXTERIOR .POS ( 1470 1060 0 ) ] )
    ( WAIT [ .TIMER 25 ] )
  )
]
)";

const char* const kPuente = R"([
  .LINEAS (
    ( DRAWJUEGO_ON )
    ( ON_ESC_GOTO [ .END 1 ] )
    ( STARTGOTO [ .POS ( 1470 1060 0 ) .VELOCIDAD RAPIDO ] )
    ( WAITGOTO [ .TIMER 5 ] )
    ( WAIT [ .TIMER 12 ] )
  )
]
)";

int EscribeBriefings(const fs::path& carpeta)
{
    if (!demo::CompruebaLineaTiempo(kAvance, "DEMO_AVANCE", 10) ||
        !demo::CompruebaLineaTiempo(kPuente, "DEMO_PUENTE", 5))
        return 1;
    const fs::path briefing = carpeta / "DATA" / "BRIEFING";
    std::string error;
    if (!demo::GuardaBytes(briefing / "DEMO_AVANCE", std::string(kAvance), &error) ||
        !demo::GuardaBytes(briefing / "DEMO_PUENTE", std::string(kPuente), &error)) {
        std::fprintf(stderr, "DemoBriefing: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroBriefings("the briefing timelines", 125, &EscribeBriefings);

}  // namespace
