// What the input subsystem needs of the application object and its neighbours, as one narrow
// interface. The program fills it in over its application object (`GestorRatonAplicacion.h`);
// tests fill it in with their own recorder. While `g_ServiciosEntrada` is null the program has no
// application: events are dropped and nothing is dispatched.
#pragma once

#include <cstdint>

#include "Main/Input/CodigosGrabacion.h"

// The display settings a recording carries and the player puts back, the application's record of
// them: display size and the five developer switches.
struct OpcionesPantalla {
    int32_t ancho = 0, alto = 0;
    uint8_t opciones[5] = {};
};

class ServiciosEntrada {
public:
    virtual ~ServiciosEntrada() = default;

    // The application's input-enabled flag (cleared while it loads or changes screens).
    virtual bool IsEntradaActiva() = 0;
    virtual uint8_t ProcesaEvento(const EventoInput& evento) = 0;
    virtual void PierdeCaptura() = 0;
    virtual void SaleRaton() = 0;
    // A new frame of input starts: the key mapping empties its command lists.
    virtual void IniciaFotogramaEntrada() = 0;
    virtual void MueveCursor(int32_t x, int32_t y) = 0;

    // The application's developer "special" mode and its copy of the console-interface parameter.
    virtual bool IsModoEspecial() = 0;
    virtual bool IsInterfazConsolas() = 0;
    // The global parameter TIMERLANZARROLLINGDEMO: idle frames before the rolling demo starts.
    virtual int32_t GetTimerRollingDemo() = 0;

    // A playback has ended: show the cursor, restore the interface settings, close the game.
    // `ultima` is false when a playback put aside for it goes on now.
    virtual void FinReproduccion(bool ultima) = 0;
    virtual bool GetOpcionesPantalla(OpcionesPantalla& ajustes) = 0;
    virtual void SetOpcionesPantalla(const OpcionesPantalla& ajustes) = 0;

    // The running mission's turn counter; false when no mission runs.
    virtual bool GetVueltaMision(uint32_t& vuelta) = 0;
    // Plays a streamed sound once at the options' game music volume; callers ignore failures.
    virtual void ReproduceSonido(const char* nombre) = 0;
    // The options' INFOVUELTAPROGRAMAENROLLING.
    virtual bool IsInfoVueltaEnRolling() = 0;
};

extern ServiciosEntrada* g_ServiciosEntrada;
