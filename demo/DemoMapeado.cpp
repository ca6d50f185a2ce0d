// The default key mapping, "DATA\INTERFAZ\MAPEADOINPUT.MSB": every game command gets a binding.
// Scrolling and the camera sit on the arrows (with Control for the camera), zoom on the numeric
// keys, the cursor modes on Space, Home and End with modifiers, the allies on the digits (Shift
// adds to the selection, Control makes a group, Alt selects it), the display on the function
// keys, and the interface buttons on the letters, alone and then held with a modifier or another
// key that can be held, as long as no key serves more than 20 commands. A joystick scrolls with its hat and first two
// axes and selects with its first buttons. The joystick ranges are the platform's, -32768..32767.
#include "EscritorDemo.h"

#include "formatos/EscritorMapeado.h"

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using demo::EnlaceTeclas;

const std::vector<EnlaceTeclas> kFijos = {
    {"SCROLLYZOOM_RAPIDO", {"KEY_ALT"}},
    {"SCROLLYZOOM_LENTO", {"KEY_ALT", "KEY_SHIFT"}},
    {"ZOOM_IN", {"KEY_ADD"}},
    {"ZOOM_IN", {"JOY_BOTON_4"}},
    {"ZOOM_OUT", {"KEY_SUB"}},
    {"ZOOM_OUT", {"JOY_BOTON_5"}},
    {"ZOOM_NORMAL", {"KEY_MULTIPLY"}},
    {"SCROLL_UP", {"KEY_UP"}},
    {"SCROLL_UP", {"JOY_POV_0_UP"}},
    {"SCROLL_UP", {"JOY_EJE_1_UP"}},
    {"SCROLL_DOWN", {"KEY_DOWN"}},
    {"SCROLL_DOWN", {"JOY_POV_0_DOWN"}},
    {"SCROLL_DOWN", {"JOY_EJE_1_DOWN"}},
    {"SCROLL_LEFT", {"KEY_LEFT"}},
    {"SCROLL_LEFT", {"JOY_POV_0_LEFT"}},
    {"SCROLL_LEFT", {"JOY_EJE_0_UP"}},
    {"SCROLL_RIGHT", {"KEY_RIGHT"}},
    {"SCROLL_RIGHT", {"JOY_POV_0_RIGHT"}},
    {"SCROLL_RIGHT", {"JOY_EJE_0_DOWN"}},
    {"CAMARA_LEFT", {"KEY_CONTROL", "KEY_LEFT"}},
    {"CAMARA_RIGHT", {"KEY_CONTROL", "KEY_RIGHT"}},
    {"CAMARA_UP", {"KEY_CONTROL", "KEY_UP"}},
    {"CAMARA_DOWN", {"KEY_CONTROL", "KEY_DOWN"}},
    {"TOGGLE_INTERFAZ", {"KEY_F12"}},
    {"CURSOR_SENSIBLE", {"KEY_SPACE"}},
    {"CURSOR_ARMAS", {"KEY_CONTROL", "KEY_SPACE"}},
    {"CURSOR_VISTA_A", {"KEY_SHIFT", "KEY_SPACE"}},
    {"CURSOR_VISTA_B", {"KEY_ALT", "KEY_SPACE"}},
    {"CURSOR_CAMARA", {"KEY_HOME"}},
    {"CURSOR_GIRA_INTERIOR", {"KEY_END"}},
    {"CURSOR_CAMARA_LEFT", {"KEY_CONTROL", "KEY_HOME"}},
    {"CURSOR_CAMARA_RIGHT", {"KEY_CONTROL", "KEY_END"}},
    {"DESACTIVAR_CHIVATO", {"KEY_SHIFT", "KEY_TAB"}},
    {"ACTIVAR_CHIVATO", {"KEY_TAB"}},
    {"QUITAPONUNO_MULTISELECCION", {"KEY_SHIFT"}},
    {"DESACTIVAR_CURSOR_ACTIVO", {"MOU_BRIGHT"}},
    {"DESACTIVAR_CURSOR_ACTIVO", {"JOY_BOTON_1"}},
    {"SELECCIONAR_BICHO", {"MOU_BLEFT"}},
    {"SELECCIONAR_BICHO", {"JOY_BOTON_0"}},
    {"USAR_CURSOR_ACTIVO", {"KEY_CONTROL", "MOU_BLEFT"}},
    {"USAR_CURSOR_ACTIVO", {"JOY_BOTON_2"}},
    {"OJO", {"KEY_O"}},
    {"BRUJULA", {"KEY_B"}},
    {"CAMARA", {"KEY_C"}},
    {"MAPA", {"KEY_M"}},
    {"INTERROGACION", {"KEY_F1"}},
    {"FLASHEAR_OBJETOS", {"KEY_F10"}},
    {"FLASHEAR_ENEMIGOS", {"KEY_F11"}},
    {"VEHICULO_LEFT", {"KEY_LEFT"}},
    {"VEHICULO_RIGHT", {"KEY_RIGHT"}},
    {"VEHICULO_UP", {"KEY_UP"}},
    {"VEHICULO_DOWN", {"KEY_DOWN"}},
    {"VEHICULO_TURBO", {"KEY_SHIFT"}},
    {"VEHICULO_SUPERTURBO", {"KEY_SHIFT", "KEY_CONTROL"}},
    {"EMERGER", {"KEY_SHIFT", "KEY_UP"}},
    {"SUMERGIR", {"KEY_SHIFT", "KEY_DOWN"}},
    {"AGACHARSE_LEVANTARSE", {"KEY_DIVIDE"}},
    {"DESELECCIONAR_INTERFACES", {"KEY_ENTER"}},
    {"SELECCIONAR_SIGUIENTE_CHUSMA", {"KEY_PAGEDOWN"}},
    {"SELECCIONAR_SIGUIENTE_CHUSMA", {"MOU_RDOWN"}},
    {"SELECCIONAR_ANTERIOR_CHUSMA", {"KEY_PAGEUP"}},
    {"SELECCIONAR_ANTERIOR_CHUSMA", {"MOU_RUP"}},
    {"QUICK_SAVE", {"KEY_F5"}},
    {"QUICK_LOAD", {"KEY_F9"}},
    {"IR_A_MENU", {"KEY_ESC"}},
    {"IR_A_MENU", {"JOY_BOTON_9"}},
    {"PAUSA", {"KEY_PAUSE"}},
    {"FULL_SCREEN", {"KEY_ALT", "KEY_ENTER"}},
    {"PINTAR_SONIDOS", {"KEY_F4"}},
    {"VIDEO_640X480", {"KEY_F6"}},
    {"VIDEO_800X600", {"KEY_F7"}},
    {"VIDEO_1024X768", {"KEY_F8"}},
    {"AYUDA", {"KEY_F2"}},
    {"TECLEAR_CHAT", {"KEY_SHIFT", "KEY_ENTER"}},
};

