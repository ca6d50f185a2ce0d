// A pool of numbered slots that owns what it holds, for the route supports and the facade path
// requests. New objects are packed from slot 0 and freeing one moves the last used slot into it.
// A load puts each saved object back into its own slot, so while a load is under way the used
// slots may stand apart: a new object then takes the first free slot, and freeing one moves the
// highest used slot into it.
//
// Freeing the pool (or making it anew) lets go of the objects still out without deleting them:
// whoever holds one still frees it through the pool's free operation, which then deletes it with
// `LiberaSuelto`. A world torn down after its mission's pools went thus reads no freed memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

template <typename T>
class PoolRanuras {
public:
    // 0, or 1 for a capacity below `minima` or when memory runs out.
    int32_t Crea(int32_t capacidad, int32_t minima)
    {
        Libera();
        if (capacidad < minima || capacidad < 0) return 1;
        try {
            ranuras.resize(size_t(capacidad));
        } catch (const std::bad_alloc&) {
            return 1;
        }
        creado = true;
        return 0;
    }
    void Libera()
    {
        for (std::unique_ptr<T>& r : ranuras)
            if (r != nullptr) sueltos.push_back(std::move(r));
        ranuras.clear();
        ranuras.shrink_to_fit();
        cuenta = 0;
        creado = false;
    }
    bool IsCreado() const { return creado; }
    int32_t GetCuenta() const { return cuenta; }
    int32_t GetCapacidad() const { return int32_t(ranuras.size()); }
    T* Get(int32_t i) const { return i >= 0 && i < GetCapacidad() ? ranuras[size_t(i)].get() : nullptr; }
    // The slot holding `objeto`, or -1.
    int32_t Busca(const T* objeto) const
    {
        for (int32_t i = 0; objeto != nullptr && i < GetCapacidad(); ++i)
            if (ranuras[size_t(i)].get() == objeto) return i;
        return -1;
    }
    // A new object in the first free slot; null when the pool does not exist, is full or memory
    // runs out.
    T* Nuevo(int32_t& indice)
    {
        indice = -1;
        if (!creado || cuenta >= GetCapacidad()) return nullptr;
        int32_t libre = 0;
        while (ranuras[size_t(libre)] != nullptr) ++libre;
        ranuras[size_t(libre)].reset(new (std::nothrow) T);
        if (ranuras[size_t(libre)] == nullptr) return nullptr;
        ++cuenta;
        indice = libre;
        return ranuras[size_t(libre)].get();
    }
    // Frees the object of slot `indice`; the highest used slot moves into it. The object moved, to
    // learn its new slot, or null.
    T* Quita(int32_t indice)
    {
        if (Get(indice) == nullptr) return nullptr;
        ranuras[size_t(indice)].reset();
        --cuenta;
        int32_t ultimo = GetCapacidad() - 1;
        while (ultimo > indice && ranuras[size_t(ultimo)] == nullptr) --ultimo;
        if (ultimo <= indice) return nullptr;
        ranuras[size_t(indice)] = std::move(ranuras[size_t(ultimo)]);
        return ranuras[size_t(indice)].get();
    }
    // Deletes an object the pool let go of when it was freed; false when `objeto` is not one.
    bool LiberaSuelto(const T* objeto)
    {
        for (size_t i = 0; objeto != nullptr && i < sueltos.size(); ++i)
            if (sueltos[i].get() == objeto) {
                sueltos.erase(sueltos.begin() + std::ptrdiff_t(i));
                return true;
            }
        return false;
    }
    int32_t GetNumSueltos() const { return int32_t(sueltos.size()); }
    // Takes `objeto` into slot `indice`: 0; 1 (the object not taken) when the slot is out of range
    // or holds another object, or the object sits in another slot. An object already in that slot
    // is left there (0).
    int32_t Pon(int32_t indice, T* objeto)
    {
        if (objeto == nullptr || indice < 0 || indice >= GetCapacidad()) return 1;
        if (ranuras[size_t(indice)].get() == objeto) return 0;
        if (ranuras[size_t(indice)] != nullptr || Busca(objeto) >= 0) return 1;
        ranuras[size_t(indice)].reset(objeto);
        ++cuenta;
        return 0;
    }

    // Slot `indice` when it can take `objeto`, else the first free one: the slot used, or -1 (the
    // object not taken) when the pool does not exist or is full.
    int32_t PonOLibre(int32_t indice, T* objeto)
    {
        if (objeto == nullptr || !creado) return -1;
        if (Pon(indice, objeto) == 0) return indice;
        if (Busca(objeto) >= 0 || cuenta >= GetCapacidad()) return -1;
        int32_t libre = 0;
        while (ranuras[size_t(libre)] != nullptr) ++libre;
        return Pon(libre, objeto) == 0 ? libre : -1;
    }

private:
    std::vector<std::unique_ptr<T>> ranuras;
    std::vector<std::unique_ptr<T>> sueltos;
    int32_t cuenta = 0;
    bool creado = false;
};
