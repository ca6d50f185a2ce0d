// Field-by-field little-endian reads from a file stream, for the model loaders. The first short
// read makes every later read fail too, so a loader may read a record and test once.
// `Restantes` bounds the counts a file announces before anything is allocated for them.
#pragma once

#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "data/Fichero.h"

#include <cstdint>
#include <cstring>

class GELectorBinario {
public:
    explicit GELectorBinario(Fichero* f) : fichero(f)
    {
        if (fichero != nullptr) {
            const int64_t resto = int64_t(fichero->Tamano()) - fichero->Posicion();
            restantes = resto > 0 ? uint64_t(resto) : 0;
        }
    }

    bool Lee(void* destino, uint64_t n)
    {
        if (!ok || fichero == nullptr || n > restantes || n > 0x7FFFFFFF) return ok = false;
        if (n > 0 && fichero->Lee(destino, static_cast<int32_t>(n)) != static_cast<int32_t>(n)) return ok = false;
        restantes -= n;
        return true;
    }
    bool Salta(uint64_t n)
    {
        if (!ok || fichero == nullptr || n > restantes) return ok = false;
        if (n > 0 && fichero->Busca(static_cast<int32_t>(n), BUSCA_ACTUAL) != 0) return ok = false;
        restantes -= n;
        return true;
    }
    uint8_t U8()
    {
        uint8_t b[1] = {0};
        Lee(b, 1);
        return b[0];
    }
    uint16_t U16()
    {
        uint8_t b[2] = {0, 0};
        Lee(b, 2);
        return LeeU16(b);
    }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    uint32_t U32()
    {
        uint8_t b[4] = {0, 0, 0, 0};
        Lee(b, 4);
        return LeeU32(b);
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    float F32()
    {
        const uint32_t bits = U32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return f;
    }
    // A fixed 32-character name; the last character is forced to 0.
    bool Nombre(char nombre[32])
    {
        if (!Lee(nombre, 32)) return false;
        nombre[31] = 0;
        return true;
    }

    // Whether `cuenta` records of at least `tamano` bytes each can still be in the file.
    bool Caben(uint64_t cuenta, uint64_t tamano) const { return tamano == 0 || cuenta <= restantes / tamano; }
    bool IsOk() const { return ok; }
    uint64_t Restantes() const { return restantes; }
    Fichero* GetFichero() const { return fichero; }

private:
    Fichero* fichero;
    uint64_t restantes = 0;
    bool ok = true;
};
