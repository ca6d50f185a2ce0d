// The viewers' mouse handling as the running mission answers it while the in-game interface's
// panels are not part of the game: the selection holder of the mission (`SeleccionPanel`) stands in
// for the panel, and its current cursor action decides. A click on one of the squad's characters
// selects it (unless the current action takes the player's own characters as targets); any other
// click, and every pointer move, goes to the current action with the selected character; after a
// right click an action that allows it gives way to the character's default action. A box selects
// the squad's characters it collects. While several characters are selected, the pointer and the
// clicks go to the current group action (the multiple-selection table) with the whole selection,
// and so does the cursor; a click on one of the squad's characters still selects it alone.
//
// Once the mission's in-game interface is loaded with its panels and the application has its key
// mapping, the interface answers instead: the views' moves, clicks and bands reach it, and it
// decides what is a valid target and which cursor shows.
//
// Without a running mission (or before its selection exists) it answers as no interface does.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Vistas/PuntoCursor.h"

class AccionCursor;
class AccionCursorMultiple;
class SeleccionPanel;

class InterfazRatonJuego : public CaraInterfazRaton {
public:
    // The cursor action of a character with nothing chosen: walking, or for the dog its own.
    static int32_t GetAccionPorDefecto(const Bicho* bicho);
    // The group action of a multiple selection with no item button pressed: the group walk (the
    // interface's alternative mode, weapons cursor and vehicle cases are not part of the game yet).
    static constexpr int32_t ACCION_MULTIPLE_POR_DEFECTO = 1;
    // The cursor the selection's current action chooses for the pick: the group action's for a
    // multiple selection, the single action's otherwise; 0 without an action.
    static int32_t GetCursor(const SeleccionPanel& seleccion, const PuntoCursor& punto);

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

private:
    // The current group action while the selection is multiple; null otherwise.
    static AccionCursorMultiple* GetAccionMultiple(const SeleccionPanel& seleccion);
    SeleccionPanel* GetSeleccion() const;
    // Selects the character alone, with its default action.
    void Selecciona(SeleccionPanel& seleccion, Bicho* bicho);
};

class SupraInterfaz;
// The running mission's in-game interface once it is loaded with its panels and the key mapping
// is there; null otherwise.
SupraInterfaz* GetInterfazMision();

// The one instance start-up installs as `g_InterfazRaton`.
InterfazRatonJuego& GetInterfazRatonJuego();
