// The demo's mission for two players, "DATA\MISIONES\DEMO\DEMO_RED.MIS": the demo mission on the
// demo map with a squad of two, the commando (COMANDO) and the spy (ESPIA), one for each player of
// a cooperative network game. It is the demo mission's file, made once every writer of "DEMO.MIS"
// has run, without the thief (RATERO) and the dog (BRUNDO): their characters, their backpacks, their
// places among the mission's important characters and in the squad's list are taken out. It opens
// on the demo mission's preview briefing ("INICIAL" DEMO_AVANCE, DemoBriefing.cpp), which in a
// network game is the network briefing: it waits until a player's Escape, through the host, ends it
// on every peer. The other files of the folder are shared with the demo mission. The mission lists
// (MISIONES.DAT, MisionesRed.dat) name it; the text is read back with the game's own reader before
// it is kept.
#include "EscritorDemo.h"
#include "Juego/Mision/ListaMisiones.h"
#include "Juego/Mision/RegistroBriefing.h"
#include "data/FicheroDatos.h"
#include "data/NodoDatos.h"
#include "formatos/EscritorBytes.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kQuitados[] = {"RATERO", "BRUNDO"};
constexpr const char* kInicial = "DEMO_AVANCE";
constexpr const char* kEscuadra[] = {"COMANDO", "ESPIA"};

// Removes the bracketed group ('(' or '[') that opens at `inicio`, with the blanks before it on its
// line and the line end after it. False when the group does not close.
bool QuitaGrupo(std::string& texto, size_t inicio)
{
    int32_t nivel = 0;
    size_t fin = inicio;
    for (; fin < texto.size(); ++fin) {
        const char c = texto[fin];
        if (c == '(' || c == '[') ++nivel;
        if ((c == ')' || c == ']') && --nivel == 0) break;
    }
    if (fin == texto.size()) return false;
    size_t desde = inicio;
    while (desde > 0 && texto[desde - 1] == ' ') --desde;
    size_t hasta = fin + 1;
    if (hasta < texto.size() && texto[hasta] == '\r') ++hasta;
    if (hasta < texto.size() && texto[hasta] == '\n') ++hasta;
    texto.erase(desde, hasta - desde);
    return true;
}

// Takes one character out: its backpack in the interface, its record in the world, its place in the
// important characters and in the squad.
bool QuitaPersonaje(std::string& texto, const std::string& nombre)
{
    const size_t mochila = texto.find("( MOCHILA [ .TOKEN " + nombre + " ");
    if (mochila == std::string::npos || !QuitaGrupo(texto, mochila)) return false;
    size_t ficha = texto.find("\n        .TOKEN " + nombre + "\n");
    if (ficha == std::string::npos) ficha = texto.find("\n        .TOKEN " + nombre + "\r\n");
    const size_t abre = ficha != std::string::npos ? texto.rfind('[', ficha) : std::string::npos;
    if (abre == std::string::npos || !QuitaGrupo(texto, abre)) return false;
    const std::string vip = "[ .BICHO " + nombre + " ] ";
    const size_t enVip = texto.find(vip);
    if (enVip != std::string::npos) texto.erase(enVip, vip.size());
    const size_t enEscuadra = texto.find(" " + nombre + " ", texto.find(".NOMBRE escuadra"));
    if (enEscuadra == std::string::npos) return false;
    texto.erase(enEscuadra, nombre.size() + 1);
    return true;
}

// The characters of the mission's world on the allied side, by their tokens.
int32_t CuentaEscuadra(const NodoDatos& raiz, bool& soloEscuadra)
{
    const NodoDatos* mundo = raiz.GetHijo("MUNDO");
    const NodoDatos* bichos = mundo != nullptr ? mundo->GetHijo("BICHOS") : nullptr;
    int32_t aliados = 0;
    soloEscuadra = true;
    for (const NodoDatos* b : HijosListaDatos(bichos)) {
        const NodoDatos* bando = b->GetHijo("BANDO");
        if (bando == nullptr || bando->ValorTexto() == nullptr || std::string(bando->ValorTexto()) != "ALIADO")
            continue;
        ++aliados;
        const NodoDatos* token = b->GetHijo("TOKEN");
        const std::string nombre = token != nullptr && token->ValorTexto() != nullptr ? token->ValorTexto() : "";
        soloEscuadra = soloEscuadra && (nombre == kEscuadra[0] || nombre == kEscuadra[1]);
    }
    return aliados;
}

int EscribeMisionRed(const fs::path& carpeta)
{
    const fs::path mision = carpeta / "DATA" / "MISIONES" / "DEMO";
    std::ifstream f(mision / "DEMO.MIS", std::ios::binary);
    std::stringstream leido;
    leido << f.rdbuf();
    std::string texto = leido.str();
    for (const char* nombre : kQuitados) {
        if (!QuitaPersonaje(texto, nombre)) {
            std::fprintf(stderr, "DemoMisionRed: DEMO.MIS has no character %s to take out\n", nombre);
            return 1;
        }
    }
    const std::string clave = ".BRIEFING [";
    const size_t donde = texto.find(clave);
    if (donde == std::string::npos) {
        std::fprintf(stderr, "DemoMisionRed: DEMO.MIS has no briefing record\n");
        return 1;
    }
    texto.insert(donde + clave.size(), std::string("\n    .INICIAL ") + kInicial);
    FicheroDatosTexto fichero;
    const NodoDatos* raiz = fichero.LeeTexto(texto.c_str(), nullptr) == 0 ? fichero.GetRaiz() : nullptr;
    RegistroBriefing registro;
    if (raiz != nullptr) registro.Lee(raiz->GetHijo("BRIEFING"));
    bool soloEscuadra = false;
    if (raiz == nullptr || registro.GetInicial() == nullptr || std::string(registro.GetInicial()) != kInicial ||
        CuentaEscuadra(*raiz, soloEscuadra) != 2 || !soloEscuadra || texto.find(kQuitados[0]) != std::string::npos ||
        texto.find(kQuitados[1]) != std::string::npos) {
        std::fprintf(stderr, "DemoMisionRed: DEMO_RED.MIS does not read back with a squad of two and its briefing\n");
        return 1;
    }
    std::string error;
    if (!demo::GuardaBytes(mision / "DEMO_RED.MIS", texto, &error)) {
        std::fprintf(stderr, "DemoMisionRed: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

// After every writer of "DEMO.MIS", before the packs.
const demo::RegistroEscritorDemo kRegistroMisionRed("DEMO_RED.MIS", 1252, &EscribeMisionRed);

}  // namespace
