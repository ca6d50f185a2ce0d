// What the panels that drive a cursor action for their characters share (the backpack, crowd and
// multiple panels): the index of the current action in the panel's action table, the cursor shown
// and the pressed item. The interface's questions about the action are answered by the current
// action (none answers no), mouse moves over the world go to it and recompute the cursor, and a
// change of the "CURSOR_ARMAS" or "CURSOR_SENSIBLE" key chooses the action again when no item is
// pressed and the mouse moved.
//
// `Panel` is the panel kind extended, `Accion` the kind of the panel's cursor actions, `Item` the
// kind of its item buttons and `Seleccion` what the actions are given as the panel's characters
// (the one character, or the selected ones). The fields here are saved by the derived panels,
// each in its own order.
#pragma once

#include <cstdint>

#include "Juego/Interfaz/SubInterfaz.h"

class Area;
class Bicho;

template <class Panel, class Accion, class Item, class Seleccion>
class SubInterfazAccionCursor : public Panel {
public:
    void MueveRaton(const EventoRatonMundo& evento) override
    {
        if (Accion* accion = GetAccion()) {
            accion->MueveRaton(evento, GetSeleccion());
            CalculaCursor(&evento.punto);
        }
    }
    int32_t GetCursor() override { return cursor; }
    bool IsValidoSobreBicho(Bicho* otro) override
    {
        Accion* accion = GetAccion();
        return accion && accion->IsValidoSobreBicho(otro, GetSeleccion());
    }
    bool IsValidoSobreObjeto(Area* objeto) override
    {
        Accion* accion = GetAccion();
        return accion && accion->IsValidoSobreObjeto(objeto, GetSeleccion());
    }
    bool IsAccionEnCurso() override
    {
        Accion* accion = GetAccion();
        return accion && accion->IsValidoSobreAliados();
    }
    void SetCursorArmas(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton) override
    {
        const bool cambia = estado != this->cursorArmas;
        this->cursorArmas = estado;
        if (cambia && !itemActual && movido) {
            EligeAccion();
            CalculaCursor(&raton.punto);
        }
    }
    void SetOpcion(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton) override
    {
        (void)movido, (void)raton;
        this->opcion = estado;
    }
    void SetCursorSensible(uint8_t estado, uint8_t movido, const EventoRatonMundo& raton) override
    {
        const bool cambia = estado != this->cursorSensible;
        this->cursorSensible = estado;
        if (cambia && !itemActual && movido) {
            EligeAccion();
            CalculaCursor(&raton.punto);
        }
    }

protected:
    // The current action; null when the index names none.
    virtual Accion* GetAccion() const = 0;
    virtual Seleccion GetSeleccion() const = 0;
    // Chooses the action from the characters' state and the keys.
    virtual void EligeAccion() = 0;
    // The cursor of the current action over the mouse's pick (null for none).
    virtual void CalculaCursor(const PuntoCursor* punto) = 0;

    Item* itemActual = nullptr;
    int32_t cursor = SubInterfaz::CURSOR_POR_DEFECTO;
    int32_t indiceAccion = 0;
};
