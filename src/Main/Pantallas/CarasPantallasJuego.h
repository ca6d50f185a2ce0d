// What the inventory, information-window and collection-book screens drive: objects of the running
// mission that the inventory and the information book bring. Each is installed by pointer by the
// part that builds it and stays the mission's; the screens own none of them. While one is not
// installed its screen draws the mission beneath, and Escape or a right-button press leaves it by
// the way back of the overlay screens.
#pragma once

#include <cstdint>

#include "utils/EventoInput.h"

class Bicho;
class GELienzo;
class GestorVentanas;

// The inventory and examine window of the mission interface.
class InventarioJuego {
public:
    virtual ~InventarioJuego() = default;
    virtual void Actualiza() = 0;
    // Draws the mission and the inventory windows over it.
    virtual void Pinta(GELienzo& lienzo) = 0;
    virtual uint8_t ProcesaEvento(const EventoInput& evento) = 0;
    virtual int32_t GetCursor() = 0;
    // Opens the character's inventory; the second panel shows the partner of an exchange.
    virtual void Abre(Bicho* bicho, uint8_t examina, uint8_t centra) = 0;
    virtual void AbrePareja(Bicho* pareja) = 0;
};

// The in-game information windows (notebook, objectives, manual).
class VentanasInformacionJuego {
public:
    virtual ~VentanasInformacionJuego() = default;
    virtual void Actualiza() = 0;
    virtual void Pinta(GELienzo& lienzo) = 0;
    // Whether the event was taken (0 or 1), or `SALIR`: the player leaves the windows.
    static constexpr uint8_t SALIR = 2;
    virtual uint8_t ProcesaEvento(const EventoInput& evento) = 0;
    virtual void SalRaton() = 0;
    virtual void CancelaCaptura() = 0;
    // Opens the windows, starting with the objectives text; `Sale` closes them.
    virtual void Entra() = 0;
    virtual void Sale() = 0;
};

// The mission's collection-book window, with its own window manager and its pages (1 to the page
// count).
class LibroColeccionJuego {
public:
    virtual ~LibroColeccionJuego() = default;
    // Loads the book's graphics and buttons.
    virtual void Inicializa() = 0;
    // Updates and draws the book.
    virtual void Pinta(GELienzo& lienzo) = 0;
    // Frees the book's graphics and its pieces' image references.
    virtual void Libera() = 0;
    virtual GestorVentanas* GetGestorVentanas() = 0;
    virtual int32_t GetPagina() = 0;
    virtual int32_t GetNumPaginas() = 0;
    virtual void SetPagina(int32_t pagina) = 0;
};

// Null while nothing is installed.
InventarioJuego* GetInventarioJuego();
void PonInventarioJuego(InventarioJuego* inventario);
VentanasInformacionJuego* GetVentanasInformacionJuego();
void PonVentanasInformacionJuego(VentanasInformacionJuego* ventanas);
LibroColeccionJuego* GetLibroColeccionJuego();
void PonLibroColeccionJuego(LibroColeccionJuego* libro);
