#pragma once
// A save stream that appends to a block of memory that it owns and grows in steps; the mission's
// save writes every object into one, then stores it in the save file as one "SAVT" block.
#include <cstdint>
#include <memory>

#include "data/FlujoGrabaCarga.h"

class Fichero;

class FlujoEscrituraMemoria : public FlujoGrabaCarga {
public:
    // What the mission's save starts with, and its growth step.
    static constexpr uint32_t kCapacidadPartida = 1048576;
    static constexpr uint32_t kPasoPartida = 524288;

    FlujoEscrituraMemoria(uint32_t capacidadInicial, uint32_t paso);

    uint32_t Lee(void*, uint32_t) override { return 0; }
    // Grows the block when the bytes do not fit: by the step, or by as many whole steps as the
    // bytes need plus one. Fails (stores nothing) only past 4 GB, the limit of a block length.
    uint32_t Escribe(const void* origen, uint32_t n) override;

    // The start of the block and the number of bytes written (null and 0 without a block).
    const uint8_t* GetDatos(uint32_t& longitud) const;
    // Writes the bytes written so far to `fichero` as one "SAVT" block. 0 when every byte was
    // written, and 0 without a file (nothing is written then); 1 when a write fell short.
    int32_t GrabaBloque(Fichero* fichero) const;
    // Grows the capacity by `n` bytes, keeping the contents and the position.
    void Amplia(uint32_t n);
    // Replaces the block with an empty one of that capacity, positioned at the start.
    void Reserva(uint32_t longitud);
    void Vacia();

    uint32_t GetCapacidad() const { return capacidad; }
    uint32_t GetLongitud() const { return posicion; }

private:
    std::unique_ptr<uint8_t[]> bloque;
    uint32_t posicion = 0;
    uint32_t capacidad = 0;
    uint32_t paso;
};
