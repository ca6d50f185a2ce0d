// What the running mission gives the backpack panels: the main view (its angles, what it shows,
// whether a point is on screen, the free viewing directions of a look-at), the viewer manager's
// view requests and its pick under the mouse, the application's key mapping, and the icons and
// flashing highlight of the characters. The mission installs it with its order dispatcher and
// takes it back with it; what is not answered here keeps the empty answers (no relative mouse, no
// zoom effect, no imposed action, no keyboard control, no activator targets).
#pragma once

#include "Juego/Interfaz/SubInterfazMochila.h"
#include "Juego/Interfaz/SubInterfazMultiple.h"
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

// What the running mission gives the multiple-selection, crowd and backpack panels to follow their
// characters: the mouse's pick and the key mapping, the scenarios the active and the main views
// show, the window or door a character crosses, the main view's camera moves and the interface's
// scene-change notice, and the world's mark of the character whose vision is active. The cabins
// of vehicles keep the empty answers until vehicles are part of the game; a character's immediate
// scene-change mark, the transfers it crosses and its selection flags are not read yet.
class EntornoPanelesSeleccionMision : public EntornoPanelesSeleccion {
public:
    explicit EntornoPanelesSeleccionMision(Mision& mision) : mision(mision) {}

    const PuntoCursor* GetPuntoRaton() override;
    bool IsComandoActivo(const char* comando) override;
    int32_t GetEscenarioActivo() override;
    int32_t GetEscenarioPrincipal() override;
    int32_t GetEscenarioAlias(int32_t escenario) override;
    bool IsVisibleEnPrincipal(const Bicho* bicho) override;
    // The window or door the character uses: its own scenario and the one behind it.
    bool GetPasoBicho(const Bicho* bicho, int32_t& origen, int32_t& destino, bool& transfer) override;
    const void* GetRegistroPaso(const Bicho* bicho) override;
    void CamaraVaABicho(Bicho* bicho) override;
    void CamaraSigueBicho(Bicho* bicho) override;
    void CamaraSigueBichoPorPaso(Bicho* bicho) override;
    void MuestraEscenario(int32_t escenario) override;
    void MarcaBicho(Bicho* bicho) override;

private:
    Mision& mision;
    PuntoCursor puntoRaton;
};
