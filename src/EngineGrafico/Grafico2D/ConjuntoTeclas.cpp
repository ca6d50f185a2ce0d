#include "EngineGrafico/Grafico2D/ConjuntoTeclas.h"

namespace {

// Up, Down, Left, Right, Control, Shift, Alt, Space, numeric Add, Subtract, Multiply, Divide,
// Home, End, F10, F11, Enter, Tab (Win32 virtual-key codes).
constexpr int32_t kTablaTeclas[ConjuntoTeclas::NUM_TECLAS] = {
    0x26, 0x28, 0x25, 0x27, 0x11, 0x10, 0x12, 0x20, 0x6B, 0x6D, 0x6A, 0x6F, 0x24, 0x23, 0x79, 0x7A, 0x0D, 0x09,
};

}  // namespace

int32_t ConjuntoTeclas::Crea()
{
    creado = 0;
    creado = 1;
    return 0;
}

int32_t ConjuntoTeclas::GetTecla(int32_t i) const { return i >= 0 && i < NUM_TECLAS ? kTablaTeclas[i] : 0; }

ConjuntoTeclas& ConjuntoTeclas::SetTecla(int32_t teclaVirtual, uint8_t pulsada)
{
    for (int32_t i = 0; i < NUM_TECLAS; ++i) {
        if (kTablaTeclas[i] != teclaVirtual) continue;
        const uint32_t bit = 1u << (i + 1);
        bits = pulsada ? (bits | bit) : (bits & ~bit);
    }
    return *this;
}

bool ConjuntoTeclas::IsPulsada(int32_t teclaVirtual) const
{
    bool pulsada = false;
    for (int32_t i = 0; i < NUM_TECLAS; ++i)
        if (kTablaTeclas[i] == teclaVirtual) pulsada = (bits >> (i + 1)) & 1u;
    return pulsada;
}
