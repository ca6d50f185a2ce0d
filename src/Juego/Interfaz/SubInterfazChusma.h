// The crowd panel: shown while the player commands one member of a crowd (a character of behaviour
// kind 28). The interface makes at most one, from a "CHUSMA" entry of its panel list ("TOKEN",
// "ITEMS_BASICOS", "ITEMS": single-character items), and points it at the member the player picks.
// It chooses one of the ordinary cursor actions for the member, shows the member's life before
// each of its buttons, offers its posture and attack buttons while it can act, and keeps the
// camera with the member across passages.
//
// Saved form, after the base's (only when configured): the member by name; the identity, the
// cursor and the action index (4 each, the index within the cursor-action table); the item count
// (4) and per item its key (4) and its own save; a presence word for the current item and its key;
// the member's last scenario (4) and the follow flag (1). Any failure releases the panel.
#pragma once

#include <cstdint>

#include "Juego/Interfaz/SubInterfazAccionCursor.h"
#include "Juego/Interfaz/SupraInterfaz.h"
#include "base/EnlaceLista.h"

class AccionCursor;

class SubInterfazChusma : public SubInterfazAccionCursor<PanelChusma, AccionCursor, ItemInterfaz, Bicho*> {
public:
    SubInterfazChusma();
    ~SubInterfazChusma() override;

    // Reads the entry for the layout terminal `indice` (the layout may be null): 0, or 1 with the
    // panel released (an item the layout refuses; an item name no table has is skipped).
    int32_t Carga(int32_t indiceTerminal, const NodoDatos* entrada, LayoutInterfaz* layoutInterfaz);
    void SetLayout(LayoutInterfaz* layoutInterfaz) { layout = layoutInterfaz; }

    // The member commanded (null none).
    void SetBicho(Bicho* bicho) override;

    void Libera() override;
    void Actualiza() override;
    void ProcesaRaton(const EventoRatonMundo& evento) override;
    void PulsaElemento(int32_t elemento) override;
    int32_t ConsultaAccionActual() override;
    void LlenaDatosElementos(std::vector<DescriptorElemento>& descriptores) override;
    Bicho* GetBicho() override { return bicho.Get(); }
    int32_t GetIdentidad() override { return identidad; }
    const ListaItemsInterfaz* GetListaItems() override { return &items; }
    void EnviaOrden(Orden& orden, int32_t suelta) override;
    void Activa() override;
    void Desactiva() override;
    void PonIconos() override;
    void QuitaIconos() override;
    void Destella() override;
    void GetExpresion(ExpresionCara& expresion) override { expresion = ExpresionCara{}; }
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;
    // The added operation: the current item, null for none.
    virtual ItemInterfaz* GetItemActual() { return itemActual; }

    int32_t GetIndiceAccion() const { return indiceAccion; }
    int32_t GetEscenaBicho() const { return escenaBicho; }
    // The cursor action of the member's state and the toggles.
    void EligeAccion() override;

private:
    void Reinicia();
    void BorraItems();
    int32_t CargaItems(const NodoDatos* lista);
    bool Registra(int32_t elemento);
    bool RegistraBarras();
    AccionCursor* GetAccion() const override;
    Bicho* GetSeleccion() const override { return bicho.Get(); }
    void SueltaItemActual();
    void CalculaCursor(const PuntoCursor* punto) override;
    void SigueBicho();

    LayoutInterfaz* layout = nullptr;
    ListaItemsInterfaz items;
    Enlace<Bicho> bicho;
    int32_t identidad = 0;
    int32_t escenaBicho = -1;
    uint8_t sigueEscenario = 0;
};
