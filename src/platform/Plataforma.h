// The platform layer: the few services of the operating system and of the display, input and
// sound hardware that the game needs, in the game's own vocabulary (Win32 virtual-key codes,
// button numbers, a 16-bit RGB565 back buffer). No other folder includes an SDL or OS header.
//
// Two backends stand behind this interface: SDL2 for a real desktop, and a headless one with no
// window and no sound device, whose clock and input the caller can drive (tests, CI, servers).
// The headless backend is chosen by `Inicia` when asked, when BRDL_HEADLESS is set in the
// environment, or when SDL finds no display.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace plataforma {

// ---------------------------------------------------------------------------------------------
// Start and end
// ---------------------------------------------------------------------------------------------

struct OpcionesInicio {
    bool headless = false;  // force the headless backend
};

// Starts the backend. Returns 0 on success. Safe to call once per process run; `Termina` undoes it.
int Inicia(const OpcionesInicio& opciones);
void Termina();
bool IsHeadless();

// SIGINT and SIGTERM set this flag (installed by `Inicia`); the main loop treats it as a close.
bool SalidaSolicitadaPorSenal();

// ---------------------------------------------------------------------------------------------
// The main window and presentation
// ---------------------------------------------------------------------------------------------

// Opens the one main window (title, client size, full screen or windowed). Returns 0 on success.
// Headless: always succeeds and keeps the size. Full screen is the desktop's full screen with the
// picture scaled, keeping its aspect.
int CreaVentana(const char* titulo, int ancho, int alto, bool pantallaCompleta);
void DestruyeVentana();
bool ExisteVentana();
// Changes the size of the picture and the window mode; returns 0 on success.
int CambiaModoVentana(int ancho, int alto, bool pantallaCompleta);
void MuestraVentana();
bool VentanaTieneFoco();
void DaFocoVentana();
// Size of the window's client area in picture pixels (the size of the presented picture).
void TamanoCliente(int& ancho, int& alto);

// Shows a 16-bit RGB565 picture in the window, scaled to it. `pitch` is in bytes.
// Headless: the picture is kept, and `UltimoFotograma` gives it back.
void Presenta(const uint16_t* pixeles, int ancho, int alto, int pitch);

// ---------------------------------------------------------------------------------------------
// The display the window is on
// ---------------------------------------------------------------------------------------------

// A mode the display offers.
struct ModoPantalla {
    int32_t ancho = 0, alto = 0;
    int32_t bytesPixel = 0;
    // The channel masks of an RGB layout; all 0 for palette or other non-RGB pixels.
    uint32_t mascaraR = 0, mascaraG = 0, mascaraB = 0;
};

// The display's modes in the display's order, each size and layout once (refresh rates are not
// told apart). Empty when the display cannot tell.
std::vector<ModoPantalla> ModosPantalla();
// Bits per pixel of the desktop; 0 when unknown.
int32_t BitsEscritorio();
// The part of the display that windows may use (without panels and docks), in desktop
// coordinates; false when the display cannot tell.
bool AreaTrabajo(int32_t& x, int32_t& y, int32_t& ancho, int32_t& alto);
// What the window system draws around the window's client area (title bar and borders), as the
// last windowed state of the window showed it; zeros when unknown.
void MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo);
// The top-left corner of the window with its frame, in desktop coordinates; false without a
// window. `ColocaVentana` moves it there without sizing it or giving it the focus.
bool PosicionVentana(int32_t& x, int32_t& y);
void ColocaVentana(int32_t x, int32_t y);
// Shows the window without giving it the focus: minimised, or at its last size and position.
void MuestraVentanaSinActivar(bool minimizada);
bool VentanaMinimizada();
// Waits for the display's next vertical blank (through the renderer's vertical sync); false when
// it cannot be waited for.
bool EsperaBlancoVertical();
// The system's mouse pointer over the window: shown unless the game draws a pointer of its own.
void MuestraPunteroSistema(bool visible);
bool PunteroSistemaVisible();

// ---------------------------------------------------------------------------------------------
// Events in the vocabulary of the game's window procedure
// ---------------------------------------------------------------------------------------------

