// The item macros of the demo data set: "DATA\MACROS\<name>.MAC", one per item the game makes
// while a mission runs (first-aid kit, food can, poison ampoule, sheet ladder, grenade, gas and
// smoke bombs, Molotov cocktail, mines, the weapons and their magazines, tobacco, rag, documents
// (and the codebook, map and reference a folder holds; the map shows the special object's picture
// "DATA\OBJETOSESPECIALES\PLANO.JPG") and every uniform of the uniform table).
// Each macro takes the token and the world position the makers pass, and describes the item: its
// behaviour, its backpack picture (one of the item graphic classes) with the footprint the demo gives
// that picture (HuellasObjetos.h) and its weight.
// Every macro is expanded once with a sample call and parsed back with the game's own parser, so
// a macro that does not read fails the build.
#include "EscritorDemo.h"
#include "HuellasObjetos.h"

#include "Juego/Bichos/Objetos/TablaUniformes.h"
#include "Juego/Bichos/TablasBicho.h"
#include "data/FicheroDatos.h"
#include "data/Macro.h"
#include "data/NodoDatos.h"
#include "data/TablaMacros.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct MacroObjeto {
    std::string nombre;
    std::string grafico;  // its picture in the backpack: an item graphic class
    std::string clase;  // the item's behaviour
    std::string configuracion;  // the behaviour's node, "$Param" where the caller gives it
    int gramos;
    std::string parametros;  // extra parameters with their defaults, one per line
    // A body of its own, so that a free spot can be found for it on the ground; a mine's lets the
    // world's contact pass tell it, armed, who walks over it.
    bool volumen = false;
};

// The picture of the item's special object under "DATA\OBJETOSESPECIALES\", or "": the map
// document shows the map.
std::string Especial(const MacroObjeto& m) { return m.nombre == "DOCSCOLDITZ_MAP" ? "PLANO.JPG" : ""; }

// The backpack picture of a uniform: the German ones have their own, the rest the plain one.
const char* GraficoUniforme(const std::string& nombre)
{
    static const struct {
        const char* uniforme;
        const char* grafico;
    } PROPIOS[] = {{"UNIFORME_CABO", "CUCABO"},
                   {"UNIFORME_OFICIAL", "CUOFIC"},
                   {"UNIFORME_FUSILERO", "CUFUSI"},
                   {"UNIFORME_FRANCOTIRADOR", "CUFRAN"},
                   {"UNIFORME_SOLDADO_SS", "CUSOLDSS"}};
    for (const auto& p : PROPIOS)
        if (nombre == p.uniforme) return p.grafico;
    return "CUNIFORME";
}

