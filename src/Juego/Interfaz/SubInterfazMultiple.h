// The multiple-selection panel: shown while the player has selected several characters at once (or
// one that has no panel of its own). It keeps the characters it follows in the order they were
// added, offers the group buttons of the section's "MULTIPLE" node ("ITEMS_BASICOS", "ITEMS"; the
// group table's items, named ..._M), chooses the group cursor action that turns clicks into orders
// for all of them, sends every order to every character, drives their shared vehicle by keyboard,
// and keeps the camera with the character it follows when one crosses into another scenario.
//
// A teleport order reaches one character per vehicle: the characters sharing a vehicle are
// carried with it. Every vehicle the selection rides is remembered, however many there are.
//
// A state record is kept per addition of a character (adding one twice keeps one entry in the
// list and two records); a new record starts at the character's scenario, so adding a character
// never flashes it.
//
// Saved form, after the base's (only when configured): the cursor and the action index (4 each,
// the index 0-8); the character count (4) and each character by name; the record count (4) and per
// record the character by name, its two mark copies, two zero bytes and its last scenario (4);
// the follow flag, the pending-jump flag, two zero bytes, the jump's scenario and ticks (4 each);
// the active character by name; the item count (4) and per item its key (4) and its own save; a
// presence word for the current item and its key; the keyboard character by name; the active
// character's scenario (4), the vehicle character by name and its scenario (4). Counts are checked
// against the bytes left; any failure releases the panel.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Interfaz/SubInterfazAccionCursor.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "Juego/Ordenes/AccionCursorMultiple.h"
#include "Juego/Ordenes/BotonItemMultiple.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "base/EnlaceLista.h"

class Bicho;

