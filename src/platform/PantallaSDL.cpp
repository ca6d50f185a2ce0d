// The SDL backend's display: SDL's mode list, the display's usable bounds, the window's borders
// and place, vertical blanks through the renderer's vertical sync, and the system pointer.
#include <algorithm>

#include "platform/BackendSDL.h"

namespace plataforma {

int BackendSDL::IndicePantalla() const
{
    const int indice = ventana != nullptr ? SDL_GetWindowDisplayIndex(ventana) : 0;
    return indice < 0 ? 0 : indice;
}

std::vector<ModoPantalla> BackendSDL::ModosPantalla()
{
    std::vector<ModoPantalla> modos;
    const int pantalla = IndicePantalla();
    const int cuantos = SDL_GetNumDisplayModes(pantalla);
    for (int i = 0; i < cuantos; ++i) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(pantalla, i, &m) != 0 || m.w <= 0 || m.h <= 0) continue;
        ModoPantalla modo;
        modo.ancho = m.w;
        modo.alto = m.h;
        modo.bytesPixel = SDL_BYTESPERPIXEL(m.format);
        int bits = 0;
        Uint32 r = 0, g = 0, b = 0, a = 0;
        if (!SDL_ISPIXELFORMAT_INDEXED(m.format) && !SDL_ISPIXELFORMAT_FOURCC(m.format) &&
            SDL_PixelFormatEnumToMasks(m.format, &bits, &r, &g, &b, &a) == SDL_TRUE) {
            modo.mascaraR = r;
            modo.mascaraG = g;
            modo.mascaraB = b;
        }
        // SDL lists a mode once per refresh rate.
        const bool repetido = std::any_of(modos.begin(), modos.end(), [&](const ModoPantalla& o) {
            return o.ancho == modo.ancho && o.alto == modo.alto && o.bytesPixel == modo.bytesPixel &&
                   o.mascaraR == modo.mascaraR && o.mascaraG == modo.mascaraG && o.mascaraB == modo.mascaraB;
        });
        if (!repetido) modos.push_back(modo);
    }
    return modos;
}

int32_t BackendSDL::BitsEscritorio()
{
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(IndicePantalla(), &m) != 0) return 0;
    return SDL_BYTESPERPIXEL(m.format) * 8;
}

bool BackendSDL::AreaTrabajo(int32_t& x, int32_t& y, int32_t& ancho, int32_t& alto)
{
    SDL_Rect r;
    if (SDL_GetDisplayUsableBounds(IndicePantalla(), &r) != 0 || r.w <= 0 || r.h <= 0) return false;
    x = r.x;
    y = r.y;
    ancho = r.w;
    alto = r.h;
    return true;
}

void BackendSDL::MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo)
{
    // A full-screen window has no frame: the last windowed one is what a windowed mode will get.
    int t = 0, l = 0, b = 0, r = 0;
    if (ventana != nullptr && (SDL_GetWindowFlags(ventana) & SDL_WINDOW_FULLSCREEN) == 0 &&
        SDL_GetWindowBordersSize(ventana, &t, &l, &b, &r) == 0)
        marco = {l, t, r, b};
    izquierda = marco[0];
    arriba = marco[1];
    derecha = marco[2];
    abajo = marco[3];
}

bool BackendSDL::PosicionVentana(int32_t& x, int32_t& y)
{
    if (ventana == nullptr) return false;
    int cx = 0, cy = 0;
    SDL_GetWindowPosition(ventana, &cx, &cy);
    int32_t izquierda, arriba, derecha, abajo;
    MarcoVentana(izquierda, arriba, derecha, abajo);
    x = cx - izquierda;
    y = cy - arriba;
    return true;
}

void BackendSDL::ColocaVentana(int32_t x, int32_t y)
{
    if (ventana == nullptr) return;
    int32_t izquierda, arriba, derecha, abajo;
    MarcoVentana(izquierda, arriba, derecha, abajo);
    SDL_SetWindowPosition(ventana, x + izquierda, y + arriba);
}

void BackendSDL::MuestraSinActivar(bool minimizada)
{
    if (ventana == nullptr) return;
    if (minimizada) {
        SDL_MinimizeWindow(ventana);
        return;
    }
    const Uint32 banderas = SDL_GetWindowFlags(ventana);
    if (banderas & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(ventana);
    if (banderas & SDL_WINDOW_HIDDEN) {
        SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "1");
        SDL_ShowWindow(ventana);
        SDL_SetHint(SDL_HINT_WINDOW_NO_ACTIVATION_WHEN_SHOWN, "0");
    }
}

bool BackendSDL::Minimizada() const
{
    return ventana != nullptr && (SDL_GetWindowFlags(ventana) & SDL_WINDOW_MINIMIZED) != 0;
}

// The renderer presents without vertical sync; a wait shows the last picture again with it, which
// returns at the next blank, and the frame that follows is presented right after it.
bool BackendSDL::EsperaBlancoVertical()
{
    if (render == nullptr || SDL_RenderSetVSync(render, 1) != 0) return false;
    SDL_SetRenderDrawColor(render, 0, 0, 0, 255);
    SDL_RenderClear(render);
    if (textura != nullptr) SDL_RenderCopy(render, textura, nullptr, nullptr);
    SDL_RenderPresent(render);
    SDL_RenderSetVSync(render, 0);
    return true;
}

void BackendSDL::MuestraPuntero(bool visible)
{
    punteroVisible = visible;
    if (videoIniciado) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace plataforma
