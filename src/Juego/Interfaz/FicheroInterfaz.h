// The layout of the in-game interface: the 13 control terminals described by the layout file
// "DATA\INTERFAZ\INTERFAZ.MSB". Terminal 0 is the main terminal; terminals 1 to 12 belong to the
// panels, whose place in the interface's panel list is their terminal number. The layout reads the
// file when the interface loads a mission, keeps it until the interface has created every element
// it needs (`CreaElementoPorId`), then anchors the elements to the screen and lets the file go
// (`FinalizaCarga`). It owns the elements, their picture sets and the button frame library.
//
// The file's root holds six keys:
// - DUENOS: a list of owner lists; the list at index k holds the element definitions the interface
//   may create for owner kind k (0 the main terminal, 1 a backpack panel, 2 the multiple-selection
//   panel, 3 a crowd panel). A definition is a list of two items, the kind keyword and the block of
//   the element's keys (ELEM, CONTENIDOEN, GRUPO, EMPIEZADISPONIBLE, HTIP, JVKEY, LAYOUT, BMPS and
//   the keys of the element's window).
// - LAYOUT, POSELEM, TAMELEM, POSLETRA: named blocks shared by several elements (window keys,
//   positions, sizes, key letter positions).
// - BOTONES: the picture sets of the buttons.
//
// What the layout does while the mission runs (terminal switches, descriptors, keys, pop-ups) is
// in TerminalesInterfaz.cpp; the element factory in FabricaElementos.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Juego/Interfaz/ControlTerminal.h"
#include "base/CLista.h"

class FicheroDatos;
class FlujoGrabaCarga;
class GEConjuntoLibrerias;
class GELibreriaGrafica;
struct EventoInput;

constexpr int32_t NUM_TERMINALES_INTERFAZ = 13;
// Element ids run from 1 to 165; 0 is no element.
constexpr int32_t NUM_IDS_ELEMENTO_INTERFAZ = 166;
// The panel name of the interface's saved game: a fixed 40-byte field.
constexpr int32_t LARGO_NOMBRE_PANEL_GUARDADO = 40;

// The files of the layout, all in the interface's data folder.
constexpr const char* CARPETA_INTERFAZ = "DATA\\INTERFAZ\\";
constexpr const char* FICHERO_LAYOUT_INTERFAZ = "DATA\\INTERFAZ\\INTERFAZ.MSB";
constexpr const char* FICHERO_FONDOS_BOTONES = "DATA\\INTERFAZ\\FONDOITEMS.GRL";
constexpr const char* LIBRERIA_ITEMS_MOCHILA = "ITEMSMOCHILA.GRL";

// The kinds of element of the layout file, in the order the factory tests their keywords.
enum TipoElementoInterfaz : int32_t {
    ELEMENTO_DESCONOCIDO = -1,
    ELEMENTO_MULTI = 0,
    ELEMENTO_BOTON,
    ELEMENTO_STATIC,
    ELEMENTO_CARA,
    ELEMENTO_GESTORCARAS,
    ELEMENTO_LIBRETA,
    ELEMENTO_TECLA,
    ELEMENTO_BARRA,
    ELEMENTO_TRIBARRA,
    ELEMENTO_CARASELECCIONADA,
    ELEMENTO_CONTADOR,
    NUM_TIPOS_ELEMENTO_INTERFAZ
};
// The kind of a keyword (any letter case); ELEMENTO_DESCONOCIDO for another text or none.
TipoElementoInterfaz BuscaTipoElementoInterfaz(const char* palabra);
const char* GetPalabraTipoElemento(TipoElementoInterfaz tipo);

// One element definition of an owner list, as the factory reads it: the kind, the element's id
// (from ELEM), the id of its container (from CONTENIDOEN, 0 for none) and the block of its keys.
struct DefinicionElemento {
    TipoElementoInterfaz tipo = ELEMENTO_DESCONOCIDO;
    int32_t id = 0;
    int32_t contenedor = 0;
    const NodoDatos* bloque = nullptr;
};

