#include "formatos/EscritorPack.h"

#include "formatos/EscritorBytes.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>

namespace demo {
namespace {

constexpr size_t TAMANO_REGISTRO = 48;
constexpr size_t LONGITUD_NOMBRE = 35;

struct Carpeta {
    std::map<std::string, const FicheroEnPack*> ficheros;
    std::map<std::string, std::unique_ptr<Carpeta>> subcarpetas;
};

std::string Mayusculas(std::string texto)
{
    for (char& c : texto)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

std::vector<std::string> Componentes(const std::string& nombre)
{
    std::vector<std::string> partes;
    size_t inicio = 0;
    for (;;) {
        const size_t barra = nombre.find('\\', inicio);
        partes.push_back(nombre.substr(inicio, barra - inicio));
        if (barra == std::string::npos) return partes;
        inicio = barra + 1;
    }
}

size_t AnadeRegistro(std::vector<uint8_t>& bytes, const std::string& nombre, uint32_t tipo, uint32_t tamano,
                     uint32_t offset)
{
    const size_t en = bytes.size();
    bytes.resize(en + TAMANO_REGISTRO, 0);
    std::copy(nombre.begin(), nombre.end(), bytes.begin() + static_cast<std::ptrdiff_t>(en));
    PonU32En(bytes, en + 36, tipo);
    PonU32En(bytes, en + 40, tamano);
    PonU32En(bytes, en + 44, offset);
    return en;
}

// Pre-order: a folder's records, each subfolder's whole listing right after its record.
void EscribeListado(const Carpeta& carpeta, std::vector<uint8_t>& bytes,
                    std::vector<std::pair<size_t, const FicheroEnPack*>>& pendientes)
{
    for (const auto& [nombre, fichero] : carpeta.ficheros)
        pendientes.push_back(
            {AnadeRegistro(bytes, nombre, 0, static_cast<uint32_t>(fichero->datos.size()), 0), fichero});
    for (const auto& [nombre, sub] : carpeta.subcarpetas) {
        AnadeRegistro(bytes, nombre, 1, 0, static_cast<uint32_t>(bytes.size() + TAMANO_REGISTRO));
        EscribeListado(*sub, bytes, pendientes);
    }
    AnadeRegistro(bytes, "", 255, 0, 0);
}

bool Falla(std::string* error, const std::string& texto)
{
    if (error != nullptr) *error = texto;
    return false;
}

}  // namespace

bool ConstruyePack(const std::vector<FicheroEnPack>& ficheros, std::vector<uint8_t>& pack, std::string* error)
{
    pack.clear();
    std::string raiz;
    Carpeta arbol;
    for (const auto& fichero : ficheros) {
        const std::vector<std::string> partes = Componentes(Mayusculas(fichero.nombre));
        if (partes.size() < 2) return Falla(error, "a file outside any folder: " + fichero.nombre);
        if (raiz.empty()) raiz = partes[0];
        if (partes[0] != raiz) return Falla(error, "two roots in one pack: " + fichero.nombre);
        Carpeta* carpeta = &arbol;
        for (size_t i = 0; i < partes.size(); ++i) {
            if (partes[i].empty() || partes[i].size() > LONGITUD_NOMBRE)
                return Falla(error, "a name component is empty or longer than 35: " + fichero.nombre);
            if (i == 0) continue;
            if (i + 1 == partes.size()) {
                carpeta->ficheros[partes[i]] = &fichero;
            } else {
                auto& sub = carpeta->subcarpetas[partes[i]];
                if (!sub) sub = std::make_unique<Carpeta>();
                carpeta = sub.get();
            }
        }
    }
    if (raiz.empty()) raiz = "DATA";
    AnadeRegistro(pack, raiz, 1, 0, TAMANO_REGISTRO);
    std::vector<std::pair<size_t, const FicheroEnPack*>> pendientes;
    EscribeListado(arbol, pack, pendientes);
    for (const auto& [registro, fichero] : pendientes) {
        PonU32En(pack, registro + 44, static_cast<uint32_t>(pack.size()));
        pack.insert(pack.end(), fichero->datos.begin(), fichero->datos.end());
    }
    if (pack.size() > 0x7FFFFFFFu) return Falla(error, "pack larger than 2 GiB");
    return true;
}

bool EscribePack(const std::filesystem::path& ruta, const std::vector<FicheroEnPack>& ficheros, std::string* error)
{
    std::vector<uint8_t> bytes;
    return ConstruyePack(ficheros, bytes, error) && GuardaBytes(ruta, bytes, error);
}

std::vector<FicheroEnPack> LeeArbol(const std::filesystem::path& carpetaInstalacion, const std::string& raiz,
                                    const std::vector<std::string>& subcarpetas)
{
    namespace fs = std::filesystem;
    std::vector<FicheroEnPack> ficheros;
    const fs::path base = carpetaInstalacion / raiz;
    std::error_code error;
    if (!fs::is_directory(base, error)) return ficheros;
    for (fs::recursive_directory_iterator it(base, error), fin; !error && it != fin; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        const fs::path relativa = fs::relative(it->path(), base, error);
        std::string nombre = raiz;
        for (const auto& parte : relativa) nombre += "\\" + parte.string();
        if (!subcarpetas.empty()) {
            const std::string primera = Mayusculas(relativa.begin()->string());
            const bool elegida = std::any_of(subcarpetas.begin(), subcarpetas.end(),
                                             [&](const std::string& s) { return Mayusculas(s) == primera; });
            if (!elegida || std::next(relativa.begin()) == relativa.end()) continue;
        }
        std::ifstream entrada(it->path(), std::ios::binary);
        FicheroEnPack fichero{nombre, std::vector<uint8_t>(std::istreambuf_iterator<char>(entrada), {})};
        ficheros.push_back(std::move(fichero));
    }
    std::sort(ficheros.begin(), ficheros.end(),
              [](const FicheroEnPack& a, const FicheroEnPack& b) { return a.nombre < b.nombre; });
    return ficheros;
}

}  // namespace demo
