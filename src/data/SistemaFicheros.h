// The file system of the game's data: a relative name ("DATA\\STR\\GLOBAL.STR") is looked up
// first as a loose file under the base folder, then in each mounted pack in mount order.
// It also keeps the read checksum that a network game compares between players: while it is
// switched on, every block read from a disk stream is folded into two 32-bit words.
#pragma once

#include "data/Fichero.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FicheroPCK;
struct EntradaPCK;

// Where the installation and the disc folders are: filled by the program's installation paths.
// The removable second pack is looked for in both; while no source is given (or it is not
// initialised) the removable pack is treated as absent.
class FuenteCarpetas {
public:
    virtual ~FuenteCarpetas() = default;
    virtual bool IsInicializada() const = 0;
    // Both end with a backslash (or '/'), or are empty.
    virtual const char* GetCarpetaInstalacion() const = 0;
    virtual const char* GetCarpetaDisco() const = 0;
};

// Receives the name of every file the file system opens (the status line shows it).
using FuncionAvisoFichero = void (*)(const char* texto);

class SistemaFicheros {
public:
    static constexpr int32_t LONGITUD_RUTA = 259;
    static constexpr const char* NOMBRE_SEGUNDO_PACK = "DATA2.PCK";

    SistemaFicheros();
    ~SistemaFicheros();
    SistemaFicheros(const SistemaFicheros&) = delete;
    SistemaFicheros& operator=(const SistemaFicheros&) = delete;

    // Unmounts every pack, stores the base folder (the installation folder, ending with a
    // separator), clears the checksum and both switches. Returns 0.
    int32_t Inicializa(const char* carpetaBase);
    void Libera();
    // Mounts a pack by its full path; 0 on success, 1 when it cannot be opened or its directory
    // is malformed (nothing is mounted then).
    int32_t Monta(const char* rutaPack, bool removible);

    // A new stream for a relative name in mode 0 read, 1 write, 2 append, or null. Pack streams
    // are read-only whatever the mode. End it with `CierraFichero`.
    Fichero* Abre(const char* nombre, int32_t modo);
    // A disk stream on a full path, with no pack search; null when it does not open.
    Fichero* AbreDirecto(const char* ruta, int32_t modo);
    void CierraFichero(Fichero* fichero);

    // Size of what `Abre` finds for reading; -1 when nothing.
    int32_t GetTamano(const char* nombre);
    int32_t GetTamanoFicheroDisco(const char* ruta);
    // Base folder + name, cut to the buffer and NUL-terminated.
    void GetRutaCompleta(const char* nombre, char* buffer, int32_t longitud) const;
    // Attributes of base folder + name (the platform's ATR_* values; ATR_NO_EXISTE when absent).
    uint32_t GetAtributos(const char* nombre) const;
    bool QuitaSoloLectura(const char* nombre) const;
    // Whether "DATA2.PCK" opens in the installation folder or the disc folder.
    bool IsSegundoPackPresente();

    void PonFuenteCarpetas(const FuenteCarpetas* fuente) { carpetas = fuente; }
    const FuenteCarpetas* GetFuenteCarpetas() const { return carpetas; }
    static void PonFuncionAviso(FuncionAvisoFichero funcion);

    const std::string& GetCarpetaBase() const { return carpetaBase; }
    bool IsInicializado() const { return inicializado; }
    size_t GetNumPacks() const { return packs.size(); }

    // Folds a block just read into the checksum words (disk streams call it while the switch
    // is on). Each call starts its grouping of eight bytes again at its first byte.
    void AcumulaChecksum(const void* bytes, int32_t cuenta);

    // The read checksum, open to the mission loader and the network game.
    uint32_t checksumPrimero = 0;
    uint32_t checksumSegundo = 0;
    bool checksumActivo = false;
    bool checksumGuardado = false;  // where a caller parks the switch around reads that must not count

private:
    // The removable pack is there when its file opens in either folder.
    bool IsPackRemoviblePresente();
    std::string RutaEnBase(const char* nombre) const;

    bool inicializado = false;
    std::string carpetaBase;
    std::vector<std::unique_ptr<FicheroPCK>> packs;
    const FuenteCarpetas* carpetas = nullptr;
};

// The one file system, created by start-up.
extern SistemaFicheros* g_SistemaFicheros;
