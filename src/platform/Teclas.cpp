#include "platform/Teclas.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include "platform/Plataforma.h"

namespace plataforma {

namespace {

// The key at this position on a US keyboard.
int32_t TeclaPorPosicion(int32_t e, bool bloqNum)
{
    if (e >= SDL_SCANCODE_A && e <= SDL_SCANCODE_Z) return 'A' + (e - SDL_SCANCODE_A);
    if (e >= SDL_SCANCODE_1 && e <= SDL_SCANCODE_9) return '1' + (e - SDL_SCANCODE_1);
    if (e >= SDL_SCANCODE_F1 && e <= SDL_SCANCODE_F12) return vk::F1 + (e - SDL_SCANCODE_F1);
    if (e >= SDL_SCANCODE_F13 && e <= SDL_SCANCODE_F24) return vk::F1 + 12 + (e - SDL_SCANCODE_F13);
    if (e >= SDL_SCANCODE_KP_1 && e <= SDL_SCANCODE_KP_9 && bloqNum) return vk::NUMPAD0 + 1 + (e - SDL_SCANCODE_KP_1);
    switch (e) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_RETURN: return vk::RETURN;
    case SDL_SCANCODE_ESCAPE: return vk::ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return vk::BACK;
    case SDL_SCANCODE_TAB: return vk::TAB;
    case SDL_SCANCODE_SPACE: return vk::SPACE;
    case SDL_SCANCODE_MINUS: return vk::OEM_MINUS;
    case SDL_SCANCODE_EQUALS: return vk::OEM_PLUS;
    case SDL_SCANCODE_LEFTBRACKET: return vk::OEM_4;
    case SDL_SCANCODE_RIGHTBRACKET: return vk::OEM_6;
    case SDL_SCANCODE_BACKSLASH: return vk::OEM_5;
    case SDL_SCANCODE_NONUSHASH: return vk::OEM_5;
    case SDL_SCANCODE_SEMICOLON: return vk::OEM_1;
    case SDL_SCANCODE_APOSTROPHE: return vk::OEM_7;
    case SDL_SCANCODE_GRAVE: return vk::OEM_3;
    case SDL_SCANCODE_COMMA: return vk::OEM_COMMA;
    case SDL_SCANCODE_PERIOD: return vk::OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return vk::OEM_2;
    case SDL_SCANCODE_NONUSBACKSLASH: return vk::OEM_102;
    case SDL_SCANCODE_CAPSLOCK: return vk::CAPITAL;
    case SDL_SCANCODE_PRINTSCREEN: return vk::SNAPSHOT;
    case SDL_SCANCODE_SCROLLLOCK: return vk::SCROLL;
    case SDL_SCANCODE_PAUSE: return vk::PAUSE;
    case SDL_SCANCODE_INSERT: return vk::INSERT;
    case SDL_SCANCODE_HOME: return vk::HOME;
    case SDL_SCANCODE_PAGEUP: return vk::PRIOR;
    case SDL_SCANCODE_DELETE: return vk::DELETE_;
    case SDL_SCANCODE_END: return vk::END;
    case SDL_SCANCODE_PAGEDOWN: return vk::NEXT;
    case SDL_SCANCODE_RIGHT: return vk::RIGHT;
    case SDL_SCANCODE_LEFT: return vk::LEFT;
    case SDL_SCANCODE_DOWN: return vk::DOWN;
    case SDL_SCANCODE_UP: return vk::UP;
    case SDL_SCANCODE_NUMLOCKCLEAR: return vk::NUMLOCK;
    case SDL_SCANCODE_KP_DIVIDE: return vk::DIVIDE;
    case SDL_SCANCODE_KP_MULTIPLY: return vk::MULTIPLY;
    case SDL_SCANCODE_KP_MINUS: return vk::SUBTRACT;
    case SDL_SCANCODE_KP_PLUS: return vk::ADD;
    case SDL_SCANCODE_KP_ENTER: return vk::RETURN;
    case SDL_SCANCODE_KP_COMMA: return vk::SEPARATOR;
    case SDL_SCANCODE_KP_0: return bloqNum ? vk::NUMPAD0 : vk::INSERT;
    case SDL_SCANCODE_KP_PERIOD: return bloqNum ? vk::DECIMAL : vk::DELETE_;
    // Num Lock off: the keypad is a second set of navigation keys.
    case SDL_SCANCODE_KP_1: return vk::END;
    case SDL_SCANCODE_KP_2: return vk::DOWN;
    case SDL_SCANCODE_KP_3: return vk::NEXT;
    case SDL_SCANCODE_KP_4: return vk::LEFT;
    case SDL_SCANCODE_KP_5: return 0x0C;  // VK_CLEAR
    case SDL_SCANCODE_KP_6: return vk::RIGHT;
    case SDL_SCANCODE_KP_7: return vk::HOME;
    case SDL_SCANCODE_KP_8: return vk::UP;
    case SDL_SCANCODE_KP_9: return vk::PRIOR;
    case SDL_SCANCODE_APPLICATION: return vk::APPS;
    case SDL_SCANCODE_LCTRL: return vk::LCONTROL;
    case SDL_SCANCODE_LSHIFT: return vk::LSHIFT;
    case SDL_SCANCODE_LALT: return vk::LMENU;
    case SDL_SCANCODE_LGUI: return vk::LWIN;
    case SDL_SCANCODE_RCTRL: return vk::RCONTROL;
    case SDL_SCANCODE_RSHIFT: return vk::RSHIFT;
    case SDL_SCANCODE_RALT: return vk::RMENU;
    case SDL_SCANCODE_RGUI: return vk::RWIN;
    default: return 0;
    }
}

// The key a layout's character names, for the characters that have a virtual key of their own.
int32_t TeclaPorCaracter(int32_t c)
{
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if (c >= '0' && c <= '9') return c;
    switch (c) {
    case ';': return vk::OEM_1;
    case '=':
    case '+': return vk::OEM_PLUS;
    case ',': return vk::OEM_COMMA;
    case '-': return vk::OEM_MINUS;
    case '.': return vk::OEM_PERIOD;
    case '/': return vk::OEM_2;
    case '`': return vk::OEM_3;
    case '[': return vk::OEM_4;
    case '\\': return vk::OEM_5;
    case ']': return vk::OEM_6;
    case '\'': return vk::OEM_7;
    case '<': return vk::OEM_102;
    default: return 0;
    }
}

}  // namespace

int32_t TeclaVirtual(int32_t codigoTecla, int32_t escaneo, bool bloqNum)
{
    // Keys whose code is not a character, and the keypad, go by position.
    const bool esCaracter = (codigoTecla & SDLK_SCANCODE_MASK) == 0 && codigoTecla > 0;
    const bool esTecladoNumerico = escaneo >= SDL_SCANCODE_KP_DIVIDE && escaneo <= SDL_SCANCODE_KP_PERIOD;
    if (esCaracter && !esTecladoNumerico) {
        const int32_t porCaracter = TeclaPorCaracter(codigoTecla);
        if (porCaracter != 0) return porCaracter;
    }
    return TeclaPorPosicion(escaneo, bloqNum);
}

int32_t TeclaGenerica(int32_t teclaVirtual)
{
    switch (teclaVirtual) {
    case vk::LSHIFT:
    case vk::RSHIFT: return vk::SHIFT;
    case vk::LCONTROL:
    case vk::RCONTROL: return vk::CONTROL;
    case vk::LMENU:
    case vk::RMENU: return vk::MENU;
    default: return teclaVirtual;
    }
}

}  // namespace plataforma
