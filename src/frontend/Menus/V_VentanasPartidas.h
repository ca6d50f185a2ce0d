// The saved games of the active profile, one row per save slot of its record: the save window
// names a slot in place and saves the game into it (a used slot only after a yes), the load window
// loads a used slot or the quick save. The save window always offers an unused slot last. A slot
// is described in the profiles file only once its game has been saved (`SesionJugador`).
#pragma once

#include <cstdint>
#include <string>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"
#include "utils/V_ElementoLista.h"

class GEFuente;
class GEImagen;
class ProgresoCampana;
class V_Boton;
class V_Lista;
class V_VentanaConfirmacion;

// What the two windows need of the screen they are shown on (the front end or the in-game menu).
class PantallaPartidas {
public:
    virtual void CargaLibreria(const char* fichero, const char* nombre) = 0;
    virtual GEImagen* GetGraficoLibreria(const char* nombre) const = 0;
    // The slots' font.
    virtual GEFuente* GetFuentePartidas() const = 0;
    // The session loads the slot's file, or the quick save: false when there is none, and the
    // window stays.
    virtual bool CargaPartidaSlot(int32_t slot) = 0;
    virtual bool CargaRapida() = 0;
    // Esc and the right button: the window the saved games were reached from.
    virtual void VuelveDePartidas() = 0;

protected:
    ~PantallaPartidas() = default;
};

// One slot's row: its name ("UNUS" when unused), and for a used slot its date and time.
class V_ElementoPartida : public V_ElementoLista {
public:
    static constexpr uint32_t LONGITUD_MAX = 256;
    static constexpr int32_t ANCHO_EDICION = 245, X_FECHA = 319, X_HORA = 412, X_RANURA = 490;

    // `editable`: the save window's rows, whose name is typed in place.
    int32_t Crea(const FuenteVentana* fuente, const char* nombre, bool usada, int32_t ranura, const char* fecha,
                 const char* hora, bool editable);
    void Pinta(GELienzo& lienzo, int32_t x, int32_t y, bool seleccionado, bool editado) override;
    const char* GetTexto() override { return editable ? (usada ? nombre.c_str() : "") : nullptr; }
    uint32_t GetLongitudMax() override { return editable ? LONGITUD_MAX : 0; }
    int32_t GetAnchoMax() override { return editable ? ANCHO_EDICION : -1; }
    // The typed name; the slot counts as used from then on.
    void SetTexto(const char* texto) override;
    const FuenteVentana* GetFuente() override { return fuente; }
    void SetFechaHora(const char* nuevaFecha, const char* nuevaHora);

    const std::string& GetNombre() const { return nombre; }
    bool IsUsada() const { return usada; }
    int32_t GetRanura() const { return ranura; }
    const std::string& GetFecha() const { return fecha; }
    const std::string& GetHora() const { return hora; }

private:
    std::string nombre, fecha, hora;
    bool usada = false, editable = false;
    int32_t ranura = 0;
    const FuenteVentana* fuente = nullptr;
};

// What the two windows share: the slot list, its keys and the way back.
class V_VentanaPartidas : public V_VentanaMenu {
public:
    static constexpr int32_t TECLA_REPAG = 33, TECLA_AVPAG = 34;
    static constexpr int32_t ALTO_LISTA = 237, ANCHO_LISTA = 553;

    ~V_VentanaPartidas() override;
    void Oculta() override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    V_Lista* GetLista() const { return lista; }
    V_ElementoPartida* GetSeleccionada() const;

protected:
    int32_t CreaPartidas(PantallaMenu* menu, PantallaPartidas* pantalla, int32_t tipoDueno, const char* titulo,
                         const GERect& r);
    // Creates the list and fills it from the active profile's slots; the save window's list ends
    // with an unused slot.
    void CreaLista(bool grabar);
    // The network in-game menu's windows neither load art nor act.
    bool IsActiva() const { return tipoDueno != DUENO_MENU_JUEGO_RED; }
    // Enter and a double press.
    virtual void Accion() = 0;
    void Vuelve();

    PantallaPartidas* partidas = nullptr;
    FuenteGE fuenteLista;
    V_Lista* lista = nullptr;  // a child while shown
    int32_t xLista = 0;
};

class V_VentanaGrabar : public V_VentanaPartidas {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\save_game.GRL";
    static constexpr const char* kFondo = "savegame";

    int32_t Crea(PantallaMenu* menu, PantallaPartidas* pantalla, int32_t tipoDueno, const char* titulo,
                 const GERect& r);
    void Muestra() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    // While a name is typed every key goes to it; Enter saves, Esc only ends the typing.
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;

    V_Boton* GetBotonGrabar() const { return grabar; }
    V_VentanaConfirmacion* GetConfirmacion() const { return confirmacion; }

protected:
    // An unused slot is named at once; a used one after a yes.
    void Accion() override;

private:
    void Graba(V_ElementoPartida& fila);

    V_Boton* grabar = nullptr;  // a child
    V_VentanaConfirmacion* confirmacion = nullptr;  // a child
};

class V_VentanaCargar : public V_VentanaPartidas {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\LOADSAVE.GRL";
    static constexpr const char* kFondo = "LOADSAVE";
    // The answer the popup replays: a slot that could not be loaded.
    static constexpr int32_t AVISO_CARGA = 1;

    int32_t Crea(PantallaMenu* menu, PantallaPartidas* pantalla, int32_t tipoDueno, const char* titulo,
                 const GERect& r);
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;

    V_Boton* GetBotonEmpezar() const { return empezar; }
    V_Boton* GetBotonRapida() const { return rapida; }
    // The notice that a saved game could not be loaded; its answer leaves the window as it was.
    void NoCargada();

protected:
    // A used slot is loaded; one that cannot be says so and the window stays.
    void Accion() override;

private:
    V_Boton* empezar = nullptr;  // a child
    V_Boton* rapida = nullptr;  // a child
    V_VentanaConfirmacion* confirmacion = nullptr;  // a child
};
