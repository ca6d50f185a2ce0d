// A full-screen window on an X server. SDL asks the window manager to make the window full screen
// and from then on counts it as large as the display; with no window manager (a plain X server)
// nobody resizes it, and SDL's picture, scaled for the display's size, shows cut and shifted in a
// window of the old size. So the window's real size is asked of the server, and when the window
// manager does not give it the display's size in a moment, the window is placed over the display
// by hand: what SDL draws is then what is seen.
#include "platform/BackendSDL.h"

#if defined(BRDL_X11) && defined(SDL_VIDEO_DRIVER_X11)
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#endif

namespace plataforma {

#if defined(BRDL_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

// How long a window manager may take to give the window its full-screen size.
constexpr int kEsperaGestorMs = 500, kPasoEsperaMs = 10;

// A window manager of the desktop's standard announces itself on the root window; without one,
// nobody will honour a full-screen request.
bool HayGestorVentanas(Display* pantalla)
{
    const Atom comprueba = XInternAtom(pantalla, "_NET_SUPPORTING_WM_CHECK", True);
    if (comprueba == None) return false;
    Atom tipo = None;
    int formato = 0;
    unsigned long cuantos = 0, quedan = 0;
    unsigned char* datos = nullptr;
    const int r = XGetWindowProperty(pantalla, DefaultRootWindow(pantalla), comprueba, 0, 1, False, XA_WINDOW, &tipo,
                                     &formato, &cuantos, &quedan, &datos);
    const bool hay = r == Success && tipo == XA_WINDOW && cuantos == 1;
    if (datos != nullptr) XFree(datos);
    return hay;
}

bool TieneTamano(Display* pantalla, Window ventana, const SDL_Rect& limites)
{
    XSync(pantalla, False);
    XWindowAttributes atributos{};
    return XGetWindowAttributes(pantalla, ventana, &atributos) != 0 && atributos.width == limites.w &&
           atributos.height == limites.h;
}

}  // namespace

void BackendSDL::CompletaPantallaCompleta()
{
    if (ventana == nullptr || (SDL_GetWindowFlags(ventana) & SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) return;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(ventana, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    Display* pantalla = info.info.x11.display;
    const Window x11 = info.info.x11.window;
    SDL_Rect limites;
    if (pantalla == nullptr || SDL_GetDisplayBounds(IndicePantalla(), &limites) != 0) return;
    if (HayGestorVentanas(pantalla)) {
        for (int ms = 0; ms < kEsperaGestorMs; ms += kPasoEsperaMs) {
            if (TieneTamano(pantalla, x11, limites)) return;
            SDL_Delay(kPasoEsperaMs);
        }
    }
    if (TieneTamano(pantalla, x11, limites)) return;
    XMoveResizeWindow(pantalla, x11, limites.x, limites.y, static_cast<unsigned>(limites.w),
                      static_cast<unsigned>(limites.h));
    XRaiseWindow(pantalla, x11);
    XSync(pantalla, False);
}

#else

// Other window systems give a full-screen window its size themselves.
void BackendSDL::CompletaPantallaCompleta() {}

#endif

}  // namespace plataforma
