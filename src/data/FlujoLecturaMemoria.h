#pragma once
// A load stream over a block of memory that it owns, usually the payload of a "SAVT" block.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/FlujoGrabaCarga.h"

class Fichero;

// The tag that starts a save block in a file: "SAVT" read as a little-endian 32-bit value.
constexpr uint32_t kEtiquetaBloqueGrabacion = 0x54564153;

class FlujoLecturaMemoria : public FlujoGrabaCarga {
public:
    // What `CargaBloque` found. An empty save (a length of 0) is a save like any other.
    enum : int32_t {
        BLOQUE_LEIDO = 0,
        BLOQUE_SIN_ETIQUETA = 1,  // the file does not start with "SAVT": not a save block
        BLOQUE_DANADO = 2,  // the tag is there, but the length or the payload falls short
        BLOQUE_SIN_FICHERO = 3,
    };

    FlujoLecturaMemoria() = default;

    uint32_t Lee(void* destino, uint32_t n) override;
    uint32_t Escribe(const void*, uint32_t) override { return 0; }

    // Replaces the block with the payload of the "SAVT" block at the current position of
    // `fichero`: the tag, a 32-bit little-endian length n, then n bytes. BLOQUE_LEIDO with the
    // payload, which is empty for a length of 0; on any other result the reader is empty.
    int32_t CargaBloque(Fichero* fichero);
    // Replaces the block with a copy of the bytes, positioned at the start.
    void SetDatos(const void* origen, uint32_t longitud);
    // Replaces the block with `longitud` zero bytes, positioned at the start, and gives their
    // address so that the caller can fill them.
    uint8_t* Reserva(uint32_t longitud);
    void Vacia();

    uint32_t GetLongitud() const { return static_cast<uint32_t>(bloque.size()); }
    uint64_t GetRestantes() const override { return bloque.size() - posicion; }

private:
    std::vector<uint8_t> bloque;
    size_t posicion = 0;
};
