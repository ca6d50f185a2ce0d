#include "data/SistemaFicheros.h"

#include "base/ChecksumXOR.h"
#include "data/FicheroPCK.h"
#include "platform/Plataforma.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

SistemaFicheros* g_SistemaFicheros = nullptr;

namespace {

FuncionAvisoFichero g_funcionAviso = nullptr;

// Shows a name or path on the status line, when the program gave a place to show it.
void AvisaFichero(const char* formato, ...) __attribute__((format(printf, 1, 2)));
void AvisaFichero(const char* formato, ...)
{
    if (g_funcionAviso == nullptr) return;
    char texto[5000];
    va_list argumentos;
    va_start(argumentos, formato);
    std::vsnprintf(texto, sizeof texto, formato, argumentos);
    va_end(argumentos);
    g_funcionAviso(texto);
}

std::string Mayusculas(const char* nombre)
{
    std::string copia = nombre;
    for (char& c : copia)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return copia;
}

}  // namespace

void SistemaFicheros::PonFuncionAviso(FuncionAvisoFichero funcion) { g_funcionAviso = funcion; }

SistemaFicheros::SistemaFicheros() = default;

SistemaFicheros::~SistemaFicheros() { Libera(); }

int32_t SistemaFicheros::Inicializa(const char* carpeta)
{
    if (inicializado) Libera();
    carpetaBase = carpeta != nullptr ? carpeta : "";
    if (carpetaBase.size() > static_cast<size_t>(LONGITUD_RUTA)) carpetaBase.resize(LONGITUD_RUTA);
    checksumPrimero = checksumSegundo = 0;
    checksumActivo = checksumGuardado = false;
    inicializado = true;
    return 0;
}

void SistemaFicheros::Libera()
{
    packs.clear();
    inicializado = false;
}

int32_t SistemaFicheros::Monta(const char* rutaPack, bool removible)
{
    auto pack = std::make_unique<FicheroPCK>(*this);
    if (rutaPack == nullptr || pack->Abre(rutaPack, removible) != 0) return 1;
    packs.push_back(std::move(pack));
    return 0;
}

std::string SistemaFicheros::RutaEnBase(const char* nombre) const { return carpetaBase + nombre; }

Fichero* SistemaFicheros::Abre(const char* nombre, int32_t modo)
{
    if (nombre == nullptr) return nullptr;
    AvisaFichero("%s", nombre);
    if (std::strlen(nombre) > static_cast<size_t>(LONGITUD_RUTA)) return nullptr;
    const std::string mayusculas = Mayusculas(nombre);
    // A path longer than the limit is not opened at all: cutting it could name another file.
    const std::string ruta = RutaEnBase(mayusculas.c_str());
    if (ruta.size() <= static_cast<size_t>(LONGITUD_RUTA))
        if (Fichero* disco = AbreDirecto(ruta.c_str(), modo)) return disco;
    for (const auto& pack : packs) {
        if (pack->IsRemovible() && !IsPackRemoviblePresente()) continue;
        const EntradaPCK* entrada = pack->BuscaEntrada(mayusculas.c_str());
        if (entrada == nullptr) continue;
        auto flujo = std::make_unique<FicheroEnPCK>();
        flujo->Abre(pack.get(), entrada->offset, entrada->tamano, modo);
        return flujo.release();
    }
    return nullptr;
}

Fichero* SistemaFicheros::AbreDirecto(const char* ruta, int32_t modo)
{
    auto disco = std::make_unique<FicheroDisco>(this);
    if (disco->Abre(ruta, modo) != 0) return nullptr;
    return disco.release();
}

void SistemaFicheros::CierraFichero(Fichero* fichero)
{
    if (fichero == nullptr) return;
    fichero->Cierra();
    delete fichero;
}

int32_t SistemaFicheros::GetTamano(const char* nombre)
{
    Fichero* fichero = Abre(nombre, MODO_LECTURA);
    if (fichero == nullptr) return -1;
    const int32_t tamano = fichero->Tamano();
    CierraFichero(fichero);
    return tamano;
}

int32_t SistemaFicheros::GetTamanoFicheroDisco(const char* ruta)
{
    Fichero* fichero = AbreDirecto(ruta, MODO_LECTURA);
    if (fichero == nullptr) return -1;
    const int32_t tamano = fichero->Tamano();
    CierraFichero(fichero);
    return tamano;
}

void SistemaFicheros::GetRutaCompleta(const char* nombre, char* buffer, int32_t longitud) const
{
    if (buffer == nullptr || longitud <= 0) return;
    const std::string ruta = RutaEnBase(nombre != nullptr ? nombre : "");
    const size_t copiar = std::min(ruta.size(), static_cast<size_t>(longitud - 1));
    std::memcpy(buffer, ruta.data(), copiar);
    buffer[copiar] = '\0';
}

uint32_t SistemaFicheros::GetAtributos(const char* nombre) const
{
    std::string ruta = RutaEnBase(nombre != nullptr ? nombre : "");
    if (ruta.size() > static_cast<size_t>(LONGITUD_RUTA)) ruta.resize(LONGITUD_RUTA);
    return plataforma::Atributos(ruta);
}

bool SistemaFicheros::QuitaSoloLectura(const char* nombre) const
{
    return plataforma::QuitaSoloLectura(RutaEnBase(nombre != nullptr ? nombre : ""));
}

bool SistemaFicheros::IsPackRemoviblePresente()
{
    if (carpetas == nullptr || !carpetas->IsInicializada()) return false;
    for (const char* carpeta : {carpetas->GetCarpetaInstalacion(), carpetas->GetCarpetaDisco()}) {
        const std::string ruta = std::string(carpeta != nullptr ? carpeta : "") + NOMBRE_SEGUNDO_PACK;
        AvisaFichero("%s", ruta.c_str());
        // Only the presence of the file counts: the pack keeps reading through its own stream.
        if (Fichero* prueba = AbreDirecto(ruta.c_str(), MODO_LECTURA)) {
            CierraFichero(prueba);
            return true;
        }
    }
    return false;
}

bool SistemaFicheros::IsSegundoPackPresente() { return IsPackRemoviblePresente(); }

void SistemaFicheros::AcumulaChecksum(const void* bytes, int32_t cuenta)
{
    if (bytes == nullptr || cuenta <= 0) return;
    ChecksumXOR(bytes, static_cast<size_t>(cuenta), checksumPrimero, checksumSegundo, true);
}
