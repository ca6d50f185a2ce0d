// The tank, the patrol boat, the walrus and the crocodile of the demo data set ("PANZER3.ABI",
// "PATRULLERA.ABI", "MORSA.ABI", "COCODRILO.ABI", version "1040"), beside the jeep of
// DemoModelos.cpp. Each is loaded back and its pose controller bound by node name before it is
// kept, so that a model the game could not read or pose never reaches the data set.
#include "EscritorDemo.h"

#include "EngineGrafico/Animacion/GEControlModelo.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Animacion/GEFabricaControles.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/ModelosVehiculos.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;

int EscribeVehiculos(const fs::path& instalacion)
{
    const struct {
        const char* fichero;
        const char* palabra;  // the keyword of its pose controller
        demo::ModeloLDMB (*crea)();
    } kModelos[] = {
        {"PANZER3.ABI", "PANZER3", &demo::ModeloTanque},
        {"PATRULLERA.ABI", "PATRULLERA", &demo::ModeloPatrullera},
        {"MORSA.ABI", "MORSA", &demo::ModeloMorsa},
        {"COCODRILO.ABI", "COCODRILO", &demo::ModeloCocodrilo},
    };
    const fs::path carpeta = instalacion / "DATA" / "ANIMS" / "ABI";
    for (const auto& m : kModelos) {
        const std::vector<uint8_t> bytes = demo::EscribeLDMB(m.crea(), 1040);
        FlujoFicheroMemoria flujo(bytes);
        GEDatosAnimacion3d datos;
        const int32_t codigo = datos.CargaDeFichero(&flujo, false);
        int32_t faltan = -1;
        if (codigo == 0) {
            auto control = CreaControlMotor(m.palabra, nullptr);
            faltan = control ? control->EnlazaNodos(*datos.GetMalla()->GetModelo()) : -1;
        }
        if (faltan != 0) {
            std::fprintf(stderr, "%s: does not load back or misses nodes (code %d, %d)\n", m.fichero, codigo, faltan);
            return 1;
        }
        if (!demo::GuardaBytes(carpeta / m.fichero, bytes)) {
            std::fprintf(stderr, "%s: cannot be written\n", m.fichero);
            return 1;
        }
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroVehiculos("PANZER3.ABI, PATRULLERA.ABI, MORSA.ABI, COCODRILO.ABI", 201,
                                                    &EscribeVehiculos);

}  // namespace
