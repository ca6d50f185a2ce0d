#include "data/GrabaCargaFichero.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "data/Fichero.h"
#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

namespace {

constexpr const char* kSufijoNuevo = ".NUEVO";
constexpr const char* kSufijoIlegible = ".ILEGIBLE";
constexpr int32_t kMaxCopiasIlegibles = 99;

// The local path of a relative name, as the file system's write mode opens it (upper case).
std::string RutaLocalDe(const SistemaFicheros& sistema, const std::string& nombre)
{
    std::string mayusculas = nombre;
    for (char& c : mayusculas) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    char ruta[1024];
    sistema.GetRutaCompleta(mayusculas.c_str(), ruta, sizeof ruta);
    return plataforma::RutaLocal(ruta);
}

}  // namespace

int32_t GrabaFicheroSeguro(SistemaFicheros& sistema, const char* nombre,
                           const std::function<int32_t(Fichero*)>& escribe)
{
    if (nombre == nullptr || nombre[0] == '\0') return 1;
    const std::string nuevo = std::string(nombre) + kSufijoNuevo;
    Fichero* fichero = sistema.Abre(nuevo.c_str(), MODO_ESCRITURA);
    if (fichero == nullptr) return 1;
    // A pack stream answers a write-mode open when the disk file cannot be created: it cannot
    // take a save.
    const bool enDisco = fichero->GetManejador() != nullptr;
    int32_t r = enDisco ? escribe(fichero) : 1;
    if (r == 0 && std::fflush(fichero->GetManejador()) != 0) r = 1;
    sistema.CierraFichero(fichero);

    std::error_code ec;
    const std::filesystem::path rutaNueva = RutaLocalDe(sistema, nuevo);
    if (r == 0 && enDisco) {
        std::filesystem::rename(rutaNueva, RutaLocalDe(sistema, nombre), ec);
        if (!ec) return 0;
    }
    if (enDisco) std::filesystem::remove(rutaNueva, ec);
    return 1;
}

bool GuardaCopiaIlegible(SistemaFicheros& sistema, const char* nombre, const char* motivo)
{
    if (nombre == nullptr || nombre[0] == '\0') return true;
    std::error_code ec;
    const std::filesystem::path ruta = RutaLocalDe(sistema, nombre);
    // Nothing to keep: no file on disk, or an empty one.
    if (!std::filesystem::is_regular_file(ruta, ec)) return true;
    const auto tamano = std::filesystem::file_size(ruta, ec);
    if (!ec && tamano == 0) return true;
    const std::string razon = motivo != nullptr ? motivo : "it could not be read";
    for (int32_t n = 1; n <= kMaxCopiasIlegibles; ++n) {
        const std::string copia = std::string(nombre) + kSufijoIlegible + (n == 1 ? "" : std::to_string(n));
        const std::filesystem::path rutaCopia = RutaLocalDe(sistema, copia);
        if (std::filesystem::exists(rutaCopia, ec)) continue;
        if (std::filesystem::copy_file(ruta, rutaCopia, ec) && !ec) {
            plataforma::SalidaDepuracion(
                (std::string(nombre) + ": " + razon + "; the file is kept as " + copia + " and a new one is written\n")
                    .c_str());
            return true;
        }
        break;
    }
    plataforma::SalidaDepuracion((std::string(nombre) + ": " + razon +
                                  "; no copy of it could be kept, so it is left as it is and not written over\n")
                                     .c_str());
    return false;
}

int32_t GrabaPartidaEnFichero(SistemaFicheros& sistema, const char* nombre, const FlujoEscrituraMemoria& flujo)
{
    return GrabaFicheroSeguro(sistema, nombre, [&](Fichero* f) { return flujo.GrabaBloque(f); });
}

int32_t CargaPartidaDeFichero(SistemaFicheros& sistema, const char* nombre, FlujoLecturaMemoria& flujo)
{
    flujo.Vacia();
    Fichero* fichero = sistema.Abre(nombre, MODO_LECTURA);
    if (fichero == nullptr) return FlujoLecturaMemoria::BLOQUE_SIN_FICHERO;
    const int32_t r = flujo.CargaBloque(fichero);
    sistema.CierraFichero(fichero);
    return r;
}
