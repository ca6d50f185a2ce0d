// A mounted pack archive: a read-only file whose directory of 48-byte records lists folders and
// files, read once when the pack is opened. Every stream opened in a pack reads through the
// pack's one disk stream.
//
// Record: name (36 bytes, NUL-terminated, upper case), kind (0 file, 255 end of a listing, any
// other value a subdirectory), size, offset from the start of the pack; little-endian 32-bit.
// The root record at offset 0 names the root folder and points at its listing; listings are laid
// out in pre-order, a subdirectory's complete listing following its record.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Fichero;
class FicheroDisco;
class FicheroPCK;
class SistemaFicheros;

constexpr int32_t TAMANO_REGISTRO_PCK = 48;
constexpr int32_t TAMANO_NOMBRE_PCK = 36;
constexpr uint32_t TIPO_PCK_FICHERO = 0;
constexpr uint32_t TIPO_PCK_FIN = 255;

struct EntradaPCK {
    std::string nombre;
    int32_t offset = 0;
    int32_t tamano = 0;
    bool valida = false;

    bool IsNombre(const char* otro) const { return otro != nullptr && nombre == otro; }
    // Copies the file out to carpeta/nombre; 0 on success.
    int32_t Extrae(FicheroPCK& pack, const std::string& carpeta) const;
};

class DirectorioPCK {
public:
    // Reads the listing that starts at `offset` of the stream. 0 on success, 1 when the listing
    // is malformed (the directory is then empty): a record cut short, a name without its NUL, a
    // file outside the stream, or more records or nesting than the stream can hold (a listing
    // with no end, or a subdirectory that points back at an enclosing listing).
    int32_t Lee(const char* nombre, Fichero& flujo, int32_t offset);
    // The entry of an upper-case path whose first component is this directory's name; null when
    // there is none.
    const EntradaPCK* Busca(const char* ruta) const;
    void Libera();
    // Writes this directory as carpeta/nombre with everything in it; 0 on success.
    int32_t Extrae(FicheroPCK& pack, const std::string& carpeta) const;

    const std::string& GetNombre() const { return nombre; }
    const std::vector<EntradaPCK>& GetEntradas() const { return entradas; }
    const std::vector<std::unique_ptr<DirectorioPCK>>& GetSubdirectorios() const { return subdirectorios; }
    bool IsCargado() const { return cargado; }

private:
    struct Lectura;
    int32_t LeeListado(const char* nombre, Fichero& flujo, int32_t offset, Lectura& lectura, int32_t nivel);

    bool cargado = false;
    std::vector<EntradaPCK> entradas;
    std::vector<std::unique_ptr<DirectorioPCK>> subdirectorios;
    std::string nombre;
};

class FicheroPCK {
public:
    explicit FicheroPCK(SistemaFicheros& sistema);
    ~FicheroPCK();
    FicheroPCK(const FicheroPCK&) = delete;
    FicheroPCK& operator=(const FicheroPCK&) = delete;

    // Opens the pack at a full path and reads its directory; 0 success, 1 failure. A pack too
    // short to hold the root record opens with an empty directory, in which nothing is found.
    int32_t Abre(const char* ruta, bool removible);
    // The same over a stream already open (the pack takes it, also on failure).
    int32_t AbreFlujo(std::unique_ptr<Fichero> flujoPack, bool removible);
    void Cierra();
    // The entry of an upper-case relative name ("DATA\\STR\\GLOBAL.STR"), or null.
    const EntradaPCK* BuscaEntrada(const char* nombre) const;
    // Reads up to `cuenta` bytes at `offset` of the pack; the number read. After a short read
    // from a removable pack, reads give 0 until the pack's file can be opened again.
    int32_t Lee(int32_t offset, void* buffer, int32_t cuenta);
    // Writes the whole pack out as a folder tree under `carpeta`; 0 on success.
    int32_t Extrae(const std::string& carpeta);

    bool IsAbierto() const { return abierto; }
    bool IsRemovible() const { return removible; }
    const DirectorioPCK* GetRaiz() const { return raiz.get(); }
    SistemaFicheros& GetSistema() { return sistema; }

private:
    SistemaFicheros& sistema;
    std::unique_ptr<DirectorioPCK> raiz;
    std::unique_ptr<Fichero> flujo;
    int32_t posicion = 0;
    bool abierto = false;
    bool removible = false;
    bool lecturaCorta = false;
};
