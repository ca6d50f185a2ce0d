#include "data/FicheroPCK.h"

#include "data/Fichero.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int32_t PROFUNDIDAD_MAXIMA_PCK = 64;
constexpr int32_t TROZO_EXTRACCION = 67108864;  // 64 MiB

struct RegistroPCK {
    char nombre[TAMANO_NOMBRE_PCK + 1] = {};
    uint32_t tipo = 0;
    int32_t tamano = 0;
    int32_t offset = 0;
    bool nombreTerminado = false;
};

uint32_t LeeU32(const unsigned char* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

// Reads one whole record from the stream's current position; false when it is cut short.
bool LeeRegistro(Fichero& flujo, RegistroPCK& registro)
{
    unsigned char bytes[TAMANO_REGISTRO_PCK];
    if (flujo.Lee(bytes, TAMANO_REGISTRO_PCK) != TAMANO_REGISTRO_PCK) return false;
    std::memcpy(registro.nombre, bytes, TAMANO_NOMBRE_PCK);
    registro.nombre[TAMANO_NOMBRE_PCK] = '\0';
    registro.nombreTerminado = std::memchr(bytes, 0, TAMANO_NOMBRE_PCK) != nullptr;
    registro.tipo = LeeU32(bytes + 36);
    registro.tamano = static_cast<int32_t>(LeeU32(bytes + 40));
    registro.offset = static_cast<int32_t>(LeeU32(bytes + 44));
    return true;
}

// A name from a pack becomes part of a path on extraction: it must stay one plain component.
bool IsNombreSeguro(const std::string& nombre)
{
    return !nombre.empty() && nombre != "." && nombre != ".." && nombre.find_first_of("/\\:") == std::string::npos;
}

}  // namespace

// What one pack's directory read may spend: every record of a well-formed pack is read once, so
// the records the stream can hold bound the whole read, whatever the offsets say.
struct DirectorioPCK::Lectura {
    int64_t tamanoFlujo = 0;
    int64_t registrosRestantes = 0;
};

int32_t DirectorioPCK::Lee(const char* nombreListado, Fichero& flujo, int32_t offset)
{
    Lectura lectura;
    lectura.tamanoFlujo = flujo.Tamano();
    lectura.registrosRestantes = lectura.tamanoFlujo / TAMANO_REGISTRO_PCK;
    return LeeListado(nombreListado, flujo, offset, lectura, 0);
}

int32_t DirectorioPCK::LeeListado(const char* nombreListado, Fichero& flujo, int32_t offset, Lectura& lectura,
                                  int32_t nivel)
{
    Libera();
    nombre = nombreListado != nullptr ? nombreListado : "";
    bool fallo = nivel > PROFUNDIDAD_MAXIMA_PCK || offset < 0 || flujo.Busca(offset, BUSCA_INICIO) != 0;
    RegistroPCK registro;
    while (!fallo) {
        if (--lectura.registrosRestantes < 0 || !LeeRegistro(flujo, registro) || !registro.nombreTerminado) {
            fallo = true;
            break;
        }
        if (registro.tipo == TIPO_PCK_FIN) break;
        if (registro.tipo == TIPO_PCK_FICHERO) {
            const bool dentro = registro.offset >= 0 && registro.tamano >= 0 &&
                                static_cast<int64_t>(registro.offset) + registro.tamano <= lectura.tamanoFlujo;
            if (!dentro) {
                fallo = true;
                break;
            }
            entradas.push_back({registro.nombre, registro.offset, registro.tamano, true});
        } else {
            auto sub = std::make_unique<DirectorioPCK>();
            // The subdirectory reads its listing where it points; the parent's next record then
            // follows wherever that listing (and everything nested in it) ended.
            if (sub->LeeListado(registro.nombre, flujo, registro.offset, lectura, nivel + 1) != 0) {
                fallo = true;
                break;
            }
            subdirectorios.push_back(std::move(sub));
        }
    }
    if (fallo) {
        Libera();
        return 1;
    }
    cargado = true;
    return 0;
}

const EntradaPCK* DirectorioPCK::Busca(const char* ruta) const
{
    if (ruta == nullptr || ruta[0] == '\0' || nombre.empty()) return nullptr;
    const size_t largo = nombre.size();
    if (std::strncmp(ruta, nombre.c_str(), largo) != 0) return nullptr;
    // Skip the name and the separator after it (not examined).
    const char* resto = ruta[largo] == '\0' ? ruta + largo : ruta + largo + 1;
    if (std::strchr(resto, '\\') != nullptr) {
        for (const auto& sub : subdirectorios)
            if (const EntradaPCK* encontrada = sub->Busca(resto)) return encontrada;
        return nullptr;
    }
    for (const auto& entrada : entradas)
        if (entrada.IsNombre(resto)) return &entrada;
    return nullptr;
}