std::vector<MacroObjeto> Macros()
{
    std::vector<MacroObjeto> m = {
        {"BOTIQUIN", "CMALETIN", "ComporBotiquin", "[ .CANT_DE_DOSIS $CantDeDosis ]", 400, "P CantDeDosis 1\n"},
        {"LATACOMIDA", "CLATACOMIDA", "ComporLataComida", "[ .NUMUNIDADES 1 ]", 350, ""},
        {"AMPOLLAVENENO", "CAMPOLLA", "ComporAmpolla", "[ .NUMUNIDADES 1 ]", 20, ""},
        {"ESCALASABANA", "CESCALASABANAS", "ComporEscala", "[ .SABANA 1 ]", 900, ""},
        {"GRANADA", "CGRANA", "ComporGranada", "[ .UNIDADES 1 ]", 600, ""},
        {"BOMBAGAS", "CGAS", "ComporBombaGas", "[ .UNIDADES 1 ]", 500, ""},
        {"BOMBAHUMO", "CBOMBAHUMO", "ComporBombaHumo", "[ .NUMUNIDADES 1 ]", 500, ""},
        {"MOLOTOV", "CMOLOTOV", "ComporMolotov", "[ .UNIDADES 1 ]", 700, ""},
        {"MINA", "CMINA", "ComporMina",
         "[ .NUMUNIDADES 1 .RADIOINI 0 .RADIOFIN 40 .ALTURA 40 .VELEXPANSION 10 .DURACION 11 .NUM_BRAZOS 4 "
         ".NUM_TROZOS 6 ]",
         1500, "", true},
        {"MINACONTRACARRO", "CMINACONTRACARRO", "ComporMinaContraCarro",
         "[ .NUMUNIDADES 1 .RADIOINI 0 .RADIOFIN 60 .ALTURA 60 .VELEXPANSION 10 .DURACION 11 .NUM_BRAZOS 6 "
         ".NUM_TROZOS 8 ]",
         5000, "", true},
        {"PISTOLAALEMANA", "CPISTALE", "ComporPistola", "[ .ALEMANA 1 ]", 900, ""},
        {"PISTOLAJAPO", "CPISTJAPO", "ComporPistola", "[ .ALEMANA 1 .ARMAJAPO 1 ]", 900, ""},
        {"RIFLEFRANCOAL", "CRIFLEFA", "ComporRifleFranco", "[ ]", 4500, ""},
        {"RIFLEFRANCOJA", "CRIFLEFJ", "ComporRifleFranco", "[ .ARMAJAPO 1 ]", 4500, ""},
        {"RIFLEALEMAN", "CRIFLEAL", "ComporRifle", "[ .ALEMANA 1 ]", 4000, ""},
        {"RIFLEJAPO", "CRIFLEJAPO", "ComporRifle", "[ .ALEMANA 1 .ARMAJAPO 1 ]", 4000, ""},
        {"METRALLETAALEMANA", "CMETRALL", "ComporMetralleta", "[ .ALEMANA 1 ]", 4200, ""},
        {"ARPONALEMAN", "CARPON", "ComporArpon", "[ .ALEMANA 1 ]", 3000, ""},
        {"BAZOOKA", "CBAZOKA", "ComporBazooka", "[ ]", 7000, ""},
        // The weapons the soldiers' weapon table names for the allies' classes, and the
        // grenadier's grenades.
        {"PISTOLA", "CPISTOLA", "ComporPistola", "[ ]", 900, ""},
        {"RIFLE", "CRIFLE", "ComporRifle", "[ ]", 4000, ""},
        {"METRALLETA", "CMETRALL", "ComporMetralleta", "[ ]", 4200, ""},
        {"ARPON", "CARPON", "ComporArpon", "[ ]", 3000, ""},
        {"GRANADAGRANADERO", "CGRANA", "ComporGranadaGranadero", "[ ]", 600, ""},
        {"CARGADORPISTOLA", "CCARGAP", "ComporCargador", "[ .NUMBALAS 8 .TIPO_CARGADOR CARGADOR_PISTOLA ]", 150, ""},
        {"CARGADORRIFLE", "CCARGA", "ComporCargador", "[ .NUMBALAS 5 .TIPO_CARGADOR CARGADOR_RIFLE ]", 150, ""},
        {"CARGADORRIFLECORTO", "CCARGARC", "ComporCargador", "[ .NUMBALAS 5 .TIPO_CARGADOR CARGADOR_RIFLECORTO ]", 120,
         ""},
        {"CARGADORZETA", "CCARGAZ", "ComporCargador", "[ .NUMBALAS 32 .TIPO_CARGADOR CARGADOR_ZETA ]", 400, ""},
        {"CARGADORARPON", "CCARGAA", "ComporCargador", "[ .NUMBALAS 1 .TIPO_CARGADOR CARGADOR_ARPON ]", 300, ""},
        {"CARGADORBAZOOKA", "CCARGAB", "ComporCargador", "[ .NUMBALAS 1 .TIPO_CARGADOR CARGADOR_BAZOOKA ]", 2000, ""},
        {"TABACO", "CTABACO", "ComporTabaco", "[ .NUMCIGARROS $NumCigarros ]", 50, "P NumCigarros 20\n", true},
        {"CEPO", "CCEPO", "ComporCepo", "[ ]", 2500, ""},
        {"PALA", "CPALA", "ComporPala", "[ .NUMDEUSOS $NumDeUsos ]", 1800, "P NumDeUsos 2\n"},
        {"TRAMPACABLE", "CCABLETRAMPA", "ComporTrampaCable", "[ ]", 300, ""},
        {"TRAPO", "CTRAPO", "ComporTrapo", "[ .NUMRETALES 10 .TIPO_TRAPOS $Rango ]", 100, "P Rango RANGO_NINGUNO\n"},
        {"DOCUMENTOS_COLDITZ", "CDOCSCOLDITZ", "ComporDocsColditz", "[ .PARTE 1 ]", 50, ""},
        // The three documents a full folder spreads when it is dropped.
        {"DOCSCOLDITZ_CODEBOOK", "CDOCSCOLDITZ", "ComporDocsColditz", "[ .TIPODOC CODEBOOK ]", 50, "", true},
        {"DOCSCOLDITZ_MAP", "CDOCSCOLDITZ", "ComporDocsColditz", "[ .TIPODOC DOCMAP ]", 50, "", true},
        {"DOCSCOLDITZ_REF", "CDOCSCOLDITZ", "ComporDocsColditz", "[ .TIPODOC DOCREF ]", 50, "", true},
    };
    // Every uniform of the table: a suit of type UNIFORME with its own key; the rank follows
    // the name.
    for (const EntradaUniforme* u = TablaUniformes::GetEntradas(); u->clave != UNIFORME_NINGUNO; ++u) {
        const std::string nombre = u->nombre;
        const char* rango = nombre.find("OFICIAL") != std::string::npos || nombre.find("ALMIRANTE") != std::string::npos
                                ? "RANGO_OFICIAL"
                            : nombre.find("CABO") != std::string::npos ? "RANGO_CABO"
                                                                       : "RANGO_SOLDADO";
        m.push_back({nombre, GraficoUniforme(nombre), "ComporTraje",
                     std::string("[ .TIPOTRAJE UNIFORME .RANGO ") + rango + " .TIPOUNIFORME " + nombre + " ]", 1200,
                     ""});
    }
    return m;
}