// What the layout asks of the interface object that owns it: the presses and tooltips of its
// elements, the key commands of an input event, and what the elements' windows need of the running
// mission (its interface pictures, root window, fonts, key names, faces and notebook). Every answer
// but the presses has an honest empty default: no pictures, no window tree, no faces.
class DuenoLayout : public CreadorPartesCara {
public:
    virtual ~DuenoLayout() = default;
    // The primary and secondary press of an element.
    virtual void PulsaElemento(int32_t terminal, int32_t id) = 0;
    virtual void PulsaElementoSecundario(int32_t terminal, int32_t id) = 0;
    // Writes the element's tooltip into the buffer and answers true, or answers false to leave the
    // plain tooltip (`texto` and the key of `comando`).
    virtual bool GetTextoAyuda(int32_t terminal, int32_t id, const char* texto, int32_t comando, char* salida,
                               size_t tamano)
    {
        (void)terminal, (void)id, (void)texto, (void)comando, (void)salida, (void)tamano;
        return false;
    }
    // Whether the key mapping attached the command to the input event.
    virtual bool IsComandoEnEvento(int32_t comando, const EventoInput& evento) = 0;
    // The key-mapping command of a name (no regard to case), 255 for none; its readable keys.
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
    // The running mission's interface picture libraries; null for none.
    virtual GEConjuntoLibrerias* GetLibreriasInterfaz() { return nullptr; }
    // The root window of the mission's window manager; null for none.
    virtual V_Ventana* GetRaiz() { return nullptr; }
    virtual GEFuente* GetFuente(int32_t cual)
    {
        (void)cual;
        return nullptr;
    }
    // The current picture of a cursor of the application's cursors; null for none.
    virtual const GEImagen* GetImagenCursor(int32_t cursor)
    {
        (void)cursor;
        return nullptr;
    }
};

// A panel of pictures of the console-style interface: the layout registers the pictures of its
// face and button definitions in them, under the element ids.
class PanelConsola {
public:
    virtual ~PanelConsola() = default;
    virtual void AnadeImagen(int32_t id, GEImagen* imagen) = 0;
    virtual void Libera() = 0;
    // One row of `cuenta` entries (keys, cursor numbers or element ids by panel) around (x, y)
    // within a screen of that size, the cursor on `cursor` (-1 none); no entries hide it.
    virtual void Muestra(const int32_t* valores, int32_t cuenta, int32_t cursor, int32_t x, int32_t y,
                         int32_t anchoPantalla, int32_t altoPantalla) = 0;
};
// The five panels, in order: the face panel, the action panel with cell backgrounds, an item panel,
// the action panel without cell backgrounds, an item panel.
constexpr int32_t NUM_PANELES_CONSOLA = 5;
enum : int32_t {
    PANEL_CONSOLA_CARAS = 0,
    PANEL_CONSOLA_ACCIONES_1 = 1,
    PANEL_CONSOLA_ITEMS_1 = 2,
    PANEL_CONSOLA_ACCIONES_2 = 3,
    PANEL_CONSOLA_ITEMS_2 = 4
};
// Creates and initialises the five panels in that order for the layout's owner; 0, or 1 at the
// first that fails. The selector panels' maker (PanelesSelector.h) by default; while none is set
// the console-style layout does not load.
using CreadorPanelesConsola = int32_t (*)(std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA>& paneles,
                                          DuenoLayout* dueno);
extern CreadorPanelesConsola g_CreadorPanelesConsola;

class LayoutInterfaz : public EntornoTerminal {
public:
    LayoutInterfaz();
    ~LayoutInterfaz() override;
    LayoutInterfaz(const LayoutInterfaz&) = delete;
    LayoutInterfaz& operator=(const LayoutInterfaz&) = delete;

    // ---- Loading (FicheroInterfaz.cpp) ----
    // Gives the layout a layout file that is already loaded (the data-file manager's), to read at
    // the next `Carga` instead of "INTERFAZ.MSB"; the layout releases it with its own.
    void UsaFichero(FicheroDatos* fichero);
    // Reads the file and creates the fixed elements of terminal 0. 0, or 1 with nothing kept.
    int32_t Carga(DuenoLayout* dueno);
    // Saves or restores the pop-up state and the remembered choices; a restore loads first. 0 or 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo, DuenoLayout* dueno);
    // Anchors the elements to the screen (the video mode's size), releases the file and restores
    // the remembered choices.
    int32_t FinalizaCarga();
    int32_t FinalizaCarga(int32_t ancho, int32_t alto);
    void CambiaResolucion(int32_t ancho, int32_t alto);
    void Libera();

