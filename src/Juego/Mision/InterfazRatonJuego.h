// The viewers' mouse handling as the running mission answers it: the mission's in-game interface,
// once it is loaded with its panels and the application has its key mapping, takes the views'
// moves, clicks and bands, and decides what is a valid target and which cursor shows (its current
// panel's cursor action). Without it (no mission, or an interface not loaded yet) it answers as no
// interface does.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Vistas/PuntoCursor.h"

class InterfazRatonJuego : public CaraInterfazRaton {
public:
    // The running mission's viewer-picking flag; picking is allowed without a mission.
    bool IsPicadoPermitido() override;
    bool IsInterfazActiva() override;
    int32_t GetModoPuntero() override;
    bool HayManejadorCursor() override;
    bool AccionAceptaObjetos() override;
    bool AccionAceptaArea(Area* area) override;
    bool AccionAceptaBicho(Bicho* bicho) override;
    void MueveRaton(const EventoRatonMundo& evento) override;
    void ClickRaton(const EventoRatonMundo& evento) override;
    void SeleccionaBichos(const std::vector<Bicho*>& bichos) override;
    int32_t GetFlagsSeleccion(const Bicho* bicho) override;
    bool IsComandoLocal(const Bicho* bicho) override;
    // The viewers' new pick goes to the mission, whose interface keeps it as the mouse state its
    // held keys (the context and weapons keys) are read with.
    void AvisaPuntoRaton(const PuntoCursor& punto) override;
};

class SupraInterfaz;
// The running mission's in-game interface once it is loaded with its panels and the key mapping
// is there; null otherwise.
SupraInterfaz* GetInterfazMision();
class SubInterfazMultiple;
// That interface's multiple-selection panel while it is the current panel; null otherwise.
SubInterfazMultiple* GetPanelMultipleMision();

// The one instance start-up installs as `g_InterfazRaton`.
InterfazRatonJuego& GetInterfazRatonJuego();
