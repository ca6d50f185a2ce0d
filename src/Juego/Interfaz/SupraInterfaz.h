// The in-game interface of one running mission: the object the mission creates while it loads,
// hands the "INTERFAZ" section of its mission file, ticks once per game tick, passes the player's
// key commands and the pointer's pick, and saves inside its saved game. It owns the layout of
// control terminals, one backpack panel and one order queue per "MOCHILA" entry, and the voice
// replies of the selection; each tick it fills the element descriptors of the main terminal and
// of the current panel's terminal and sends them to the layout, animates the selected character's
// face and keeps the element groups shown or hidden.
//
// The mission's section:
//   SUBINTERFACES  a list of entries ( KIND [ block ] ); "MOCHILA" makes a backpack panel from its
//                  block ("TOKEN" names the roster character), "CHUSMA" the crowd panel; any other
//                  kind fails the load.
//   MULTIPLE       the multiple-selection panel.
//   SUPRAINTERFAZ  [ .ELEMENTOS ( ... ) ], the countdown elements.
// The "CAMINO" button shows the path arrow towards the information book's marked spot
// (FlechaCamino.h, SupraInterfazCamino.cpp). In the console-style interface the pad control
// (`ControlConsola`) is made after the panels and drives the interface instead of the pointer.
//
// Loading reports its progress to the load screen: 30 once the layout is read, 30 + 45 i / n after
// the i-th of the n panel entries, 85 after the multiple panel and 100 at the end.
//
// Saved form (the "SUPR" block, written field by field): the loaded byte, and when it is set the
// tag "SUPR"; the console flag, mode, previous mode and selection kind (4 bytes each); the six
// group switches and a zero byte; the eight cursor numbers (4 each) and five flag bytes; the
// camera-button, look-button and informer-request bytes; a presence word of the random generator,
// then its active byte and, when active, its state and maximum; the countdown count (4) and each
// countdown element (see CuentasAtras.h); the
// pending replies (4), the modal flag (1), the modal element (4) and the highlight ticks (4); the
// panels (the layout's pop-up state; the backpack panel count and each panel; a presence word each
// for the multiple and the crowd panels; a presence word for the current panel followed by its
// 40-byte name; the order queue count and each queue; a presence word for the path arrow and the
// arrow, see SupraInterfazCamino.cpp); the
// highlighted, last and followed characters by name; the face pause, an unused word and the
// crowd index (4 each); a presence word of the selection groups and, when present, their made byte, the group last
// recalled (4) and per group its member count (4) and members by name; the examined, partner and
// followed-vehicle characters by name; the tag again. A current panel name that matches no panel,
// a count the bytes left cannot hold, or an arrow's position that is not a number fails the load,
// which releases everything.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Interfaz/ColaOrdenesPersonaje.h"
#include "Juego/Interfaz/CuentasAtras.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/ManejadorInterrogacion.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "base/GeneradorAleatorio.h"

class Bicho;
class ColaPeticionesVista;
class ControlConsola;
class EntornoConsola;
struct EstadoPad;
class GEConjuntoLibrerias;
class GruposSeleccion;
class ObjetoAnimado;
class NodoDatos;
class PoligonoMapa;
class RespuestasVoz;
class Secuencias3d;
class SubInterfazChusma;
class SubInterfazMochila;
class SubInterfazMultiple;
class VisorInterfaz;

