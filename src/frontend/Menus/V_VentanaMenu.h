// The base of every menu window: a full-display game window that belongs to an owner screen, is
// laid out on the 640 x 480 design area centred on the display, keeps the ordered list of its
// focusable controls (its elements) so that Up and Down move a keyboard focus through them, and
// turns its controls' notifications into actions of its owner. Concrete menus add their controls,
// their art and their actions; `Muestra` and `Oculta` prepare and undo a showing.
#pragma once

#include <cstdint>
#include <vector>

#include "utils/V_Ventana.h"

// What a menu window needs of the display it is shown on.
class PantallaMenu {
public:
    // The current video mode.
    virtual void GetModoVideo(int32_t& ancho, int32_t& alto) const = 0;
    // Forgets the mouse buttons held, so that a press that opened a window is not seen again.
    virtual void ReiniciaRaton() = 0;

protected:
    ~PantallaMenu() = default;
};

class V_VentanaMenu : public V_Ventana {
public:
    // Owner kinds: the front end, the in-game menu, the in-game menu of a network game.
    enum TipoDueno : int32_t { DUENO_MENU_PRINCIPAL = 0, DUENO_MENU_JUEGO = 1, DUENO_MENU_JUEGO_RED = 2 };
    static constexpr int32_t TECLA_ENTER = 13, TECLA_ESCAPE = 27, TECLA_ARRIBA = 38, TECLA_ABAJO = 40;
    static constexpr uint16_t COLOR_TEXTO = 0xD634, COLOR_RESALTADO = 0xFFFF;

    ~V_VentanaMenu() override;
    // Empties the element list, then the window part.
    void Destruye() override;
    virtual void Gancho() {}
    // Prepares art, layout and focus for showing; undone by `Oculta`.
    virtual void Muestra() {}
    virtual void Oculta() {}

    // Destroys what there was and creates the window (id 0, the title as its name): 0, or
    // non-zero when the window could not be made.
    int32_t Inicializa(PantallaMenu* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);
    void VaciaElementos() { elementos.clear(); }
    void AnadeElemento(V_Ventana* elemento);
    // Up (38) or Down (40): the next element, wrapping at both ends.
    void MueveFoco(int32_t tecla);
    // The current element, else the first, becomes the active child.
    void ActivaElementoActual();
    // The design origin for the current video mode, then `Muestra`.
    void CentraVentanaEnPantalla();
    // Forgets the mouse buttons, then `Oculta`.
    void Retira();
    // Presses the child under the mouse, else the active child (Enter).
    void PulsaElemento();
    // A key press without Shift, Ctrl or Alt: what the menus react to.
    static bool IsTeclaMenu(const EventoInput& evento);

    static uint16_t GetColorTexto() { return COLOR_TEXTO; }
    static uint16_t GetColorResaltado() { return COLOR_RESALTADO; }
    int32_t GetOrigenX() const { return origen[0]; }
    int32_t GetOrigenY() const { return origen[1]; }
    int32_t GetTipoDueno() const { return tipoDueno; }
    const std::vector<V_Ventana*>& GetElementos() const { return elementos; }
    V_Ventana* GetElementoActual() const { return elementoActual; }

protected:
    PantallaMenu* GetPantallaMenu() const { return pantallaMenu; }
    // The whole display, (0, 0, width, height) of the current mode.
    GERect GetRectPantalla() const;

    PantallaMenu* pantallaMenu = nullptr;
    int32_t tipoDueno = DUENO_MENU_PRINCIPAL;
    std::vector<V_Ventana*> elementos;
    V_Ventana* elementoActual = nullptr;
    int32_t origen[2] = {};
};
