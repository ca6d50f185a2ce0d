// The elements of the in-game interface's control terminals: buttons, pop-up groups of buttons,
// faces, bars, counters, the notebook map and key-only triggers. Each element is one
// `ControlTerminal`, made by the layout's factory from a definition of the layout file, holding the
// element's identity, its availability and group switches, its key command, its tooltip, its
// container and its window (VentanasElementos.h).
//
// How the layout drives an element (the layout implements `EntornoTerminal`, below):
// - construction: `new` of the kind's class, then `Lee (entorno, terminal, block, container)`;
//   0 means the element is valid, 1 that it failed and is to be deleted. When it succeeded the
//   factory calls `SetVisibleGrupo (true)`, `SetContenedor (container)` and the container's
//   `AnadeMiembro (element)`, and lists it. A `ControlMulti` enters the terminal's pop-up list
//   itself (`EntornoTerminal::AnadeMulti`) when its reader succeeds, and leaves it when released.
// - every tick: `Actualiza ()`; when it answers false the element receives the descriptors of the
//   batch that carry its id, in the batch's order (`RecibeDescriptor`, which still keeps only
//   those, whoever calls it); then, when its terminal is active, `ActualizaVisibilidad ()`.
// - terminal switched off: `Oculta ()`; group switch: `SetVisibleGrupo`; a key command of the
//   element: `Pulsa ()` (and the pop-up containers' `MiembroPulsado`); notifications: `Notifica`.
// - screen size: `AplicaAnclaje` once the layout is complete, `QuitaAnclaje` then `AplicaAnclaje`
//   on a change of video mode.
// - the mouse reaches the element through its window, which calls `Pulsa` and `PulsaSecundario`.
// - deletion: `delete` (the window goes with the element; a window deleted first by its window
//   tree unhooks itself from the element).
// The elements keep no saved state of their own: the layout saves its pop-up bookkeeping.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineGrafico/Grafico2D/GESuperficie.h"

class ControlMulti;
class ControlTerminal;
class GEFuente;
class GEImagen;
class GELienzo;
class NodoDatos;
class V_GraficoControl;
class V_Ventana;

// What the interface tells an element to show this tick: a head common to every kind, then one
// payload whose meaning depends on the kind that takes the descriptor.
struct DescriptorElemento {
    struct Boton {
        int32_t estado;  // picture state index
        int32_t numero;  // drawn on the button when above 0
        uint8_t rojo;  // the number in red
        uint8_t activo;
        uint8_t apagado;  // switched off: greyed, deaf to mouse and key
    };
    struct Barra {
        int32_t porcentaje;
    };
    struct Cara {
        int32_t vida;  // life percentage
        uint8_t seleccionada;
        uint8_t consciente;
        int32_t rol;  // 1 to 10
        int32_t estadoSalud;  // 0 to 4, the face's appearance
    };
    struct Contador {
        int32_t minutos, segundos, decimas;
        uint8_t conMinutos;
    };
    struct TriBarra {
        uint8_t cristal;  // the glass is drawn
        int32_t oxigeno, esfuerzo, resistencia;  // percentages
        int32_t ordenOxigeno, ordenEsfuerzo, ordenResistencia;  // drawing slots 0 to 2
        uint8_t veOxigeno, veEsfuerzo, veResistencia;  // bar shown
    };

    DescriptorElemento() : tribarra{} {}

    int32_t id = 0;  // the element the descriptor is for
    uint8_t disponible = 0;
    union {
        Boton boton;
        Barra barra;
        Cara cara;
        Contador contador;
        TriBarra tribarra;
    };
};

// One picture set of the layout file's BOTONES section: per state the names of the normal,
// highlighted (mouse over), pressed (or active) and disabled pictures, an empty name for none; the
// library that holds them (empty for none); and whether the console panels take the pictures from
// that library.
struct InfoBoton {
    enum { NORMAL = 0, ILUMINADO = 1, PRESIONADO = 2, DESACTIVADO = 3 };
    std::string nombre;
    std::vector<std::array<std::string, 4>> estados;
    std::string libreria;
    bool usarLibreria = false;
};

