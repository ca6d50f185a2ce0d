// The other screens: the developer test screen, the inventory, the pause picture, the in-game
// information windows, the help and special-object pictures and the collection book. What they
// show arrives with the subsystems they show; here they take part in the screen changes, the
// full-screen toggle and the way back of the overlay screens.
#pragma once

#include <optional>
#include <string>

#include "Main/Pantallas/PantallaComun.h"

// Developer test screen; it does not test for Alt+Enter.
class PantallaPrueba : public PantallaComun {
public:
    explicit PantallaPrueba(GestorAplicacion& app) : PantallaComun(app, PANTALLA_PRUEBA, false) {}
};

class PantallaInventario : public PantallaComun {
public:
    explicit PantallaInventario(GestorAplicacion& app) : PantallaComun(app, PANTALLA_INVENTARIO, true) {}

protected:
    PantallaInventario(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, true) {}
};

class PantallaInventarioRed : public PantallaInventario {
public:
    explicit PantallaInventarioRed(GestorAplicacion& app) : PantallaInventario(app, PANTALLA_INVENTARIO_RED) {}
};

// The paused game as a frozen picture: any key-down goes back.
class PantallaPausa : public PantallaComun {
public:
    explicit PantallaPausa(GestorAplicacion& app) : PantallaComun(app, PANTALLA_PAUSA, false) {}
    uint8_t ProcesaEvento(const EventoInput& evento) override;

protected:
    int32_t CreaPartes() override;

private:
    int32_t tipoRetorno = PANTALLA_MISION;
};

class PantallaVentanasJuego : public PantallaComun {
public:
    explicit PantallaVentanasJuego(GestorAplicacion& app) : PantallaComun(app, PANTALLA_VENTANAS_JUEGO, true) {}

protected:
    PantallaVentanasJuego(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, true) {}
};

class PantallaVentanasJuegoRed : public PantallaVentanasJuego {
public:
    explicit PantallaVentanasJuegoRed(GestorAplicacion& app) : PantallaVentanasJuego(app, PANTALLA_VENTANAS_JUEGO_RED)
    {}
};

// The help picture: Escape goes back to the mission screen.
class PantallaAyuda : public PantallaComun {
public:
    explicit PantallaAyuda(GestorAplicacion& app) : PantallaComun(app, PANTALLA_AYUDA, true) {}
    uint8_t ProcesaEvento(const EventoInput& evento) override;
};

// The picture of a special object: Escape or a right-button press goes back where it came from.
class PantallaObjetoEspecial : public PantallaComun {
public:
    explicit PantallaObjetoEspecial(GestorAplicacion& app) : PantallaComun(app, PANTALLA_OBJETO_ESPECIAL, true) {}
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Libera() override;
    // Keeps a copy of the picture's file name (null: none).
    void SetFichero(const char* fichero);
    const char* GetFichero() const { return fichero ? fichero->c_str() : nullptr; }

private:
    std::optional<std::string> fichero;
};

// The collection book: Escape or a right-button press goes back where it came from.
class PantallaColeccionario : public PantallaComun {
public:
    explicit PantallaColeccionario(GestorAplicacion& app) : PantallaComun(app, PANTALLA_COLECCIONARIO, true) {}
    uint8_t ProcesaEvento(const EventoInput& evento) override;
};
