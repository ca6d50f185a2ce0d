#pragma once
// A `Fichero` over a block of memory that it owns: reads, writes (growing the block), seeks and
// reports its size like a disk stream. Compressed streams and save blocks can thus be written
// and read without touching the disk (tests, fuzzing, a save kept in memory).
#include <cstdint>
#include <vector>

#include "data/Fichero.h"

class FlujoFicheroMemoria : public Fichero {
public:
    FlujoFicheroMemoria() { abierto = true; }
    explicit FlujoFicheroMemoria(std::vector<uint8_t> contenido) : datos(std::move(contenido)) { abierto = true; }

    int32_t Lee(void* buffer, int32_t cuenta) override;
    int32_t Escribe(const void* buffer, int32_t cuenta) override;
    void LeeLinea(char* buffer, int32_t tamano) override { LeeLineaPorBytes(buffer, tamano); }
    bool IsFin() override { return fin; }
    int32_t Busca(int32_t desplazamiento, int32_t origen) override;
    int32_t Posicion() override { return static_cast<int32_t>(posicion); }
    int32_t Tamano() override { return static_cast<int32_t>(datos.size()); }

    const std::vector<uint8_t>& GetDatos() const { return datos; }
    std::vector<uint8_t>& GetDatos() { return datos; }

private:
    std::vector<uint8_t> datos;
    size_t posicion = 0;
    bool fin = false;
};