    // The look-ups of BOTONES (first set of that name, any letter case), LAYOUT, POSELEM, TAMELEM
    // and POSLETRA; null when the file is released, the section is absent or the name not found.
    const InfoBoton* BuscaInfoBoton(const char* nombre) override;
    const NodoDatos* GetPlantilla(const char* nombre) override;
    const NodoDatos* GetPosicionNombrada(const char* nombre) override;
    const NodoDatos* GetTamanoNombrado(const char* nombre) override;
    const NodoDatos* GetPosLetra(const char* nombre) override;

    // ---- The factory (FabricaElementos.cpp) ----
    // The element of the definition (a list of kind and block) in the terminal, created when the
    // terminal has none of its id; null when nothing could be created.
    ControlTerminal* CreaElemento(int32_t terminal, int32_t dueno, const NodoDatos* definicion);
    // Creates the element of that id from the owner's definitions (in the console-style interface,
    // registers its pictures in a panel). 1 when the file is no longer held, else 0.
    int32_t CreaElementoPorId(int32_t terminal, int32_t dueno, int32_t id);
    // The owner's first definition of that id, or null.
    const NodoDatos* BuscaDefinicion(int32_t dueno, int32_t id) const;
    // The parts of a definition: false when it is not a list of a keyword and a block.
    static bool LeeDefinicion(const NodoDatos* definicion, DefinicionElemento& leida);

    // ---- At run time (TerminalesInterfaz.cpp) ----
    void SetTerminalActivo(int32_t terminal, bool activo);
    void EnviaDescriptores(int32_t terminal, const DescriptorElemento* descriptores, int32_t cuenta);
    void SetGrupoVisible(int32_t grupo, bool visible);
    // Every available element of the active terminals bound to a command of the key event fires.
    void ProcesaTecla(const EventoInput& evento);
    void NotificaElemento(int32_t terminal, int32_t id, int32_t codigo, const void* datos);
    // The terminal's element of that id, or null.
    ControlTerminal* BuscaElemento(int32_t terminal, int32_t id) const;

    // ---- What the elements ask (EntornoTerminal) ----
    int32_t BuscaIdElemento(const char* nombre) override;
    int32_t BuscaGrupo(const char* nombre) override;
    int32_t BuscaComando(const char* nombre) override;
    void AnadeLibreria(const char* nombre) override;
    GEImagen* BuscaImagen(const char* nombre) override;
    GEImagen* BuscaMarco(const char* nombre) override;
    GEFuente* GetFuente(int32_t cual) override;
    void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas) override;
    V_Ventana* GetRaiz() override;
    bool IsTerminalVisible() override { return terminalVisible && !terminalSuprimido; }
    void AccionElemento(int32_t terminal, int32_t id) override;
    void AccionSecundaria(int32_t terminal, int32_t id) override;
    bool GetTextoAyuda(int32_t terminal, int32_t id, const char* texto, int32_t comando, char* salida,
                       size_t tamano) override;
    int32_t GetPopupAbierto(int32_t terminal) override;
    bool AbrePopup(ControlMulti& multi) override;
    bool CierraPopup(ControlMulti& multi) override;
    void CierraPopupTerminal(int32_t terminal) override;
    void RecuerdaEleccion(ControlMulti& multi, int32_t miembro) override;
    void AnadeMulti(ControlMulti& multi) override;
    void QuitaMulti(ControlMulti& multi) override;
    std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos& bloque, const InfoBoton* conjunto) override;
    std::unique_ptr<ColaCara> CreaColaCara() override;
    std::unique_ptr<V_GraficoControl> CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque) override;

    // ---- State ----
    bool IsCargado() const { return cargado; }
    bool IsFicheroCargado() const { return fichero != nullptr; }
    bool IsTerminalActivo(int32_t terminal) const;
    int32_t GetEleccionRecordada(int32_t terminal, int32_t id) const;
    uint8_t GetInterruptor() const { return interruptor; }
    void SetInterruptor(uint8_t valor) { interruptor = valor; }
    void SetTerminalVisible(bool visible) { terminalVisible = visible; }
    void SetTerminalSuprimido(bool suprimido) { terminalSuprimido = suprimido; }
    GELibreriaGrafica* GetLibreriaFondos() const { return libreriaFondos.get(); }
    DuenoLayout* GetDueno() const { return dueno; }
    PanelConsola* GetPanelConsola(int32_t i) const;

    // ---- The console's picture rows (PanelesSelector.cpp); each does nothing without its panel ----
    // The faces of those keys along the top of the screen, centred.
    void MuestraPanelCaras(const int32_t* claves, int32_t cuenta, int32_t cursor);
    // The action list (cursor numbers) and the item list (element ids) around a position.
    void MuestraPanelAcciones(const int32_t* cursores, int32_t cuenta, int32_t cursor, int32_t x, int32_t y);
    void MuestraPanelObjetos(const int32_t* ids, int32_t cuenta, int32_t cursor, int32_t x, int32_t y);
    // One action picture with no cursor (the aiming marker), and its hiding.
    void MuestraAccion(int32_t cursor, int32_t x, int32_t y);
    void OcultaAccion();
    // One item picture in the top right corner (the armed item), and its hiding.
    void MuestraObjeto(int32_t id);
    void OcultaObjeto();
    CLista<ControlTerminal*>* GetElementos(int32_t terminal);
    CLista<ControlMulti*>* GetMultis(int32_t terminal);
    const std::vector<std::unique_ptr<InfoBoton>>& GetInfoBotones() const { return infoBotones; }
    void GetTamanoAplicado(int32_t& ancho, int32_t& alto) const
    {
        ancho = anchoAplicado;
        alto = altoAplicado;
    }

