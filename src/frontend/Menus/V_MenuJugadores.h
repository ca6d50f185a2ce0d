// The single-player profile window: the list of the profiles kept in the profiles file, each row
// its name and, beside it, its id. The player chooses one (accept, Enter, a double click), creates
// one (named at once in place), renames the selected one in place, or deletes it after a yes in
// the confirmation popup. The chosen profile becomes the session's active profile and the missions
// window follows; every showing starts with no active profile.
//
// The multiplayer profile window is the same list; a chosen profile leads to the network game
// instead, and Escape ends the program when the network game was started from the command line.
#pragma once

#include <cstdint>
#include <string>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"
#include "utils/V_ElementoLista.h"

class PantallaFrontal;
class RedFrontal;
class V_Boton;
class V_Lista;
class V_VentanaConfirmacion;

// One profile's row: its name, and its id at x + 255.
class V_ElementoPerfil : public V_ElementoLista {
public:
    static constexpr uint32_t LONGITUD_MAX = 256;
    static constexpr int32_t ANCHO_EDICION = 245, X_ID = 255;

    int32_t Crea(const FuenteVentana* fuente, const char* nombre, int32_t id);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    const char* GetTexto() override { return nombre.c_str(); }
    uint32_t GetLongitudMax() override { return LONGITUD_MAX; }
    int32_t GetAnchoMax() override { return ANCHO_EDICION; }
    // Takes the edited text; a null text leaves the name empty.
    void SetTexto(const char* texto) override { nombre = texto ? texto : ""; }
    const FuenteVentana* GetFuente() override { return fuente; }
    int32_t GetIdPerfil() const { return id; }
    const char* GetNombre() const { return nombre.c_str(); }

private:
    std::string nombre;
    int32_t id = -1;
    const FuenteVentana* fuente = nullptr;
};

class V_MenuJugadores : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\PLAYERS.GRL";
    static constexpr const char* kFondo = "PLAYERS";
    enum BotonJugadores : int32_t { ACEPTAR = 0, BORRAR, EDITAR, NUEVO, NUM_BOTONES };
    static constexpr int32_t TECLA_REPAG = 33, TECLA_AVPAG = 34;
    // The list, from the design origin.
    static constexpr int32_t LISTA_X = 173, LISTA_Y = 106, LISTA_ANCHO = 292, LISTA_ALTO = 241;

    ~V_MenuJugadores() override;
    // The four image buttons and the confirmation popup; no focus ring, the keys work the list.
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    // The list from the profiles, the background and the buttons' images; no active profile.
    void Muestra() override;
    // The buttons' images go and the list (and any edit in it) with them.
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    // The input device's menu commands: 0 back, 1 accept, 4 up, 5 down.
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    V_Boton* GetBoton(int32_t cual) const { return cual >= 0 && cual < NUM_BOTONES ? botones[cual] : nullptr; }
    V_Lista* GetLista() const { return lista; }
    V_VentanaConfirmacion* GetConfirmacion() const { return confirmacion; }

protected:
    // What follows the choice of a profile: the missions window.
    virtual void Elegido();
    // Escape: the main menu.
    virtual void Vuelve();

    PantallaFrontal* frontal = nullptr;

private:
    // The selected row's profile becomes the active one, then `Elegido`.
    void Acepta();
    void Nuevo();
    void Borra();
    // Ends the edit; on Enter (1) the profile takes the edited name.
    void TerminaEdicion(int32_t resultado);

    FuenteGE fuenteLista;
    V_Boton* botones[NUM_BOTONES] = {};  // children: the window owns them
    V_VentanaConfirmacion* confirmacion = nullptr;  // a child
    V_Lista* lista = nullptr;  // a child while shown
};

// The multiplayer profile window. A network game started from the command line goes on to its
// host or join window, and Escape ends the program; otherwise the network connection is made
// again and the connection window follows, Escape and the right button go back to the main menu.
// The input device's menu commands do nothing here.
class V_MenuJugadoresRed : public V_MenuJugadores {
public:
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

protected:
    void Elegido() override;
    void Vuelve() override;

private:
    RedFrontal* GetRed() const;
    bool IsRedDeLineaComandos() const;
};
