// The collection window of the mission end: it shows the page of the collection book the mission
// keeps when the book has pages, and otherwise passes straight on; a key or click moves on to the
// score window with the running world's statistics.
#pragma once

#include "frontend/Menus/V_MenuPantallaLista.h"

class V_MenuColeccionario : public V_MenuPantallaLista {
public:
    void Pinta(GELienzo& lienzo) override;
    void Actualiza() override { V_Ventana::Actualiza(); }
    // Enter or Escape pressed: moves on (handled); other keys are not handled.
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    // A left or right press moves on.
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void Comando(V_Ventana*, int32_t, int32_t) override {}
    // The whole display; it opens the running mission's collection book when the book has pages,
    // else it moves on at once. Hiding it closes the book.
    void Muestra() override;
    void Oculta() override;

private:
    void Avanza();
};
