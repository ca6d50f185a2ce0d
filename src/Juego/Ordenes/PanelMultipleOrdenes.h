// The multiple-selection panel of the in-game interface as the group cursor actions and the
// group item buttons see it: the characters it commands, in selection order, and its two ways of
// sending an order, to all of them at once or to one of them. Both set the order's player first.
#pragma once

#include <cstdint>
#include <vector>

class Bicho;
struct Orden;

class PanelMultipleOrdenes {
public:
    virtual ~PanelMultipleOrdenes() = default;
    // The selected characters still in the world, in selection order.
    virtual std::vector<Bicho*> GetSeleccionados() const = 0;
    // Sends the order for every selected character; `valor` goes with it unchanged.
    virtual void EnviaOrden(Orden& orden, int32_t valor) = 0;
    // Sends the order for that one character.
    virtual void EnviaOrdenABicho(Orden& orden, Bicho* bicho) = 0;
};

// The active multiple-selection panel; null while there is none.
PanelMultipleOrdenes* GetPanelMultipleOrdenes();
void PonPanelMultipleOrdenes(PanelMultipleOrdenes* panel);
