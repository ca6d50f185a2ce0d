// The desktop's events, converted once from SDL's into the platform's typed events.
#include <cmath>

#include "platform/BackendSDL.h"
#include "platform/EstadoEntrada.h"
#include "platform/Teclas.h"
#include "platform/Texto1252.h"

namespace plataforma {

namespace {

EventoPlataforma Evento(TipoEvento tipo)
{
    EventoPlataforma e;
    e.tipo = tipo;
    return e;
}

// The characters that Windows' translation of key presses gives and SDL's text input does not:
// Backspace, Tab, Enter, Escape and Control with a letter.
int32_t CaracterDeControl(int32_t tecla, Uint16 modificadores)
{
    switch (tecla) {
    case vk::BACK: return 8;
    case vk::TAB: return 9;
    case vk::RETURN: return 13;
    case vk::ESCAPE: return 27;
    default: break;
    }
    const bool control = (modificadores & KMOD_CTRL) != 0 && (modificadores & KMOD_ALT) == 0;
    if (control && tecla >= 'A' && tecla <= 'Z') return tecla - 'A' + 1;
    return 0;
}

}  // namespace

int BackendSDL::VigilaMovimiento(void*, SDL_Event* e)
{
    if (e->type == SDL_MOUSEMOTION && e->motion.which != SDL_TOUCH_MOUSEID)
        Entrada().SumaMovimiento(e->motion.xrel, e->motion.yrel, 0);
    return 1;
}

void BackendSDL::Bombea()
{
    SDL_Event e;
    while (SDL_PollEvent(&e)) Traduce(e);
}

void BackendSDL::Traduce(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: TraduceTecla(e.key); break;
    case SDL_TEXTINPUT:
        for (char c : Utf8ACp1252(e.text.text)) {
            EventoPlataforma ev = Evento(TipoEvento::Caracter);
            ev.caracter = static_cast<uint8_t>(c);
            Entrada().Encola(ev);
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TraduceBoton(e.button); break;
    case SDL_MOUSEWHEEL: TraduceRueda(e.wheel); break;
    case SDL_WINDOWEVENT:
        if (ventana != nullptr && e.window.windowID == SDL_GetWindowID(ventana)) TraduceVentana(e.window);
        break;
    case SDL_JOYDEVICEADDED:
        if (joystick == nullptr) AbreJoystick(e.jdevice.which);
        break;
    case SDL_JOYDEVICEREMOVED:
        if (joystick != nullptr && e.jdevice.which == idJoystick) CierraJoystick();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The texture's contents (or the texture) are gone; the next picture makes a new one.
        if (textura != nullptr) SDL_DestroyTexture(textura);
        textura = nullptr;
        anchoTextura = altoTextura = 0;
        break;
    default:
        // SDL_QUIT follows the window's close event, which is the one the game answers.
        break;
    }
}

void BackendSDL::TraduceTecla(const SDL_KeyboardEvent& e)
{
    const bool bloqNum = (e.keysym.mod & KMOD_NUM) != 0;
    const int32_t concreta = TeclaVirtual(e.keysym.sym, e.keysym.scancode, bloqNum);
    if (concreta == 0) return;
    const bool pulsada = e.type == SDL_KEYDOWN;
    EventoPlataforma ev = Evento(pulsada ? TipoEvento::TeclaPulsada : TipoEvento::TeclaSoltada);
    ev.tecla = TeclaGenerica(concreta);
    ev.teclaLado = ev.tecla != concreta ? concreta : 0;
    // Bit 30 of the key data: the key was down before this message (always so for a release).
    ev.repeticion = pulsada ? e.repeat != 0 : true;
    Entrada().Encola(ev);
    if (!pulsada) return;
    const int32_t caracter = CaracterDeControl(ev.tecla, e.keysym.mod);
    if (caracter != 0) {
        EventoPlataforma ec = Evento(TipoEvento::Caracter);
        ec.caracter = caracter;
        ec.repeticion = ev.repeticion;
        Entrada().Encola(ec);
    }
}

void BackendSDL::TraduceBoton(const SDL_MouseButtonEvent& e)
{
    int32_t boton;
    switch (e.button) {
    case SDL_BUTTON_LEFT: boton = 0; break;
    case SDL_BUTTON_RIGHT: boton = 1; break;
    case SDL_BUTTON_MIDDLE: boton = 2; break;
    default: return;
    }
    TipoEvento tipo = TipoEvento::BotonSoltado;
    if (e.type == SDL_MOUSEBUTTONDOWN) {
        // Windows turns every second press within the double-click time into a double click;
        // a third press is a plain press again.
        tipo = (e.clicks >= 2 && e.clicks % 2 == 0) ? TipoEvento::DobleClic : TipoEvento::BotonPulsado;
    }
    EventoPlataforma ev = Evento(tipo);
    ev.boton = boton;
    ev.x = e.x;  // already in picture coordinates: the renderer scales mouse events
    ev.y = e.y;
    Entrada().Encola(ev);
}

void BackendSDL::TraduceRueda(const SDL_MouseWheelEvent& e)
{
    float muescas = e.preciseY;
    if (e.direction == SDL_MOUSEWHEEL_FLIPPED) muescas = -muescas;
    // Fine-grained wheels and touchpads send fractions of a notch; keep what is below a 120th.
    restoRueda += muescas * 120.0f;
    const auto delta = static_cast<int32_t>(std::trunc(restoRueda));
    restoRueda -= static_cast<float>(delta);
    if (delta == 0) return;
    EventoPlataforma ev = Evento(TipoEvento::Rueda);
    ev.delta = delta;
    PosicionCursor(ev.x, ev.y);
    Entrada().SumaMovimiento(0, 0, delta);
    Entrada().Encola(ev);
}

void BackendSDL::TraduceVentana(const SDL_WindowEvent& e)
{
    switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST: {
        const bool activa = e.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        if (!activa && captura) {
            captura = false;
            SDL_CaptureMouse(SDL_FALSE);
            Entrada().Encola(Evento(TipoEvento::CapturaPerdida));
        }
        EventoPlataforma ev = Evento(TipoEvento::Activacion);
        ev.activa = activa;
        Entrada().Encola(ev);
        break;
    }
    case SDL_WINDOWEVENT_MINIMIZED: Entrada().Encola(Evento(TipoEvento::Minimizada)); break;
    case SDL_WINDOWEVENT_RESTORED: Entrada().Encola(Evento(TipoEvento::Restaurada)); break;
    case SDL_WINDOWEVENT_MAXIMIZED: Entrada().Encola(Evento(TipoEvento::Maximizada)); break;
    case SDL_WINDOWEVENT_CLOSE: Entrada().Encola(Evento(TipoEvento::Cierre)); break;
    default: break;
    }
}

bool BackendSDL::TeclaActivada(int32_t tecla) const
{
    const SDL_Keymod m = SDL_GetModState();
    switch (tecla) {
    case vk::CAPITAL: return (m & KMOD_CAPS) != 0;
    case vk::NUMLOCK: return (m & KMOD_NUM) != 0;
    case vk::SCROLL: return (m & KMOD_SCROLL) != 0;
    default: return Entrada().Activada(tecla);
    }
}

}  // namespace plataforma