// What the interface needs of the running mission and the application around it. Every answer has
// an honest empty default: no key is bound or down, no pictures, no window tree, no load screen.
class EntornoSupraInterfaz : public CreadorPartesCara {
public:
    virtual ~EntornoSupraInterfaz() = default;
    // The load screen's progress of the interface's phase.
    virtual void ActualizaProgreso(int32_t porcentaje) { (void)porcentaje; }
    // The key mapping: whether the command is among those of the input event, the command of a
    // name, its readable keys, and whether the command of that name is held down now.
    virtual bool IsComandoEnEvento(int32_t comando, const EventoInput& evento)
    {
        (void)comando, (void)evento;
        return false;
    }
    virtual int32_t BuscaComando(const char* nombre)
    {
        (void)nombre;
        return ControlTerminal::SIN_COMANDO;
    }
    virtual void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
    {
        (void)comando, (void)comillas;
        if (texto != nullptr && longitud > 0) texto[0] = '\0';
    }
    virtual bool IsComandoActivo(const char* nombre)
    {
        (void)nombre;
        return false;
    }
    // The mission's interface pictures, its window tree's root and the fonts.
    virtual GEConjuntoLibrerias* GetLibreriasInterfaz() { return nullptr; }
    virtual V_Ventana* GetRaiz() { return nullptr; }
    virtual GEFuente* GetFuente(int32_t cual)
    {
        (void)cual;
        return nullptr;
    }
    // The current picture of one of the application's cursors; null for none.
    virtual const GEImagen* GetImagenCursor(int32_t cursor)
    {
        (void)cursor;
        return nullptr;
    }
    // The mission's request word and the scene it asks for with bit 8.
    virtual void SetFlags(uint32_t bits) { (void)bits; }
    virtual void QuitaFlags(uint32_t bits) { (void)bits; }
    virtual void SetEscenarioPedido(int32_t valor) { (void)valor; }
    // Whether the mission's collection book has pages.
    virtual bool HayPaginasColeccionario() { return false; }
    // The face sequences the expression table is built from; null for none.
    virtual const Secuencias3d* GetSecuencias() { return nullptr; }
    // Whether the game is a network one (the inventory is screen 8 there, else 7), and the queued
    // change to that screen.
    virtual bool IsPartidaRed() { return false; }
    virtual void PideCambioPantalla(int32_t pantalla) { (void)pantalla; }
    // The pad control's face over the running mission, and the pad as the input device holds it
    // with the control's three global parameters; none outside a mission.
    virtual EntornoConsola* GetEntornoConsola() { return nullptr; }
    virtual void GetEstadoPad(EstadoPad& pad) { (void)pad; }
    virtual void GetParametrosConsola(float& umbralMoverse, float& umbralCorrer, uint8_t& unSoloBicho)
    {
        umbralMoverse = umbralCorrer = 0.0f;
        unSoloBicho = 0;
    }
    // The view manager's camera-key-held byte.
    virtual void SetTeclaCamara(bool pulsada) { (void)pulsada; }
    // The options' informer switch.
    virtual void ApagaChivato() {}

    // ---- The views (the view manager of the mission) ----
    // The manager's last pick under the mouse; false without one.
    virtual bool GetPuntoRaton(PuntoCursor& punto)
    {
        punto = PuntoCursor{};
        return false;
    }
    // The view under the mouse; null for none.
    virtual VisorInterfaz* GetVisorEnRaton() { return nullptr; }
    // The active view: its motion stops, it follows a character, it moves to a picked point.
    virtual void DetieneActivo() {}
    virtual void SigueBichoActivo(Bicho* bicho) { (void)bicho; }
    virtual void DesplazaActivo(const PuntoCursor& punto) { (void)punto; }
    // The scene the active view shows; -1 for none.
    virtual int32_t GetEscenarioActivo() { return -1; }
    // The main view centred on the character in that scene (-1: the character's own).
    virtual void CentraVisorEnBicho(Bicho* bicho, int32_t escena) { (void)bicho, (void)escena; }
    // Whether the character's position projects strictly inside the main view's screen rectangle
    // (a point on the border is outside); true without a view, which has nothing to bring it into.
    virtual bool IsEnPantalla(const Bicho* bicho)
    {
        (void)bicho;
        return true;
    }
    // The mission's free-camera flag.
    virtual void SetCamaraLibre(bool libre) { (void)libre; }
    // The character under the main view's cursor; null for none.
    virtual Bicho* BuscaBichoEnCursor() { return nullptr; }
    // The view manager's request queue; null without a view manager.
    virtual ColaPeticionesVista* GetPeticionesVista() { return nullptr; }

    // ---- The world ----
    // The world's crowd table: its entry count and each entry (null when empty).
    virtual int32_t GetNumChusma() { return 0; }
    virtual Bicho* GetChusma(int32_t indice)
    {
        (void)indice;
        return nullptr;
    }
    // The vision-cone target: automatic, or suspended.
    virtual void SetConoAutomatico() {}
    virtual void SuspendeCono() {}
    // The world marks the character looked at, or places its witness marker at the pick.
    virtual void MarcaBicho(Bicho* bicho) { (void)bicho; }
    virtual void ColocaTestigo(const PuntoCursor& punto) { (void)punto; }
    // A vehicle's cabin: its driver, its seat count and the occupant of a seat (null for none).
    virtual Bicho* GetConductor(Bicho* vehiculo)
    {
        (void)vehiculo;
        return nullptr;
    }
    virtual int32_t GetNumPlazas(Bicho* vehiculo)
    {
        (void)vehiculo;
        return 0;
    }
    virtual Bicho* GetOcupante(Bicho* vehiculo, int32_t plaza)
    {
        (void)vehiculo, (void)plaza;
        return nullptr;
    }