enum class TipoEvento : uint8_t {
    Ninguno,
    TeclaPulsada,  // tecla = virtual key; repeticion = the key was already down (auto-repeat)
    TeclaSoltada,  // tecla = virtual key; repeticion is always true: the key was down before
    Caracter,  // caracter = Windows-1252 code of a typed character (also 8, 9, 13, 27 and
    // Control+letter 1..26 from the keys, as Windows' key translation gives)
    BotonPulsado,  // boton 0 left, 1 right, 2 middle; x, y client picture coordinates
    BotonSoltado,
    DobleClic,  // a second press of the same button within the system's double-click time
    Rueda,  // delta in 120ths of a notch, positive away from the user; x, y
    Activacion,  // activa = the window gained (true) or lost (false) the focus
    Minimizada,
    Restaurada,
    Maximizada,
    Cierre,  // the user asked to close the window
    Salida,  // the quit message posted by `PostSalida`
    CapturaPerdida,  // the mouse capture was taken away (not released by the program itself)
    // The desktop's settings (its work area) changed.
    AjustesEscritorio,
    // The display's own mode or arrangement changed.
    PantallaCambiada,
    // The window was moved: x, y its new position on the desktop.
    VentanaMovida,
    // The desktop wants to start its screen saver.
    Salvapantallas,
    // caracter = a whole character composed by the platform's input method (not cut to a byte).
    CaracterCompuesto,
};

struct EventoPlataforma {
    TipoEvento tipo = TipoEvento::Ninguno;
    int32_t tecla = 0;
    bool repeticion = false;
    int32_t caracter = 0;
    int32_t boton = 0;
    int32_t x = 0, y = 0;
    int32_t delta = 0;
    bool activa = false;
    // Key events of Shift, Control and Alt: the side that was pressed (vk::LSHIFT .. vk::RMENU),
    // 0 when unknown. `tecla` carries the generic key, as the main window sees it.
    int32_t teclaLado = 0;
};

// Takes the next waiting event; false when none waits. Never blocks. After SIGINT or SIGTERM
// the next call gives one `TipoEvento::Cierre` before anything else.
bool SacaEvento(EventoPlataforma& evento);
// Posts the quit message (`TipoEvento::Salida`) at the end of the queue.
void PostSalida();

// Win32 virtual-key codes used by the game (the full set follows the Win32 numbering:
// letters are 'A'..'Z', digits '0'..'9').
namespace vk {
constexpr int32_t LBUTTON = 0x01, RBUTTON = 0x02, MBUTTON = 0x04;
constexpr int32_t BACK = 0x08, TAB = 0x09, RETURN = 0x0D, SHIFT = 0x10, CONTROL = 0x11, MENU = 0x12, PAUSE = 0x13,
                  CAPITAL = 0x14, ESCAPE = 0x1B, SPACE = 0x20, PRIOR = 0x21, NEXT = 0x22, END = 0x23, HOME = 0x24,
                  LEFT = 0x25, UP = 0x26, RIGHT = 0x27, DOWN = 0x28, SNAPSHOT = 0x2C, INSERT = 0x2D, DELETE_ = 0x2E,
                  LWIN = 0x5B, RWIN = 0x5C, APPS = 0x5D, NUMPAD0 = 0x60, MULTIPLY = 0x6A, ADD = 0x6B, SEPARATOR = 0x6C,
                  SUBTRACT = 0x6D, DECIMAL = 0x6E, DIVIDE = 0x6F, F1 = 0x70, F24 = 0x87, NUMLOCK = 0x90, SCROLL = 0x91,
                  LSHIFT = 0xA0, RSHIFT = 0xA1, LCONTROL = 0xA2, RCONTROL = 0xA3, LMENU = 0xA4, RMENU = 0xA5,
                  OEM_1 = 0xBA, OEM_PLUS = 0xBB, OEM_COMMA = 0xBC, OEM_MINUS = 0xBD, OEM_PERIOD = 0xBE, OEM_2 = 0xBF,
                  OEM_3 = 0xC0, OEM_4 = 0xDB, OEM_5 = 0xDC, OEM_6 = 0xDD, OEM_7 = 0xDE, OEM_102 = 0xE2;
}  // namespace vk

// Whether a virtual key (or mouse button, vk::LBUTTON..) is held now.
bool TeclaAbajo(int32_t teclaVirtual);
// Whether a toggle key (Caps Lock, Num Lock, Scroll Lock) is on.
bool TeclaActivada(int32_t teclaVirtual);

// ---------------------------------------------------------------------------------------------
// Mouse
// ---------------------------------------------------------------------------------------------

// The cursor position in client picture coordinates (may lie outside the client area while
// captured). Returns true when the cursor is over the window.
bool PosicionCursor(int32_t& x, int32_t& y);
void CapturaRaton();
void LiberaCapturaRaton();
bool TieneCapturaRaton();
// Relative motion summed since the last call, in device units.
void MovimientoRelativoRaton(int32_t& dx, int32_t& dy);
// The same, with the wheel's motion in 120ths of a notch (the wheel axis of a relative mouse).
// Each of the three sums is emptied by the call that returns it.
void MovimientoRelativoRaton(int32_t& dx, int32_t& dy, int32_t& dz);
// Keeps the pointer inside the window (true) or lets it go.
void ConfinaRaton(bool confinar);
// Moves the system cursor to a point in client picture coordinates (SetCursorPos).
void ColocaCursor(int32_t x, int32_t y);