// A face drawn by a face element's window; made by the interface's face parts.
class DibujoCara {
public:
    virtual ~DibujoCara() = default;
    // Draws the face into the window rectangle (canvas coordinates) with the descriptor's face data.
    virtual void Pinta(GELienzo& lienzo, const GERect& rect, const DescriptorElemento::Cara& cara) = 0;
    // The mouse over the window and its press, so that the face brightens; both false clears it.
    virtual void SetRaton(bool encima, bool pulsado) { (void)encima, (void)pulsado; }
    // One update of the window's children: the face animation advances.
    virtual void Avanza() {}
    // Whether a pixel of the face lies at the point (window coordinates).
    virtual bool ContienePunto(int32_t x, int32_t y) { return x >= 0 && y >= 0; }
};

// The animation queue of the selected character's face.
class ColaCara {
public:
    virtual ~ColaCara() = default;
    virtual void Encola(int32_t cara, int32_t animacion, int32_t a, int32_t b, bool interrumpe, bool bucle) = 0;
    virtual void EncolaDos(int32_t cara, int32_t animacion, int32_t a, int32_t b, bool interrumpe, int32_t segunda,
                           int32_t a2, int32_t b2) = 0;
    // Draws the current frame with its top-left corner at the point; false when no frame shows.
    virtual bool Pinta(GELienzo& lienzo, int32_t x, int32_t y) = 0;
    // The current frame, for hit tests; null for none.
    virtual GEImagen* GetImagenActual() = 0;
};

// The parts of the interface that are made elsewhere: the faces of the face elements and the
// notebook map. Null until they exist, and the element's reader fails.
class CreadorPartesCara {
public:
    virtual ~CreadorPartesCara() = default;
    // The face of a player character's face element, read from its block (and picture set).
    virtual std::unique_ptr<DibujoCara> CreaDibujoCara(const NodoDatos& bloque, const InfoBoton* conjunto);
    // The face animation queue of the selected character's face.
    virtual std::unique_ptr<ColaCara> CreaColaCara();
    // The notebook map window of the element, read from its block with the mission's notebook settings.
    virtual std::unique_ptr<V_GraficoControl> CreaVentanaLibreta(ControlTerminal& elemento, const NodoDatos& bloque);
};

// What the elements and their windows need of the layout that made them and of the running
// interface around it. Every answer has an honest empty default: no data, no pictures, no fonts,
// no window tree, actions dropped.
class EntornoTerminal : public CreadorPartesCara {
public:
    static constexpr int32_t FUENTE_8 = 0, FUENTE_6 = 1, FUENTE_CONTADOR = 2;

    virtual ~EntornoTerminal() = default;

    // ---- Names read from the layout file ----
    // The element id of an interface element name (1 to 165), 0 for an unknown name.
    virtual int32_t BuscaIdElemento(const char* nombre) = 0;
    // The layout group of a group name (1 to 7), 0 for any other text.
    virtual int32_t BuscaGrupo(const char* nombre) = 0;
    // The key-mapping command of that name (no regard to case), 255 when none matches.
    virtual int32_t BuscaComando(const char* nombre)
    {
        (void)nombre;
        return 255;
    }

    // ---- The layout file's shared sections (null once the file is released or not found) ----
    virtual const NodoDatos* GetPlantilla(const char* nombre) = 0;  // LAYOUT
    virtual const NodoDatos* GetPosicionNombrada(const char* nombre) = 0;  // POSELEM
    virtual const NodoDatos* GetTamanoNombrado(const char* nombre) = 0;  // TAMELEM
    virtual const NodoDatos* GetPosLetra(const char* nombre) = 0;  // POSLETRA
    virtual const InfoBoton* BuscaInfoBoton(const char* nombre) = 0;  // BOTONES

