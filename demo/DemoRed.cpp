// The network game's data of the demo data set:
// - "DATA\RED\Red.grl", the network graphic library: "VENTANA_POPUP", the frame of the notices, a
//   light panel with a dark border;
// - "DATA\MISIONES\MisionesRed.dat", the missions that can be played over the network: the demo
//   mission, cooperative, in its own folder, then the mission for two (DemoMisionRed.cpp),
//   cooperative, in the same folder. Both name the demo mission's campaign folder and folder
//   (DEMO, DEMO), whose result a fresh profile already has as playable: both can be hosted at once.
// The mission list is read back with the game's own reader before it is kept.
#include "EscritorDemo.h"
#include "data/FicheroDatos.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorGRL.h"
#include "net/MisionesRed.h"

#include <cstdio>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kMisionesRed = R"([
  .DEMO [
    .MIS DEMO
    .CAMPAIGN DEMO
    .DIR DEMO
    .HTIT MDEM
    .TIPO COOPERATIVA
  ]
  .DEMO_RED [
    .MIS DEMO_RED
    .CAMPAIGN DEMO
    .DIR DEMO
    .HTIT MDER
    .TIPO COOPERATIVA
  ]
]
)";

int EscribeRed(const fs::path& carpeta)
{
    FicheroDatosTexto leido;
    MisionesRed lista;
    if (leido.LeeTexto(kMisionesRed, nullptr) != 0) return 1;
    lista.LeeRaiz(leido.GetRaiz());
    if (lista.GetNumMisiones() != 2 || lista.GetMision(0)->tipo != MisionRed::COOPERATIVA ||
        lista.GetMision(1)->tipo != MisionRed::COOPERATIVA || lista.GetMision(1)->carpeta != "DEMO") {
        std::fprintf(stderr, "DemoRed: MisionesRed.dat does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "DATA" / "MISIONES" / "MisionesRed.dat", std::string(kMisionesRed), &error)) {
        std::fprintf(stderr, "DemoRed: %s\n", error.c_str());
        return 1;
    }
    // Index 1 the border, 2 the panel.
    demo::ImagenGRL marco = demo::ImagenLisa("VENTANA_POPUP", 300, 120, 1);
    demo::PintaRect(marco, 3, 3, 297, 117, 2);
    demo::PaletaGRL paleta{"RED", std::vector<uint8_t>(256 * 3, 0)};
    for (int c = 0; c < 3; ++c) {
        paleta.rgb[size_t(3 + c)] = 40;
        paleta.rgb[size_t(6 + c)] = 220;
    }
    if (!demo::EscribeGRL(carpeta / "DATA" / "RED" / "Red.grl", {marco}, {paleta}, &error)) {
        std::fprintf(stderr, "DemoRed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroRed("the network library and mission list", 135, &EscribeRed);

}  // namespace
