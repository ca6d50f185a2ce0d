// The relative pointer: lets a screen take the mouse as raw motion (unconfined) or as a virtual
// cursor confined to a rectangle of the client area.
#pragma once

#include <cstdint>

class Joystick;

class Puntero {
public:
    explicit Puntero(Joystick* joystick = nullptr) : joystick(joystick) {}

    int32_t Inicializa();
    // Active and unconfined; (x, y) is the cursor position to put back on `Desactiva`.
    void Activa(int32_t x, int32_t y);
    void Desactiva();
    void SetRectangulo(int32_t izquierda, int32_t arriba, int32_t ancho, int32_t alto);
    // Per frame: the frame's motion while active, else none.
    void Actualiza();
    void GetDesplazamiento(int32_t& dx, int32_t& dy, int32_t& dz) const;
    void SetDesplazamiento(int32_t dx, int32_t dy, int32_t dz);
    // A fresh reading moves the confined position, kept inside the rectangle.
    void Mueve(int32_t& x, int32_t& y);
    void GetPosicion(int32_t& posX, int32_t& posY) const
    {
        posX = x;
        posY = y;
    }
    void GetPosicionGuardada(int32_t& posX, int32_t& posY) const
    {
        posX = guardadaX;
        posY = guardadaY;
    }
    void GetPosicionReferencia(int32_t& posX, int32_t& posY) const
    {
        posX = referenciaX;
        posY = referenciaY;
    }
    void SetPosicionReferencia(int32_t posX, int32_t posY)
    {
        referenciaX = posX;
        referenciaY = posY;
    }

    bool IsActivo() const { return activo; }
    bool IsConfinado() const { return confinado; }

private:
    Joystick* joystick;
    bool confinado = false;
    int32_t x = 0, y = 0;
    int32_t guardadaX = 0, guardadaY = 0;
    int32_t referenciaX = 0, referenciaY = 0;
    int32_t rectangulo[4] = {};
    bool activo = false;
    int32_t dx = 0, dy = 0, dz = 0;
};

extern Puntero* g_Puntero;
