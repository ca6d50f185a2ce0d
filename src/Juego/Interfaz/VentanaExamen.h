// The window of the inventory screen (`VentanaExaminar`): the backpack of one character (the
// examined one) and, optionally, of a partner (another squad member, a vehicle, the dog, a body),
// the four mode buttons (exchange, examine, exit, use) and a row of portraits to choose the partner
// from. The window never changes a backpack itself: every take, split, merge, swap, hand-over and
// drop becomes an order for the character concerned, sent through its panel; while one is pending
// (until `ConfirmaOrden`) no further click is accepted, so that one inventory order is in flight at
// a time.
//
// Modes: 0 none, 1 examine, 2 exchange, 3 use, 4 carrying an item with the mouse, 5 carrying it
// with the pad. Arrangements: 1 an allied character alone, 2 a non-allied one alone, 3 with an
// allied partner, 4 with a non-allied partner.
//
// The windows hang from the root of the window's own window manager, which routes the screen's
// input into them and draws them with their tooltips; what the window needs of the running game
// (panels, sounds, players, going back to the mission screen) goes through the interface it is
// given and the world's sound functions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Juego/Interfaz/RejillaMochila.h"
#include "utils/EventoInput.h"

class Bicho;
class GEConjuntoLibrerias;
class GEFuente;
class GEImagen;
class GELienzo;
class GestorVentanas;
struct Orden;
class SupraInterfaz;
class VentanaExaminar;

// The pad handler of the examine window: browse (0) or carry (1).
class ControlConsolaExaminar {
public:
    explicit ControlConsolaExaminar(VentanaExaminar* ventana) : ventana(ventana), configurado(1) {}
    // A pad press (button in param1), with the held buttons 9 and 10; whether it was taken.
    bool ProcesaBoton(int32_t boton, bool boton9, bool boton10);
    int32_t GetLlevando() const { return llevando; }
    void SetLlevando(int32_t valor) { llevando = valor; }

private:
    VentanaExaminar* ventana;
    uint8_t configurado = 0;
    int32_t llevando = 0;
};

class VentanaExaminar {
public:
    enum : int32_t {
        MODO_NINGUNO = 0,
        MODO_EXAMINAR = 1,
        MODO_INTERCAMBIO = 2,
        MODO_USAR = 3,
        MODO_RATON = 4,
        MODO_MANDO = 5
    };
    enum : int32_t { SOLO_ALIADO = 1, SOLO_OTRO = 2, CON_ALIADO = 3, CON_OTRO = 4 };
    enum : int32_t { DUPLICADO_NINGUNO = 0, DUPLICADO_COPIA = 1, DUPLICADO_CARGADOR = 2 };
    static constexpr int32_t ID_REJILLA = 300, ID_REJILLA_PAREJA = 200, ID_RETRATO = 300;
    static constexpr int32_t REJILLA_X = 2, REJILLA_Y = 145, PAREJA_X = 302;
    // The mouse cursors of the modes and of what lies under the mouse.
    enum : int32_t {
        CURSOR_USAR_SOBRE = 12,
        CURSOR_EXAMINAR_SOBRE = 36,
        CURSOR_EXAMINAR = 37,
        CURSOR_INTERCAMBIO = 41,
        CURSOR_USAR = 43
    };
    // The magazine area of a weapon type (0 to 9) and the uniform area, relative to the item's
    // top-left pixel; a point is inside when strictly between the edges.
    struct Zona {
        int32_t x0, y0, x1, y1;
    };
    static const Zona ZONAS_CARGADOR[10];
    static constexpr Zona ZONA_UNIFORME{60, 60, 90, 90};
    static bool EnZona(const Zona& zona, int32_t x, int32_t y)
    {
        return zona.x0 < x && x < zona.x1 && zona.y0 < y && y < zona.y1;
    }

    VentanaExaminar(SupraInterfaz* interfaz, GEConjuntoLibrerias* librerias);
    virtual ~VentanaExaminar();

