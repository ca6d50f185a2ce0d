// What the running mission answers of the cursor actions' reads: its developer invulnerability
// switches, the inventory screen's rule, what a trip-wire trap publishes, an enemy soldier's rank by
// the uniform he wears, the in-game interface's panel an order is handed to by name, the end of the
// interface's global action and its shown panel's free-order and free-aim words. The
// vehicles' and the scenery behaviours' groups keep the answers of parts not built yet.
#pragma once

#include "Juego/Ordenes/ServiciosAccionesCursor.h"
#include "Juego/Ordenes/ServiciosContextual.h"

class ServiciosAccionesCursorMision : public ServiciosAccionesCursor {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool IsInvulnerable() override;
    bool PuedeAbrirInventario(const Bicho* bicho) override;
    bool GetEstadoTrampaCable(const Bicho* trampa, Bicho*& explosivo, Bicho*& cargador) override;
    bool EnviaOrdenAPanel(const char* nombre, Orden& orden, int32_t valor) override;
    // The interface's global action ends (its countdown button used or available again), and the
    // free-order and free-aim words of the interface's shown panel (none: false and 0).
    void TerminaAccionGlobal(int32_t usada) override;
    bool IsOrdenLibre() override;
    int32_t GetApuntadoLibre() override;
    int32_t GetRango(const Bicho* bicho) override;
};

// The context rules' reads that the running mission installs: every group it holds belongs to a
// part not built yet (the scenery behaviours' kind data, the climbable walls' points, a vehicle's
// gunner), so each says so and answers no until its owner fills it here.
class ServiciosContextualMision : public ServiciosContextual {
public:
    bool IsParteLlena(const char* dueno) const override;
};

// The one instance start-up installs.
ServiciosAccionesCursorMision& GetServiciosAccionesCursorMision();
ServiciosContextualMision& GetServiciosContextualMision();