// ---------------------------------------------------------------------------------------------
// Text input and clipboard
// ---------------------------------------------------------------------------------------------

// Opens or closes the platform's input method, around text entry. Plain typed characters reach
// the game either way, as WM_CHAR does on Windows.
void ActivaEntradaTexto(bool activa);
bool CopiaAlPortapapeles(const std::string& texto);
// The clipboard's text; false when it cannot be read.
bool PegaDelPortapapeles(std::string& texto);

// ---------------------------------------------------------------------------------------------
// Joystick (the first one attached)
// ---------------------------------------------------------------------------------------------

struct EstadoJoystick {
    int32_t ejes[6] = {};  // X, Y, Z, Rx, Ry, Rz in -32768..32767
    int32_t deslizadores[2] = {};
    int32_t puntosVista[4] = {-1, -1, -1, -1};  // hundredths of a degree clockwise from up; -1 centred
    uint8_t botones[32] = {};  // 0x80 while held
};

// What identifies the first joystick: the known pads are told apart by their USB ids.
struct InfoJoystick {
    std::string nombre;
    uint16_t vendedor = 0;  // USB vendor id, 0 when unknown
    uint16_t producto = 0;  // USB product id, 0 when unknown
};

bool HayJoystick();
// Reads the first joystick's state; false when none answers (it may have been unplugged).
bool LeeJoystick(EstadoJoystick& estado);
// Describes the first joystick; false when none is attached.
bool DescribeJoystick(InfoJoystick& info);

// ---------------------------------------------------------------------------------------------
// Time
// ---------------------------------------------------------------------------------------------

// A monotonic counter and its frequency in counts per second.
int64_t Contador();
int64_t FrecuenciaContador();
// Milliseconds since the backend started (the multimedia timer's time).
uint32_t Milisegundos();
// Waits; with the headless clock under manual control it moves the clock on instead.
void Duerme(uint32_t milisegundos);

// ---------------------------------------------------------------------------------------------
// Settings in place of the registry key
// ---------------------------------------------------------------------------------------------

struct Ajuste {
    std::string nombre;
    std::string valor;
};

// The values of the settings file ("nombre=valor" lines) in the user's configuration folder
// (BRDL_CONFIG, else $XDG_CONFIG_HOME/brandolar2/ajustes.cfg, else ~/.config/...). When the
// file is missing, the values compiled in as defaults (the demo data folder as DirIns).
std::vector<Ajuste> LeeAjustes();
// Replaces or adds values given on the command line before start-up reads them.
void SobrescribeAjuste(const std::string& nombre, const std::string& valor);
// The folder the program runs in, with '/' separators.
std::string CarpetaActual();

// ---------------------------------------------------------------------------------------------
// Single instance
// ---------------------------------------------------------------------------------------------

// Takes the named instance lock in the user's runtime folder. Returns true when another running
// instance already holds it (the lock is then not ours).
bool CreaCerrojoInstancia(const char* nombre);
void LiberaCerrojoInstancia();
// Asks the running instance to bring its window forward, where the desktop allows.
void ActivaOtraInstancia(const char* nombre);

// ---------------------------------------------------------------------------------------------
// Message boxes
// ---------------------------------------------------------------------------------------------