    // ---- Pictures and fonts ----
    // Adds a library of "DATA\INTERFAZ\" to the mission's interface pictures.
    virtual void AnadeLibreria(const char* nombre) = 0;
    // A picture of the mission's interface libraries; null when none has it.
    virtual GEImagen* BuscaImagen(const char* nombre) = 0;
    // A button frame of the layout's frame library; null without the library or the frame.
    virtual GEImagen* BuscaMarco(const char* nombre) = 0;
    // The application's fonts; null when not loaded.
    virtual GEFuente* GetFuente(int32_t cual)
    {
        (void)cual;
        return nullptr;
    }
    // The readable key combination of a command (quoted when asked), empty for none.
    virtual void GetTextoComando(int32_t comando, char* texto, int32_t longitud, bool comillas)
    {
        (void)comando, (void)comillas;
        if (texto != nullptr && longitud > 0) texto[0] = '\0';
    }
    // The text of a string-table identifier; null for none.
    virtual const char* GetTexto(int32_t identificador);
    // The help topic of an element id; null for an id without one.
    virtual const char* GetTemaAyuda(int32_t id);
    // The option "CARAS3D".
    virtual bool IsCaras3D();

    // ---- The running interface ----
    // The root window of the mission's window manager, where shown elements hang; null for none.
    virtual V_Ventana* GetRaiz() = 0;
    // The terminals are visible and not suppressed: the windows draw only then.
    virtual bool IsTerminalVisible() = 0;
    virtual void AccionElemento(int32_t terminal, int32_t id) = 0;
    virtual void AccionSecundaria(int32_t terminal, int32_t id) = 0;
    // The interface's tooltip of an element, written into the buffer; false when it wrote none.
    virtual bool GetTextoAyuda(int32_t terminal, int32_t id, const char* texto, int32_t comando, char* salida,
                               size_t tamano) = 0;
    // The pop-up bookkeeping of the terminals (one open pop-up per terminal).
    virtual int32_t GetPopupAbierto(int32_t terminal) = 0;  // element id, 0 for none
    virtual bool AbrePopup(ControlMulti& multi) = 0;
    virtual bool CierraPopup(ControlMulti& multi) = 0;
    virtual void CierraPopupTerminal(int32_t terminal) = 0;
    virtual void RecuerdaEleccion(ControlMulti& multi, int32_t miembro) = 0;
    virtual void AnadeMulti(ControlMulti& multi) = 0;
    virtual void QuitaMulti(ControlMulti& multi) = 0;
};

// The base of every element; the kind "TECLA" is the base alone (no window: it acts through its
// key only).
class ControlTerminal {
public:
    static constexpr int32_t SIN_COMANDO = 255;
    static constexpr int32_t SIN_TEXTO = -1;
    static constexpr int32_t NUM_TERMINALES = 13;
    static constexpr int32_t GRUPO_MOCHILA = 3, GRUPO_GLOBAL = 5, GRUPO_ACTIVADORES = 6;

    ControlTerminal() = default;
    ControlTerminal(const ControlTerminal&) = delete;
    ControlTerminal& operator=(const ControlTerminal&) = delete;