    // ---- The application ----
    // The queued change to the in-game menu screen.
    virtual void PideCambioPantallaMenu() {}
    // Developer tools: the character receives an impact of that kind as its own target; the
    // character's graphic object reloads its textures from the test textures folder.
    virtual void GolpeaBicho(Bicho* bicho, int32_t tipoImpacto) { (void)bicho, (void)tipoImpacto; }
    virtual void RecargaTexturas(Bicho* bicho) { (void)bicho; }

    // ---- The mission (countdown elements) ----
    // The current difficulty: 0 easy, 1 normal, 2 hard.
    virtual int32_t GetDificultad() { return 1; }
    // The mission's clock: started with a time and the event raised when it runs out; its time
    // while it runs (false when it does not); stopped.
    virtual void IniciaCuentaAtras(int32_t minutos, int32_t segundos, int32_t decimas, uint32_t evento)
    {
        (void)minutos, (void)segundos, (void)decimas, (void)evento;
    }
    virtual bool GetCuentaAtras(int32_t& minutos, int32_t& segundos, int32_t& decimas)
    {
        minutos = segundos = decimas = 0;
        return false;
    }
    virtual void ParaCuentaAtras() {}
    // The mission logic's named conditions: the index of a name (-1 without a mission logic) and
    // whether a condition holds (never for -1).
    virtual int32_t GetIndiceCondicion(const char* nombre)
    {
        (void)nombre;
        return -1;
    }
    virtual bool IsCondicionCumplida(int32_t indice)
    {
        (void)indice;
        return false;
    }
    // The floor polygon under the point in the named scenario; null for none.
    virtual PoligonoMapa* GetPoligonoBajoPunto(const char* escenario, const Vector3D& punto)
    {
        (void)escenario, (void)punto;
        return nullptr;
    }
    // Whether the view under the mouse shows a scenario, and the active view put on the point of
    // that scenario (-1 unknown).
    virtual bool IsVisorEnRatonConEscenario() { return false; }
    virtual void SitiaActivo(const Vector3D& punto, int32_t escenario) { (void)punto, (void)escenario; }

    // ---- Question mode ----
    // The mission's window manager takes a mouse handler (null: the one it holds leaves).
    virtual void PonManejadorRaton(ManejadorRaton* manejador) { (void)manejador; }
    // The character a window of the mission shows under a point; null for none.
    virtual Bicho* BuscaBichoEnVentana(V_Ventana* ventana, int32_t x, int32_t y)
    {
        (void)ventana, (void)x, (void)y;
        return nullptr;
    }

    // ---- Players ----
    // Whether the local player commands the character; outside a network game every one.
    virtual bool IsComandoLocal(const Bicho* bicho)
    {
        (void)bicho;
        return true;
    }
};

// A 3D view as the interface turns and drags it while a camera key is held.
class VisorInterfaz {
public:
    virtual ~VisorInterfaz() = default;
    // The scenario has several camera views (the keys step through them), else rotation steps.
    virtual bool IsEscenarioGirable() { return false; }
    virtual void VistaAnterior() {}
    virtual void VistaSiguiente() {}
    virtual void GiraPuntoAnterior() {}
    virtual void GiraPuntoSiguiente() {}
    // Whether the view may turn freely, and the turn by a binary angle.
    virtual bool IsGiroLibre() { return false; }
    virtual void GiraMas(int32_t angulo) { (void)angulo; }
    // The zoom, the camera position projected onto the screen and the centring on a screen point.
    virtual float GetZoom() { return 1.0f; }
    virtual void GetCamaraEnPantalla(float punto[2]) { punto[0] = punto[1] = 0.0f; }
    virtual void CentraEnPuntoPantalla(const float punto[2]) { (void)punto; }
};

// The multiple-selection panel as the selection edits it: the characters it follows, added and
// removed (`SubInterfazMultiple`; the interface hands its own over with `PonPanelesSeleccion`).
class PanelMultiple : public SubInterfaz {
public:
    // 0 when the character was added or removed; 1 when the list refused (or did not hold it).
    virtual int32_t AnadeBichoSiHay(Bicho* bicho) = 0;
    virtual int32_t QuitaBichoSiHay(Bicho* bicho) = 0;
};

// The crowd panel as the selection uses it: the one crowd character it shows.
class PanelChusma : public SubInterfaz {
public:
    virtual void SetBicho(Bicho* bicho) = 0;
};

