// The demo mission's soldiers at their posts and on their script's orders, away from every other
// story: enemy riflemen ("ALEFUS.ANI", "AleFus.ani") whose vision cone is 300 long and 60 wide.
//  - The lookout "VigiaNieve" ("SOY_VIGIA") stands in the snow corner, at his binoculars from the
//    first tick for good.
//  - The window watcher "Observador" stands behind the third row of houses south of the fence; his
//    group ("OBSERVADORES", DemoScripts.cpp) sends him to the building's east window on the mission
//    event "VNTN". He has a window figure ("DUMMY"), shown at the window's far side while he leans
//    in at it.
//  - The invaders "Invasor1" and "Invasor2" stand beside him; their groups ("INVASOR_1",
//    "INVASOR_2") send them along the invasion map on "INVD": from "CASAS_SUR" behind the houses,
//    through "PASO_CASAS" between two of them, to "HUECO_SUR" before the gap under the wire, whose
//    edge "HUECO" to "HUECO_NORTE" beyond it names the fence "AlambradaHueco".
//  - That fence is barbed wire ("ComporAlambrada") standing on the wire's stretch beside the gap
//    (2585, 1582), already barbed wire that nobody walks through, so that the gap stays crawled
//    through by every other walk: the invasion map's edge keeps the invaders out until it is cut.
//    Its cutting place is along the wire to the west (2050, 1600), its far side north of the gap
//    (2515, 1560), and a soldier who finds it busy waits at the last free of its two waiting
//    positions on the near side, "ESPERA_HUECO_1" (2470, 1625) and "ESPERA_HUECO_2" (2560, 1625),
//    which go into the world's bank after "# puestos: posiciones".
// The world section (DemoMundo.cpp) takes them into its text at its marker lines.
#include "DemoPuestos.h"

namespace {

// One enemy rifleman, by token, place and heading (degrees), with what the soldier's behaviour
// node adds; with `figura`, the soldier figure shown at a window's far side while he leans in at
// it.
std::string Soldado(const char* token, const char* xyz, const char* angulo, const char* extra, bool figura = false)
{
    std::string s = "      [\n        .TOKEN ";
    s += token;
    s += "\n        .BANDO ALEMAN\n        .COLORPUNTOLIBRETA ALEMAN\n        .POS [ .ESC EXTERIOR .XYZ ( ";
    s += xyz;
    s += " ) ]\n        .ANGULO ";
    s += angulo;
    s += "\n        .TIPOCOLISION PEATON\n"
         "        .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] )\n"
         "        .ZONASELECCION ( Cilindro [ .RADIO 14 .ALTURA 100 ] )\n"
         "        .ANIMADOR ( AnimadorHumano [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM ALEFUS.ANI ] )\n";
    if (figura)
        s += "        .DUMMY [ .ANIMADOR ( AnimadorSimple [ .VOL ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) .ANIM "
             "ALEFUS.ANI ] )\n"
             "                 .VOLCOLISION ( Cilindro [ .RADIO 12 .ALTURA 90 ] ) ]\n";
    s += "        .GEL [ .ESTADO_LOGICO NORMAL ]\n"
         "        .MOTOR ( MotorPeaton [ .ACEL 1 .ACELANGULAR 15 ] )\n"
         "        .VISTA ( VistaTriangular [ .AMPLITUD 60 .VELGIROCABEZA 2 ] )\n"
         "        .COMPORTAMIENTO ( ComporAlemanScript [ .ANIMACION AleFus.ani .DISPARADOR [ ] .MUERTE [ ]\n"
         "          .TOOLTIP SOLD .VIGILADOR [ .LONG_NORMAL 300 .AMPL_NORMAL 60 ] .GESTOR_MOVIMIENTO [ ]";
    s += extra;
    s += " ] )\n        .LISTAS ( CHOC OCLU VISI SELE EJEC FLAE )\n        .VIDA 60\n      ]\n";
    return s;
}

std::string Bichos()
{
    return Soldado("VigiaNieve", "3010 150 0", "270", " .SOY_VIGIA 1") +
           Soldado("Observador", "2700 1880 0", "0", "", true) + Soldado("Invasor1", "2600 1895 0", "0", "") +
           Soldado("Invasor2", "2660 1930 0", "0", "") +
           "      [ .TOKEN AlambradaHueco .POS [ .ESC EXTERIOR .XYZ ( 2585 1582 0 ) ]\n"
           "        .COMPORTAMIENTO ( ComporAlambrada [ .ESC 0 .POSA ( 2050 1600 0 ) .POSB ( 2515 1560 0 )\n"
           "                                            .POSESPERA ( ESPERA_HUECO_1 ESPERA_HUECO_2 ) ] ) ]\n";
}

const char* const kNodos = "        [ .TOKEN CASAS_SUR .POS ( 2640 1880 0 ) .ID 9 ]\n"
                           "        [ .TOKEN PASO_CASAS .POS ( 2640 1620 0 ) .ID 10 ]\n"
                           "        [ .TOKEN HUECO_SUR .POS ( 2515 1605 0 ) .ID 11 ]\n"
                           "        [ .TOKEN HUECO_NORTE .POS ( 2515 1550 0 ) .ID 12 ]\n";

const char* const kAristas = "        [ .TOKEN CALLEJON .NODO_A 9 .NODO_B 10 .ID 9 ]\n"
                             "        [ .TOKEN SENDA_VALLA .NODO_A 10 .NODO_B 11 .ID 10 ]\n"
                             "        [ .TOKEN HUECO .NODO_A 11 .NODO_B 12 .ID 11 .ALAMBRADA_IDA AlambradaHueco ]\n";

// The wire's waiting positions on the near side, in the world's bank of named positions.
const char* const kPosiciones =
    "      [ .NOMBRE ESPERA_HUECO_1 .ANGULO 90 .POS [ .ESC EXTERIOR .XYZ ( 2470 1625 0 ) ] ]\n"
    "      [ .NOMBRE ESPERA_HUECO_2 .ANGULO 90 .POS [ .ESC EXTERIOR .XYZ ( 2560 1625 0 ) ] ]\n";

// Puts `texto` after the line `marca` of `mision`; false when the line is not there.
bool PonTrasLinea(std::string& mision, const char* marca, const std::string& texto)
{
    const size_t donde = mision.find(marca);
    if (donde == std::string::npos) return false;
    const size_t fin = mision.find('\n', donde);
    mision.insert(fin == std::string::npos ? mision.size() : fin + 1, texto);
    return true;
}

}  // namespace

namespace demo {

std::string ConPuestos(const char* mision)
{
    std::string texto = mision != nullptr ? mision : "";
    if (!PonTrasLinea(texto, "# puestos: bichos", Bichos()) || !PonTrasLinea(texto, "# puestos: nodos", kNodos) ||
        !PonTrasLinea(texto, "# puestos: aristas", kAristas) ||
        !PonTrasLinea(texto, "# puestos: posiciones", kPosiciones))
        return {};
    return texto;
}

}  // namespace demo
