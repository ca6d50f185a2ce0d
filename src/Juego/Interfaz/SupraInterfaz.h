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
// The crowd panel, the multiple-selection panel, the countdown elements, the selection groups, the
// question-mode handler, the pad controller and the path arrow belong to parts of the interface
// not built yet: what names them in the section is skipped and listed (`GetPartesOmitidas`),
// a saved game that holds one fails to load, and the rest of the interface works without them.
//
// Loading reports its progress to the load screen: 30 once the layout is read, 30 + 45 i / n after
// the i-th of the n panel entries, 85 after the multiple panel and 100 at the end.
//
// Saved form (the "SUPR" block, written field by field): the loaded byte, and when it is set the
// tag "SUPR"; the console flag, mode, previous mode and selection kind (4 bytes each); the six
// group switches and a zero byte; the eight cursor numbers (4 each) and five flag bytes; the
// camera-button, look-button and informer-request bytes; a presence word of the random generator,
// then its active byte and, when active, its state and maximum; the countdown count (4); the
// pending replies (4), the modal flag (1), the modal element (4) and the highlight ticks (4); the
// panels (the layout's pop-up state; the backpack panel count and each panel; a presence word each
// for the multiple and the crowd panels; a presence word for the current panel followed by its
// 40-byte name; the order queue count and each queue; a presence word for the path arrow); the
// highlighted, last and followed characters by name; the face pause, an unused word and the
// crowd index (4 each); a presence word of the selection groups; the examined, partner and
// followed-vehicle characters by name; the tag again. A current panel name that matches no panel,
// a count the bytes left cannot hold, or a part not built yet fails the load, which releases
// everything.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Interfaz/ColaOrdenesPersonaje.h"
#include "Juego/Interfaz/FicheroInterfaz.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Vistas/PuntoCursor.h"
#include "base/GeneradorAleatorio.h"

class Bicho;
class GEConjuntoLibrerias;
class NodoDatos;
class RespuestasVoz;
class Secuencias3d;
class SubInterfazMochila;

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
    // The view manager's camera-key-held byte.
    virtual void SetTeclaCamara(bool pulsada) { (void)pulsada; }
    // The options' informer switch.
    virtual void ApagaChivato() {}
};

class SupraInterfaz : public DuenoLayout {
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
    // The interface's block of a saved game (see above); 0, or 1 (a failed load releases all).
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    // Frees everything it owns.
    void Libera();

    // ---- Input ----
    // A key command: "TOGGLE_INTERFAZ" and the elements bound to the event.
    void ProcesaComando(const EventoInput& evento);
    // The mouse state the mission last saw over the world.
    void GuardaEstadoRaton(const PuntoCursor& punto);
    void CambiaResolucion(int32_t ancho, int32_t alto);

    // ---- DuenoLayout ----
    void PulsaElemento(int32_t terminal, int32_t id) override;
    void PulsaElementoSecundario(int32_t terminal, int32_t id) override;
    bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) override;
    int32_t BuscaComando(const char* nombre) override;
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) override;
    GEConjuntoLibrerias* GetLibreriasInterfaz() override;
    V_Ventana* GetRaiz() override;
    GEFuente* GetFuente(int32_t cual) override;
    std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos& bloque, const InfoBoton* conjunto) override;
    std::unique_ptr<ColaCara> CreaColaCara() override;
    std::unique_ptr<V_GraficoControl> CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque) override;

    // ---- Services ----
    SubInterfaz* BuscaSubInterfaz(const Bicho* bicho) const;
    SubInterfaz* BuscaSubInterfazPorNombre(const char* nombre) const;
    SubInterfaz* BuscaSubInterfazPorIdentidad(int32_t identidad) const;
    // Registers an element of a panel with the layout; the layout's answer (1 once its file is
    // released, or without a layout).
    int32_t RegistraElemento(int32_t terminal, int32_t dueno, int32_t id);
    // Sets the mission's highlight request with the value for 50 ticks.
    void SenalaBicho(int32_t valor);
    // The inventory screen: the characters to examine and to exchange with, handed to it when
    // it opens (`EntregaInventario` answers them and forgets them).
    void AbreInventario(Bicho* examinado, Bicho* pareja);
    void EntregaInventario(Bicho*& examinado, Bicho*& pareja);
    // "TOGGLE_INTERFAZ": flips the interface's visibility and re-applies the groups.
    void CambiaVisibilidad();
    // The examine window closed: the groups as the switches say.
    void RestauraGrupos();
    bool IsTerminalVisible() const;
    void SetTerminalVisible(uint8_t visible);
    void SetTerminalModo(uint8_t modo);
    uint8_t GetInterruptorLayout() const;
    void SetInterruptorLayout(uint8_t valor);

    // ---- The current panel ----
    // Makes the panel current, and leaves it.
    void ActivaSubInterfaz(SubInterfaz* panel);
    void Deselecciona();
    // The backpack panel of the identity made current (the face elements); false for none.
    bool SeleccionaPorIdentidad(int32_t identidad);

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
    const EstadoCara& GetEstadoCara() const { return estadoCara; }
    // The parts of the section skipped because they are not built, by the section's names (texts
    // that live as long as the program).
    const std::vector<const char*>& GetPartesOmitidas() const { return omitidas; }

    // Fills the main terminal's descriptors of this tick (global elements, then faces); the count.
    int32_t LlenaDescriptoresGlobales(DescriptorElemento* descriptores, int32_t maximo);

private:
    void Reinicia();
    int32_t LeeSubInterfaz(int32_t i, const NodoDatos* entrada);
    int32_t RegistraElementosMochila(int32_t indice);
    int32_t RegistraCaras();
    void OrdenaSubInterfaces();
    void Omite(const char* parte);
    void AplicaGrupos(bool conBarra);
    void ActualizaCaraSeleccionada();
    void EnviaCara(bool evento);
    int32_t PausaReposo();
    void LeeTeclasMantenidas();
    int32_t GrabaCargaPaneles(int32_t direccion, FlujoGrabaCarga* flujo);
    int32_t GrabaCargaContenido(int32_t direccion, FlujoGrabaCarga* flujo);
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
    Bicho* bichoResaltado = nullptr;
    uint8_t accionModalActiva = 0;
    int32_t elementoModal = 0;
    int32_t ticksSenal = 0;
    int32_t palabraSinUso = 0;
    int32_t indiceChusma = 2;
    Bicho* inventarioExaminado = nullptr;
    Bicho* inventarioPareja = nullptr;
    Bicho* vehiculoSeguido = nullptr;
    std::vector<const char*> omitidas;
    // The current panel's descriptors, kept so that the tick allocates nothing once warmed.
    std::vector<DescriptorElemento> descriptoresPanel;
};