class SupraInterfaz : public DuenoLayout, private EntornoInterrogacion {
public:
    // Interface modes.
    enum : int32_t { MODO_NORMAL = 0, MODO_CAMARA = 1, MODO_MAPA = 2, MODO_OJO = 3, MODO_INTERROGACION = 4 };
    // Kinds of the current selection.
    enum : int32_t { SELECCION_NINGUNA = 0, SELECCION_MOCHILA = 1, SELECCION_CHUSMA = 2, SELECCION_MULTIPLE = 3 };
    // Layout groups.
    enum : int32_t {
        GRUPO_CARAS = 1,
        GRUPO_BARRA = 2,
        GRUPO_MOCHILA = 3,
        GRUPO_PRINCIPAL = 4,
        GRUPO_GLOBAL = 5,
        GRUPO_ACTIVADORES = 6,
        GRUPO_ADICIONALES = 7
    };
    // The mission's request bits the interface drives.
    static constexpr uint32_t FLAG_FLASH_OBJETOS = 3, FLAG_FLASH_ENEMIGOS = 4, FLAG_SENAL = 8;
    static constexpr int32_t TICKS_SENAL = 50;
    // The collection book's screen; the impact kinds of the developer strike (key 13 held, or not).
    static constexpr int32_t PANTALLA_COLECCIONARIO = 19;
    static constexpr int32_t GOLPE_FUERTE = 13, GOLPE_NORMAL = 15;
    // Owner kinds of the layout's definitions.
    static constexpr int32_t DUENO_PRINCIPAL = 0, DUENO_MOCHILA = 1, DUENO_MULTIPLE = 2, DUENO_CHUSMA = 3;

    // The face state of the current panel (as last read and as last sent) is the panel's face
    // expression.
    using EstadoCara = ExpresionCara;

    // The mission's side; null leaves the empty one.
    explicit SupraInterfaz(EntornoSupraInterfaz* entorno = nullptr);
    // Releases a loaded interface.
    ~SupraInterfaz() override;
    SupraInterfaz(const SupraInterfaz&) = delete;
    SupraInterfaz& operator=(const SupraInterfaz&) = delete;

    // ---- Lifecycle ----
    // Builds everything from the mission's "INTERFAZ" section; 0, or non-zero with everything
    // released (the voice replies and the random generator are made all the same).
    int32_t Carga(const NodoDatos* seccion);
    // Once per game tick.
    void Actualiza();
    // What a drawing that comes before the next tick shows (a loaded game is drawn once before it
    // goes on): the panels' and the main terminal's descriptors, and the selected face's animation
    // sent again when the face element has none of the state it was last sent (its queue is not
    // saved). Nothing counts down, no random number is drawn and no saved field changes, so that
    // the loaded game goes on and saves as the game that was saved.
    void ActualizaVista();
    // The interface's block of a saved game (see above); 0, or 1 (a failed load releases all).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // Frees everything it owns.
    void Libera();

    // ---- Input ----
    // A mouse button message inside a 3D view, and a mouse move there (the pick with it).
    void ProcesaRatonVisor(const EventoRatonMundo& evento);
    void MueveRatonVisor(const EventoRatonMundo& evento);
    // A key command; the mission runs its global key commands afterwards.
    void ProcesaComando(const EventoInput& evento);
    // A pad message of the console-style interface (pressed 1025, released 1026, the button in
    // `param1`): to the pad control.
    void ProcesaEventoConsola(const EventoInput& evento);
    // The pad control (console-style interface only; null otherwise).
    ControlConsola* GetControlConsola() const { return controlConsola.get(); }
    // The mouse state the mission last saw over the world.
    void GuardaEstadoRaton(const PuntoCursor& punto);
    void CambiaResolucion(int32_t ancho, int32_t alto);
    // The main view's new scenario, for the current panel.
    void CambiaEscenarioVisor(int32_t escenario);
    // The cursor the views show.
    int32_t GetCursor();
    // Whether the pointed character or object is a valid target, and whether a character can be
    // pointed at in the current mode.
    bool IsValidoSobreBicho(Bicho* bicho);
    bool IsValidoSobreObjeto(Area* objeto);
    bool IsBichoApuntable(Bicho* bicho);
    // The held keys (every tick) and the mouse modifiers (at every mouse event of a view).
    void LeeTeclasMantenidas();
    void ActualizaModificadores();
    // The highlight of the character under the cursor.
    void ActualizaResaltado();
    // Developer services: the selection jumps to the point under the mouse; the character of a
    // roster key is struck (`golpesPermitidos`: the application's switch for these tools; `fuerte`:
    // key 13 held); the textures of the character under the cursor reload.
    void TeletransportaActual();
    void GolpeaPorTecla(int32_t tecla, bool golpesPermitidos, bool fuerte);
    void RecargaTexturasEnCursor();

