// The queue of events waiting for the game and the input state that taking them builds up:
// which keys and buttons are down, which toggle keys are on, and the relative mouse motion
// not yet read. Shared by both backends: a backend only fills the queue.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

#include "platform/Plataforma.h"

namespace plataforma {

class EstadoEntrada {
public:
    void Encola(const EventoPlataforma& evento);
    // Takes the oldest event and brings the key state up to date with it; false when empty.
    bool Saca(EventoPlataforma& evento);
    bool Vacia() const;
    // Empties the queue; with `olvidaEstado` also the key state and the motion sums.
    void Limpia(bool olvidaEstado);

    bool Abajo(int32_t teclaVirtual) const;
    bool Activada(int32_t teclaVirtual) const;
    // Sets a key directly (the headless driver); also its generic key.
    void PonTecla(int32_t teclaVirtual, bool abajo);
    void PonActivada(int32_t teclaVirtual, bool activada);
    // Every key and button up, as when the window loses the keyboard.
    void SueltaTodo();

    void SumaMovimiento(int32_t dx, int32_t dy, int32_t dz);
    void TomaMovimiento(int32_t& dx, int32_t& dy);
    void TomaRueda(int32_t& dz);

private:
    void Aplica(const EventoPlataforma& evento);
    void Marca(int32_t teclaVirtual, bool abajo);

    mutable std::mutex cerrojo;
    std::deque<EventoPlataforma> cola;
    bool abajo[256] = {};
    bool activada[256] = {};
    int64_t dx = 0, dy = 0, dz = 0;
};

// The one instance, used by both backends and by the dispatching functions.
EstadoEntrada& Entrada();

}  // namespace plataforma
