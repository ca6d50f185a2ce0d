#pragma once
// A save stream that keeps its block between uses: opened for writing (mode 2) it collects a
// save; closed, it keeps the bytes; opened for reading (mode 1) it reads them back.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/FlujoEscrituraMemoria.h"
#include "data/FlujoLecturaMemoria.h"

class FlujoPartida : public FlujoGrabaCarga {
public:
    enum Modo : int32_t { CERRADO = 0, LECTURA = 1, ESCRITURA = 2 };

    FlujoPartida() = default;

    uint32_t Lee(void* destino, uint32_t n) override;
    uint32_t Escribe(const void* origen, uint32_t n) override;
    uint64_t GetRestantes() const override { return modo == LECTURA && lector ? lector->GetRestantes() : 0; }

    // Already open: answers the current mode and changes nothing. Reading needs a kept block
    // (else 0 and the stream stays closed) and reads a copy of it; writing discards the kept
    // block and starts an empty one (64 KB, growing by 64 KB). Non-zero once open.
    int32_t Abre(int32_t modo);
    // Only when open in that mode: closing a write keeps a copy of the bytes written (no block
    // when none were); the stream is then closed.
    void Cierra(int32_t modo);
    // The kept block and its length (null and 0 without one).
    const uint8_t* GetDatos(uint32_t& longitud) const;

    int32_t GetModo() const { return modo; }

private:
    int32_t modo = CERRADO;
    std::vector<uint8_t> guardado;
    std::unique_ptr<FlujoLecturaMemoria> lector;
    std::unique_ptr<FlujoEscrituraMemoria> escritor;
};
