// A data file in the binary form "BSMB": the same tree as the tagged text form, stored as tables
// (little-endian 32-bit words):
//   "BSMB", N, N nodes {kind, value}, B, B blocks {member count, first member},
//   M, M members {tag offset in the name pool, node index}, L, L lists {element count,
//   first element}, E, E elements {node index}, P1, P2, name pool (P1 bytes), string pool (P2).
// Every count, index and offset is checked when the file is read: a file that does not hold
// what it announces, or whose tables point outside themselves, is refused as a whole.
#pragma once

#include "data/FicheroDatos.h"
#include "data/NodoBinario.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class FicheroDatosBinario : public FicheroDatos {
public:
    ~FicheroDatosBinario() override;

    // Reads the file's bytes (they are not kept); 0 on success, 1 when malformed.
    int32_t LeeBinario(const unsigned char* bytes, size_t tamano);
    void Cierra() override;

    NodoDatos* GetRaiz() const override { return GetNodo(0); }
    NodoBinario* GetNodo(uint32_t indice) const override;
    bool ContieneNodo(const NodoDatos* nodo) const override;
    uint32_t GetNumElementosLista(uint32_t lista) const override;
    // Element j of a list, counted from the list's first element: an index past the list's own
    // count reads the elements stored after it (readers loop up to the count).
    NodoDatos* GetElementoLista(uint32_t lista, uint32_t j) const override;
    uint32_t GetNumMiembros(uint32_t bloque) const override;
    const MiembroBinario* GetMiembro(uint32_t bloque, uint32_t j) const override;
    NodoDatos* BuscaMiembro(uint32_t bloque, const char* tag) const override;
    const char* GetNombre(uint32_t offset) const override;
    const char* GetCadena(uint32_t offset) const override;

    uint32_t GetNumNodos() const { return numNodos; }

private:
    struct Rango {
        uint32_t cuenta = 0;
        uint32_t primero = 0;
    };
    // Storage for one node of any kind: they all have the size of their base.
    struct alignas(NodoBinario) CeldaNodo {
        unsigned char bytes[sizeof(NodoBinario)];
    };
    // A table read from the file: its records, and how many (no zero-filling before reading).
    template <class T>
    struct Tabla {
        std::unique_ptr<T[]> datos;
        uint32_t cuenta = 0;
        const T& operator[](size_t i) const { return datos[i]; }
        size_t size() const { return cuenta; }
    };

    // Whether the difficulty node i has its three alternatives and does not lead back to itself;
    // `tipos` points at the file's node records (kind, value).
    bool ValidaDificultad(uint32_t i, const unsigned char* tipos) const;

    std::unique_ptr<CeldaNodo[]> celdas;
    uint32_t numNodos = 0;
    Tabla<Rango> bloques;
    Tabla<MiembroBinario> miembros;
    Tabla<Rango> listas;
    Tabla<uint32_t> elementos;
    Tabla<char> nombres;
    Tabla<char> cadenas;
};
