// A screen: one mode of the program (the mission being played, the front-end menus, a briefing,
// a picture shown full screen...). The application object creates one screen per kind at start-up,
// keeps them until shutdown and has exactly one of them current; every update, drawn frame and
// input event goes to the current screen.
#pragma once

#include <cstdint>

#include "utils/EventoInput.h"

class GELienzo;

// The nineteen screen kinds; 0 means no screen.
enum TipoPantalla : int32_t {
    PANTALLA_NINGUNA = 0,
    PANTALLA_MISION = 1,
    PANTALLA_MISION_RED = 2,
    PANTALLA_MENU_PRINCIPAL = 3,
    PANTALLA_MENU_JUEGO = 4,
    PANTALLA_MENU_JUEGO_RED = 5,
    PANTALLA_PRUEBA = 6,
    PANTALLA_INVENTARIO = 7,
    PANTALLA_INVENTARIO_RED = 8,
    PANTALLA_FIN_MISION = 9,
    PANTALLA_BRIEFING = 10,
    PANTALLA_BRIEFING_RED = 11,
    PANTALLA_TUTORIAL = 12,
    PANTALLA_PAUSA = 13,
    PANTALLA_INTERLUDIO = 14,
    PANTALLA_VENTANAS_JUEGO = 15,
    PANTALLA_VENTANAS_JUEGO_RED = 16,
    PANTALLA_AYUDA = 17,
    PANTALLA_OBJETO_ESPECIAL = 18,
    PANTALLA_COLECCIONARIO = 19,
};
constexpr int32_t NUM_TIPOS_PANTALLA = 19;

class Pantalla {
public:
    Pantalla() = default;
    virtual ~Pantalla();
    Pantalla(const Pantalla&) = delete;
    Pantalla& operator=(const Pantalla&) = delete;

    // Drops the screen's long-lived parts; harmless when it holds nothing.
    virtual void Libera();
    virtual void Actualiza() = 0;
    virtual void Pinta(GELienzo& lienzo) = 0;
    // Non-zero when the event was handled.
    virtual uint8_t ProcesaEvento(const EventoInput& evento) = 0;
    virtual void SaleRaton() {}
    virtual void PierdeCaptura() {}
    // Visits: `Entra` when the screen becomes current, `Sale` when it stops being current. They
    // take and drop per-visit resources only, never the screen's long-lived parts.
    virtual void Entra() {}
    virtual void Sale() {}
    virtual void PreparaMision() {}
    virtual void PreparaPartidaCargada() {}
    virtual void PreparaMisionReiniciada() {}
    virtual void AbreEscritorioTutorial() {}
    virtual void AbreOpcionesJuego() {}
    virtual void AbreMisiones() {}
    // The front end's next visit opens at the load window with its notice of a saved game that
    // could not be loaded.
    virtual void AbrePartidaNoCargada() {}
    virtual void PreparaReproduccion() {}
    virtual void RecibeMensaje(const char* nombre) { (void)nombre; }
    virtual void RecibeEvento(int32_t codigo) { (void)codigo; }
    virtual void SetMusica(uint8_t activa) { (void)activa; }
    // The cursor the application shows while this screen is current.
    virtual int32_t GetCursor() { return 0; }

    bool IsInicializada() const { return inicializada != 0; }

protected:
    uint8_t inicializada = 0;
};

// Menus and pictures are laid out for 640 x 480 and drawn centred on a larger display.
constexpr int32_t ANCHO_DISENO = 640, ALTO_DISENO = 480;
struct OrigenDiseno {
    int32_t x = 0, y = 0;
};
// Where the 640 x 480 design area starts on a display of the given size: the halves are taken
// separately, each rounded down; (0, 0) when the display is 640 x 480.
OrigenDiseno CalculaOrigenDiseno(int32_t anchoPantalla, int32_t altoPantalla);

// What a screen's `Entra` does to the display.
enum class ResolucionEntrada { Opciones, Diseno, SinCambio };
ResolucionEntrada ResolucionDeTipo(int32_t tipo);

// Alt+Enter: a key-down of Enter with exactly Alt held toggles full screen.
bool IsAltEnter(const EventoInput& evento);
// A key-down of Escape with no modifier.
bool IsEscapeSolo(const EventoInput& evento);

// Where the overlay screens (information windows, special object, collection book) go back to:
// the inventory when they were opened from it, the mission screen otherwise.
int32_t TipoRetornoSuperpuesta(int32_t tipoAnterior, bool partidaRed);