    // Creates the window manager, the four buttons and the pad handler and preloads the sounds; 0,
    // or 1 when a sound cannot be had.
    int32_t Inicializa();
    void Libera();
    int32_t AbrePorNombre(const char* nombre, uint8_t conModos);
    int32_t Abre(Bicho* bicho, uint8_t conModos, uint8_t conBotones);
    int32_t AbreParejaPorNombre(const char* nombre);
    int32_t AbrePareja(Bicho* pareja);
    void CreaRetratos(const std::vector<Bicho*>& bichos, int32_t identidad);
    void VaciaRetratos();
    // Any input message; whether it was taken.
    bool ProcesaMensaje(const EventoInput& evento);
    void PulsaBoton(int32_t tipo);
    void EligePareja(Bicho* bicho);
    void SueltaBoton();
    void Redimensiona(int32_t ancho, int32_t alto);
    // Grid input: a press (left, or right and right double), a move over a cell, a move while
    // dragging (canvas point).
    void PulsaCelda(V_VentanaCuadricula* rejilla, const EventoInput& evento, int32_t columna, int32_t fila);
    void PulsaSecundario(V_VentanaCuadricula* rejilla, const EventoInput& evento, int32_t columna, int32_t fila);
    void MueveSobreCelda(V_VentanaCuadricula* rejilla, int32_t columna, int32_t fila);
    void MueveArrastrando(V_VentanaCuadricula* rejilla, int32_t x, int32_t y);
    // Draws what goes over the windows: the carried item and the collectible's picture.
    void Pinta(GELienzo& lienzo);
    void ActualizaCaras();
    bool PuedeSerPareja(const Bicho* bicho);
    void ConfirmaOrden();
    void Cierra();
    // Drops the partner without the unmark order (its grid and its portrait's light go).
    void QuitaPareja(bool conDesmarca);
    // The decision for the carried item with its top-left at the canvas point.
    DecisionSoltar DecideSoltar(int32_t x, int32_t y);
    // The single other item under the carried item's footprint at the cell of the grid; null for
    // none, or when two different ones lie there.
    Bicho* ObjetoUnicoDebajo(V_VentanaCuadricula* rejilla, Bicho* objeto, int32_t columna, int32_t fila);
    bool PuedeSoltarEnSuelo(Bicho* objeto);

    // Pad operations (the pad handler's table).
    void SaltaAOtraRejilla();
    void CogeConMando();
    void MueveCursorMando(int32_t direccion);
    void MueveOrigenMando(int32_t direccion);
    void ColocaConMando();
    void SueltaConMando();
    void SeleccionaPrimero();

