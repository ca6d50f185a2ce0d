// A screen whose content is a window tree: Alt+Enter first, then keys, mouse and the other
// messages go into the tree with the screen's context; the mouse's leaving, a lost capture and the
// cursor are the tree's too.
#pragma once

#include <cstdint>

#include "Main/Pantallas/PantallaComun.h"
#include "utils/GestorVentanas.h"

class GEFuente;

class PantallaVentanas : public PantallaComun {
public:
    // Only the keyboard reports whether a window took the event.
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void SaleRaton() override;
    void PierdeCaptura() override;
    int32_t GetCursor() override;

    GestorVentanas& GetGestorVentanas() { return gestor; }

protected:
    PantallaVentanas(GestorAplicacion& aplicacion, int32_t tipo, bool pruebaAltEnter, int32_t contexto)
        : PantallaComun(aplicacion, tipo, pruebaAltEnter), contexto(contexto)
    {}

    // The program's font of a menu font kind (`PantallaOpciones::FuenteFrontal`); Font_14 for an
    // unknown kind.
    static GEFuente* GetFuenteMenu(int32_t cual);

    GestorVentanas gestor;

private:
    int32_t contexto;
};
