// A 64 x 64-pixel block of a streamed background, and the state of a cache slot that holds one.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

struct BloqueFondo {
    static constexpr int32_t LADO = 64;
    static constexpr int32_t TAMANO_DATOS = 3592;  // presence bitmap (8) + 64 cells of 56 bytes
    static constexpr int32_t NUM_PIXELES = LADO * LADO;

    // The block as stored in the file; not owned (a slot's buffer or the loader's memory). Null
    // in the empty block record.
    uint8_t* datos = nullptr;
    // The block decoded into 64 rows of 64 RGB565 pixels, made on demand by the drawing.
    std::unique_ptr<uint16_t[]> pixeles;
    // The colour table `pixeles` were decoded with: a drawing call with another table (the
    // night toggle) decodes the block again.
    const uint16_t* tablaPixeles = nullptr;
    // 1 while the block may have present cells; 0 blocks are not drawn.
    uint8_t tieneCeldas = 0;
};

// The identity and state of one cache slot, as one value. The main thread assigns slots while
// the loader's worker finishes reads into them, so the whole value lives in one atomic word:
// the worker's "same block still?" test and its state change are one compare-and-swap.
//
// Bits: column 0-15, row 16-31, view key 32-39, state 40-47, camera view 48-55, level 56-63.
// Columns and rows up to 65535 and keys up to 255 are told apart.
struct ValorHueco {
    uint16_t columna = 0, fila = 0;
    uint8_t clave = 0, estado = 0, filaVista = 0, nivel = 0;

    static constexpr uint64_t MASCARA_ESTADO = uint64_t(0xFF) << 40;
    static constexpr uint64_t MASCARA_IDENTIDAD = ~MASCARA_ESTADO;

    constexpr uint64_t Empaqueta() const
    {
        return uint64_t(columna) | (uint64_t(fila) << 16) | (uint64_t(clave) << 32) | (uint64_t(estado) << 40) |
               (uint64_t(filaVista) << 48) | (uint64_t(nivel) << 56);
    }
    static constexpr ValorHueco Desempaqueta(uint64_t v)
    {
        ValorHueco h;
        h.columna = uint16_t(v);
        h.fila = uint16_t(v >> 16);
        h.clave = uint8_t(v >> 32);
        h.estado = uint8_t(v >> 40);
        h.filaVista = uint8_t(v >> 48);
        h.nivel = uint8_t(v >> 56);
        return h;
    }
};

class EstadoHueco {
public:
    // Slot states.
    enum : uint8_t {
        OBSOLETO = 0,  // the read failed, or the slot changed while it was read
        LIBRE = 1,
        CARGADO = 2,
        PEDIDO_RESTO = 3,
        PEDIDO_VISIBLE = 4,
        PEDIDO_MARGEN = 5,
    };

    uint64_t Lee() const { return valor.load(); }
    ValorHueco Get() const { return ValorHueco::Desempaqueta(valor.load()); }
    uint8_t GetEstado() const { return uint8_t(valor.load() >> 40); }
    void Set(const ValorHueco& v) { valor.store(v.Empaqueta()); }
    // Changes the state and keeps the identity.
    void SetEstado(uint8_t estado)
    {
        uint64_t v = valor.load();
        while (!valor.compare_exchange_weak(v, (v & ValorHueco::MASCARA_IDENTIDAD) | (uint64_t(estado) << 40))) {}
    }
    // Changes the state only while the identity equals that of `copia`; false when it did not.
    bool SetEstadoSiIgual(uint64_t copia, uint8_t estado)
    {
        uint64_t v = valor.load();
        while ((v & ValorHueco::MASCARA_IDENTIDAD) == (copia & ValorHueco::MASCARA_IDENTIDAD)) {
            if (valor.compare_exchange_weak(v, (v & ValorHueco::MASCARA_IDENTIDAD) | (uint64_t(estado) << 40)))
                return true;
        }
        return false;
    }

private:
    std::atomic<uint64_t> valor{0};
};
