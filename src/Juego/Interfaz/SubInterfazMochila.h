// The backpack panel of one squad character: the interface makes one for every "MOCHILA" entry of
// its panel list. While it is shown it offers the character's item buttons, chooses the cursor
// action that turns clicks into orders (from the character's state, the weapon keys and the
// pressed item), sends the orders to its character or records them into the character's order
// queue, drives a vehicle or dives under keyboard control, looks at remote devices through a view
// request, offers mouse look-around, and gives the interface the face to animate.
//
// Recording: "RECBATCH" toggles recording (orders then go to the queue instead of the character);
// "PLAYBATCH" stops recording or playback, or starts playing the queue back. Orders given during
// playback are dropped; the panel goes back to idle once the queue has sent its last order.
//
// Look-at: a view request (kind 8) on a device, removed after 75 countdown steps. Every panel
// counts down once a tick (`CuentaAtras`) and the shown one once more in its tick, so the shown
// panel's request ends after 38 ticks and a hidden panel's after 75.
//
// What the panel needs of the running mission that its own folders do not give (the main viewer,
// the view requests, the mouse, the key commands, vehicles) comes through `EntornoPanelMochila`;
// until the mission installs one, nothing is on screen, no request is made and no key is down.
//
// Saved form, after the base's: the recording state (4 bytes, 0-2), the character by name, the
// weapon and pistol rows (4 each, -1-13), the identity (4, 0-11), the cursor (4), a presence byte
// for the cursor action, the action index (4, 0-92), the look-around yaw and pitch (4 each, within
// their bounds), the look-at countdown (4, 0-75) and request id (4), the look-at flag (1); the item
// count (4) and every item's key and own save; a presence byte for the current item and, when
// present, its place in the list (4); the camera angles (2 floats); the follow and zoom flags (1
// each); the zoomed viewer's id (4); the character's scenario (4); the pending jump flag (1), its
// ticks (4, 0-27) and scenario (4). A value outside its range fails the load.
#pragma once

#include <cstdint>

#include "Juego/Interfaz/DisponibilidadBotones.h"
#include "Juego/Interfaz/SubInterfaz.h"
#include "Juego/Interfaz/SubInterfazAccionCursor.h"
#include "Juego/Vistas/ColaPeticionesVista.h"
#include "base/EnlaceLista.h"

class LayoutInterfaz;
class NodoDatos;
class SupraInterfaz;

