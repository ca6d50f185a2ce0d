#include "Juego/Personajes/ServiciosPersonajes.h"

#include "base/RegistroCaras.h"

namespace {

ServiciosPersonajes s_serviciosNulos;
ServiciosPersonajes* s_servicios = nullptr;

bool Llena(const char* d) { return s_servicios != nullptr && s_servicios->IsParteLlena(d); }

const AltaGrupoCara ALTAS_PERSONAJES[] = {
    {"ServiciosPersonajes", "the numbered items' data and the doors a character handles", "scenery behaviours' logic",
     [] { return Llena("scenery behaviours' logic"); }},
    {"ServiciosPersonajes", "the ownership table of the player characters", "network",
     [] { return Llena("network ownership"); }},
    {"ServiciosPersonajes", "the voice replies of a player character", "interface", [] { return Llena("interface"); }},
    {"ServiciosPersonajes", "the lift and parachute marks", "interface", [] { return Llena("interface marks"); }},
    {"ServiciosPersonajes", "the owner notices and the item display's refresh", "interface",
     [] { return Llena("interface notices"); }},
    {"ServiciosPersonajes",
     "the character controls' looks through passages and keyboard driving, and the multiple panel's re-check of it",
     "interface", [] { return Llena("interface controls"); }},
    {"ServiciosPersonajes", "the second invulnerability switch and the viewers' requests", "missions",
     [] { return Llena("missions"); }},
    {"ServiciosPersonajes", "the patrol that holds a character prisoner", "perception",
     [] { return Llena("patrols"); }},
    {"ServiciosPersonajes", "the items a character takes and the mission's collection", "mission logic",
     [] { return Llena("mission logic"); }},
    {"ServiciosPersonajes", "the weapon handler of a player character", "weapons' impacts",
     [] { return Llena("weapons' impacts"); }},
    {"ServiciosPersonajes", "the inventory display and window", "interface", [] { return Llena("interface"); }},
    {"ServiciosPersonajes", "the inventory screen opened on a character, and the local player", "missions",
     [] { return Llena("missions"); }},
    {"ServiciosPersonajes", "the inventory exchange pop-ups", "interface", [] { return Llena("interface"); }},
    {"ServiciosPersonajes", "the network inventory screen", "network", [] { return Llena("network"); }},
    {"ServiciosPersonajes", "the inset view of a switch", "scenery behaviours' logic",
     [] { return Llena("switches"); }},
    {"ServiciosPersonajes", "handing over portable ladders and hooks, and the wire fences' handling points",
     "scenery behaviours' logic", [] { return Llena("ladders and hooks"); }},
};

}  // namespace

void PonServiciosPersonajes(ServiciosPersonajes* servicios) { s_servicios = servicios; }
ServiciosPersonajes& GetServiciosPersonajes() { return s_servicios != nullptr ? *s_servicios : s_serviciosNulos; }
