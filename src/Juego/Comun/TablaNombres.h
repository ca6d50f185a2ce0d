#pragma once
// The name tables a world builds while it loads: the save lists every bicho's and every ente's
// name first, the world creates an empty object for each and records it here, and until the
// load ends references by name resolve through these tables, even to objects whose own block
// comes later in the save.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "Juego/Comun/GrabaCargaMundo.h"

template <typename T>
class TablaNombres {
public:
    static constexpr int32_t kTamNombre = 32;
    // No world holds more; a larger count comes from a damaged save.
    static constexpr int32_t kCapacidadMaxima = 1 << 20;

    struct Entrada {
        T* objeto = nullptr;
        char nombre[kTamNombre] = {};
    };

    // Frees any previous array and makes `capacidad` fresh entries. 0, or 1 (and no table) for
    // a negative or impossible capacity.
    int32_t Inicializa(int32_t capacidad);
    // The object of the last entry whose name equals `nombre` exactly, or null. Entries not yet
    // filled have the empty name and no object. Found through an index: a save names every
    // object first and then refers to them by name, so a scan per reference would make a large
    // (or hostile) save take quadratic time.
    T* Busca(const char* nombre) const;
    // As `Busca`, and when no name equals `nombre` exactly, the object of the first entry whose
    // name equals it but for letter case: the running world finds its bichos by name that way,
    // so that a lookup made while a save loads (the squad roster's, by the roster's own names)
    // finds what it finds in the world that was saved.
    T* BuscaSinMayusculas(const char* nombre) const;
    // The entry at an index below the capacity, else null.
    const Entrada* GetEntrada(int32_t indice) const;
    void Libera();

    bool IsConstruida() const { return construida; }
    int32_t GetCapacidad() const { return static_cast<int32_t>(entradas.size()); }
    int32_t GetCuenta() const { return cuenta; }

protected:
    // Records the object with the name (null: the empty name) in the next entry; false when
    // the table is full or not built.
    bool Registra(T* objeto, const char* nombre);
    bool IsConHueco() const { return construida && cuenta < GetCapacidad(); }

private:
    bool construida = false;
    int32_t cuenta = 0;
    std::vector<Entrada> entradas;
    // Each name of a filled entry and the index of its last entry.
    std::unordered_map<std::string, int32_t> indice;
    // Each name of a filled entry in capitals and the index of its first entry.
    std::unordered_map<std::string, int32_t> indiceSinMayusculas;
};

class TablaNombresBichos : public TablaNombres<Bicho> {
public:
    // Creates an empty bicho for the name and records it; null when the table is full, not
    // built, or no world can create one.
    Bicho* Anade(const char* nombre);
};

class TablaNombresEntes : public TablaNombres<Ente> {
public:
    // Creates an ente of the named class and records it with the name; null when the table is
    // full, not built, or the class is unknown.
    Ente* Anade(const char* nombre, const char* clase);
};