// The interface buttons, in command order; they take the letters and spare function keys in turn.
const std::vector<std::string> kBotones = {
    "BOTON_SALIR",
    "BOTON_SENUELO",
    "BOTON_SENUELOON",
    "BOTON_SENUELOOFF",
    "BOTON_TECLADOON",
    "BOTON_TECLADOOFF",
    "BOTON_ZODIAK",
    "BOTON_MANO",
    "BOTON_INSIGNIA",
    "BOTON_ESPIAMIRAR",
    "BOTON_ESPIAIRA",
    "BOTON_SUMERGIR",
    "BOTON_EMERGER",
    "BOTON_EXAMINAR",
    "BOTON_REPARAR",
    "BOTON_GRANADA",
    "BOTON_MINA",
    "BOTON_MINACONTRACARRO",
    "BOTON_SILBATO",
    "BOTON_BOTIQUIN",
    "BOTON_PONER_TRAJENIEVE",
    "BOTON_QUITAR_TRAJENIEVE",
    "BOTON_ASOMAR",
    "BOTON_APUNTARVENTANA",
    "BOTON_INT_EXT_VEHICULO",
    "BOTON_ACTIVADOR",
    "BOTON_TENAZAS",
    "BOTON_SOPLETE",
    "BOTON_DETECTOR",
    "BOTON_PRISMATICOS",
    "BOTON_BOMBA_ACT",
    "BOTON_BOMBA",
    "BOTON_CABLETRAMPA",
    "BOTON_CEPO",
    "BOTON_PALA",
    "BOTON_PISTOLA",
    "BOTON_LANZALLAMAS",
    "BOTON_BAZOOKA",
    "BOTON_RIFLE",
    "BOTON_METRALLETA",
    "BOTON_RIFLECORTO",
    "BOTON_ROMPER_CUELLO",
    "BOTON_CUCHILLO",
    "BOTON_ARPON",
    "BOTON_PINTALABIOS",
    "BOTON_LADRARDISTRAER",
    "BOTON_BOTELLA",
    "BOTON_INTERROGAR",
    "BOTON_DISFRAZSOLDADO",
    "BOTON_DISFRAZPATRULLERO",
    "BOTON_DISFRAZCABO",
    "BOTON_DISFRAZOFICIAL",
    "BOTON_ATONTAR",
    "BOTON_GOLPEAR_PARED",
    "BOTON_AMORDAZAR",
    "BOTON_PONER_TRAJE_BUZO",
    "BOTON_QUITAR_TRAJE_BUZO",
    "BOTON_PONER_VESTIDOMIRELDA",
    "BOTON_QUITAR_VESTIDOMIRELDA",
    "BOTON_SALTAR_ZODIAK",
    "BOTON_GANZUA",
    "BOTON_JERINGUILLA",
    "BOTON_ENTERRARSE",
    "BOTON_EMPUJAR",
    "BOTON_NOATACAR",
    "BOTON_ATACAR",
    "BOTON_AP_DEPIE",
    "BOTON_AP_TUMBADO",
    "BOTON_AP_ARRODILLADO",
    "BOTON_AP_ALIADO",
    "BOTON_APVEN",
    "BOTON_SIGUEME",
    "BOTON_QUEDATE",
    "BOTON_LLAVE",
    "BOTON_TIRACHINAS",
    "BOTON_PONER_TRAJEPRESO",
    "BOTON_QUITAR_TRAJEPRESO",
    "BOTON_MUNECO",
    "BOTON_TABACO",
    "BOTON_PEGARSE_BICHO",
    "BOTON_ESCALA",
    "BOTON_ESCALA_SABANAS",
    "BOTON_LATA_COMIDA",
    "BOTON_BOMBA_GAS",
    "BOTON_AGACHARSE",
    "BOTON_LEVANTARSE_NORMAL",
    "BOTON_BOMBAHUMO",
    "BOTON_GOLPEAR_CON_BOTELLA",
    "BOTON_NARCOTICOS",
    "BOTON_GARFIO",
    "BOTON_COGER_ZODIAK",
    "BOTON_COMIDAPERRO",
    "BOTON_BOTELLA_NARCOTIZADA",
    "BOTON_DESPEGAR",
    "BOTON_ATERRIZAR",
    "BOTON_SOLTAR_A_BRUNDO",
    "BOTON_ASOMAR_BUCEANDO",
    "BOTON_DESASOMAR_BUCEANDO",
    "BOTON_COMIDAPECES",
    "BOTON_COMIDAPERRO_NARCOTIZADA",
    "BOTON_DISFRAZCIVIL",
    "BOTON_MOLOTOV",
    "BOTON_LEVANTARSEM",
    "BOTON_AGACHARSEM",
    "BOTON_ATACAR_MULTI",
    "BOTON_NOATACAR_MULTI",
    "BOTON_FLAUTA",
};