    // ---- DuenoLayout ----
    void PulsaElemento(int32_t terminal, int32_t id) override;
    void PulsaElementoSecundario(int32_t terminal, int32_t id) override;
    // The tooltip of a panel's element, from the current panel; false for the others.
    bool GetTextoAyuda(int32_t terminal, int32_t id, const char* texto, int32_t comando, char* salida,
                       size_t tamano) override;
    bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) override;
    int32_t BuscaComando(const char* nombre) override;
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) override;
    GEConjuntoLibrerias* GetLibreriasInterfaz() override;
    V_Ventana* GetRaiz() override;
    GEFuente* GetFuente(int32_t cual) override;
    const GEImagen* GetImagenCursor(int32_t cursor) override;
    std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos& bloque, const InfoBoton* conjunto) override;
    std::unique_ptr<ColaCara> CreaColaCara() override;
    std::unique_ptr<V_GraficoControl> CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque) override;

    // ---- Services ----
    SubInterfaz* BuscaSubInterfaz(const Bicho* bicho) const;
    SubInterfaz* BuscaSubInterfazPorNombre(const char* nombre) const;
    SubInterfaz* BuscaSubInterfazPorIdentidad(int32_t identidad) const;
    // The mark of the character's panel, set while it rides a lift and cleared when it gets off;
    // nothing without a panel of its own.
    void MarcaPersonaje(const Bicho* bicho);
    void DesmarcaPersonaje(const Bicho* bicho);
    // Registers an element of a panel with the layout; the layout's answer (1 once its file is
    // released, or without a layout).
    int32_t RegistraElemento(int32_t terminal, int32_t dueno, int32_t id);
    // Sets the mission's highlight request with the value for 50 ticks.
    void SenalaBicho(int32_t valor);
    // The inventory screen: the characters to examine and to exchange with, handed to it when
    // it opens (`EntregaInventario` answers them and forgets them).
    void AbreInventario(Bicho* examinado, Bicho* pareja);
    void EntregaInventario(Bicho*& examinado, Bicho*& pareja);
    // Whether an inventory exchange on the character may open now: not while a hand-over to the
    // inventory screen is pending (the screen takes one pair at a time).
    bool PuedeAbrirInventario(const Bicho* bicho) const;
    // "TOGGLE_INTERFAZ": flips the interface's visibility and re-applies the groups.
    void CambiaVisibilidad();
    // The examine window closed: the groups as the switches say.
    void RestauraGrupos();
    bool IsTerminalVisible() const;
    void SetTerminalVisible(uint8_t visible);
    void SetTerminalModo(uint8_t modo);
    uint8_t GetInterruptorLayout() const;
    void SetInterruptorLayout(uint8_t valor);

    // ---- The selection ----
    // Makes the panel current, and leaves it (`DeseleccionaTodo` the same; `DeseleccionaChusma`
    // only the crowd panel).
    void ActivaSubInterfaz(SubInterfaz* panel);
    void Deselecciona();
    void DeseleccionaTodo() { Deselecciona(); }
    void DeseleccionaChusma();
    // The general selection step.
    void SeleccionaSubInterfaz(SubInterfaz* panel, bool centrar, bool sinComprobarPantalla);
    // True when the panel has no character or it is not strictly inside the main view's screen.
    bool IsFueraDePantalla(SubInterfaz* panel);
    // Whether a click on the character would select it, and the selection by a click (true when
    // the click was used).
    bool IsSeleccionablePersonaje(Bicho* bicho);
    bool IsSeleccionableChusma(Bicho* bicho);
    bool IsSeleccionableVehiculo(Bicho* bicho);
    bool SeleccionaPersonajeClic(Bicho* bicho);
    bool SeleccionaChusmaClic(Bicho* bicho);
    bool SeleccionaVehiculoClic(Bicho* vehiculo);
    // A view's rubber band.
    void SeleccionaLista(std::vector<Bicho*> bichos);
    // The face buttons, the roster keys (with the multiple flag or not) and the console's rows.
    void SeleccionaPorIdentidad(int32_t identidad);
    void SeleccionaPorTecla(int32_t tecla, bool multiple);
    void SeleccionaPorIndiceTabla(int32_t indice);
    // The character leaves the squad.
    void QuitaDeSeleccion(Bicho* bicho);
    // Per-tick steps.
    void RevisaSeleccionMultiple();
    void ActualizaSeguimientoCamara();
    // Crowd cycling.
    void SiguienteChusma();
    void AnteriorChusma();
    // Network game: after a restored game, and when a character's command changes.
    void RevisaSeleccionRed();
    void CambiaDuenoPerro(Bicho* bicho);
    // A vehicle driven by keyboard.
    void EmpiezaControlTeclado(Bicho* bicho);
    // With the multiple panel current, it checks again which vehicle its characters drive.
    void ActualizaGrupoVehiculoActual();
    void TerminaControlTeclado(Bicho* bicho);
    // The first squad member among a vehicle's passengers; null for none.
    Bicho* PasajeroAliado(Bicho* vehiculo);
    // The multiple and crowd panels the selection uses (null: none); not owned.
    void PonPanelesSeleccion(PanelMultiple* panelMultiple, PanelChusma* panelChusma);
    PanelMultiple* GetPanelMultiple() const { return multiple; }
    PanelChusma* GetPanelChusma() const { return chusma; }

    // ---- Question mode ----
    // The handler while the interface is loaded outside the console style; null otherwise.
    ManejadorInterrogacion* GetInterrogacion() const { return interrogacion.get(); }
    // The cursor action question mode keeps from loading on (the interface does not use it).
    AccionCursor* GetAccionInterrogacion() const { return accionInterrogacion; }
    // The handler leaves the mission's window manager (when it is there).
    void QuitaInterrogacion();

    // ---- The path arrow ----
    // Places (or places again) the arrow for the current panel's character towards the book's
    // marked spot; removes it (true when there was one); the character whose way is shown (the
    // first member of a multiple selection; null without a current panel).
    void MuestraCamino();
    bool QuitaCamino();
    Bicho* GetBichoCamino() const;
    ObjetoAnimado* GetFlechaCamino() const { return flechaCamino.get(); }
    // Whether the book marks a spot, and the tooltip of "CAMINO": the spot's name, cut at a blank
    // with " ..." when it is long.
    bool IsConDestinoLibro() const;
    bool GetTextoCamino(char* salida, size_t tamano) const;

    // ---- Selection groups ----
    // The group keys of a command event (the first one found wins, the store keys first).
    void ProcesaGrupos(const EventoInput& evento);
    // A character that left the world leaves every group.
    void QuitaDeGruposSeleccion(Bicho* bicho);
    GruposSeleccion* GetGrupos() const { return grupos.get(); }

    // ---- Spoken replies ----
    // A reply of the character to a voice event, by the selection's rules: silenced characters,
    // rotation over a multiple selection, repetitions, and cries heard only on screen.
    void LanzaRespuestaVoz(Bicho* bicho, int32_t evento);
    // The numbered phrase of that key at the character's place, with no selection rule.
    void LanzaRespuestaVozBicho(Bicho* bicho, int32_t clave);
    int32_t GetRespuestasPendientes() const { return respuestasPendientes; }
    int32_t GetRotacionVoz() const { return rotacionVoz; }

    // ---- State ----
    bool IsCargada() const { return cargada != 0; }
    bool IsModoConsola() const { return modoConsola != 0; }
    int32_t GetModo() const { return modo; }
    int32_t GetModoAnterior() const { return modoAnterior; }
    int32_t GetTipoSeleccion() const { return tipoSeleccion; }
    bool IsInterfazVisible() const { return interfazVisible != 0; }
    SubInterfaz* GetSubInterfazActual() const { return subInterfazActual; }
    Bicho* GetBichoActual() const { return bichoActual; }
    LayoutInterfaz* GetLayout() const { return layout.get(); }
    size_t GetNumSubInterfaces() const { return subInterfaces.size(); }
    SubInterfazMochila* GetSubInterfaz(size_t i) const
    {
        return i < subInterfaces.size() ? subInterfaces[i].get() : nullptr;
    }
    size_t GetNumColas() const { return colasOrdenes.size(); }
    ColaOrdenesPersonaje* GetCola(size_t i) const { return i < colasOrdenes.size() ? colasOrdenes[i].get() : nullptr; }
    RespuestasVoz* GetRespuestasVoz() const { return respuestasVoz.get(); }
    GeneradorAleatorio* GetAleatorio() const { return aleatorio.get(); }
    int32_t GetEsperaCara() const { return esperaCara; }
    int32_t GetTicksSenal() const { return ticksSenal; }
    Bicho* GetBichoSeguido() const { return bichoSeguido; }
    Bicho* GetBichoResaltado() const { return bichoResaltado; }
    bool IsSiguiendoCamara() const { return siguiendoCamara != 0; }
    int32_t GetIndiceChusma() const { return indiceChusma; }
    bool IsIgnoraDerecho() const { return ignoraDerecho != 0; }
    const EstadoCara& GetEstadoCara() const { return estadoCara; }
    // The parts of the section skipped because they are not built, by the section's names (texts
    // that live as long as the program).
    const std::vector<const char*>& GetPartesOmitidas() const { return omitidas; }

    // ---- Countdown elements ----
    // Reads "SUPRAINTERFAZ" / "ELEMENTOS" of the section, registering each element in terminal 0.
    void LeeCuentasAtras(const NodoDatos* seccion);
    // A mission event fired: shows, hides or starts the elements it names.
    void ProcesaEventoMision(uint32_t evento);
    // A press of a terminal-0 element other than the faces.
    void PulsaCuentaAtras(int32_t elemento);
    // The installed cursor action ended (`exito` 0: it failed and its element shows again).
    void TerminaAccionModal(uint8_t exito);
    // The parachute radio was used: its elements stop being shown.
    void OcultaRadioParacaidas();
    // Unlocks the elements whose condition holds (every tick).
    void ActualizaDesbloqueos();
    // This tick's descriptors of the elements, appended after `n` (up to `maximo`).
    void LlenaDescriptoresCuentasAtras(DescriptorElemento* descriptores, int32_t& n, int32_t maximo);
    const std::vector<ElementoCuentaAtras>& GetCuentasAtras() const { return cuentasAtras; }
    bool IsAccionModalActiva() const { return accionModalActiva != 0; }
    int32_t GetElementoModal() const { return elementoModal; }
    // The installed cursor action; null for none.
    AccionCursor* GetAccionModal() const { return accionModal; }

    // Fills the main terminal's descriptors of this tick (global elements, then faces); the count.
    int32_t LlenaDescriptoresGlobales(DescriptorElemento* descriptores, int32_t maximo);

