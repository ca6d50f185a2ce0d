// What the main window and the input device hand raw input to: the mouse manager (the input event
// manager) implements it. Its operations follow the order in which the manager declares them.
#pragma once

#include <cstdint>

class ReceptorEntrada {
public:
    // Input modes of the receiver.
    static constexpr int32_t kModoDirecto = 0, kModoReproduccion = 1, kModoGrabacion = 2;

    virtual ~ReceptorEntrada() = default;

    virtual int32_t GetModo() const = 0;

    // The window's close request, while closing is allowed: asks the program to end.
    virtual void PideSalir() = 0;
    // The mouse capture was taken by someone else (not released by the program itself).
    virtual void PierdeCaptura() = 0;
    // The per-frame poll found the cursor outside the client area.
    virtual void SaleRaton() = 0;

    // repeticion / estadoPrevio: 1 when the key was already down (a repeat, or any release).
    virtual void TeclaPulsada(int32_t tecla, int32_t repeticion) = 0;
    virtual void TeclaSoltada(int32_t tecla, int32_t estadoPrevio) = 0;
    virtual void Caracter(int32_t caracter, int32_t repeticion) = 0;

    // Client positions in pixels, negative left of or above the window while the mouse is captured.
    virtual void MueveRaton(int32_t x, int32_t y) = 0;
    virtual void RuedaRaton(int32_t x, int32_t y, int32_t delta, int32_t unidad) = 0;
    virtual void PulsaIzquierdo(int32_t x, int32_t y) = 0;
    virtual void PulsaCentral(int32_t x, int32_t y) = 0;
    virtual void PulsaDerecho(int32_t x, int32_t y) = 0;
    virtual void SueltaIzquierdo(int32_t x, int32_t y) = 0;
    virtual void SueltaCentral(int32_t x, int32_t y) = 0;
    virtual void SueltaDerecho(int32_t x, int32_t y) = 0;
    virtual void DobleIzquierdo(int32_t x, int32_t y) = 0;
    virtual void DobleCentral(int32_t x, int32_t y) = 0;
    virtual void DobleDerecho(int32_t x, int32_t y) = 0;

    // Keys of the input device (joystick buttons and directions).
    virtual void PulsaTeclaDispositivo(int32_t codigo) = 0;
    virtual void SueltaTeclaDispositivo(int32_t codigo) = 0;
};