// The mission's side of a backpack panel.
class EntornoPanelMochila {
public:
    virtual ~EntornoPanelMochila() = default;
    // The mouse movement of this tick when the mission's relative-mouse mode is on (and its second
    // flag off); false otherwise.
    virtual bool GetMovimientoRelativo(int32_t& dx, int32_t& dy)
    {
        dx = dy = 0;
        return false;
    }
    // The main viewer's yaw and pitch (binary angles); false without a main viewer.
    virtual bool GetAngulosVisorPrincipal(uint32_t& giro, uint32_t& inclinacion)
    {
        giro = inclinacion = 0;
        return false;
    }
    // The default camera yaw and pitch (degrees) of a scenario; false when it has none.
    virtual bool GetAngulosEscenario(int32_t escenario, float& giro, float& inclinacion)
    {
        (void)escenario;
        giro = inclinacion = 0.0f;
        return false;
    }
    // Whether the character is visible in the main viewer's scenario.
    virtual bool IsVisibleEnVisorPrincipal(const Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    // Whether the target's position projects strictly inside the main viewer's screen.
    virtual bool IsEnPantalla(const Bicho* objetivo)
    {
        (void)objetivo;
        return false;
    }
    // Fills the kind-8 view request on the target for the character (scenario, position, the
    // current camera angle or a free viewing direction, zoom 1); false when there is no view.
    virtual bool PreparaVista(Bicho* personaje, Bicho* objetivo, PosicionVista& vista)
    {
        (void)personaje, (void)objetivo, (void)vista;
        return false;
    }
    // Posts a position request: its id, -1 when refused. Removes one.
    virtual int32_t AnadePeticion(Bicho* personaje, const PosicionVista& vista, int32_t tipo)
    {
        (void)personaje, (void)vista, (void)tipo;
        return -1;
    }
    virtual void QuitaPeticion(int32_t id) { (void)id; }
    // Whether the key-mapping command of that name is down now.
    virtual bool IsComandoActivo(const char* comando)
    {
        (void)comando;
        return false;
    }
    // The icon over a character (0 none, 1 selected) and its flashing highlight.
    virtual void PonIcono(Bicho* bicho, int32_t icono) { (void)bicho, (void)icono; }
    virtual void Destella(Bicho* bicho) { (void)bicho; }
    // The mouse's last pick over the world; null for none.
    virtual const PuntoCursor* GetPuntoRaton() { return nullptr; }
    // The scale effect 4.0 to 1.0 on the main viewer: its id, -1 without one; and its end.
    virtual int32_t EmpiezaZoom() { return -1; }
    virtual void TerminaZoom(int32_t idVisor) { (void)idVisor; }
    // The cursor action a vehicle imposes on the character (the rules that read its cabin and
    // seat); -1 when none does. A character leaning out of a window takes its action from the
    // panel itself.
    virtual int32_t GetAccionImpuesta(Bicho* bicho, int32_t accion, bool cursorArmas, bool cursorSensible)
    {
        (void)bicho, (void)accion, (void)cursorArmas, (void)cursorSensible;
        return -1;
    }
    // Whether the character, shown, takes its vehicle (or its interior) under keyboard control: in
    // no vehicle (or one of behaviour kind 33) with its first interior link set, or in a cabin with
    // bits 0x101 on its driver's seat.
    virtual bool IsControlTecladoPosible(const Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    // The device the n-th activator button (0 the decoy) looks at; null for none.
    virtual Bicho* GetObjetivoActivador(Bicho* bicho, int32_t n)
    {
        (void)bicho, (void)n;
        return nullptr;
    }
};

EntornoPanelMochila& GetEntornoPanelMochila();
// Null puts back the empty one.
void PonEntornoPanelMochila(EntornoPanelMochila* entorno);

class SubInterfazMochila : public SubInterfazAccionCursor<SubInterfaz, AccionCursor, ItemInterfaz, Bicho*> {
public:
    enum : int32_t { GRABACION_PARADA = 0, GRABACION_GRABANDO = 1, GRABACION_REPRODUCIENDO = 2 };
    static constexpr int32_t NUM_ARMAS = 14;
    static constexpr int32_t FILA_PISTOLA = 1;
    static constexpr int32_t CUENTA_MIRAR = 75;
    static constexpr int32_t TICKS_SALTO = 27;
    // Look-around bounds, in units of 0.2 degree; with the look limit the yaw keeps to [0, 256]
    // and the pitch to 0.
    static constexpr int32_t GIRO_MAXIMO = 224, INCLINACION_MINIMA = -79, INCLINACION_MAXIMA = 39;
    static constexpr int32_t GIRO_MAXIMO_LIMITADO = 256;
    // The owner kind of a backpack panel's layout elements.
    static constexpr int32_t DUENO_LAYOUT = 1;

    SubInterfazMochila();
    ~SubInterfazMochila() override;

    // Reads the entry ("TOKEN", "ITEMS_BASICOS", "ITEMS") for the layout terminal `indice`,
    // registering its elements with the layout (none without one). 0, or 1 with the panel released
    // (an item name no table has, or a registration the layout refuses).
    int32_t Carga(int32_t indiceTerminal, const NodoDatos* entrada, LayoutInterfaz* layoutInterfaz);
    // The layout a loaded panel registers its elements with.
    void SetLayout(LayoutInterfaz* layoutInterfaz) { layout = layoutInterfaz; }

    void Libera() override;
    void Actualiza() override;
    void SetCola(ColaOrdenesPersonaje* colaOrdenes) override { cola = colaOrdenes; }
    void ProcesaRaton(const EventoRatonMundo& evento) override;
    void PulsaElemento(int32_t elemento) override;
    void MiraElemento(int32_t terminal, int32_t elemento) override;
    int32_t GetCursor() override;
    int32_t ConsultaAccionActual() override;
    void LlenaDatosElementos(std::vector<DescriptorElemento>& descriptores) override;
    Bicho* GetBicho() override { return bicho.Get(); }
    int32_t GetIdentidad() override { return identidad; }
    const ListaItemsInterfaz* GetListaItems() override { return &items; }
    // Records, drops or sends (see above); `suelta` releases the current item first.
    void EnviaOrden(Orden& orden, int32_t suelta) override;
    void Activa() override;
    void Desactiva() override;
    void AlCambiarSeleccion() override;
    void PonIconos() override;
    void QuitaIconos() override;
    void Destella() override;
    void SetCursorSensible(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton) override;
    void EmpiezaZoom() override;
    void TerminaZoom() override;
    void GuardaAngulosCamara() override;
    const float* GetAngulosCamara() override { return angulosCamara; }
    void GetGiroMirada(uint32_t& angulo) override;
    void GetInclinacionMirada(uint32_t& angulo) override;
    void SetSigueEscenario(uint8_t sigue) override { sigueEscenario = sigue; }
    bool IsZoom() override { return zoom != 0; }
    void CuentaAtras() override;
    void GetExpresion(ExpresionCara& expresion) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // The added operation: the current (pressed) item, null for none.
    virtual ItemInterfaz* GetItemActual() { return itemActual; }

    // Looks at a device: nothing when it is on screen and `fuerza` is clear; otherwise a view
    // request replaces the pending one.
    void MiraObjeto(Bicho* objetivo, bool fuerza);

    int32_t GetEstadoGrabacion() const { return estadoGrabacion; }
    int32_t GetIndiceAccion() const { return indiceAccion; }
    int32_t GetIndiceArma() const { return indiceArma; }
    int32_t GetGiroMiradaUnidades() const { return giroMirada; }
    int32_t GetInclinacionMiradaUnidades() const { return inclinacionMirada; }
    bool IsMirando() const { return mirando != 0; }
    int32_t GetIdPeticion() const { return idPeticion; }
    ColaOrdenesPersonaje* GetCola() const { return cola; }

    // The weapon table's item names and cursor actions; the row of an item name, -1 for none.
    static const char* GetNombreArma(int32_t fila);
    static int32_t GetAccionArma(int32_t fila);
    static int32_t BuscaFilaArma(const char* nombreItem);

private:
    void ReiniciaCampos();
    void BorraItems();
    // Chooses the cursor action from the character's state (`EligeAccion`), and the weapon
    // action of the weapons key (`EligeAccionArma`).
    void EligeAccion() override;
    int32_t EligeAccionArma() const;
    bool TieneMunicion(int32_t fila) const;
    void CambiaAccion(int32_t nueva);
    void SueltaItemActual();
    void CalculaCursor(const PuntoCursor* punto) override;
    void ControlTeclado();
    // The delayed camera jump that waits for its ticks, and the camera following the character
    // into another scenario (through the multiple-selection panels' environment).
    void SaltoPendiente(Bicho* b);
    void SigueBichoMochila(Bicho* b);
    bool Registra(int32_t elemento);
    bool Registra(const char* nombreElemento);
    bool RegistraBarras();
    int32_t CargaItems(const NodoDatos* lista);
    AccionCursor* GetAccion() const override;
    Bicho* GetSeleccion() const override { return bicho.Get(); }

    int32_t estadoGrabacion = GRABACION_PARADA;
    ListaItemsInterfaz items;
    // What the availability rules know of each item, in `items` order.
    std::vector<FichaBoton> fichas;
    Enlace<Bicho> bicho;
    ColaOrdenesPersonaje* cola = nullptr;
    int32_t indiceArma = -1;
    int32_t indicePistola = -1;
    int32_t identidad = 0;
    int32_t giroMirada = 0;
    int32_t inclinacionMirada = 0;
    int32_t cuentaMirar = 0;
    int32_t idPeticion = -1;
    uint8_t mirando = 0;
    float angulosCamara[2] = {-1.0f, -1.0f};
    int32_t escenaBicho = 0;
    uint8_t sigueEscenario = 0;
    uint8_t zoom = 0;
    int32_t idVisor = -1;
    uint8_t saltoPendiente = 0;
    int32_t ticksSalto = 0;
    int32_t escenaSalto = 0;
    LayoutInterfaz* layout = nullptr;
};

// Stops the highlight players of every roster character and of the character of every backpack
// panel of the interface (`Bicho::ApagaResaltado`, which stops those of all its graphic parts):
// the interface does it when the inventory opens over a current panel, whose screen leaves them
// undrawn.
void ParaAnimacionesPersonajes(const SupraInterfaz& interfaz);

// A backpack panel read from a "MOCHILA" entry and bound to its order queue; null when the entry
// fails to load (the panel is deleted at once).
std::unique_ptr<SubInterfazMochila> CreaSubInterfazMochila(int32_t indice, const NodoDatos* entrada,
                                                           LayoutInterfaz* layout, ColaOrdenesPersonaje* cola);
