// The two pop-ups of an inventory exchange in a network game, when a character asks to examine or
// exchange with a character another player owns. `V_PeticionInventarioEspera` is shown to the
// asking player while the answer is pending: both faces, the owner's name, the text "PDCA" and a
// No that withdraws the request. `V_PeticionInventario` is shown to the owner: both faces, the
// asking player's name, the text "PDIN" and Yes and No. Both cover the screen under the name
// "VENTANA_PETICION_INVENTARIO" (id 9999); while attached to a window tree they hold the mouse
// capture and the keyboard focus, so nothing else of the interface gets input. They answer with an
// order to the asking character's panel: "V_DEJA_DE_EXAMINAR" to withdraw or refuse,
// "V_ABRE_INVENTARIO" on the asked character to accept. Answering does not close them: the asking
// character's action closes both when the order reaches it.
#pragma once

#include <cstdint>
#include <memory>

#include "utils/V_Ventana.h"

class Bicho;
class GEFuente;
class GEImagen;
class GELibreriaGrafica;
class SupraInterfaz;

// The network game's table of players, as far as the pop-ups need it: the text of a player's
// entry, which is the name it goes by. The network game fills it; until then no name is drawn.
class JugadoresPeticionInventario {
public:
    virtual ~JugadoresPeticionInventario() = default;
    // Null when the player (0 or more) has no entry.
    virtual const char* GetNombreJugador(int32_t jugador) = 0;
};
void PonJugadoresPeticionInventario(JugadoresPeticionInventario* jugadores);

class V_PeticionInventarioComun : public V_Ventana {
public:
    static constexpr int32_t ID = 9999;
    static constexpr const char* NOMBRE = "VENTANA_PETICION_INVENTARIO";
    static constexpr const char* LIBRERIA_CARAS = "DATA\\INTERFAZ\\CARASSELECC.GRL";
    static constexpr const char* LIBRERIA_POPUP = "DATA\\MENUS\\CONFIRMACION.GRL";
    static constexpr const char* FUENTE = "DATA\\FONTS\\Font_12_Color.fnc";

    // The button's picture with its top-left corner, and whether it is lit.
    struct Boton {
        GEImagen* normal = nullptr;
        GEImagen* iluminada = nullptr;
        int32_t x = 0, y = 0;
        bool iluminado = false;
    };

    // The orders go to the asking character's panel of this interface.
    explicit V_PeticionInventarioComun(SupraInterfaz* interfaz);
    ~V_PeticionInventarioComun() override;

    // Throws away any earlier content and makes the window over the configured screen; 0 when made.
    int32_t Crea();
    void Destruye() override;
    void SetPersonajes(Bicho* solicitante, Bicho* solicitado);
    // Being attached loads and lays the pictures out (once) and takes the capture and the focus;
    // being detached gives them back.
    void SetPadre(V_Ventana* nuevo) override;
    void Pinta(GELienzo& lienzo) override;

    // The strict hit test: the point lies inside the picture, not on its edge.
    static bool Toca(const Boton& boton, int32_t x, int32_t y);

    Bicho* GetSolicitante() const { return solicitante; }
    Bicho* GetSolicitado() const { return solicitado; }
    bool IsCargada() const { return cargada; }
    int32_t GetFondoX() const { return fondoX; }
    int32_t GetFondoY() const { return fondoY; }
    const GEImagen* GetFondo() const { return fondo; }
    const GEImagen* GetCaraIzquierda() const { return caraIzquierda; }
    const GEImagen* GetCaraDerecha() const { return caraDerecha; }
    int32_t GetCaraIzquierdaX() const { return caraIzquierdaX; }
    int32_t GetCaraDerechaX() const { return caraDerechaX; }
    int32_t GetCaraIzquierdaY() const { return caraIzquierdaY; }
    int32_t GetCaraDerechaY() const { return caraDerechaY; }

protected:
    // Loads the libraries and the pictures and places everything, the first time.
    void Carga();
    virtual void CargaBotones(GELibreriaGrafica& popup, int32_t x, int32_t y, int32_t ancho, int32_t alto) = 0;
    // The buttons and the input state back to nothing.
    virtual void LimpiaBotones() = 0;
    virtual void PintaBotones(GELienzo& lienzo) = 0;
    // The title's string-table code and the player whose name is drawn.
    virtual const char* GetCodigoTitulo() const = 0;
    virtual const Bicho* GetBichoDelNombre() const = 0;
    static void PintaBoton(GELienzo& lienzo, const Boton& boton);
    static void ColocaBoton(Boton& boton, GELibreriaGrafica& popup, const char* normal, const char* iluminada,
                            int32_t centroX, int32_t abajo);
    // Order 97 ("V_DEJA_DE_EXAMINAR") or 343 ("V_ABRE_INVENTARIO" on the asked character) to the
    // asking character's panel.
    void EnviaRespuesta(bool acepta);
    // A key-down without modifiers.
    static bool IsTeclaSola(const EventoInput& evento, int32_t tecla);

private:
    void Suelta();
    void Libera();

    SupraInterfaz* interfaz = nullptr;
    std::unique_ptr<GELibreriaGrafica> libreriaCaras;
    std::unique_ptr<GELibreriaGrafica> libreriaPopup;
    std::unique_ptr<GEFuente> fuente;
    GEImagen* fondo = nullptr;
    GEImagen* caraIzquierda = nullptr;
    GEImagen* caraDerecha = nullptr;
    int32_t fondoX = 0, fondoY = 0;
    int32_t caraIzquierdaX = 0, caraDerechaX = 0, caraIzquierdaY = 0, caraDerechaY = 0;
    Bicho* solicitante = nullptr;
    Bicho* solicitado = nullptr;
    bool cargada = false;
};

// Shown to the asking player: the only way out is to withdraw.
class V_PeticionInventarioEspera : public V_PeticionInventarioComun {
public:
    using V_PeticionInventarioComun::V_PeticionInventarioComun;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    const Boton& GetNo() const { return no; }
    bool IsPulsado() const { return pulsado; }

protected:
    void CargaBotones(GELibreriaGrafica& popup, int32_t x, int32_t y, int32_t ancho, int32_t alto) override;
    void LimpiaBotones() override;
    void PintaBotones(GELienzo& lienzo) override;
    const char* GetCodigoTitulo() const override { return "PDCA"; }
    // The owner of the asked character.
    const Bicho* GetBichoDelNombre() const override { return GetSolicitado(); }

private:
    Boton no;
    bool pulsado = false;
};

// Shown to the owner of the asked character: Yes lets the exchange open, No refuses it.
class V_PeticionInventario : public V_PeticionInventarioComun {
public:
    using V_PeticionInventarioComun::V_PeticionInventarioComun;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    const Boton& GetSi() const { return si; }
    const Boton& GetNo() const { return no; }
    bool IsPulsado() const { return pulsado; }
    // The keyboard's choice (not drawn): true for Yes.
    bool IsEleccionSi() const { return eleccionSi; }

protected:
    void CargaBotones(GELibreriaGrafica& popup, int32_t x, int32_t y, int32_t ancho, int32_t alto) override;
    void LimpiaBotones() override;
    void PintaBotones(GELienzo& lienzo) override;
    const char* GetCodigoTitulo() const override { return "PDIN"; }
    // The owner of the asking character.
    const Bicho* GetBichoDelNombre() const override { return GetSolicitante(); }

private:
    // Both unlit, then while pressed each lit under the point.
    void Ilumina(int32_t x, int32_t y);
    void Intro();

    Boton si, no;
    bool pulsado = false;
    bool eleccionSi = false;
};