private:
    void Reinicia();
    int32_t LeeSubInterfaz(int32_t i, const NodoDatos* entrada);
    int32_t RegistraElementosMochila(int32_t indice);
    int32_t RegistraCaras();
    // Question mode's handler made and initialised, and its cursor action kept; non-zero when
    // either fails.
    int32_t CreaInterrogacion();
    void OrdenaSubInterfaces();
    void Omite(const char* parte);
    void AplicaGrupos(bool conBarra);
    void ActualizaCaraSeleccionada();
    void EnviaCara(bool evento);
    // Queues the face's idle or event sequence in "CARASELECCIONADA" and keeps the state sent.
    void NotificaCara(bool evento);
    void EnviaDescriptores();
    int32_t PausaReposo();
    int32_t GrabaCargaPaneles(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaContenido(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaCamino(int32_t direccion, FlujoGrabaCarga* flujo);
    void ActualizaVisorArrastre();
    void CambiaModo(int32_t nuevo);
    void Responde(Bicho* bicho);
    bool IsChusmaFueraDeSeleccion(Bicho* bicho) const;
    // ---- EntornoInterrogacion ----
    void QuitaManejador() override { QuitaInterrogacion(); }
    Bicho* BuscaBichoEnVentana(V_Ventana* ventana, int32_t x, int32_t y) override;
    void IrAPaginaLibro(const char* clave) override;
    void PideCambioPantallaMenu() override;
    void CreaGrupo(int32_t grupo);
    void RecuerdaGrupo(int32_t grupo);
    int32_t GrabaCargaGrupos(int32_t direccion, FlujoGrabaCarga* flujo);
    SubInterfaz* PanelDe(Bicho* bicho) const;
    // The current panel changed: it is also the cursor actions' active panel, the one their orders
    // reach, unless another active panel was put in place meanwhile.
    void PonSubInterfazActual(SubInterfaz* panel);
    void SeleccionaSolo(Bicho* bicho);
    void SeleccionaMultiplesDos(Bicho* a, Bicho* b);
    bool EditaMultiple(Bicho* bicho, bool chusmaSolo);
    void CicloChusma(int32_t paso);
    bool IsFueraDeCombateSeleccionable(const Bicho* bicho) const;
    bool IsOrdenEnColas() const;
    bool IsColasConOrdenesEnCurso() const;
    void AnadeDescriptor(DescriptorElemento* d, int32_t& n, int32_t maximo, const char* nombre, bool mostrado,
                         bool pulsado, bool apagado) const;

    EntornoSupraInterfaz* entorno;
    uint8_t cargada = 0;
    uint8_t interfazVisible = 0;
    uint8_t grupoCarasVisible = 0;
    uint8_t grupoMochilaVisible = 0;
    uint8_t grupoActivadoresVisible = 0;
    uint8_t grupoGlobalVisible = 0;
    uint8_t grupoAdicionalesVisible = 0;
    std::unique_ptr<RespuestasVoz> respuestasVoz;
    std::unique_ptr<GruposSeleccion> grupos;
    std::unique_ptr<ManejadorInterrogacion> interrogacion;
    AccionCursor* accionInterrogacion = nullptr;
    int32_t respuestasPendientes = 0;
    int32_t rotacionVoz = 0;
    int32_t modoConsola = 0;
    int32_t modo = MODO_NORMAL;
    int32_t modoAnterior = MODO_NORMAL;
    int32_t tipoSeleccion = SELECCION_NINGUNA;
    std::unique_ptr<LayoutInterfaz> layout;
    // The cursor numbers: normal, two reserved, over a squad member, over a crowd character, of
    // camera mode, while a camera key is held, of look mode.
    std::array<int32_t, 8> cursores{};
    uint8_t bloqueada = 0;
    std::array<uint8_t, 2> sinUso{};
    uint8_t teclaCamara = 0;
    uint8_t mantenBloqueo = 0;
    std::vector<std::unique_ptr<SubInterfazMochila>> subInterfaces;
    SubInterfaz* subInterfazActual = nullptr;
    Bicho* bichoActual = nullptr;
    EstadoCara estadoCaraAnterior;
    EstadoCara estadoCara;
    Bicho* bichoSeguido = nullptr;
    std::vector<std::unique_ptr<ColaOrdenesPersonaje>> colasOrdenes;
    uint8_t teclaSensible = 0, teclaArmas = 0, teclaVista = 0, teclaGiroCamara = 0;
    uint8_t teclaFlashObjetos = 0, teclaFlashEnemigos = 0, teclaGiroInterior = 0;
    uint8_t camaraPorBoton = 0, ojoPorBoton = 0, apagarChivato = 0;
    int32_t esperaCara = 0;
    std::unique_ptr<GeneradorAleatorio> aleatorio;
    uint8_t ratonMovido = 0;
    // The view follows the selection (the selection's camera, not built yet, sets it).
    uint8_t siguiendoCamara = 0;
    std::unique_ptr<EventoRatonMundo> ultimoEstadoRaton;
    std::unique_ptr<ControlConsola> controlConsola;
    int32_t CreaControlConsola();
    Bicho* bichoResaltado = nullptr;
    uint8_t accionModalActiva = 0;
    int32_t elementoModal = 0;
    AccionCursor* accionModal = nullptr;
    std::vector<ElementoCuentaAtras> cuentasAtras;
    int32_t GrabaCargaCuentasAtras(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t RegistraCuentasAtras();
    int32_t ticksSenal = 0;
    int32_t palabraSinUso = 0;
    int32_t indiceChusma = 2;
    Bicho* inventarioExaminado = nullptr;
    Bicho* inventarioPareja = nullptr;
    Bicho* vehiculoSeguido = nullptr;
    std::vector<const char*> omitidas;
    // The multiple and crowd panels the interface made (none for a section without a "CHUSMA"
    // entry), and the selection's view of them.
    std::unique_ptr<SubInterfazMultiple> panelMultiple;
    std::unique_ptr<SubInterfazChusma> panelChusma;
    PanelMultiple* multiple = nullptr;
    PanelChusma* chusma = nullptr;
    int32_t GrabaCargaPanelesSeleccion(int32_t direccion, FlujoGrabaCarga* flujo);
    // The view held while a camera key is held, the turn and the drag it gathers, and the mouse's
    // last position over a view.
    VisorInterfaz* visorArrastre = nullptr;
    uint32_t giroPendiente = 0;
    int32_t arrastreX = 0, arrastreY = 0;
    int32_t ratonX = 0, ratonY = 0;
    // The right release after a click that selected is ignored.
    uint8_t ignoraDerecho = 0;
    // The current panel's descriptors, kept so that the tick allocates nothing once warmed.
    std::vector<DescriptorElemento> descriptoresPanel;
    std::unique_ptr<ObjetoAnimado> flechaCamino;
};
