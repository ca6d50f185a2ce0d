// The first joystick through SDL: axes, sliders, points of view and buttons in the ranges the
// game's input devices expect.
#include <algorithm>

#include "platform/BackendSDL.h"
#include "platform/Texto1252.h"

namespace plataforma {

namespace {

// Hundredths of a degree clockwise from up, -1 when centred.
int32_t AnguloSombrero(Uint8 posicion)
{
    switch (posicion) {
    case SDL_HAT_UP: return 0;
    case SDL_HAT_RIGHTUP: return 4500;
    case SDL_HAT_RIGHT: return 9000;
    case SDL_HAT_RIGHTDOWN: return 13500;
    case SDL_HAT_DOWN: return 18000;
    case SDL_HAT_LEFTDOWN: return 22500;
    case SDL_HAT_LEFT: return 27000;
    case SDL_HAT_LEFTUP: return 31500;
    default: return -1;
    }
}

}  // namespace

void BackendSDL::AbreJoystick(int indice)
{
    if (!joystickIniciado || joystick != nullptr) return;
    joystick = SDL_JoystickOpen(indice);
    idJoystick = joystick != nullptr ? SDL_JoystickInstanceID(joystick) : -1;
}

void BackendSDL::CierraJoystick()
{
    if (joystick != nullptr) SDL_JoystickClose(joystick);
    joystick = nullptr;
    idJoystick = -1;
}

bool BackendSDL::HayJoystick() { return joystick != nullptr && SDL_JoystickGetAttached(joystick); }

bool BackendSDL::LeeJoystick(EstadoJoystick& estado)
{
    if (!HayJoystick()) return false;
    SDL_JoystickUpdate();
    estado = EstadoJoystick{};
    const int ejes = std::min(SDL_JoystickNumAxes(joystick), 8);
    for (int i = 0; i < ejes; ++i) {
        const int32_t valor = SDL_JoystickGetAxis(joystick, i);  // -32768..32767
        if (i < 6)
            estado.ejes[i] = valor;
        else
            estado.deslizadores[i - 6] = valor;
    }
    const int sombreros = std::min(SDL_JoystickNumHats(joystick), 4);
    for (int i = 0; i < sombreros; ++i) estado.puntosVista[i] = AnguloSombrero(SDL_JoystickGetHat(joystick, i));
    const int botones = std::min(SDL_JoystickNumButtons(joystick), 32);
    for (int i = 0; i < botones; ++i) estado.botones[i] = SDL_JoystickGetButton(joystick, i) ? 0x80 : 0;
    return true;
}

bool BackendSDL::DescribeJoystick(InfoJoystick& info)
{
    if (!HayJoystick()) return false;
    const char* nombre = SDL_JoystickName(joystick);
    info.nombre = nombre != nullptr ? Utf8ACp1252(nombre) : std::string();
    info.vendedor = SDL_JoystickGetVendor(joystick);
    info.producto = SDL_JoystickGetProduct(joystick);
    return true;
}

}  // namespace plataforma