enum BotonesMensaje : uint32_t {
    MB_OK = 0x0,
    MB_OKCANCEL = 0x1,
    MB_ABORTRETRYIGNORE = 0x2,
    MB_YESNO = 0x4,
    MB_RETRYCANCEL = 0x5
};
enum IconoMensaje : uint32_t {
    MB_ICONERROR = 0x10,
    MB_ICONQUESTION = 0x20,
    MB_ICONWARNING = 0x30,
    MB_ICONINFORMATION = 0x40
};
enum RespuestaMensaje : int32_t { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
// Buttons and icon combine into one style (MB_RETRYCANCEL | MB_ICONERROR) without the warning
// C++20 gives for mixing two enumerations.
constexpr uint32_t operator|(BotonesMensaje b, IconoMensaje i) { return uint32_t{b} | uint32_t{i}; }
constexpr uint32_t operator|(IconoMensaje i, BotonesMensaje b) { return uint32_t{b} | uint32_t{i}; }

// Shows a message box and returns the answer. Headless (or when no box can be shown): writes the
// caption and text to standard error and answers at once with the safe default (Cancel, No, or OK
// for a box with only OK), so nothing waits for a person who is not there.
int32_t MuestraMensaje(const char* texto, const char* titulo, uint32_t estilo);

// Text for the developer's eyes (the debugger output): standard error.
void SalidaDepuracion(const char* texto);

// ---------------------------------------------------------------------------------------------
// Files
// ---------------------------------------------------------------------------------------------

// Turns a data path ("DATA\\STR\\GLOBAL.STR", backslashes and any case) under a base folder into
// a path of this file system: backslashes become '/', and each component that does not exist as
// written is looked up first in upper case, then without regard to case, in its folder.
// When several names match without regard to case, the one that sorts first wins, so every
// machine resolves alike. Components that are not found are kept as written (data names are
// upper case), so the result can name a file to create.
// Data paths are not confined to the base folder: callers that take a path from outside input
// check it themselves.
std::string RutaLocal(const std::string& ruta);

enum AtributosFichero : uint32_t {
    ATR_NO_EXISTE = 0xFFFFFFFFu,
    ATR_SOLO_LECTURA = 0x1,
    ATR_CARPETA = 0x10,
    ATR_NORMAL = 0x80
};
// The Win32-style attributes of a path (local or data form); ATR_NO_EXISTE when it does not exist.
uint32_t Atributos(const std::string& ruta);
// Makes a file writable again (FILE_ATTRIBUTE_NORMAL).
bool QuitaSoloLectura(const std::string& ruta);
// True when the folder exists afterwards (made now or already there).
bool CreaCarpeta(const std::string& ruta);

struct EntradaCarpeta {
    std::string nombre;
    bool carpeta = false;
    uint64_t tamano = 0;
};
// Lists a folder by a pattern in the Win32 style ("DATA\\MISIONES\\*.MIS"), '*' and '?' matched
// without regard to case. Sorted by name (case folded, then byte by byte) so that every machine
// lists in the same order. The "." and ".." entries are never listed.
std::vector<EntradaCarpeta> ListaCarpeta(const std::string& patron);

// ---------------------------------------------------------------------------------------------
// Headless driving (tests and CI)
// ---------------------------------------------------------------------------------------------
namespace headless {
// Queues an event as if the user had made it.
void InyectaEvento(const EventoPlataforma& evento);
// Sets the position of the cursor and whether it is over the window.
void PonCursor(int32_t x, int32_t y, bool sobreVentana);
void PonTecla(int32_t teclaVirtual, bool abajo);
// Stops the clock from following real time: `Contador` and `Milisegundos` then move only through
// `AvanzaReloj`. Passing false lets the clock run again.
void RelojManual(bool manual);
void AvanzaReloj(int64_t microsegundos);
// The last picture given to `Presenta`, as RGB565 pixels (width x height, packed).
const std::vector<uint16_t>& UltimoFotograma(int& ancho, int& alto);
// Answers for the next message boxes (0 = the safe default). An answer that is not one of a
// box's buttons gives that box its safe default.
void RespuestaMensajes(int32_t respuesta);
// Relative mouse motion, as if the mouse had moved (dz: wheel, 120ths of a notch).
void MueveRatonRelativo(int32_t dx, int32_t dy, int32_t dz);
// Attaches a simulated joystick with that identity (or detaches it), and sets its state.
void ConectaJoystick(const InfoJoystick& info);
void DesconectaJoystick();
void PonEstadoJoystick(const EstadoJoystick& estado);
// The text held by the simulated clipboard.
void PonPortapapeles(const std::string& texto);
// How many times another instance asked this one to come forward (see `ActivaOtraInstancia`).
int32_t PeticionesActivacion();
// The display the headless window is on: a fixed fake display unless a test sets another.
struct PantallaHeadless {
    std::vector<ModoPantalla> modos;
    int32_t bitsEscritorio = 32;
    int32_t areaX = 0, areaY = 0, areaAncho = 0, areaAlto = 0;
    int32_t marco[4] = {};  // left, top, right, bottom
    bool esperaBlancos = true;  // whether a vertical blank can be waited for
};
// The fake display every run starts with: the four sizes of the game in 16 and 32 bits, a 5-5-5
// mode, a 1920 x 1080 desktop of 32 bits whose last 40 rows hold a panel, and a frame of 2
// pixels with a title bar of 24.
PantallaHeadless PantallaPorDefecto();
void PonPantalla(const PantallaHeadless& pantalla);
// The vertical blanks waited for since the start.
int64_t BlancosVerticales();
}  // namespace headless

}  // namespace plataforma