// What the selection panels (multiple and crowd) need of the running mission beyond the bicho:
// the views and the camera, the vehicles' cabins, the key commands and the mouse. Until the
// mission installs its own, no key is down, no view shows a scenario, no camera moves and no
// character sits in a cabin that anything reports.
class EntornoPanelesSeleccion {
public:
    virtual ~EntornoPanelesSeleccion() = default;
    // The mouse's last pick over the world; null for none.
    virtual const PuntoCursor* GetPuntoRaton() { return nullptr; }
    virtual bool IsComandoActivo(const char* comando)
    {
        (void)comando;
        return false;
    }
    // The scenario the active view shows and the main view shows (-1 none), and the alias of a
    // scenario (itself when it has none).
    virtual int32_t GetEscenarioActivo() { return -1; }
    virtual int32_t GetEscenarioPrincipal() { return -1; }
    virtual int32_t GetEscenarioAlias(int32_t escenario) { return escenario; }
    // Whether the character is in the main view's scenario and visible there.
    virtual bool IsVisibleEnPrincipal(const Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    // The passage the character is crossing: its start and destination scenarios (-1 unknown)
    // and whether it is a transfer (else a window or a door); false when it crosses none.
    virtual bool GetPasoBicho(const Bicho* bicho, int32_t& origen, int32_t& destino, bool& transfer)
    {
        (void)bicho;
        origen = destino = -1;
        transfer = false;
        return false;
    }
    // The passage record a character is using (any identity of it; null for none).
    virtual const void* GetRegistroPaso(const Bicho* bicho)
    {
        (void)bicho;
        return nullptr;
    }
    // The camera: jumps to the character, follows it keeping its angle, turns through the passage
    // it crosses; and the interface shows a scenario.
    virtual void CamaraVaABicho(Bicho* bicho) { (void)bicho; }
    virtual void CamaraSigueBicho(Bicho* bicho) { (void)bicho; }
    virtual void CamaraSigueBichoPorPaso(Bicho* bicho) { (void)bicho; }
    virtual void MuestraEscenario(int32_t escenario) { (void)escenario; }
    // The vehicle's cabin: its carrier kind, its rule flags (bit 2: driven from inside; bit 8:
    // keyboard control), whether it has a driver's seat, and whether the character's seat has its
    // occupant flag.
    virtual int32_t GetTipoPortador(Bicho* vehiculo)
    {
        (void)vehiculo;
        return 0;
    }
    virtual uint32_t GetFlagsHabitaculo(Bicho* vehiculo)
    {
        (void)vehiculo;
        return 0;
    }
    virtual bool HayAsientoConductor(Bicho* vehiculo)
    {
        (void)vehiculo;
        return false;
    }
    virtual bool IsAsientoMarcado(const Bicho* bicho)
    {
        (void)bicho;
        return false;
    }
    // The world marks the character whose vision is active.
    virtual void MarcaBicho(Bicho* bicho) { (void)bicho; }
    // The character's immediate scene-change mark (its delayed one is the bicho's selection mark).
    virtual uint8_t GetMarcaInterfaz(const Bicho* bicho)
    {
        (void)bicho;
        return 0;
    }
    // The character's selection flags (bit 0x40: it attends the user when selected).
    virtual uint32_t GetFlagsSeleccion(const Bicho* bicho)
    {
        (void)bicho;
        return 0;
    }
};

EntornoPanelesSeleccion& GetEntornoPanelesSeleccion();
// Null puts back the empty one.
void PonEntornoPanelesSeleccion(EntornoPanelesSeleccion* entorno);

class SubInterfazMultiple
    : public SubInterfazAccionCursor<PanelMultiple, AccionCursorMultiple, BotonItemMultiple, std::vector<Bicho*>>,
      public PanelMultipleOrdenes {
public:
    static constexpr int32_t TICKS_SALTO = 27;
    static constexpr int32_t NUM_ACCIONES = 9;
    static constexpr int32_t ACCION_GRUPO = 1;

    // The state record of one addition of a character.
    struct EstadoBicho {
        Enlace<Bicho> bicho;
        const void* paso = nullptr;
        uint8_t marcaSeleccion = 0;
        uint8_t marcaInterfaz = 0;
        int32_t escenario = -1;
    };

    // The interface whose backpack panels remember the camera angles; may be null.
    explicit SubInterfazMultiple(SupraInterfaz* supra = nullptr) : supra(supra) {}
    ~SubInterfazMultiple() override;

    // Reads the section's "MULTIPLE" node for the layout terminal `indice` (the layout may be
    // null): 0, 1 when the panel is not configured, or the items' error with no item left.
    int32_t Carga(int32_t indiceTerminal, const NodoDatos* seccion, LayoutInterfaz* layoutInterfaz);
    void SetLayout(LayoutInterfaz* layoutInterfaz) { layout = layoutInterfaz; }

    // ---- The characters ----
    int32_t AnadeBicho(Bicho* bicho);
    int32_t QuitaBicho(Bicho* bicho);
    int32_t AnadeBichoSiHay(Bicho* bicho) override { return bicho ? AnadeBicho(bicho) : 1; }
    int32_t QuitaBichoSiHay(Bicho* bicho) override { return bicho ? QuitaBicho(bicho) : 1; }
    bool ContieneBicho(const Bicho* bicho) const;
    // Makes the character active when none is (its last scenario given); the active one.
    Bicho* SetBichoActivo(Bicho* bicho, int32_t escenario);
    Bicho* GetBichoActivo();
    std::vector<Bicho*> GetListaBichos() override;
    std::vector<Bicho*> GetSeleccionados() const override;
    const std::vector<EstadoBicho>& GetEstados() const { return estados; }

    // ---- Panel ----
    void Libera() override;
    void Actualiza() override;
    void ProcesaRaton(const EventoRatonMundo& evento) override;
    void PulsaElemento(int32_t elemento) override;
    void LlenaDatosElementos(std::vector<DescriptorElemento>& descriptores) override;
    // Every character, in list order, the player's number stamped; a teleport reaches the first
    // character of each vehicle only.
    void EnviaOrden(Orden& orden, int32_t suelta) override;
    void EnviaOrdenABicho(Orden& orden, Bicho* bicho) override;
    void Activa() override;
    void Desactiva() override;
    void PonIconos() override;
    void QuitaIconos() override;
    void Destella() override;
    void VaciaBichos() override;
    void ActualizaGrupoVehiculo() override;
    void QuitaMuertos() override;
    void GetExpresion(ExpresionCara& expresion) override { expresion = ExpresionCara{}; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // The added operation, the same as `ActualizaGrupoVehiculo`.
    virtual void ActualizaGrupoVehiculo48() { ActualizaGrupoVehiculo(); }

    int32_t GetIndiceAccion() const { return indiceAccion; }
    BotonItemMultiple* GetItemActual() const { return itemActual; }
    const std::vector<std::unique_ptr<BotonItemMultiple>>& GetItems() const { return items; }
    Bicho* GetBichoTeclado() const { return bichoTeclado.Get(); }
    Bicho* GetBichoVehiculo() const { return bichoVehiculo.Get(); }
    bool IsSaltoPendiente() const { return saltoPendiente != 0; }

    // The group cursor action of the characters and toggles (the choice run after loading, after
    // any change of the list and whenever no item is current).
    void EligeAccion() override;

private:
    void Reinicia();
    void BorraItems();
    int32_t CargaItems(const NodoDatos* lista);
    bool Registra(int32_t elemento);
    AccionCursorMultiple* GetAccion() const override;
    std::vector<Bicho*> GetSeleccion() const override { return GetSeleccionados(); }
    void SueltaItemActual();
    void CalculaCursor(const PuntoCursor* punto) override;
    void SigueBichos();
    void SigueActivo(Bicho* a, int32_t& escena);
    void QuitaEstados(const Bicho* bicho);
    Bicho* GetBichoVehiculoComun();
    void OrdenTeclado(Bicho* bicho, int32_t tipo);

    SupraInterfaz* supra;
    LayoutInterfaz* layout = nullptr;
    uint8_t sigueEscenario = 0;
    uint8_t saltoPendiente = 0;
    int32_t escenaSalto = -1;
    int32_t ticksSalto = 0;
    std::vector<Enlace<Bicho>> bichos;
    std::vector<EstadoBicho> estados;
    std::vector<std::unique_ptr<BotonItemMultiple>> items;
    Enlace<Bicho> bichoActivo;
    int32_t escenaActivo = -1;
    Enlace<Bicho> bichoVehiculo;
    int32_t escenaVehiculo = -1;
    Enlace<Bicho> bichoTeclado;
    PanelMultipleOrdenes* panelAnterior = nullptr;
};