    // ---- Operations the kinds replace ----
    virtual ~ControlTerminal();
    // When valid: the window goes (taken out of its window tree first) and valido clears.
    virtual void Libera();
    // The window becomes a child of the root window when it has no parent.
    virtual void Muestra();
    // The window leaves its parent.
    virtual void Oculta();
    // Whether the element can be the current choice of a pop-up group.
    virtual bool IsOpcion() const { return true; }
    // The tooltip, or null.
    virtual const char* GetTextoAyuda();
    // Takes the descriptor when it carries the element's id: the base takes the availability.
    virtual void RecibeDescriptor(const DescriptorElemento& descriptor);
    virtual void AnadeMiembro(ControlTerminal* miembro) { (void)miembro; }
    // Per-tick work of the containers; true keeps the descriptors away.
    virtual bool Actualiza() { return false; }
    // The primary action: the interface's press of the element, then the container is told.
    virtual void Pulsa();
    virtual void PulsaSecundario();
    virtual void MiembroPulsado(ControlTerminal* miembro) { (void)miembro; }
    virtual void MiembroPulsadoSecundario(ControlTerminal* miembro) { (void)miembro; }
    virtual void Notifica(int32_t codigo, const void* datos) { (void)codigo, (void)datos; }
    virtual void MiembroCambiaGrupo(ControlTerminal* miembro) { (void)miembro; }
    virtual void MiembroCambiaDisponible(ControlTerminal* miembro) { (void)miembro; }
    // The window's corner, (-1, -1) without a window.
    virtual void GetPosicion(int32_t& x, int32_t& y) const;
    virtual void SetPosicion(int32_t x, int32_t y);
    virtual bool IsMiembroVisible(const ControlTerminal* miembro) const
    {
        (void)miembro;
        return true;
    }
    // The element's reader: 0 the element is valid, 1 it failed (no window is left). The base
    // reads the keys common to every kind (LeeBase); the kinds read theirs and make their window.
    virtual int32_t Lee(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque,
                        ControlTerminal* contenedor);

    // ---- Common operations ----
    // The keys common to every kind: ELEM (required), GRUPO, EMPIEZADISPONIBLE, HTIP, JVKEY.
    int32_t LeeBase(EntornoTerminal* entorno, int32_t terminal, const NodoDatos* bloque, ControlTerminal* contenedor);
    // Stores the value; on a change the container is told.
    void SetDisponible(bool valor);
    void SetVisibleGrupo(bool valor);
    // Shown when available, group-visible and allowed by the container; hidden otherwise.
    void ActualizaVisibilidad();
    GERect GetRect() const;
    // The window moves by the screen size when it is anchored right or bottom (and back).
    void AplicaAnclaje(int32_t ancho, int32_t alto);
    void QuitaAnclaje(int32_t ancho, int32_t alto);

    bool IsValido() const { return valido; }
    int32_t GetId() const { return id; }
    int32_t GetTerminal() const { return terminal; }
    int32_t GetGrupo() const { return grupo; }
    bool IsDisponible() const { return disponible; }
    bool IsVisibleGrupo() const { return visibleGrupo; }
    bool IsApagado() const { return apagado; }
    int32_t GetComando() const { return comando; }
    int32_t GetTextoId() const { return textoAyuda; }
    ControlTerminal* GetContenedor() const { return contenedor; }
    void SetContenedor(ControlTerminal* c) { contenedor = c; }
    EntornoTerminal* GetEntorno() const { return entorno; }
    V_GraficoControl* GetGrafico() const { return grafico; }
    // The window tells its element it is being deleted by its window tree.
    void OlvidaGrafico(const V_GraficoControl* ventana)
    {
        if (ventana == grafico) grafico = nullptr;
    }

protected:
    // Takes the window (owned by the element until its window tree deletes it).
    void SetGrafico(std::unique_ptr<V_GraficoControl> ventana);
    void BorraGrafico();
    // The tooltip built from a text id and a command into the element's buffer.
    const char* ComponeTextoAyuda(int32_t idTexto, int32_t comandoTexto);

    bool valido = false;
    int32_t id = 0;
    EntornoTerminal* entorno = nullptr;
    V_GraficoControl* grafico = nullptr;
    int32_t terminal = 0;
    int32_t grupo = 0;
    bool disponible = false;
    bool visibleGrupo = false;
    bool apagado = false;
    ControlTerminal* contenedor = nullptr;
    int32_t comando = SIN_COMANDO;
    int32_t textoAyuda = SIN_TEXTO;
    char textoCompuesto[1024] = {};
};

// "TECLA": an element without window that acts only through its key command.
class ControlTecla : public ControlTerminal {};
