#include "Main/Input/Puntero.h"

#include "Main/Input/Joystick.h"
#include "base/ServiciosBase.h"

Puntero* g_Puntero = nullptr;

int32_t Puntero::Inicializa()
{
    activo = false;
    confinado = false;
    x = y = guardadaX = guardadaY = 0;
    dx = dy = dz = 0;
    return 0;
}

void Puntero::Activa(int32_t px, int32_t py)
{
    activo = true;
    confinado = false;
    guardadaX = px;
    guardadaY = py;
    if (joystick != nullptr) joystick->AdquiereRaton();
}

// The system cursor goes back where it was when the pointer was taken.
void Puntero::Desactiva()
{
    activo = false;
    confinado = false;
    if (joystick != nullptr) joystick->SueltaRaton();
    SetPosicionCursor(guardadaX, guardadaY);
}

void Puntero::SetRectangulo(int32_t izquierda, int32_t arriba, int32_t ancho, int32_t alto)
{
    confinado = true;
    rectangulo[0] = izquierda;
    rectangulo[1] = arriba;
    rectangulo[2] = ancho;
    rectangulo[3] = alto;
    x = izquierda + ancho / 2;
    y = arriba + alto / 2;
}

void Puntero::Actualiza()
{
    dx = dy = dz = 0;
    if (activo && joystick != nullptr) joystick->LeeRaton(dx, dy, dz);
}

void Puntero::GetDesplazamiento(int32_t& mx, int32_t& my, int32_t& mz) const
{
    mx = dx;
    my = dy;
    mz = dz;
}

void Puntero::SetDesplazamiento(int32_t mx, int32_t my, int32_t mz)
{
    dx = mx;
    dy = my;
    dz = mz;
}

// An empty rectangle holds the pointer at its left-top corner.
void Puntero::Mueve(int32_t& px, int32_t& py)
{
    int32_t mx = 0, my = 0, mz = 0;
    if (joystick != nullptr) joystick->LeeRaton(mx, my, mz);
    const int64_t derecha = int64_t{rectangulo[0]} + (rectangulo[2] > 0 ? rectangulo[2] - 1 : 0);
    const int64_t abajo = int64_t{rectangulo[1]} + (rectangulo[3] > 0 ? rectangulo[3] - 1 : 0);
    int64_t nx = int64_t{x} + mx, ny = int64_t{y} + my;
    if (nx > derecha) nx = derecha;
    if (nx < rectangulo[0]) nx = rectangulo[0];
    if (ny > abajo) ny = abajo;
    if (ny < rectangulo[1]) ny = rectangulo[1];
    x = static_cast<int32_t>(nx);
    y = static_cast<int32_t>(ny);
    px = x;
    py = y;
}
