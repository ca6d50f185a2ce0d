// What the running mission gives the backpack panels: the main view (its angles, what it shows,
// whether a point is on screen, the free viewing directions of a look-at), the viewer manager's
// view requests and its pick under the mouse, the application's key mapping, and the icons and
// flashing highlight of the characters. The mission installs it with its order dispatcher and
// takes it back with it; what is not answered here keeps the empty answers (no relative mouse, no
// zoom effect, no imposed action, no keyboard control, no activator targets).
#pragma once

#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Vistas/PuntoCursor.h"

class Mision;

class EntornoPanelMochilaMision : public EntornoPanelMochila {
public:
    explicit EntornoPanelMochilaMision(Mision& mision) : mision(mision) {}

    bool GetAngulosVisorPrincipal(uint32_t& giro, uint32_t& inclinacion) override;
    bool IsVisibleEnVisorPrincipal(const Bicho* bicho) override;
    bool IsEnPantalla(const Bicho* objetivo) override;
    bool PreparaVista(Bicho* personaje, Bicho* objetivo, PosicionVista& vista) override;
    int32_t AnadePeticion(Bicho* personaje, const PosicionVista& vista, int32_t tipo) override;
    void QuitaPeticion(int32_t id) override;
    bool IsComandoActivo(const char* comando) override;
    void PonIcono(Bicho* bicho, int32_t icono) override;
    void Destella(Bicho* bicho) override;
    const PuntoCursor* GetPuntoRaton() override;

private:
    Mision& mision;
    PuntoCursor puntoRaton;
};
