// The selected characters, as the in-game interface's panels will hold them: until those panels
// are part of the game, one holder stands in for them in the running game. It sends the cursor
// actions' orders for its characters (as the active panel, `PanelOrdenes`), answers which
// character the panel shows and which one of a multiple selection is active, and gives the cursor
// its current cursor action chooses.
//
// The characters are tracked references: one that leaves the world drops out of the selection.
// One character makes a single selection; more make a multiple one, with an active character that
// the camera follows.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Mision/ConsultasBichoMision.h"
#include "Juego/Ordenes/AccionCursor.h"
#include "Juego/Ordenes/PanelMultipleOrdenes.h"
#include "Juego/Personajes/CarasPersonajes.h"
#include "base/EnlaceLista.h"

class Mision;
class SubInterfazMultiple;

// The running mission's multiple-selection panel while it is the interface's current panel; null
// otherwise.
SubInterfazMultiple* GetPanelMultipleMision();

class SeleccionPanel : public PanelOrdenes, public PanelMultipleOrdenes {
public:
    // The most characters a multiple selection holds.
    static constexpr int32_t MAX_SELECCIONADOS = 10;
    // The cursor action of a panel with nothing pressed: walking to the point.
    static constexpr int32_t ACCION_POR_DEFECTO = 1;

    // The holder of a mission, through which it sends its orders.
    explicit SeleccionPanel(Mision& mision) : mision(mision), consultas(*this) {}
    ~SeleccionPanel() override { Retira(); }
    SeleccionPanel(const SeleccionPanel&) = delete;
    SeleccionPanel& operator=(const SeleccionPanel&) = delete;

    // Becomes the active panel and the bichos' answer to which character the panel shows (the
    // queries it does not answer keep their plain answers); `Retira` puts back what was there.
    void Instala();
    void Retira();

    // The character alone, replacing the selection (null empties it).
    void Selecciona(Bicho* bicho);
    // The character added to the selection; false when it is already there or the selection is
    // full.
    bool Anade(Bicho* bicho);
    void Deselecciona();

    // The characters still in the world, in selection order.
    std::vector<Bicho*> GetSeleccionados() const override;
    bool IsMultiple() const { return GetSeleccionados().size() > 1; }
    // The character of a single selection; null for none or several.
    Bicho* GetBicho() const;
    bool Contiene(const Bicho* bicho) const;
    // The active character of a multiple selection; null while none is.
    Bicho* GetActivo() const;
    // Makes a selected character the active one (the scene it is in is the camera's business).
    void SetActivo(Bicho* bicho, int32_t escenario);

    // Sets the order's player (the local one) and sends it through the mission for every selected
    // character, in selection order; `valor` is the cursor action's own. Once the in-game
    // interface has its panels, the order goes to its current panel instead.
    void EnviaOrden(Orden& orden, int32_t valor) override;
    // As the multiple-selection panel: the order for one selected character.
    void EnviaOrdenABicho(Orden& orden, Bicho* bicho) override;

    // The current cursor action (null while its class is not built) and the cursor it chooses for
    // the pick; 0 without an action.
    int32_t GetIndiceAccion() const { return indiceAccion; }
    void SetIndiceAccion(int32_t indice) { indiceAccion = indice; }
    AccionCursor* GetAccion() const;
    int32_t GetCursor(const PuntoCursor& punto) const;

private:
    // The bichos' queries with the panel's character, over the player characters' data.
    class Consultas : public ConsultasBichoMision {
    public:
        explicit Consultas(SeleccionPanel& s) : seleccion(s) {}
        // The character of the interface's current panel once the interface has its panels.
        Bicho* GetBichoPanel() override;
        // The interface's multiple-selection panel while it is the current panel, and its list
        // and active character.
        SubInterfazMultiple* GetPanelMultiple() override;
        bool ContieneBicho(SubInterfazMultiple* panel, const Bicho* bicho) override;
        Bicho* GetBichoActivo(SubInterfazMultiple* panel) override;
        void SetBichoActivo(SubInterfazMultiple* panel, Bicho* bicho, int32_t escenario) override;
        // The in-game interface's panels: the current one, the one of a character (the current
        // one first), and a panel's character.
        ControlPersonaje* GetControlActual() override;
        ControlPersonaje* GetControlDeLista(const Bicho* bicho) override;
        Bicho* GetBichoDeControl(const ControlPersonaje* control) override;

    private:
        SeleccionPanel& seleccion;
    };

    Mision& mision;
    Consultas consultas;
    ServiciosConsultasBicho* consultasAnteriores = nullptr;
    bool instalada = false;
    std::vector<Enlace<Bicho>> seleccionados;
    Enlace<Bicho> activo;
    int32_t indiceAccion = ACCION_POR_DEFECTO;
};