private:
    void Reinicia();
    // Reads BOTONES into picture sets; false when a set was malformed (what was read is kept).
    bool LeeBotones();
    const NodoDatos* GetNombrado(const char* seccion, const char* nombre) const;
    bool RegistraEnPanel(const NodoDatos* definicion);
    bool RegistraCaraPanel(const NodoDatos* bloque);
    bool RegistraBotonPanel(const NodoDatos* bloque);
    // The element id (ELEM) and the first normal picture of the picture set (BMPS) of a block;
    // null when either is missing.
    GEImagen* BuscaPrimeraImagen(const NodoDatos* bloque, int32_t& id, bool anadeLibreria);
    void BorraElementos();

    bool cargado = false;
    uint8_t interruptor = 0;
    std::vector<std::unique_ptr<InfoBoton>> infoBotones;
    std::array<CLista<ControlTerminal*>, NUM_TERMINALES_INTERFAZ> elementos;
    std::array<CLista<ControlMulti*>, NUM_TERMINALES_INTERFAZ> multis;
    std::unique_ptr<GELibreriaGrafica> libreriaFondos;
    DuenoLayout* dueno = nullptr;
    std::array<uint8_t, NUM_TERMINALES_INTERFAZ> terminalActivo{};
    std::array<int32_t, NUM_TERMINALES_INTERFAZ> popupAbierto{};
    std::array<std::array<int32_t, NUM_IDS_ELEMENTO_INTERFAZ>, NUM_TERMINALES_INTERFAZ> elecciones{};
    int32_t anchoAplicado = 0, altoAplicado = 0;
    bool terminalVisible = true;
    bool terminalSuprimido = false;
    std::array<std::unique_ptr<PanelConsola>, NUM_PANELES_CONSOLA> paneles;
    FicheroDatos* fichero = nullptr;
    const NodoDatos* raiz = nullptr;
    // `EnviaDescriptores`' room for the chains of a batch's positions by element id, kept between
    // ticks so that a tick allocates nothing.
    std::vector<int32_t> ordenDescriptores;
};

// The panel name field of the interface's saved game: 40 bytes written zero-padded; read, the name
// is the bytes up to the first zero or the field's end, stored terminated. 0, or 1 on a short stream.
int32_t GrabaCargaNombrePanel(int32_t direccion, char (&nombre)[LARGO_NOMBRE_PANEL_GUARDADO + 1],
                              FlujoGrabaCarga* flujo);
