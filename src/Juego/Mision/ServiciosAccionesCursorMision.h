// What the running mission answers of the cursor actions' reads: its developer invulnerability
// switches. The rest keeps the answers of parts not built yet.
#pragma once

#include "Juego/Ordenes/ServiciosAccionesCursor.h"

class ServiciosAccionesCursorMision : public ServiciosAccionesCursor {
public:
    bool IsInvulnerable() override;
};

// The one instance start-up installs.
ServiciosAccionesCursorMision& GetServiciosAccionesCursorMision();
