// The panels of the in-game interface: the one panel shown at a time belongs to what the player
// has selected (several characters, one crowd character or one squad character). `SubInterfaz` is
// their abstract base: it holds what every panel has (its name, its layout terminal, the toggles
// the interface copies into it), gives every operation the interface calls a default, sends
// orders with the local player's number, and saves its own fields before a derived class's.
//
// How the interface object drives a panel: it creates it by name while loading its panel list and
// calls the derived loader, which calls `Configura` first; it shows one panel (`Activa`) and hides
// the one it leaves (`Desactiva`); every tick it runs `Actualiza` on the shown panel and gives the
// layout terminal `GetIndice` the descriptors of `LlenaDatosElementos`, and runs `CuentaAtras` on
// every backpack panel; mouse messages over the world go to `ProcesaRaton` / `MueveRaton`, presses
// of the panel's elements to `PulsaElemento` and their secondary presses to `MiraElemento`; the
// cursor shown comes from `GetCursor`; it saves every panel with `Serializa`.
//
// Descriptors a panel fills (`DescriptorElemento`): the button form (id = the element's index in
// the element name table, `boton.estado` -1, `boton.numero` the count shown or -1, `rojo`,
// `activo` the panel's current item, `apagado`; for "BARRA_VIDA" the word holds the life
// percentage instead) through `DescriptorBoton` / `DescriptorVida`, and the "TRIBARRAS" form
// through `DescriptorTriBarras`.
//
// Saved form: `configurada` (1 byte), and when it is set: the name (40 bytes), `itemActivo` (4),
// `activa` (1), `indice` (4), `controlTeclado` (1), `buceoTeclado` (1), `marcaSeleccion` (1). A
// loaded `indice` outside 0-12 fails the load.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Interfaz/ControlTerminal.h"
#include "Juego/Ordenes/AccionCursor.h"

class Area;
class Bicho;
class BotonItem;
class ColaOrdenesPersonaje;
class FlujoGrabaCarga;

// The interface's item buttons are the item buttons of the orders' folder.
using ItemInterfaz = BotonItem;
using ListaItemsInterfaz = std::vector<std::unique_ptr<ItemInterfaz>>;

// The face the shown panel asks the interface to animate: the face's identity key, the idle and
// event sequences (-1 none), the expression value, whether the idle sequence loops, whether an
// event animation is due, the shortest pause in ticks before the next idle animation and the
// event animation's length in ticks.
struct ExpresionCara {
    int32_t clave = -1;
    int32_t secuenciaReposo = -1;
    int32_t secuenciaEvento = -1;
    int32_t parametro = 0;
    uint8_t bucleReposo = 0;
    uint8_t eventoPendiente = 0;
    int32_t esperaMinima = 0;
    int32_t duracionEvento = 0;
};

// The idle face's pause before its next idle animation: a random draw below 401 - `esperaMinima`
// ticks, added to `esperaMinima`. A minimum of 400 or more leaves no room for the draw and the
// pause is the minimum itself, so the draw never divides by zero or a negative. `aleatorio` is the
// random number the caller drew.
int32_t GetPausaReposoCara(int32_t esperaMinima, uint32_t aleatorio);

// What the panels need of the running mission to send orders: the world's order route (the
// mission's dispatcher), the local player's number and whether the local player may act now.
// Until the mission installs its own, orders go nowhere (answering -1), the local player is 0 and
// acting is allowed (outside a network game it always is).
class EnvioOrdenesPaneles {
public:
    virtual ~EnvioOrdenesPaneles() = default;
    // Posts the order for the character; -1 when nothing takes it.
    virtual int32_t EnviaOrden(Bicho* bicho, const Orden& orden);
    virtual int32_t GetJugadorLocal();
    virtual bool IsControlLocalPermitido();
};

EnvioOrdenesPaneles& GetEnvioOrdenesPaneles();
// Null puts back the route of nothing built.
void PonEnvioOrdenesPaneles(EnvioOrdenesPaneles* envio);

// A panel is what the cursor actions see as the active panel (`PanelOrdenes`): the interface
// publishes the shown one, and the actions' orders reach its `EnviaOrden`. It is also the
// character's interface control the bichos' queries hand round (`ControlPersonaje`).
class SubInterfaz : public PanelOrdenes, public ControlPersonaje {
public:
    static constexpr int32_t LARGO_NOMBRE = 40;
    // The layout terminals a panel may own.
    static constexpr int32_t MAX_INDICE = 12;
    // The cursor of a panel that chooses none.
    static constexpr int32_t CURSOR_POR_DEFECTO = 1;

