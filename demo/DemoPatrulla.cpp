// The soldier macro of the demo's patrols, "DATA\MACROS\PATRULLE.MAC": the patrol entity makes each
// of its soldiers by calling it with the soldier's token, world position, heading, animation set
// and vision values. A soldier is a German foot soldier like the mission's own, with sight and
// hearing, whose behaviour is the patrolling soldier's: its watcher takes the vision values, its
// death manager wants corpses, and its shooter and movement manager take their defaults. The
// macro is expanded once with a sample call and read back with the game's own parser, so a macro
// that does not read fails the build.
#include "EscritorDemo.h"

#include "data/FicheroDatos.h"
#include "data/Macro.h"
#include "data/NodoDatos.h"
#include "data/TablaMacros.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

const char* const kPatrulle =
    "# PATRULLE: a soldier of a patrol, made by the patrol entity\r\n"
    "P Token\r\nP PosMundo\r\nP Angulo 0\r\nP Anima ALEMET.ANI\r\nP Vigilador [ ]\r\n"
    "---\r\n"
    "[\r\n"
    "  .TOKEN $Token\r\n"
    "  .BANDO ALEMAN\r\n"
    "  .POS $PosMundo\r\n"
    "  .ANGULO $Angulo\r\n"
    "  .TIPOCOLISION PEATON\r\n"
    "  .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )\r\n"
    "  .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )\r\n"
    "  .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM $Anima ] )\r\n"
    "  .GEL [ .ESTADO_LOGICO NORMAL ]\r\n"
    "  .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )\r\n"
    "  .VISTA ( VistaTriangular [ .AMPLITUD 90 .VELGIROCABEZA 3 ] )\r\n"
    "  .OIDO ( Oido )\r\n"
    "  .COMPORTAMIENTO ( ComporPatrullero [ .VIGILADOR $Vigilador .MUERTE [ .QUIERO_CADAVERES 1 ]\r\n"
    "                                       .DISPARADOR [ ] .GESTOR_MOVIMIENTO [ ] ] )\r\n"
    "  .VIDA 60\r\n"
    "]\r\n";

// The macro, called as the patrol calls it, reads back as a soldier with its behaviour.
bool SeLee(const std::string& texto)
{
    TablaMacros tabla;
    tabla.Inicializa();
    auto macro = std::make_unique<Macro>();
    if (macro->CargaDeTexto("PATRULLE", texto.c_str()) != 0) return false;
    tabla.Anade(std::move(macro));
    const char* llamada =
        " MACRO PATRULLE Token PRUEBA_S PosMundo [ .XYZ ( 1.000000 2.000000 0.000000 ) .ESC EXTERIOR ] Angulo 90.000000"
        " Anima ALECABO.ANI Vigilador [ .LONG_CORTA 350.000000 .LONG_NORMAL 500.000000 .LONG_LARGA 750.000000"
        " .AMPL_CORTA 80.000000 .AMPL_NORMAL 40.000000 .AMPL_LARGA 40.000000] ENDMACRO";
    FicheroDatosTexto leido;
    if (leido.LeeTexto(llamada, &tabla) != 0 || leido.GetRaiz() == nullptr) return false;
    const NodoDatos* compor = leido.GetRaiz()->GetHijo("COMPORTAMIENTO");
    return leido.GetRaiz()->GetHijo("TOKEN") != nullptr && compor != nullptr;
}

int EscribeMacroPatrulla(const fs::path& carpeta)
{
    if (!SeLee(kPatrulle)) {
        std::fprintf(stderr, "DemoPatrulla: the macro PATRULLE does not read back\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(carpeta / "DATA" / "MACROS" / "PATRULLE.MAC", kPatrulle, &error)) {
        std::fprintf(stderr, "DemoPatrulla: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo registro("MACRO PATRULLE", 101, &EscribeMacroPatrulla);

}  // namespace
