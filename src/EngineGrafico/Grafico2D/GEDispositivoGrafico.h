// The one display of the program. It owns the back buffer, a 16-bit RGB565 surface in system
// memory into which every frame is drawn, sets up a video mode full screen or windowed on the main
// window, tears it down when the application loses the screen and sets it up again, lets the frame
// loop lock the back buffer, and presents each finished frame by handing the back buffer to the
// window (no flipping chain: presenting is always a copy).
//
// Per frame: BloqueaPantalla, draw through a canvas over the back buffer, DesbloqueaPantalla,
// Vuelca (0). While no mode is in force a lock returns 20 and Vuelca returns 0 without drawing,
// so the frame loop runs on without a display.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficieMemoria.h"

#include <cstdint>
#include <vector>

class GEVentanaDispositivo;

// A video mode as callers pass it and the device reports it; bits 0 means no mode.
struct ModoVideo {
    int32_t ancho = 0;
    int32_t alto = 0;
    int32_t bits = 0;
    bool pantallaCompleta = false;
};

class GEDispositivoGrafico {
public:
    // Result codes (0 is success; locks pass on the surface's own codes).
    enum : int32_t {
        OK = 0,
        NO_INICIALIZADO = 3,
        ERROR_DISPOSITIVO = 5,  // no window to show frames in
        ERROR_BACKBUFFER = 11,  // the back buffer could not be made
        PROFUNDIDAD_DISTINTA = 13,  // handled inside Restore
        ERROR_MODO = 19,  // the window refused the mode
        SIN_BACKBUFFER = 20,
    };
    static constexpr int32_t MAX_MODOS = 100;

    GEDispositivoGrafico() = default;
    ~GEDispositivoGrafico();
    GEDispositivoGrafico(const GEDispositivoGrafico&) = delete;
    GEDispositivoGrafico& operator=(const GEDispositivoGrafico&) = delete;

    // Starts the display on a window (not owned; it must outlive the device's use of it) in a mode.
    int32_t Init(GEVentanaDispositivo* ventana, const ModoVideo& modo);
    void Cierra();
    // Sets the requested mode up when none is in force.
    int32_t Restore();
    // Releases the surfaces and keeps the mode to set up at the next Restore.
    int32_t Suspende();
    // The desktop changed: reads it again and sets the mode in force up anew.
    int32_t Reanuda();
    int32_t SetPantallaCompleta(bool pantallaCompleta);
    int32_t SetModo(const ModoVideo& modo);
    ModoVideo GetModo() const { return modoActual; }
    // 0 when the mode can be set up, 1 when not: full screen, when the display offers it;
    // windowed, when it fits the work area with the window's frame.
    int32_t TestVideoMode(const ModoVideo& modo);
    // After a change of the desktop's settings: a window left of the work area or above it is
    // moved back in.
    void AjustaVentana();
    int32_t BloqueaPantalla(GEVistaSuperficie*& vista);
    void DesbloqueaPantalla(GEVistaSuperficie*& vista);
    // Presents the frame after waiting for up to that many vertical blanks (fewer when a wait
    // fails).
    int32_t Vuelca(int32_t blancosVerticales);
    // Shows the system's pointer over the window, or hides it while the game draws its own.
    void SetPunteroSistema(bool visible);
    bool IsPunteroSistema() const { return punteroSistema; }

    bool IsInicializado() const { return inicializado; }
    bool IsMismoFormato() const { return mismoFormato; }
    GESuperficie& GetBackBuffer() { return backBuffer; }
    const ModoVideo& GetModoPedido() const { return modoPedido; }
    // The display modes offered full screen, of the sizes the game has: {bits, width, height}.
    struct EntradaModo {
        int32_t bits, ancho, alto;
    };
    const std::vector<EntradaModo>& GetModos() const { return modos; }
    // The last trace line the device wrote (for a debug log).
    const char* GetUltimaTraza() const { return traza; }

private:
    void LeeEscritorio();
    void EnumeraModos();
    void LiberaSuperficies();
    void Desmonta();
    int32_t LeeModoActual();
    int32_t Presenta();
    void Traza(const char* formato, ...);

    bool inicializado = false;
    bool ocupado = false;
    ModoVideo modoActual;
    int32_t bitsEscritorio = 0;
    bool areaConocida = false;
    int32_t areaIzquierda = 0, areaArriba = 0;
    int32_t maxAnchoCliente = 0, maxAltoCliente = 0;
    ModoVideo modoPedido;
    bool mismoFormato = false;
    bool punteroSistema = true;
    GEVentanaDispositivo* ventana = nullptr;
    GESuperficieMemoria backBuffer;
    std::vector<EntradaModo> modos;
    std::vector<uint16_t> conversion;  // frames of other formats, converted to RGB565 to present
    char traza[500] = {};
};
