// The demo's string table and its two pack archives.
//
// "DATA\STR\GLOBAL.STR" carries every text the program looks up so far, in Spanish, as
// Windows-1252 bytes. The pack step runs after every other writer and packs what they put under
// DATA/:
// - DATA2.PCK, the second disc: the mission, sound, music and video folders.
// - DATA.PCK: every other file under DATA/, except the backgrounds' folder: the loader's worker
//   reads block files straight from disk, so that folder stays loose and out of the packs.
// A loose file wins over a packed one, so the packed copies are only read once their loose
// files are gone: the string table's folder is served from DATA.PCK alone (start-up reads it
// from the pack); the other folders keep their loose files until their owners move them here.
#include "EscritorDemo.h"

#include "formatos/EscritorPack.h"
#include "formatos/EscritorTextos.h"

#include <algorithm>
#include <cstdio>

namespace {

namespace fs = std::filesystem;

const std::vector<demo::TextoTabla> kTextos = {
    {"ICD1", "No se encuentra el fichero DATA2.PCK. Inserte el segundo disco o c\xf3pielo en la carpeta de "
             "instalaci\xf3n y pulse Reintentar."},
    {"ICD2", "Falta el segundo disco"},
    {"ECON", "No se ha podido crear o unir la partida en red. El programa se cerrar\xe1."},
    {"CCHA", "Mensaje:"},
    {"COLO", "Se ha perdido la conexi\xf3n con la partida en red."},
    {"DEFA", "Jugador"},
    {"CONT", "Continuar"},
    {"DIFF", "F\341cil"},
    {"DIFN", "Normal"},
    {"DIFD", "Dif\355cil"},
    {"MPER", "Midiendo el rendimiento del equipo..."},
    {"MDEM", "El puente"},
    {"MDEN", "El puente de noche"},
    {"MDEX", "Pr\341ctica en el puente"},
    {"MDER", "El puente para dos"},
    {"PDCA", "Esperando a que el otro jugador acepte el intercambio"},
    {"PDIN", "Otro jugador quiere intercambiar objetos con tu personaje"},
    {"OBJE", "Objetivos"},
    {"SOBJ", "Objetivos secundarios"},
    {"OPIS", "Pistas"},
    // The binoculars information window: rank, weapon and alert lines, and the weapon kinds.
    {"RANG", "Rango"},
    {"RSOL", "Soldado"},
    {"RCAB", "Cabo"},
    {"ROFI", "Oficial"},
    {"ARMA", "Arma"},
    {"SASI", "Alerta"},
    {"SSAL", "S\xed"},
    {"NSAL", "No"},
    {"ANUL", "Ninguna"},
    {"ARMZ", "Metralleta"},
    {"APIS", "Pistola"},
    {"A2PI", "Dos pistolas"},
    {"AFUS", "Fusil"},
    {"ARIF", "Rifle de precisi\xf3n"},
    {"ABAZ", "Bazooka"},
    {"AARP", "Arp\xf3n"},
    {"AGRA", "Granadas"},
    // The squad's names (their help tips, and the names over their backpacks in the inventory),
    // and the inventory's tooltips of an empty cell and of the four mode buttons.
    {"CCOM", "Comando"},
    {"CFCT", "Francotirador"},
    {"CCTR", "Conductor"},
    {"CART", "Artificiero"},
    {"CSPY", "Esp\xed"
             "a"},
    {"CLCH", "Lanchero"},
    {"CMIR", "Mirelda"},
    {"CRAT", "Ratero"},
    {"CBRU", "Brundo"},
    {"CTRB", "Tarbek"},
    {"VINV", "Casilla vac\xed"
             "a"},
    {"BIIN", "Intercambiar objetos"},
    {"BIEX", "Examinar objetos"},
    {"BISA", "Salir"},
    {"BIUS", "Usar objetos"},
    // The front end: the main menu's five buttons and the titles of its windows.
    {"SPLA", "Un jugador"},
    {"MPLY", "Multijugador"},
    {"OPTI", "Opciones"},
    {"CRED", "Cr\351ditos"},
    {"EXIT", "Salir"},
    {"MMAI", "Men\372 principal"},
    {"MFPC", "Presentaci\363n"},
    // The profile and missions windows: titles, a new profile's name, the delete question, the
    // preview mark and the wrong-code notice.
    {"MPLA", "Jugadores"},
    {"MMIS", "Misiones"},
    {"NUSE", "Nuevo jugador"},
    {"CONF", "\277Borrar este jugador?"},
    {"PREV", "Avance"},
    {"KERR", "No hay ninguna misi\363n con esa clave."},
    // The saved games: the windows' titles, an unused slot, a slot that could not be loaded.
    {"MSGA", "Partidas guardadas"},
    {"MSDA", "Cargar partida"},
    {"UNUS", "Libre"},
    {"LERR", "No se ha podido cargar la partida."},
    {"MING", "Men\372 de la misi\363n"},
    {"STAR", "Empezar"},
    // The settings windows: their titles, the display modes, the detail levels, accept.
    {"MOPT", "Opciones"},
    {"MOPV", "Opciones de v\355deo"},
    {"MOPS", "Opciones de sonido"},
    {"MOPJ", "Opciones de juego"},
    {"R640", "640 x 480"},
    {"R800", "800 x 600"},
    {"R024", "1024 x 768"},
    {"R280", "1280 x 1024"},
    {"DET0", "Bajo"},
    {"DET1", "Medio"},
    {"DET2", "Alto"},
    {"DET3", "M\341ximo"},
    {"MVOK", "Aceptar"},
    {"PBAJ", "Bajo"},
    {"PMED", "Medio"},
    {"PALT", "Alto"},
    {"TUXX", "Todo el tutorial"},
    {"TU01", "Lecci\xf3n 1: mover al equipo"},
    {"TU02", "Lecci\xf3n 2: la c\xe1mara"},
    {"TU03", "Lecci\xf3n 3: vista al norte"},
    {"TU04", "Lecci\xf3n 4: vista al sur"},
    {"TU05", "Lecci\xf3n 5: vista al oeste"},
    {"TU06", "Lecci\xf3n 6: vista al este"},
    {"TU07", "Lecci\xf3n 7: vista al noroeste"},
    {"TU08", "Lecci\xf3n 8: vista al noreste"},
    {"TU09", "Lecci\xf3n 9: vista al suroeste"},
    {"TU10", "Lecci\xf3n 10: vista al sureste"},
    {"TU11", "Lecci\xf3n 11: vista al norte"},
    {"TU12", "Lecci\xf3n 12: vista al sur"},
    {"TU13", "Lecci\xf3n 13: vista al oeste"},
    {"TU14", "Lecci\xf3n 14: vista al este"},
    {"TU15", "Lecci\xf3n 15: vista al noroeste"},
    {"TU16", "Lecci\xf3n 16: vista al noreste"},
    {"TUT1", "Lleva al esp\xed"
             "a hasta la cruz roja"},
    // The network game: the multiplayer windows' titles, the connection kinds, the notices of the
    // connection, session and lobby windows, the lobbies' buttons and sides, the turn loop's waits.
    {"MJRE", "Multijugador"},
    {"MCON", "Conexi\363n"},
    {"MSES", "Partidas en red"},
    {"MCSE", "Misiones en red"},
    {"MFPV", "Partida por bandos"},
    {"CIPX", "IPX"},
    {"CTCL", "TCP/IP en red local"},
    {"CTCI", "TCP/IP por Internet"},
    {"NODI", "(no disponible)"},
    {"IPIN", "La direcci\363n no es v\341lida."},
    {"ANJS", "No es posible unirse a esta partida."},
    {"VJUI", "Los datos del juego no son los mismos que los de la partida."},
    {"AJSC", "Hay un jugador sin personaje."},
    {"NTAE", "Queda alg\372n personaje sin jugador."},
    {"NQLO", "Las partidas r\341pidas de los jugadores no coinciden."},
    {"EMPE", "Empezar"},
    {"RALI", "Aliados"},
    {"RALE", "Alemanes"},
    {"ALOM", "Elegir personajes"},
    {"BALI", "Aliado"},
    {"BALE", "Alem\341n"},
    {"ESPL", "Esperando a los dem\341s jugadores..."},
    {"ESMU", "Un jugador no responde."},
    {"GAPA", "Partida en pausa"},
};

// The folders of the second disc.
const std::vector<std::string> kCarpetasSegundoPack = {"MISIONES", "SONIDOS", "MUSICA", "VIDEOS"};
// Folders served from the packs alone: their loose files are removed once packed.
const std::vector<std::string> kCarpetasSoloEnPack = {"STR"};
// Folders that no pack holds.
const std::vector<std::string> kCarpetasFueraDePack = {"FONDOS"};

int EscribeTextos(const fs::path& instalacion)
{
    std::string error;
    if (!demo::EscribeTablaTextos(instalacion / "DATA" / "STR" / "GLOBAL.STR", kTextos, &error)) {
        std::fprintf(stderr, "GLOBAL.STR: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

bool EnCarpetas(const std::string& nombre, const std::vector<std::string>& carpetas)
{
    return std::any_of(carpetas.begin(), carpetas.end(),
                       [&](const std::string& c) { return nombre.rfind("DATA\\" + c + "\\", 0) == 0; });
}

int EscribePacks(const fs::path& instalacion)
{
    std::vector<demo::FicheroEnPack> primero, segundo;
    for (auto& fichero : demo::LeeArbol(instalacion, "DATA")) {
        for (char& c : fichero.nombre)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (EnCarpetas(fichero.nombre, kCarpetasFueraDePack)) continue;
        (EnCarpetas(fichero.nombre, kCarpetasSegundoPack) ? segundo : primero).push_back(std::move(fichero));
    }
    std::string error;
    if (!demo::EscribePack(instalacion / "DATA.PCK", primero, &error) ||
        !demo::EscribePack(instalacion / "DATA2.PCK", segundo, &error)) {
        std::fprintf(stderr, "packs: %s\n", error.c_str());
        return 1;
    }
    for (const auto& carpeta : kCarpetasSoloEnPack) {
        std::error_code borrado;
        fs::remove_all(instalacion / "DATA" / carpeta, borrado);
    }
    return 0;
}

const demo::RegistroEscritorDemo kRegistroTextos("GLOBAL.STR", 100, &EscribeTextos);
const demo::RegistroEscritorDemo kRegistroPacks("DATA.PCK and DATA2.PCK", demo::kOrdenPacks, &EscribePacks);

}  // namespace
