// Window messages in the vocabulary of the main window's procedure: the platform's events are
// translated into these, so that the window handles them by the same table whatever the backend.
#pragma once

#include <cstdint>

#include "platform/Plataforma.h"

// New position asked for the window, carried by WM_WINDOWPOSCHANGING.
struct PosicionVentana {
    int32_t x = 0, y = 0;
    uint32_t banderas = 0;
};

struct MensajeVentana {
    uint32_t mensaje = 0;
    uint64_t wParam = 0;
    int64_t lParam = 0;
    PosicionVentana* posicion = nullptr;  // only for WM_WINDOWPOSCHANGING
};

namespace wm {
constexpr uint32_t SIZE = 0x0005, ACTIVATE = 0x0006, CLOSE = 0x0010, QUIT = 0x0012, WININICHANGE = 0x001A,
                   SETCURSOR = 0x0020, WINDOWPOSCHANGING = 0x0046, DISPLAYCHANGE = 0x007E, KEYDOWN = 0x0100,
                   KEYUP = 0x0101, CHAR = 0x0102, SYSKEYDOWN = 0x0104, SYSKEYUP = 0x0105, SYSCHAR = 0x0106,
                   SYSCOMMAND = 0x0112, LBUTTONDOWN = 0x0201, LBUTTONUP = 0x0202, LBUTTONDBLCLK = 0x0203,
                   RBUTTONDOWN = 0x0204, RBUTTONUP = 0x0205, RBUTTONDBLCLK = 0x0206, MBUTTONDOWN = 0x0207,
                   MBUTTONUP = 0x0208, MBUTTONDBLCLK = 0x0209, MOUSEWHEEL = 0x020A, CAPTURECHANGED = 0x0215,
                   IME_CHAR = 0x0286;

// Parameters of some messages.
constexpr uint64_t SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2;
constexpr uint64_t WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
constexpr uint64_t SC_SCREENSAVE = 0xF140;
constexpr uint32_t SWP_NOMOVE = 0x0002;
}  // namespace wm

// Packs a client position as the mouse messages carry it (x in the low word, y in the high word).
constexpr int64_t EmpaquetaPosicion(int32_t x, int32_t y)
{
    return static_cast<int64_t>(static_cast<uint16_t>(x)) | (static_cast<int64_t>(static_cast<uint16_t>(y)) << 16);
}
constexpr int32_t PalabraBaja(uint64_t valor) { return static_cast<int32_t>(valor & 0xFFFF); }
constexpr int32_t PalabraAlta(uint64_t valor) { return static_cast<int32_t>((valor >> 16) & 0xFFFF); }

// Translates a platform event into the window message it stands for; false for an event that has
// no message (none).
bool TraduceEvento(const plataforma::EventoPlataforma& evento, MensajeVentana& mensaje);

// The x a moving window is given: a multiple of 4 plus 1 when positive, minus 3 when negative,
// from x / 4 truncated toward zero; 0 stays 0.
constexpr int32_t AjustaXVentana(int32_t x)
{
    if (x == 0) return 0;
    return x > 0 ? (x / 4) * 4 + 1 : (x / 4) * 4 - 3;
}
