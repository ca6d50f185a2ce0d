#include "data/Fichero.h"

#include "data/FicheroPCK.h"
#include "data/SistemaFicheros.h"
#include "platform/Plataforma.h"

#include <algorithm>
#include <string>

int32_t Fichero::Escribe(const void*, int32_t) { return 0; }

int32_t Fichero::EscribeLinea(const char*) { return 0; }

std::FILE* Fichero::GetManejador() { return nullptr; }

void Fichero::LeeLineaPorBytes(char* buffer, int32_t tamano)
{
    if (buffer == nullptr || tamano < 1) return;
    int32_t guardados = 0;
    char c = 0;
    bool finPorCR = false;
    while (guardados < tamano - 1) {
        if (Lee(&c, 1) != 1) break;
        if (c == '\r') {
            finPorCR = true;
            break;
        }
        if (c == '\n') break;
        buffer[guardados++] = c;
    }
    buffer[guardados] = '\0';
    if (finPorCR) {
        // A lone CR ends the line too: the byte after it, when not LF, starts the next line.
        char siguiente = 0;
        if (Lee(&siguiente, 1) == 1 && siguiente != '\n') Busca(-1, BUSCA_ACTUAL);
    }
}

// ---------------------------------------------------------------------------------------------

FicheroDisco::~FicheroDisco() { Cierra(); }

int32_t FicheroDisco::Abre(const char* ruta, int32_t modo)
{
    Cierra();
    const char* modos[] = {"rb", "wb", "ab"};
    if (ruta == nullptr || modo < 0 || modo > 2) return 1;
    const std::string local = plataforma::RutaLocal(ruta);
    // The C library opens a folder for reading too; a folder is no file here.
    if (plataforma::Atributos(local) == plataforma::ATR_CARPETA) return 1;
    manejador = std::fopen(local.c_str(), modos[modo]);
    if (manejador == nullptr) return 1;
    abierto = true;
    return 0;
}

int32_t FicheroDisco::Lee(void* buffer, int32_t cuenta)
{
    if (manejador == nullptr || buffer == nullptr || cuenta <= 0) return 0;
    const size_t leidos = std::fread(buffer, 1, static_cast<size_t>(cuenta), manejador);
    if (sistema != nullptr && sistema->checksumActivo && leidos > 0)
        sistema->AcumulaChecksum(buffer, static_cast<int32_t>(leidos));
    return static_cast<int32_t>(leidos);
}

int32_t FicheroDisco::Escribe(const void* buffer, int32_t cuenta)
{
    if (manejador == nullptr || buffer == nullptr || cuenta <= 0) return 0;
    const size_t escritos = std::fwrite(buffer, 1, static_cast<size_t>(cuenta), manejador);
    return escritos == static_cast<size_t>(cuenta) ? cuenta : 0;
}

void FicheroDisco::LeeLinea(char* buffer, int32_t tamano) { LeeLineaPorBytes(buffer, tamano); }

int32_t FicheroDisco::EscribeLinea(const char* texto)
{
    if (manejador == nullptr) return 0;
    if (texto != nullptr) {
        const size_t largo = std::char_traits<char>::length(texto);
        if (largo > 0) std::fwrite(texto, 1, largo, manejador);
    }
    return Escribe("\r\n", 2);
}

bool FicheroDisco::IsFin() { return manejador == nullptr || std::feof(manejador) != 0; }

int32_t FicheroDisco::Busca(int32_t desplazamiento, int32_t origen)
{
    if (manejador == nullptr) return -1;
    int donde = SEEK_SET;
    if (origen == BUSCA_ACTUAL)
        donde = SEEK_CUR;
    else if (origen == BUSCA_FINAL)
        donde = SEEK_END;
    return std::fseek(manejador, desplazamiento, donde);
}

int32_t FicheroDisco::Posicion()
{
    if (manejador == nullptr) return -1;
    const long posicion = std::ftell(manejador);
    return posicion < 0 || posicion > INT32_MAX ? -1 : static_cast<int32_t>(posicion);
}

int32_t FicheroDisco::Tamano()
{
    if (manejador == nullptr) return -1;
    std::fflush(manejador);
    const long actual = std::ftell(manejador);
    if (actual < 0 || std::fseek(manejador, 0, SEEK_END) != 0) return -1;
    const long final = std::ftell(manejador);
    std::fseek(manejador, actual, SEEK_SET);
    return final < 0 || final > INT32_MAX ? -1 : static_cast<int32_t>(final);
}

void FicheroDisco::Cierra()
{
    if (manejador != nullptr) std::fclose(manejador);
    manejador = nullptr;
    abierto = false;
}

// ---------------------------------------------------------------------------------------------

int32_t FicheroEnPCK::Abre(FicheroPCK* origen, int32_t inicioEnPack, int32_t tamanoEnPack, int32_t)
{
    Cierra();
    posicion = 0;
    pack = origen;
    inicio = inicioEnPack;
    tamano = std::max<int32_t>(tamanoEnPack, 0);
    abierto = true;
    return 0;
}

int32_t FicheroEnPCK::Lee(void* buffer, int32_t cuenta)
{
    if (pack == nullptr || buffer == nullptr || cuenta <= 0 || posicion > tamano) return 0;
    // The pack delivers what it has, which may run past this file's end inside the pack; the
    // count is trimmed afterwards (the read checksum counts those bytes too).
    const int32_t entregados = pack->Lee(inicio + posicion, buffer, cuenta);
    int32_t resultado = entregados;
    if (static_cast<int64_t>(posicion) + entregados >= tamano) resultado = tamano - posicion;
    posicion += resultado;
    return resultado;
}

void FicheroEnPCK::LeeLinea(char* buffer, int32_t tamBuffer)
{
    if (pack == nullptr || posicion > tamano) return;
    LeeLineaPorBytes(buffer, tamBuffer);
}

int32_t FicheroEnPCK::Busca(int32_t desplazamiento, int32_t origen)
{
    int64_t nueva = posicion;
    if (origen == BUSCA_ACTUAL)
        nueva = static_cast<int64_t>(posicion) + desplazamiento;
    else if (origen == BUSCA_INICIO)
        nueva = desplazamiento;
    else if (origen == BUSCA_FINAL)
        nueva = static_cast<int64_t>(tamano) + desplazamiento;
    posicion = static_cast<int32_t>(std::clamp<int64_t>(nueva, 0, tamano));
    return 0;
}
