#include "platform/Ficheros.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/Plataforma.h"

namespace fs = std::filesystem;

namespace plataforma {

namespace {

char Mayuscula(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

std::string EnMayusculas(std::string t)
{
    for (char& c : t) c = Mayuscula(c);
    return t;
}

bool Existe(const std::string& ruta)
{
    std::error_code error;
    return fs::exists(fs::path(ruta), error);
}

std::string Une(const std::string& carpeta, const std::string& nombre)
{
    if (carpeta.empty()) return nombre;
    if (carpeta.back() == '/') return carpeta + nombre;
    return carpeta + "/" + nombre;
}

// The sorted-first name of the folder that equals `nombre` without regard to case; empty when none.
std::string BuscaSinMayusculas(const std::string& carpeta, const std::string& nombre)
{
    std::error_code error;
    fs::directory_iterator it(carpeta.empty() ? fs::path(".") : fs::path(carpeta), error);
    std::string mejor;
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        const std::string candidato = it->path().filename().string();
        if (MismoNombreFichero(candidato, nombre) && (mejor.empty() || candidato < mejor)) mejor = candidato;
    }
    return mejor;
}

// Listing order: the names as Windows would sort them (case folded), ties broken byte by byte
// so that the order never depends on the file system.
bool AntesEnLista(const EntradaCarpeta& a, const EntradaCarpeta& b)
{
    const std::string ma = EnMayusculas(a.nombre), mb = EnMayusculas(b.nombre);
    if (ma != mb) return ma < mb;
    return a.nombre < b.nombre;
}

bool CoincideDesde(const std::string& n, const std::string& p)
{
    size_t i = 0, j = 0, estrella = std::string::npos, marca = 0;
    while (i < n.size()) {
        if (j < p.size() && (p[j] == '?' || Mayuscula(p[j]) == Mayuscula(n[i]))) {
            ++i;
            ++j;
        } else if (j < p.size() && p[j] == '*') {
            estrella = j++;
            marca = i;
        } else if (estrella != std::string::npos) {
            j = estrella + 1;
            i = ++marca;
        } else {
            return false;
        }
    }
    while (j < p.size() && p[j] == '*') ++j;
    return j == p.size();
}

}  // namespace

bool MismoNombreFichero(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Mayuscula(a[i]) != Mayuscula(b[i])) return false;
    return true;
}

bool CoincidePatron(const std::string& nombre, const std::string& patron)
{
    if (CoincideDesde(nombre, patron)) return true;
    if (patron.size() >= 2 && patron.compare(patron.size() - 2, 2, ".*") == 0 && nombre.find('.') == std::string::npos)
        return CoincideDesde(nombre, patron.substr(0, patron.size() - 2));
    return false;
}

std::string RutaLocal(const std::string& ruta)
{
    std::string limpia = ruta;
    std::replace(limpia.begin(), limpia.end(), '\\', '/');

    std::string resultado = (!limpia.empty() && limpia[0] == '/') ? "/" : "";
    bool seguirBuscando = true;  // once a folder is missing, nothing below it can be found
    size_t inicio = 0;
    while (inicio <= limpia.size()) {
        size_t fin = limpia.find('/', inicio);
        if (fin == std::string::npos) fin = limpia.size();
        const std::string componente = limpia.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (componente.empty()) continue;

        std::string elegido = componente;
        if (seguirBuscando && componente != "." && componente != "..") {
            if (!Existe(Une(resultado, componente))) {
                const std::string mayusculas = EnMayusculas(componente);
                if (Existe(Une(resultado, mayusculas))) {
                    elegido = mayusculas;
                } else {
                    const std::string hallado = BuscaSinMayusculas(resultado, componente);
                    if (!hallado.empty())
                        elegido = hallado;
                    else
                        seguirBuscando = false;
                }
            }
        }
        resultado = Une(resultado, elegido);
    }
    if (!limpia.empty() && limpia.back() == '/' && !resultado.empty() && resultado.back() != '/') resultado += '/';
    return resultado;
}

uint32_t Atributos(const std::string& ruta)
{
    struct stat info;
    if (stat(RutaLocal(ruta).c_str(), &info) != 0) return ATR_NO_EXISTE;
    if (S_ISDIR(info.st_mode)) return ATR_CARPETA;
    return (info.st_mode & S_IWUSR) ? ATR_NORMAL : ATR_SOLO_LECTURA;
}

bool QuitaSoloLectura(const std::string& ruta)
{
    const std::string local = RutaLocal(ruta);
    struct stat info;
    if (stat(local.c_str(), &info) != 0) return false;
    return chmod(local.c_str(), info.st_mode | S_IWUSR) == 0;
}

bool CreaCarpeta(const std::string& ruta)
{
    std::error_code error;
    const fs::path local(RutaLocal(ruta));
    fs::create_directory(local, error);
    return !error && fs::is_directory(local, error);
}

std::vector<EntradaCarpeta> ListaCarpeta(const std::string& patron)
{
    std::string limpio = patron;
    std::replace(limpio.begin(), limpio.end(), '\\', '/');
    const size_t barra = limpio.rfind('/');
    const std::string mascara = barra == std::string::npos ? limpio : limpio.substr(barra + 1);
    std::string carpeta = barra == std::string::npos ? std::string(".") : RutaLocal(limpio.substr(0, barra + 1));
    if (carpeta.empty()) carpeta.assign(1, '/');

    std::vector<EntradaCarpeta> entradas;
    if (mascara.empty()) return entradas;
    std::error_code error;
    fs::directory_iterator it(carpeta, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        EntradaCarpeta entrada;
        entrada.nombre = it->path().filename().string();
        if (!CoincidePatron(entrada.nombre, mascara)) continue;
        std::error_code errorEntrada;
        entrada.carpeta = it->is_directory(errorEntrada);
        if (!entrada.carpeta && it->is_regular_file(errorEntrada)) {
            const auto tamano = it->file_size(errorEntrada);
            entrada.tamano = errorEntrada ? 0 : static_cast<uint64_t>(tamano);
        }
        entradas.push_back(std::move(entrada));
    }
    std::sort(entradas.begin(), entradas.end(), AntesEnLista);
    return entradas;
}

std::string CarpetaActual()
{
    std::error_code error;
    const fs::path actual = fs::current_path(error);
    return error ? std::string() : actual.generic_string();
}

}  // namespace plataforma
