// Fuzz target: the save records of the scenery and item behaviours (and the rail driver) made by name from the
// behaviour registry, as a saved game gives them back. The first byte chooses the class. A record
// that loads must save again and load back into the same bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "GrabaOTrampa.h"
#include "Juego/Bichos/Compor.h"
#include "Juego/Registros/Registros.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/GrabaCarga.h"

namespace {

constexpr const char* CLASES[] = {
    "ComporBotiquin",
    "ComporLanzallamas",
    "ComporLlama",
    "ComporBazooka",
    "ComporSenuelo",
    "ComporPisada",
    "ComporAccesoEscala",
    "ComporLuzAlarma",
    "ComporColumnaHumo",
    "ComporFogata",
    "ComporEscala",
    "ComporValla",
    "ComporPoste",
    "ComporBombilla",
    "ComporBombillaMovil",
    "ComporPuertaGaraje",
    "ComporGancho",
    "ComporSpriteConRuta",
    "ComporConductorRailes",
    "ComporVentana",
    "ComporActivador",
    // The carried items, from 21 on.
    "ComporPistola",
    "ComporRifle",
    "ComporRifleFranco",
    "ComporMetralleta",
    "ComporArpon",
    "ComporGranadaGranadero",
    "ComporCargador",
    "ComporJeringuilla",
    "ComporLataComida",
    "ComporBombaHumo",
    "ComporAmpolla",
    "ComporSoplete",
    "ComporNarcoticos",
    "ComporPala",
    "ComporComidaPeces",
    "ComporEspejo",
    "ComporChichinabo",
    "ComporTrapo",
    "ComporCuchillo",
    "ComporTenazas",
    "ComporPrismaticos",
    "ComporGanzua",
    "ComporCajaGranadas",
    "ComporLlave",
    "ComporTirachinas",
    "ComporEnigma",
    "ComporDocsEnigma",
    "ComporSantoYSena",
    "ComporRodillosEnigma",
    "ComporMapaInv",
    // The explosives, traps and devices, from row 51 on.
    "ComporMina",
    "ComporMinaContraCarro",
    "ComporDetector",
    "ComporBomba",
    "ComporBombaRetardo",
    "ComporBarril",
    "ComporTrampaFoso",
    "ComporCepo",
    "ComporTrampaCable",
    "ComporMinaSubmarina",
    "ComporDetonadorAlicates",
    "ComporExplotable",
    // The fences that are cut, from row 63 on.
    "ComporAlambrada",
    "ComporVallaElectrificable",
    // The switch, from row 65 on.
    "ComporInterruptor",
};

std::vector<uint8_t> Graba(Compor& c)
{
    return GrabaOTrampa([&](int32_t direccion, FlujoGrabaCarga* flujo) { return c.Serializa(direccion, flujo); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano)
{
    if (tamano < 1 || tamano > (1u << 20)) return 0;
    const char* clase = CLASES[datos[0] % (sizeof CLASES / sizeof CLASES[0])];
    std::unique_ptr<Compor> c(RegistroCompor::CreaPorNombre(clase));
    if (!c) __builtin_trap();
    FlujoLecturaMemoria lectura;
    lectura.SetDatos(datos + 1, static_cast<uint32_t>(tamano - 1));
    if (c->Serializa(CARGA, &lectura) != 0) {
        if (c->IsInicializado()) __builtin_trap();  // a failed load leaves the behaviour released
        return 0;
    }
    const std::vector<uint8_t> primera = Graba(*c);
    std::unique_ptr<Compor> copia(RegistroCompor::CreaPorNombre(clase));
    FlujoLecturaMemoria relectura;
    relectura.SetDatos(primera.data(), static_cast<uint32_t>(primera.size()));
    if (copia->Serializa(CARGA, &relectura) != 0) __builtin_trap();
    if (Graba(*copia) != primera) __builtin_trap();
    return 0;
}