    SubInterfaz() = default;
    // Clears `configurada`.
    ~SubInterfaz() override;
    SubInterfaz(const SubInterfaz&) = delete;
    SubInterfaz& operator=(const SubInterfaz&) = delete;

    // Slot 1: clears `configurada`.
    virtual void Libera();
    // Slot 2: the shown panel's tick.
    virtual void Actualiza() {}
    // Slot 3: the character's order queue (the backpack panel keeps it).
    virtual void SetCola(ColaOrdenesPersonaje* cola) { (void)cola; }
    // Slot 4: does nothing in every panel.
    virtual void Gancho4(int32_t valor) { (void)valor; }
    // Slots 5 and 6: a mouse-button message, a mouse move over the world.
    virtual void ProcesaRaton(const EventoRatonMundo& evento) { (void)evento; }
    virtual void MueveRaton(const EventoRatonMundo& evento) { (void)evento; }
    // Slot 7: an element of the panel (its index in the element name table) was pressed.
    virtual void PulsaElemento(int32_t elemento) { (void)elemento; }
    // Slot 8: secondary (right-button) press of an element of a terminal.
    virtual void MiraElemento(int32_t terminal, int32_t elemento) { (void)terminal, (void)elemento; }
    // Slot 9: the cursor number to show.
    virtual int32_t GetCursor() { return CURSOR_POR_DEFECTO; }
    // Slots 10 to 13: the current cursor action's answers.
    virtual bool IsValidoSobreBicho(Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    virtual bool IsValidoSobreObjeto(Area* objeto)
    {
        (void)objeto;
        return false;
    }
    virtual bool IsAccionEnCurso() { return false; }
    virtual int32_t ConsultaAccionActual() { return 0; }
    // Slot 14: this tick's descriptors of the panel's elements, appended; the base empties the array.
    virtual void LlenaDatosElementos(std::vector<DescriptorElemento>& descriptores) { descriptores.clear(); }
    // Slots 15 to 18: the panel's character, its followed characters, identity and items.
    virtual Bicho* GetBicho() { return nullptr; }
    virtual std::vector<Bicho*> GetListaBichos() { return {}; }
    virtual int32_t GetIdentidad() { return 0; }
    virtual const ListaItemsInterfaz* GetListaItems() { return nullptr; }
    // Slot 19: sends the order for the panel's characters, the local player's number stamped
    // first; `suelta` asks the backpack panel to release its current item.
    void EnviaOrden(Orden& orden, int32_t suelta) override { (void)orden, (void)suelta; }
    // Slot 20: the order for one of the panel's characters.
    virtual void EnviaOrdenABicho(Orden& orden, Bicho* bicho) { (void)orden, (void)bicho; }
    // Slot 21: the panel's character drives or dives under keyboard control.
    virtual bool IsControlTeclado() { return controlTeclado != 0 || buceoTeclado != 0; }
    // Slots 22 and 23: shown and hidden.
    virtual void Activa() { activa = 1; }
    virtual void Desactiva() { activa = 0; }
    // Slot 24: the selection changed.
    virtual void AlCambiarSeleccion() {}
    // Slots 25 to 27: the icons over the panel's characters and their flashing highlight.
    virtual void PonIconos() {}
    virtual void QuitaIconos() {}
    virtual void Destella() {}
    // Slot 28.
    virtual void MarcaSeleccion() { marcaSeleccion = 1; }
    // Slot 29: the multiple panel forgets its characters.
    virtual void VaciaBichos() {}
    // Slots 30 to 32: the interface's "CURSOR_ARMAS", view and "CURSOR_SENSIBLE" key states, with
    // whether the mouse moved and the mouse's last message over the world.
    virtual void SetCursorArmas(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton);
    virtual void SetOpcion(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton);
    virtual void SetCursorSensible(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton);
    // Slot 33.
    virtual void ActualizaGrupoVehiculo() {}
    // The character began or ended a look through a passage (the main camera shows the far scene
    // while it lasts); no panel does anything with it.
    virtual void EmpiezaMirada() {}
    virtual void TerminaMirada() {}
    // Slots 34 and 35: the backpack panel's zoom effect.
    virtual void EmpiezaZoom() {}
    virtual void TerminaZoom() {}
    // Slot 36: the tooltip text of an element; false for none.
    virtual bool GetTextoElemento(int32_t elemento, void* dato, int32_t valor, char* texto, int32_t largo)
    {
        (void)elemento, (void)dato, (void)valor, (void)texto, (void)largo;
        return false;
    }
    // Slot 37: the main viewer's new scenario; does nothing in every panel.
    virtual void Gancho37(int32_t escenario) { (void)escenario; }
    // Slot 38: the multiple panel drops its dead characters.
    virtual void QuitaMuertos() {}
    // Slots 39 and 40: the remembered camera yaw and pitch in degrees; null for none.
    virtual void GuardaAngulosCamara() {}
    virtual const float* GetAngulosCamara() { return nullptr; }
    // Slots 41 and 42: the look-around offsets as binary angles; zero in the base.
    virtual void GetGiroMirada(uint32_t& angulo) { angulo = 0; }
    virtual void GetInclinacionMirada(uint32_t& angulo) { angulo = 0; }
    // Slots 43 to 45.
    virtual void SetSigueEscenario(uint8_t sigue) { (void)sigue; }
    virtual bool IsZoom() { return false; }
    virtual void CuentaAtras() {}
    // Slot 46: the face the interface animates while the panel is shown.
    virtual void GetExpresion(ExpresionCara& expresion) = 0;
    // Slot 47: saves (1) or loads (0) the base fields, then (in the derived classes) their own; 0,
    // or non-zero when the stream fails or a loaded value is out of range.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // Clears the panel's state (not `cursorSensible`), takes the name (up to 40 characters; null
    // leaves it empty) and the terminal number, and marks the panel configured; 0.
    int32_t Configura(int32_t indiceTerminal, const char* nombrePanel);
    // The same clearing, keeping `indice` and `configurada`.
    void Reinicia();

    bool IsConfigurada() const { return configurada != 0; }
    // Always terminated.
    const char* GetNombre() const { return nombre; }
    int32_t GetIndice() const { return indice; }
    bool IsActiva() const { return activa != 0; }
    bool IsItemActivo() const { return itemActivo != 0; }
    uint8_t GetCursorArmas() const { return cursorArmas; }
    uint8_t GetOpcion() const { return opcion; }
    uint8_t GetCursorSensible() const { return cursorSensible; }
    bool IsMarcaSeleccion() const { return marcaSeleccion != 0; }
    void QuitaMarcaSeleccion() { marcaSeleccion = 0; }
    // The interface's keyboard-control marks (the panel's own orders set and clear it too).
    void SetControlTeclado(uint8_t valor) { controlTeclado = valor; }
    void SetBuceoTeclado(uint8_t valor) { buceoTeclado = valor; }
    // The free-order word (0, 1 or 2): while it is non-zero the cursor actions of the shown panel
    // skip their reach tests. The free-aim word: while it is 0 the pistol's checks test the line
    // of fire. Neither is saved nor cleared with the panel's state.
    int32_t GetOrdenLibre() const { return ordenLibre; }
    void SetOrdenLibre(int32_t valor) { ordenLibre = valor; }
    int32_t GetApuntadoLibre() const { return apuntadoLibre; }
    void SetApuntadoLibre(int32_t valor) { apuntadoLibre = valor; }

    // The descriptor forms the panels fill. A button: the element, available flag, count (-1 none)
    // drawn in red or not, the panel's current item and the switched-off flag.
    static DescriptorElemento DescriptorBoton(int32_t elemento, bool disponible, int32_t numero, bool rojo, bool activo,
                                              bool apagado);
    // "BARRA_VIDA": the life percentage, life x 100 / maximum life (integer division; 0 for a
    // maximum of 0 or less).
    static DescriptorElemento DescriptorVida(int32_t elemento, int32_t vida, int32_t vidaMaxima);
    // "TRIBARRAS": the three bar values truncated, each ranked 0 for the greatest (a bar counts one
    // for every other bar that is greater; on equal values the earlier bar ranks first), the glass
    // flag and which bars show.
    static DescriptorElemento DescriptorTriBarras(int32_t elemento, uint8_t cristal, float oxigeno, float esfuerzo,
                                                  float resistencia, bool veOxigeno, bool veEsfuerzo,
                                                  bool veResistencia);

protected:
    // Stamps the local player's number into the order and posts it for the character through the
    // mission's route; nothing for no character. The order stays the caller's.
    static void EnviaOrdenMundo(Bicho* bicho, Orden& orden);
    // Stamps the local player's number only.
    static void SellaJugador(Orden& orden);

    uint8_t configurada = 0;
    char nombre[LARGO_NOMBRE + 1] = {};
    int32_t itemActivo = 0;
    uint8_t activa = 0;
    int32_t indice = 0;
    uint8_t controlTeclado = 0;
    uint8_t buceoTeclado = 0;
    uint8_t cursorArmas = 0;
    uint8_t opcion = 0;
    uint8_t cursorSensible = 0;
    uint8_t marcaSeleccion = 0;
    int32_t ordenLibre = 0;
    int32_t apuntadoLibre = 0;
};
