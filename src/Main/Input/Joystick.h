// The input hardware beside the window's own events: the system mouse's relative motion and at most
// one joystick, the first one attached when the program starts. No joystick is the usual case and
// is not a failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class GELienzo;

// The raw state of the joystick, as the hardware gives it.
struct EstadoJoystickCrudo {
    int32_t ejes[6] = {};  // X, Y, Z, rotation X, Y, Z in -32768..32767
    int32_t deslizadores[2] = {};
    uint32_t puntosVista[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,
                               0xFFFFFFFFu};  // hundredths of a degree; all bits set when centred
    uint8_t botones[32] = {};  // non-zero while held
};

// One row of the table of known pads.
struct TipoJoystick {
    const char* nombre;
    uint16_t vendedor;
    uint16_t producto;
    bool cualquiera;  // matches every device
};

// A line of the joystick trace: where, in which colour, what.
struct LineaTraza {
    int32_t x, y;
    uint8_t r, g, b;
    std::string texto;
};

// Draws one line of text on a canvas (the developer overlays fill it in; absent, traces draw nothing).
using FuncionTextoTraza = void (*)(GELienzo& lienzo, const LineaTraza& linea);
extern FuncionTextoTraza g_FuncionTextoTraza;

class Joystick {
public:
    static constexpr int32_t NUM_TIPOS = 5;
    static const TipoJoystick TablaJoysticks[NUM_TIPOS];
    static constexpr int32_t SIN_JOYSTICK = -1;

    ~Joystick()
    {
        if (preparado) Libera();
    }

    // Takes no instance or window: the platform reaches the devices itself. Returns 0.
    int32_t Inicializa();
    void Libera();
    bool IsPreparado() const { return preparado; }

    void AdquiereRaton();
    void SueltaRaton();
    // The mouse motion since the last reading (zeros when nothing could be read).
    void LeeRaton(int32_t& dx, int32_t& dy, int32_t& dz);

    bool HayJoystick() const { return hayJoystick; }
    int32_t GetTipo() const { return tipo; }
    // 0 on success, 1 on any failure (no joystick, or it stopped answering).
    int32_t LeeJoystick(EstadoJoystickCrudo& estado);

    // The trace lines of the developer overlay, and their drawing through `g_FuncionTextoTraza`.
    std::vector<LineaTraza> GetTrazas();
    void PintaTrazas(GELienzo& lienzo);

    // The row of the table for a device's USB identity.
    static int32_t BuscaTipo(uint16_t vendedor, uint16_t producto);

private:
    bool preparado = false;
    bool ratonAdquirido = false;
    bool hayJoystick = false;
    int32_t tipo = SIN_JOYSTICK;
};

extern Joystick* g_Joystick;
