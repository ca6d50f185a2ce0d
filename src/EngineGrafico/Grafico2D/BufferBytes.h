// A byte buffer with one cursor for reading and writing, which owns, takes over or borrows its
// memory. Network messages are built in it and read back field by field.
//
// Reads and writes never pass the size: a request that would go past it fails (null from `Lee`,
// nothing written by `Escribe`) and leaves the cursor where it was; `IsError` then stays true
// until the next `Asigna`. A malformed message is therefore noticed instead of read out of bounds.
// A buffer that owns its memory may be told to grow instead (`SetCrece`): a write past its size
// then enlarges it, so that a record longer than the first guess is written whole.
#pragma once

#include <cstdint>

class BufferBytes {
public:
    // Modes of `Asigna`.
    enum : int32_t { COPIA = 0, TOMA = 1, RESERVA = 2, PRESTADO = 3 };

    BufferBytes() = default;
    ~BufferBytes();
    BufferBytes(const BufferBytes&) = delete;
    BufferBytes& operator=(const BufferBytes&) = delete;

    // 0 copy n bytes of `origen`; 1 take over `origen` (a block from std::malloc, freed later);
    // 2 allocate n bytes to write into (length 0); 3 read `origen` in place without owning it.
    // Returns 1 when the buffer ends without data (failed allocation, null source, unknown mode).
    int32_t Asigna(uint32_t n, void* origen, int32_t modo);

    // The address of the byte at the cursor, and the cursor moves on by n. n = 0 reads a
    // zero-terminated string, terminator included; at the end of the buffer it returns the end
    // address and does not move. Null when the read would pass the size.
    const uint8_t* Lee(uint32_t n);
    // Copies n bytes (n = 0: a zero-terminated string with its terminator) to the cursor and
    // returns the new cursor. A write that would pass the size writes nothing.
    uint32_t Escribe(const void* origen, uint32_t n);
    // From now on (until the next `Asigna`) a write past the size of an owned buffer enlarges it,
    // keeping what was written; the write still fails when the memory cannot be had.
    void SetCrece(bool activo) { crece = activo; }

    const uint8_t* GetDatos() const { return datos; }
    uint32_t GetTamano() const { return tamano; }
    uint32_t GetCursor() const { return cursor; }
    uint32_t GetLongitud() const { return longitud; }
    bool IsPropio() const { return propio != 0; }
    bool IsError() const { return error; }

private:
    void LiberaDatos();
    // Enlarges an owned, growing buffer to hold at least `minimo` bytes; false when it cannot.
    bool Crece(uint32_t minimo);

    uint8_t* datos = nullptr;
    uint32_t tamano = 0;
    uint32_t cursor = 0;
    uint32_t longitud = 0;
    uint8_t propio = 0;
    bool error = false;
    bool crece = false;
};
