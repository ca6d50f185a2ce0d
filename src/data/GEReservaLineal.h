#pragma once
// Hands out many small pieces of memory that are all given back at once: pieces are carved one
// after another out of fixed-size blocks; `Reinicia` starts carving again from the first block
// and keeps every block for reuse.
#include <cstdint>
#include <memory>
#include <vector>

class GEReservaLineal {
public:
    GEReservaLineal() = default;
    ~GEReservaLineal() { Libera(); }
    GEReservaLineal(const GEReservaLineal&) = delete;
    GEReservaLineal& operator=(const GEReservaLineal&) = delete;

    // Blocks of `tamElemento` x `numElementos` bytes; the first one is allocated now. 0 on
    // success, 1 when the block size is 0 or too large.
    int32_t Inicializa(uint32_t tamElemento, uint32_t numElementos);
    // The address of `n` bytes, or null when `n` is larger than a block or not initialised.
    void* Reserva(uint32_t n);
    // Carves from the first block again; nothing is freed.
    void Reinicia();
    void Libera();

    bool IsInicializado() const { return inicializado; }
    uint32_t GetTamBloque() const { return tamBloque; }
    // Blocks allocated so far.
    int32_t GetNumBloques() const;

private:
    bool inicializado = false;
    std::vector<std::unique_ptr<uint8_t[]>> bloques;  // grows by three entries, unused ones null
    int32_t bloqueActual = 0;
    uint8_t* actual = nullptr;
    uint32_t desplazamiento = 0;
    uint32_t tamBloque = 0;
};

// Makes a character buffer the empty text and returns it.
char* VaciaCadenaMotor(char* buffer);
