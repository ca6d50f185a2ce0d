#include "platform/BackendSDL.h"

#include <cmath>

#include "platform/EstadoEntrada.h"
#include "platform/Texto1252.h"

namespace plataforma {

std::unique_ptr<Backend> CreaBackendSDL()
{
    auto backend = std::make_unique<BackendSDL>();
    if (!backend->Arranca()) return nullptr;
    return backend;
}

bool BackendSDL::Arranca()
{
    // The game installs its own SIGINT/SIGTERM handlers; SDL's would turn them into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    // A click that activates the window also reaches the game, as on Windows.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        SalidaDepuracion((std::string("platform: SDL video: ") + SDL_GetError() + "\n").c_str());
        return false;
    }
    videoIniciado = true;
    // Relative motion is taken before the renderer scales it to the picture: device units.
    SDL_AddEventWatch(&BackendSDL::VigilaMovimiento, this);
    vigilando = true;
    joystickIniciado = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;  // none is normal
    if (joystickIniciado && SDL_NumJoysticks() > 0) AbreJoystick(0);
    return true;
}

BackendSDL::~BackendSDL()
{
    DestruyeVentana();
    CierraJoystick();
    if (vigilando) SDL_DelEventWatch(&BackendSDL::VigilaMovimiento, this);
    if (joystickIniciado) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    if (videoIniciado) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// --- window -----------------------------------------------------------------------------------

int BackendSDL::CreaVentana(const char* titulo, int anchoPedido, int altoPedido, bool pantallaCompleta)
{
    if (anchoPedido <= 0 || altoPedido <= 0) return 1;
    Uint32 banderas = SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (pantallaCompleta) banderas |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    ventana = SDL_CreateWindow(Cp1252AUtf8(titulo).c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, anchoPedido,
                               altoPedido, banderas);
    if (ventana == nullptr) {
        SalidaDepuracion((std::string("platform: window: ") + SDL_GetError() + "\n").c_str());
        return 1;
    }
    render = SDL_CreateRenderer(ventana, -1, SDL_RENDERER_ACCELERATED);
    if (render == nullptr) render = SDL_CreateRenderer(ventana, -1, SDL_RENDERER_SOFTWARE);
    if (render == nullptr) {
        SalidaDepuracion((std::string("platform: renderer: ") + SDL_GetError() + "\n").c_str());
        SDL_DestroyWindow(ventana);
        ventana = nullptr;
        return 2;
    }
    if (pantallaCompleta) CompletaPantallaCompleta();
    ancho = anchoPedido;
    alto = altoPedido;
    // The picture keeps its aspect in any window size, with black bars where needed.
    SDL_RenderSetLogicalSize(render, ancho, alto);
    // The system pointer shows until the game draws one of its own.
    SDL_ShowCursor(punteroVisible ? SDL_ENABLE : SDL_DISABLE);
    SDL_StartTextInput();  // typed characters always reach the game, as WM_CHAR does
    return 0;
}

void BackendSDL::DestruyeVentana()
{
    if (captura) Captura(false);
    if (textura != nullptr) SDL_DestroyTexture(textura);
    if (render != nullptr) SDL_DestroyRenderer(render);
    if (ventana != nullptr) SDL_DestroyWindow(ventana);
    textura = nullptr;
    render = nullptr;
    ventana = nullptr;
    anchoTextura = altoTextura = 0;
}

int BackendSDL::CambiaModo(int anchoPedido, int altoPedido, bool pantallaCompleta)
{
    if (ventana == nullptr || anchoPedido <= 0 || altoPedido <= 0) return 1;
    if (SDL_SetWindowFullscreen(ventana, pantallaCompleta ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return 1;
    if (pantallaCompleta)
        CompletaPantallaCompleta();
    else
        SDL_SetWindowSize(ventana, anchoPedido, altoPedido);
    ancho = anchoPedido;
    alto = altoPedido;
    SDL_RenderSetLogicalSize(render, anchoPedido, altoPedido);
    return 0;
}

void BackendSDL::MuestraVentana()
{
    if (ventana == nullptr) return;
    SDL_ShowWindow(ventana);
    SDL_RaiseWindow(ventana);
}

bool BackendSDL::TieneFoco() const
{
    return ventana != nullptr && (SDL_GetWindowFlags(ventana) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

void BackendSDL::DaFoco()
{
    if (ventana != nullptr) SDL_RaiseWindow(ventana);
}

void BackendSDL::TraeAlFrente()
{
    if (ventana == nullptr) return;
    if (SDL_GetWindowFlags(ventana) & SDL_WINDOW_MINIMIZED) SDL_RestoreWindow(ventana);
    SDL_RaiseWindow(ventana);
}

void BackendSDL::TamanoCliente(int& anchoCliente, int& altoCliente) const
{
    anchoCliente = ventana != nullptr ? ancho : 0;
    altoCliente = ventana != nullptr ? alto : 0;
}

void BackendSDL::Presenta(const uint16_t* pixeles, int ancho, int alto, int pitch)
{
    if (render == nullptr || pixeles == nullptr || ancho <= 0 || alto <= 0 || pitch < ancho * 2) return;
    if (textura == nullptr || ancho != anchoTextura || alto != altoTextura) {
        if (textura != nullptr) SDL_DestroyTexture(textura);
        textura = SDL_CreateTexture(render, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING, ancho, alto);
        if (textura == nullptr) return;
        anchoTextura = ancho;
        altoTextura = alto;
        SDL_RenderSetLogicalSize(render, ancho, alto);
    }
    SDL_UpdateTexture(textura, nullptr, pixeles, pitch);
    SDL_SetRenderDrawColor(render, 0, 0, 0, 255);
    SDL_RenderClear(render);
    SDL_RenderCopy(render, textura, nullptr, nullptr);
    SDL_RenderPresent(render);
}

// --- mouse ------------------------------------------------------------------------------------

bool BackendSDL::PosicionCursor(int32_t& x, int32_t& y)
{
    if (render == nullptr) return false;
    int vx = 0, vy = 0;
    SDL_GetMouseState(&vx, &vy);
    float lx = 0.0f, ly = 0.0f;
    SDL_RenderWindowToLogical(render, vx, vy, &lx, &ly);
    x = static_cast<int32_t>(std::floor(lx));
    y = static_cast<int32_t>(std::floor(ly));
    int anchoVentana = 0, altoVentana = 0;
    SDL_GetWindowSize(ventana, &anchoVentana, &altoVentana);
    return SDL_GetMouseFocus() == ventana && vx >= 0 && vy >= 0 && vx < anchoVentana && vy < altoVentana;
}

void BackendSDL::ColocaCursor(int32_t x, int32_t y)
{
    if (render == nullptr) return;
    int vx = 0, vy = 0;
    SDL_RenderLogicalToWindow(render, static_cast<float>(x), static_cast<float>(y), &vx, &vy);
    SDL_WarpMouseInWindow(ventana, vx, vy);
}

void BackendSDL::Captura(bool activa)
{
    if (ventana == nullptr) return;
    SDL_CaptureMouse(activa ? SDL_TRUE : SDL_FALSE);
    captura = activa;
}

void BackendSDL::Confina(bool confina)
{
    if (ventana != nullptr) SDL_SetWindowMouseGrab(ventana, confina ? SDL_TRUE : SDL_FALSE);
}

// --- text and clipboard -----------------------------------------------------------------------

void BackendSDL::EntradaTexto(bool activa)
{
    if (activa) {
        SDL_StartTextInput();
        return;
    }
    // Closing the input method must not stop plain typing, which the game reads everywhere:
    // stopping and starting again ends any composition and leaves characters flowing.
    SDL_StopTextInput();
    SDL_StartTextInput();
}

bool BackendSDL::CopiaTexto(const std::string& texto) { return SDL_SetClipboardText(Cp1252AUtf8(texto).c_str()) == 0; }

bool BackendSDL::PegaTexto(std::string& texto)
{
    char* utf8 = SDL_GetClipboardText();
    if (utf8 == nullptr) return false;
    texto = Utf8ACp1252(utf8);
    SDL_free(utf8);
    return true;
}

// --- message boxes ----------------------------------------------------------------------------

bool BackendSDL::MuestraMensaje(const char* texto, const char* titulo, uint32_t estilo, int32_t& respuesta)
{
    const int32_t segura = RespuestaSegura(estilo);
    SDL_MessageBoxButtonData botones[3] = {};
    int cuantos = 0;
    auto anade = [&](int32_t id, const char* rotulo) {
        Uint32 banderas = 0;
        if (id == segura) banderas |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        if (cuantos == 0) banderas |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        botones[cuantos++] = SDL_MessageBoxButtonData{banderas, id, rotulo};
    };
    switch (estilo & 0xF) {
    case MB_OKCANCEL:
        anade(IDOK, "OK");
        anade(IDCANCEL, "Cancel");
        break;
    case MB_YESNO:
        anade(IDYES, "Yes");
        anade(IDNO, "No");
        break;
    case MB_RETRYCANCEL:
        anade(IDRETRY, "Retry");
        anade(IDCANCEL, "Cancel");
        break;
    case MB_ABORTRETRYIGNORE:
        anade(IDABORT, "Abort");
        anade(IDRETRY, "Retry");
        anade(IDIGNORE, "Ignore");
        break;
    default: anade(IDOK, "OK"); break;
    }
    Uint32 icono = SDL_MESSAGEBOX_INFORMATION;
    if ((estilo & 0xF0) == MB_ICONERROR) icono = SDL_MESSAGEBOX_ERROR;
    if ((estilo & 0xF0) == MB_ICONWARNING) icono = SDL_MESSAGEBOX_WARNING;
    const std::string textoUtf8 = Cp1252AUtf8(texto), tituloUtf8 = Cp1252AUtf8(titulo);
    SDL_MessageBoxData datos{};
    datos.flags = icono | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    datos.window = ventana;
    datos.title = tituloUtf8.c_str();
    datos.message = textoUtf8.c_str();
    datos.numbuttons = cuantos;
    datos.buttons = botones;
    int pulsado = -1;
    if (SDL_ShowMessageBox(&datos, &pulsado) != 0) return false;
    respuesta = pulsado < 0 ? segura : pulsado;  // closed without a button: the safe answer
    return true;
}

}  // namespace plataforma
