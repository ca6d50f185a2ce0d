// The other screens: the developer test screen, the inventory, the pause picture, the in-game
// information windows, the help and special-object pictures and the collection book.
//  - The inventory, information-window and collection screens own nothing: they hand their work to
//    objects of the running mission (CarasPantallasJuego.h) and only decide what runs, what is
//    drawn beneath and where input goes. In a single-player game none of them advances the
//    mission; in a network game kinds 8, 16 and 19 end each network turn, so the game goes on
//    behind them. Entering them resumes the world's positional sounds that the mission screen
//    paused when it was left.
//  - The picture screens own a graphic library, load their picture on entering and empty the
//    library on leaving; a picture that does not load shows black, and Escape still leaves.
//  - The pause screen draws the game once on the first frame of a visit, keeps that frame as its
//    picture and shows it until any key is pressed; the next visit takes a new one.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Main/Pantallas/PantallaComun.h"
#include "Main/Pantallas/PantallaVentanas.h"
#include "frontend/Menus/V_VentanaPrueba.h"

class GEImagen;
class GELibreriaGrafica;

// Developer test screen: the toolkit's test window over the whole display, on grey. It does not
// test for Alt+Enter, does not change the display, and nothing leaves it.
class PantallaPrueba : public PantallaVentanas {
public:
    static constexpr int32_t CONTEXTO = 3;
    static constexpr const char* NOMBRE_VENTANA = "PANTALLAPRUEBA";

    explicit PantallaPrueba(GestorAplicacion& app) : PantallaVentanas(app, PANTALLA_PRUEBA, false, CONTEXTO) {}
    ~PantallaPrueba() override;
    void Libera() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    void Entra() override {}

    V_VentanaPrueba* GetVentana() const { return ventana.get(); }

protected:
    int32_t CreaPartes() override;

private:
    std::unique_ptr<V_VentanaPrueba> ventana;
};

// The inventory of a single-player game: the mission stays still behind it.
class PantallaInventario : public PantallaComun {
public:
    explicit PantallaInventario(GestorAplicacion& app) : PantallaComun(app, PANTALLA_INVENTARIO, true) {}
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void SaleRaton() override;
    void PierdeCaptura() override;
    void Entra() override;
    int32_t GetCursor() override;

protected:
    PantallaInventario(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, true) {}
    // The inventory window's answer to an event; without one, Escape or a right-button press goes
    // back to the mission screen.
    uint8_t PasaAlInventario(const EventoInput& evento);
    // Resumes the sounds and hands the interface's pending inventory request over.
    void EntraInventario();
};

// The inventory of a network game: the network turn goes on, and the chat line and the pause
// command are the network game's.
class PantallaInventarioRed : public PantallaInventario {
public:
    explicit PantallaInventarioRed(GestorAplicacion& app) : PantallaInventario(app, PANTALLA_INVENTARIO_RED) {}
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Entra() override;
};

// The paused game as a frozen picture: any key-down goes back.
class PantallaPausa : public PantallaComun {
public:
    explicit PantallaPausa(GestorAplicacion& app);
    ~PantallaPausa() override;
    void Libera() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Entra() override;
    void Sale() override;

    // The frame kept for this visit; null before its first frame.
    const GEImagen* GetImagen() const { return imagen.get(); }

protected:
    int32_t CreaPartes() override;

private:
    int32_t tipoRetorno = PANTALLA_MISION;
    std::unique_ptr<GEImagen> imagen;
};

// The in-game information windows drawn over the game in its own video mode.
class PantallaVentanasJuego : public PantallaComun {
public:
    explicit PantallaVentanasJuego(GestorAplicacion& app) : PantallaComun(app, PANTALLA_VENTANAS_JUEGO, true) {}
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void SaleRaton() override;
    void PierdeCaptura() override;
    void Entra() override;
    void Sale() override;

protected:
    PantallaVentanasJuego(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, true) {}
};

class PantallaVentanasJuegoRed : public PantallaVentanasJuego {
public:
    explicit PantallaVentanasJuegoRed(GestorAplicacion& app) : PantallaVentanasJuego(app, PANTALLA_VENTANAS_JUEGO_RED)
    {}
    void Actualiza() override;
};

// A screen that shows one picture of its own graphic library, at (0, 0) over black.
class PantallaImagen : public PantallaComun {
public:
    ~PantallaImagen() override;
    void Libera() override;
    void Pinta(GELienzo& lienzo) override;
    void Sale() override;

    // The picture of this visit; null when none loaded.
    const GEImagen* GetImagen() const { return imagen; }

protected:
    PantallaImagen(GestorAplicacion& app, int32_t tipo, const char* nombre);
    // The library is made here; a library that cannot be made stops start-up.
    int32_t CreaPartes() override;
    // Loads the file into the emptied library under the image name and shows it.
    void CargaImagen(const char* fichero, const char* nombreImagen);

private:
    const char* nombre;  // for the messages
    std::unique_ptr<GELibreriaGrafica> libreria;
    GEImagen* imagen = nullptr;  // the library's
};

// The help picture: Escape goes back to the mission screen.
class PantallaAyuda : public PantallaImagen {
public:
    static constexpr const char* FICHERO = "DATA\\MENUS\\AYUDA.JPG";
    explicit PantallaAyuda(GestorAplicacion& app) : PantallaImagen(app, PANTALLA_AYUDA, "help picture") {}
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Entra() override;
};

// The picture of a special object: Escape or a right-button press goes back where it came from.
class PantallaObjetoEspecial : public PantallaImagen {
public:
    static constexpr const char* CARPETA = "DATA\\OBJETOSESPECIALES\\";
    explicit PantallaObjetoEspecial(GestorAplicacion& app)
        : PantallaImagen(app, PANTALLA_OBJETO_ESPECIAL, "special object's picture")
    {}
    ~PantallaObjetoEspecial() override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Libera() override;
    void Entra() override;
    // Keeps a copy of the picture's file name (null: none).
    void SetFichero(const char* fichero);
    const char* GetFichero() const { return fichero ? fichero->c_str() : nullptr; }

private:
    std::optional<std::string> fichero;
};

class LibroColeccionJuego;
class VentanasInformacionJuego;
// The running mission's collection book and information book as their screens drive them;
// installed at start-up.
LibroColeccionJuego& GetLibroColeccionMision();
VentanasInformacionJuego& GetVentanasInformacionMision();

// The collection book, one class for both kinds of game: Escape (whatever the modifiers) or a
// right-button press goes back where it came from; the arrows turn its pages.
class PantallaColeccionario : public PantallaComun {
public:
    explicit PantallaColeccionario(GestorAplicacion& app) : PantallaComun(app, PANTALLA_COLECCIONARIO, true) {}
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void SaleRaton() override;
    void PierdeCaptura() override;
    void Entra() override;
    void Sale() override;
};
