// The 3D models of the demo data set, made by code: an articulated figure of closed boxes with
// the soldier's node names ("SOLDADO.ABI", version "1060") and a jeep with the body and wheel
// names its pose controller binds ("WILLIS.ABI", version "1040", raw key tracks). Each file is
// loaded back before it is kept, so a model the game could not read never reaches the data set.
#include "EscritorDemo.h"

#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "data/FlujoFicheroMemoria.h"
#include "formatos/EscritorBytes.h"
#include "formatos/EscritorLDMB.h"

#include <cstdio>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct ModeloDemo {
    const char* fichero;
    demo::ModeloLDMB (*crea)();
    uint32_t version;
    std::vector<const char*> nodos;  // names the game looks up
};

int EscribeModelos(const fs::path& instalacion)
{
    const ModeloDemo kModelos[] = {
        {"SOLDADO.ABI",
         &demo::ModeloSoldado,
         1060,
         {"Bip01 Head", "Bip01 Spine1", "Bip01 Pelvis", "Bip01 L Hand", "Bip01 R Hand", "bazooka", "Soplete"}},
        {"WILLIS.ABI", &demo::ModeloVehiculo, 1040, {"CARROCERIA", "RuedaBL", "RuedaBR", "RuedaFR", "RuedaFL"}},
    };
    const fs::path carpeta = instalacion / "DATA" / "ANIMS" / "ABI";
    for (const ModeloDemo& m : kModelos) {
        const std::vector<uint8_t> bytes = demo::EscribeLDMB(m.crea(), m.version);
        FlujoFicheroMemoria flujo(bytes);
        GEDatosAnimacion3d datos;
        const int32_t codigo = datos.CargaDeFichero(&flujo, false);
        bool nodos = codigo == 0;
        for (const char* nombre : m.nodos) nodos = nodos && datos.GetMalla()->GetModelo()->BuscaNodo(nombre) >= 0;
        if (!nodos) {
            std::fprintf(stderr, "%s: does not load back (code %d)\n", m.fichero, codigo);
            return 1;
        }
        if (!demo::GuardaBytes(carpeta / m.fichero, bytes)) {
            std::fprintf(stderr, "%s: cannot be written\n", m.fichero);
            return 1;
        }
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroModelos("SOLDADO.ABI, WILLIS.ABI", 200, &EscribeModelos);

}  // namespace