void DirectorioPCK::Libera()
{
    entradas.clear();
    subdirectorios.clear();
    cargado = false;
}

int32_t DirectorioPCK::Extrae(FicheroPCK& pack, const std::string& carpeta) const
{
    if (!IsNombreSeguro(nombre)) return 1;
    const std::string destino = carpeta + "\\" + nombre;
    plataforma::CreaCarpeta(plataforma::RutaLocal(destino));
    int32_t resultado = 0;
    for (const auto& entrada : entradas)
        if (entrada.Extrae(pack, destino) != 0) resultado = 1;
    for (const auto& sub : subdirectorios)
        if (sub->Extrae(pack, destino) != 0) resultado = 1;
    return resultado;
}

int32_t EntradaPCK::Extrae(FicheroPCK& pack, const std::string& carpeta) const
{
    if (!IsNombreSeguro(nombre)) return 1;
    Fichero* salida = pack.GetSistema().AbreDirecto((carpeta + "\\" + nombre).c_str(), MODO_ESCRITURA);
    if (salida == nullptr) return 1;  // an entry whose file cannot be created is skipped
    std::vector<char> trozo;
    int32_t resultado = 0;
    int32_t copiados = 0;
    while (copiados < tamano) {
        const int32_t cuenta = std::min(tamano - copiados, TROZO_EXTRACCION);
        trozo.resize(static_cast<size_t>(cuenta));
        const int32_t leidos = pack.Lee(offset + copiados, trozo.data(), cuenta);
        if (leidos <= 0 || salida->Escribe(trozo.data(), leidos) != leidos) {
            resultado = 1;
            break;
        }
        copiados += leidos;
    }
    pack.GetSistema().CierraFichero(salida);
    return resultado;
}

// ---------------------------------------------------------------------------------------------

FicheroPCK::FicheroPCK(SistemaFicheros& sistemaFicheros) : sistema(sistemaFicheros) {}

FicheroPCK::~FicheroPCK() { Cierra(); }

int32_t FicheroPCK::Abre(const char* ruta, bool extraible)
{
    Cierra();
    Fichero* disco = sistema.AbreDirecto(ruta, MODO_LECTURA);
    if (disco == nullptr) return 1;
    return AbreFlujo(std::unique_ptr<Fichero>(disco), extraible);
}

int32_t FicheroPCK::AbreFlujo(std::unique_ptr<Fichero> flujoPack, bool extraible)
{
    Cierra();
    posicion = 0;
    abierto = removible = lecturaCorta = false;
    if (flujoPack == nullptr) return 1;
    flujo = std::move(flujoPack);
    removible = extraible;
    raiz = std::make_unique<DirectorioPCK>();
    RegistroPCK registroRaiz;
    if (LeeRegistro(*flujo, registroRaiz)) {
        if (!registroRaiz.nombreTerminado || raiz->Lee(registroRaiz.nombre, *flujo, registroRaiz.offset) != 0) {
            raiz.reset();
            flujo.reset();
            return 1;
        }
    }
    flujo->Busca(0, BUSCA_INICIO);
    posicion = 0;
    abierto = true;
    return 0;
}

void FicheroPCK::Cierra()
{
    raiz.reset();
    flujo.reset();
    abierto = false;
}

const EntradaPCK* FicheroPCK::BuscaEntrada(const char* nombre) const
{
    return raiz != nullptr ? raiz->Busca(nombre) : nullptr;
}

int32_t FicheroPCK::Lee(int32_t offset, void* buffer, int32_t cuenta)
{
    if (flujo == nullptr || buffer == nullptr || cuenta <= 0) return 0;
    if (offset != posicion) {
        flujo->Busca(offset, BUSCA_INICIO);
        posicion = offset;
    }
    if (lecturaCorta && !sistema.IsSegundoPackPresente()) return 0;
    const int32_t leidos = flujo->Lee(buffer, cuenta);
    posicion += leidos;
    lecturaCorta = removible && leidos < cuenta;
    return leidos;
}

int32_t FicheroPCK::Extrae(const std::string& carpeta)
{
    if (raiz == nullptr) return 1;
    return raiz->Extrae(*this, carpeta);
}