    // Reading.
    int32_t GetModo() const { return modo; }
    int32_t GetDisposicion() const { return disposicion; }
    int32_t GetCursor() const { return cursor; }
    bool IsOrdenPendiente() const { return ordenPendiente != 0; }
    bool IsOrdenConfirmada() const { return ordenConfirmada != 0; }
    void LimpiaOrdenConfirmada() { ordenConfirmada = 0; }
    V_VentanaCuadricula* GetRejilla() const { return rejilla.get(); }
    V_VentanaCuadricula* GetRejillaPareja() const { return rejillaPareja.get(); }
    V_BotonModoExaminar* GetBoton(int32_t tipo) const;
    V_BotonModoExaminar* GetBotonPulsado() const { return botonPulsado; }
    const std::vector<std::unique_ptr<V_BotonCaraExaminar>>& GetRetratos() const { return retratos; }
    CeldaMochila* GetLlevada() const { return llevada; }
    V_VentanaCuadricula* GetOrigen() const { return origen; }
    int32_t GetArrastreX() const { return arrastreX; }
    int32_t GetArrastreY() const { return arrastreY; }
    int32_t GetModoDuplicado() const { return modoDuplicado; }
    CeldaMochila* GetSeleccionMando() const { return seleccionMando; }
    V_VentanaCuadricula* GetRejillaMando() const { return rejillaMando; }
    bool IsInicializada() const { return configurado != 0; }
    bool IsColeccionableVisible() const { return coleccionableVisible; }
    ControlConsolaExaminar* GetControlMando() const { return control.get(); }
    GestorVentanas* GetGestor() const { return gestor.get(); }
    Bicho* GetObjetoLocal() const { return objetoLocal; }
    V_BotonCaraExaminar* GetRetratoIluminado() const { return retratoIluminado; }
    // Whether the grids draw as in a network game.
    bool IsRedParaDibujo() { return IsPartidaRed(); }

protected:
    // What the window needs of the running game; tests may watch it.
    // Sends the order through the character's panel; false when it has none.
    virtual bool EnviaOrden(Bicho* personaje, Orden& orden);
    virtual void Suena(const char* codigo);
    // 0, or non-zero when the sound cannot be preloaded.
    virtual int32_t Precarga(const char* codigo);
    virtual int32_t GetDificultad();
    virtual bool IsPartidaRed();
    virtual bool IsComandoLocal(const Bicho* bicho);
    // The interface is told the inventory closed, and the mission screen comes back.
    virtual void AvisaCierre();
    // Shift+F1 to F4: the video mode (0 to 3) and the main window's size.
    virtual void CambiaModoVideo(int32_t modoVideo);

public:
    // What the application does for a video mode chosen here, and to go back to the mission
    // screen when the window closes; nothing while unset.
    std::function<void(int32_t)> cambiaModoVideo;
    std::function<void()> alCerrar;

private:
    V_VentanaCuadricula* RejillaEnPunto(int32_t x, int32_t y, int32_t& columna, int32_t& fila);
    void ReleaseBoton();
    void Registra(V_Ventana* ventana);
    void Quita(V_Ventana* ventana);
    std::unique_ptr<V_VentanaCuadricula> CreaRejilla(int32_t id, Bicho* bicho, int32_t x);
    int32_t AbreBicho(Bicho* bicho, uint8_t conModos, uint8_t conBotones);
    void ApagaRetratoPareja();
    // Taking up and dropping with the mouse.
    void CogeObjeto(V_VentanaCuadricula* rejilla, const EventoInput& evento, int32_t columna, int32_t fila);
    void Lleva(V_VentanaCuadricula* rejilla, CeldaMochila* celda, bool captura);
    void Suelta(int32_t x, int32_t y);
    void TerminaLlevar();
    void SueltaEnSuelo(V_VentanaCuadricula* rejilla, Bicho* objeto);
    void EnviaMovimiento(Bicho* panel, Bicho* objeto, int32_t columna, int32_t fila, uint8_t girado, Bicho* dador,
                         Bicho* receptor);
    void MarcaPendiente(Bicho* objeto);
    void ActualizaResalte();
    Bicho* PersonajeNarcotizador(Bicho* objeto);
    bool Envia(Bicho* personaje, Orden& orden, Bicho* pendienteObjeto, bool marca);
    void FijaCursorMando(V_VentanaCuadricula* rejilla, CeldaMochila* celda);
    // Whether the pad cursor's record is still in its grid's backpack (an order may have taken
    // it); it is forgotten when not.
    bool IsSeleccionMandoViva();
    // The magazine of a weapon or the rag of a uniform, made on this machine for a network split.
    Bicho* CreaObjetoDuplicadoLocal(Bicho* objeto);
    GEImagen* BuscaImagenInventario(const char* nombre) const;

    SupraInterfaz* interfaz = nullptr;
    std::unique_ptr<GestorVentanas> gestor;
    GEConjuntoLibrerias* librerias = nullptr;
    std::unique_ptr<GEFuente> fuenteNombre, fuenteEstado;
    uint8_t configurado = 0;
    int32_t modo = MODO_NINGUNO;
    int32_t disposicion = SOLO_ALIADO;
    std::unique_ptr<ControlConsolaExaminar> control;
    std::unique_ptr<V_BotonModoExaminar> botones[4];
    V_BotonModoExaminar* botonPulsado = nullptr;
    std::unique_ptr<V_VentanaCuadricula> rejilla, rejillaPareja;
    std::vector<std::unique_ptr<V_BotonCaraExaminar>> retratos;
    V_BotonCaraExaminar* retratoIluminado = nullptr;
    CeldaMochila* llevada = nullptr;
    V_VentanaCuadricula* origen = nullptr;
    int32_t arrastreX = 0, arrastreY = 0, agarreX = 0, agarreY = 0;
    CeldaMochila* seleccionMando = nullptr;
    int32_t origenMandoColumna = 0, origenMandoFila = 0;
    int32_t cursorMandoX = 0, cursorMandoY = 0;
    V_VentanaCuadricula* rejillaMando = nullptr;
    int32_t cursor = 0;
    uint8_t ordenPendiente = 0;
    uint8_t ordenConfirmada = 0;
    int32_t modoDuplicado = DUPLICADO_NINGUNO;
    Bicho* objetoLocal = nullptr;
    GEImagen* imagenColeccionable = nullptr;
    int32_t coleccionableX = 0, coleccionableY = 0;
    bool coleccionableVisible = false;
    int32_t ratonX = 0, ratonY = 0;
    bool registradoSalir = false;

    friend class InterfazInventario;
};