std::string TextoMacro(const MacroObjeto& m)
{
    int ancho = 1, alto = 1;
    demo::GetHuellaGrafico(m.grafico.c_str(), ancho, alto);
    return "# " + m.nombre + ": an item made while the mission runs\r\nP Token\r\nP PosMundo\r\n" + m.parametros +
           "---\r\n[\r\n  .TOKEN $Token\r\n  .POS $PosMundo\r\n  .COMPORTAMIENTO ( " + m.clase + " " + m.configuracion +
           " )\r\n  .BICHOENCUAD [ .DIMBICHOX " + std::to_string(ancho) + " .DIMBICHOY " + std::to_string(alto) +
           " .GFX " + m.grafico + " ]\r\n  .PESOENGRAMOS " + std::to_string(m.gramos) +
           "\r\n  .ZONASELECCION ( Cilindro [ .RADIO 8 .ALTURA 10 ] )\r\n" +
           (m.volumen ? "  .VOLCOLISION ( Cilindro [ .RADIO 5 .ALTURA 4 ] )\r\n" : "") +
           (Especial(m).empty() ? "" : "  .JPG \"" + Especial(m) + "\"\r\n") + "  .TIPOCOLISION NINGUNA\r\n]\r\n";
}

// The macro expanded with the makers' call reads back as an item with its token.
bool SeLee(const MacroObjeto& m, const std::string& texto)
{
    TablaMacros tabla;
    tabla.Inicializa();
    auto macro = std::make_unique<Macro>();
    if (macro->CargaDeTexto(m.nombre.c_str(), texto.c_str()) != 0) return false;
    tabla.Anade(std::move(macro));
    const std::string llamada =
        " MACRO " + m.nombre + "  Token PRUEBA00000  PosMundo [ .XYZ ( 0 0 0 ) .ESC EXTERIOR ]  ENDMACRO ";
    FicheroDatosTexto leido;
    if (leido.LeeTexto(llamada.c_str(), &tabla) != 0 || leido.GetRaiz() == nullptr) return false;
    const NodoDatos* jpg = leido.GetRaiz()->GetHijo("JPG");
    char especial[32] = {};
    if (jpg != nullptr) jpg->ComoNombre(especial);
    return leido.GetRaiz()->GetHijo("TOKEN") != nullptr && leido.GetRaiz()->GetHijo("COMPORTAMIENTO") != nullptr &&
           Especial(m) == especial;
}

int EscribeMacrosObjetos(const fs::path& carpeta)
{
    for (const MacroObjeto& m : Macros()) {
        const std::string texto = TextoMacro(m);
        if (GetIndiceClaseGrafico(m.grafico.c_str()) == CLASE_GRAFICO_NINGUNA || !SeLee(m, texto)) {
            std::fprintf(stderr, "DemoObjetos: the macro %s does not read back\n", m.nombre.c_str());
            return 1;
        }
        std::string error;
        if (!demo::GuardaBytes(carpeta / "DATA" / "MACROS" / (m.nombre + ".MAC"), texto, &error)) {
            std::fprintf(stderr, "DemoObjetos: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}

const demo::RegistroEscritorDemo registro("MACROS de objetos", 100, &EscribeMacrosObjetos);

}  // namespace
