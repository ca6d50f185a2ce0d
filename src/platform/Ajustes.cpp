#include "platform/Ajustes.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/Ficheros.h"

namespace plataforma {

namespace {

#ifndef BRDL_DIR_DEMO
#define BRDL_DIR_DEMO ""
#endif

// A settings file is a few lines; anything much larger is not one.
constexpr std::streamsize kTamanoMaximo = 64 * 1024;

std::string Recorta(const std::string& t)
{
    const auto esBlanco = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    size_t i = 0, f = t.size();
    while (i < f && esBlanco(t[i])) ++i;
    while (f > i && esBlanco(t[f - 1])) --f;
    return t.substr(i, f - i);
}

void Pon(std::vector<Ajuste>& ajustes, const std::string& nombre, const std::string& valor)
{
    for (auto& a : ajustes) {
        if (MismoNombreFichero(a.nombre, nombre)) {
            a.valor = valor;
            return;
        }
    }
    ajustes.push_back({nombre, valor});
}

bool Tiene(const std::vector<Ajuste>& ajustes, const std::string& nombre)
{
    for (const auto& a : ajustes)
        if (MismoNombreFichero(a.nombre, nombre) && !a.valor.empty()) return true;
    return false;
}

std::mutex g_cerrojo;
std::vector<Ajuste> g_sobrescritos;

std::string Entorno(const char* nombre)
{
    const char* v = std::getenv(nombre);
    return v != nullptr ? std::string(v) : std::string();
}

}  // namespace

std::string RutaAjustes()
{
    std::string ruta = Entorno("BRDL_CONFIG");
    if (!ruta.empty()) return ruta;
    std::string base = Entorno("XDG_CONFIG_HOME");
    if (base.empty() || base[0] != '/') {  // a relative XDG folder is invalid and ignored
        const std::string casa = Entorno("HOME");
        if (casa.empty()) return std::string();
        base = casa + "/.config";
    }
    return base + "/brandolar2/ajustes.cfg";
}

std::vector<Ajuste> AnalizaAjustes(const std::string& texto)
{
    std::vector<Ajuste> ajustes;
    std::istringstream lineas(texto);
    std::string linea;
    while (std::getline(lineas, linea)) {
        const std::string limpia = Recorta(linea);
        if (limpia.empty() || limpia[0] == '#' || limpia[0] == ';') continue;
        const size_t igual = limpia.find('=');
        if (igual == std::string::npos) continue;
        const std::string nombre = Recorta(limpia.substr(0, igual));
        if (nombre.empty()) continue;
        Pon(ajustes, nombre, Recorta(limpia.substr(igual + 1)));
    }
    return ajustes;
}

std::vector<Ajuste> LeeAjustes()
{
    std::vector<Ajuste> ajustes;
    const std::string ruta = RutaAjustes();
    if (!ruta.empty()) {
        std::ifstream fichero(ruta, std::ios::binary);
        if (fichero) {
            std::string texto(static_cast<size_t>(kTamanoMaximo), '\0');
            fichero.read(texto.data(), kTamanoMaximo);
            texto.resize(static_cast<size_t>(fichero.gcount()));
            if (fichero.peek() != std::char_traits<char>::eof())
                SalidaDepuracion(("ajustes: " + ruta + " is larger than 64 KB; the rest is ignored\n").c_str());
            ajustes = AnalizaAjustes(texto);
        }
    }
    {
        std::lock_guard<std::mutex> guarda(g_cerrojo);
        for (const auto& s : g_sobrescritos) Pon(ajustes, s.nombre, s.valor);
    }
    // Without a folder of its own the game runs on the demo data the build writes.
    const std::string demo = BRDL_DIR_DEMO;
    if (!demo.empty()) {
        if (!Tiene(ajustes, "DirIns")) Pon(ajustes, "DirIns", demo);
        if (!Tiene(ajustes, "DirCd")) Pon(ajustes, "DirCd", demo);
    }
    return ajustes;
}

void SobrescribeAjuste(const std::string& nombre, const std::string& valor)
{
    if (nombre.empty()) return;
    std::lock_guard<std::mutex> guarda(g_cerrojo);
    Pon(g_sobrescritos, nombre, valor);
}

void OlvidaSobrescrituras()
{
    std::lock_guard<std::mutex> guarda(g_cerrojo);
    g_sobrescritos.clear();
}

}  // namespace plataforma
