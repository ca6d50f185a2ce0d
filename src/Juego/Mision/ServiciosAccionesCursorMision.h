// What the running mission answers of the cursor actions' reads: its developer invulnerability
// switches, the inventory screen's rule, what a trip-wire trap publishes and the in-game
// interface's panel an order is handed to by name. The vehicles' and the
// scenery behaviours' groups keep the answers of parts not built yet.
#pragma once

#include "Juego/Ordenes/ServiciosAccionesCursor.h"

class ServiciosAccionesCursorMision : public ServiciosAccionesCursor {
public:
    bool IsParteLlena(const char* dueno) const override;
    bool IsInvulnerable() override;
    bool PuedeAbrirInventario(const Bicho* bicho) override;
    bool GetEstadoTrampaCable(const Bicho* trampa, Bicho*& explosivo, Bicho*& cargador) override;
    bool EnviaOrdenAPanel(const char* nombre, Orden& orden, int32_t valor) override;
};

// The one instance start-up installs.
ServiciosAccionesCursorMision& GetServiciosAccionesCursorMision();