// A key can be part of the bindings of at most 20 commands.
constexpr size_t kMaxComandosPorTecla = 20;

// The candidate keys of the interface buttons, in order of preference: the letters and spare
// keys alone, then letters held with a modifier or another key that can be held.
std::vector<std::vector<std::string>> Candidatas()
{
    std::vector<std::vector<std::string>> teclas;
    for (char c = 'A'; c <= 'Z'; ++c) teclas.push_back({std::string("KEY_") + c});
    teclas.push_back({"KEY_F3"});
    teclas.push_back({"KEY_0"});
    for (const char* modificador :
         {"KEY_SHIFT", "KEY_CONTROL", "KEY_ALT", "KEY_TAB", "KEY_ENTER", "KEY_HOME", "KEY_END", "KEY_SPACE"})
        for (char c = 'A'; c <= 'Z'; ++c) teclas.push_back({modificador, std::string("KEY_") + c});
    return teclas;
}

std::vector<EnlaceTeclas> Enlaces()
{
    std::vector<EnlaceTeclas> enlaces = kFijos;
    for (int i = 1; i <= 9; ++i) {
        const std::string digito = "KEY_" + std::to_string(i);
        enlaces.push_back({"SELECCIONAR_ALIADO_" + std::to_string(i), {digito}});
        enlaces.push_back({"SELECCIONAR_ALIADO_MULTIPLE_" + std::to_string(i), {"KEY_SHIFT", digito}});
        enlaces.push_back({"CREAR_GRUPO_" + std::to_string(i), {"KEY_CONTROL", digito}});
        enlaces.push_back({"SELECCIONAR_GRUPO_" + std::to_string(i), {"KEY_ALT", digito}});
        if (i <= 6)
            enlaces.push_back({"FORMATO_ESCRITORIO_" + std::to_string(i), {"KEY_ALT", "KEY_F" + std::to_string(i)}});
    }
    // What each key already serves, and which key sets are taken.
    std::map<std::string, std::set<std::string>> usos;
    std::set<std::vector<std::string>> tomadas;
    for (const EnlaceTeclas& e : enlaces) {
        for (const std::string& tecla : e.teclas) usos[tecla].insert(e.comando);
        tomadas.insert(e.teclas);
    }
    size_t siguiente = 0;
    for (const auto& candidata : Candidatas()) {
        if (siguiente == kBotones.size()) break;
        bool cabe = tomadas.count(candidata) == 0;
        for (const std::string& tecla : candidata) cabe &= usos[tecla].size() < kMaxComandosPorTecla;
        if (!cabe) continue;
        for (const std::string& tecla : candidata) usos[tecla].insert(kBotones[siguiente]);
        enlaces.push_back({kBotones[siguiente++], candidata});
    }
    return enlaces;
}

int EscribeMapeadoDemo(const fs::path& instalacion)
{
    const std::vector<EnlaceTeclas> enlaces = Enlaces();
    if (enlaces.back().comando != kBotones.back()) {
        std::fprintf(stderr, "MAPEADOINPUT.MSB: not enough keys for the interface buttons\n");
        return 1;
    }
    std::string error;
    if (!demo::EscribeMapeado(instalacion / "DATA" / "INTERFAZ" / "MAPEADOINPUT.MSB", -32768, 0, 32767, enlaces,
                              &error)) {
        std::fprintf(stderr, "MAPEADOINPUT.MSB: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroMapeado("MAPEADOINPUT.MSB", 120, &EscribeMapeadoDemo);

}  // namespace
