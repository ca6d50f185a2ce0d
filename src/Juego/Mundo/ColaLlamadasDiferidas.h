// The world's queue of deferred events: an event queued now reaches its receiver at the next world
// tick. It keeps two lists of {receiver, code, parameter}: one collects while the other is
// delivered; each tick they swap, the records delivered the tick before are freed and the newly
// collected ones are delivered in order. An event queued while the queue delivers goes to the
// collecting list and so arrives one tick later. A receiver that has left the world by then reads
// null and its event is dropped.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/EnlaceLista.h"

class Bicho;

class ColaLlamadasDiferidas {
public:
    struct Llamada {
        Enlace<Bicho> receptor;
        int32_t codigo = 0;
        void* parametro = nullptr;
    };

    ColaLlamadasDiferidas() = default;
    ColaLlamadasDiferidas(const ColaLlamadasDiferidas&) = delete;
    ColaLlamadasDiferidas& operator=(const ColaLlamadasDiferidas&) = delete;

    // Appends the event to the collecting list: false for a null receiver, while that list is
    // being walked, or when no record can be made.
    bool Encola(Bicho* receptor, int32_t codigo, void* parametro);
    // Once per world tick: swap, free what was delivered last tick, deliver what was collected.
    void Entrega();
    // Both lists emptied, nothing delivered.
    void Vacia();

    int32_t GetNumPendientes() const { return int32_t(listas[recogida].size()); }

private:
    using Lista = std::vector<std::unique_ptr<Llamada>>;
    Lista listas[2];
    int32_t recogida = 0;  // the collecting list's index
    bool recorriendo[2] = {false, false};
};
