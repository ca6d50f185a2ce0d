// The in-game menu of a network game: leave the game, quick load, quick save, restart the mission
// and the options, as five image buttons that Up and Down move through. Leaving and restarting
// are not done here: they are requests of the network session, which the host carries out on
// every peer at once. Esc and the right button go back to the mission. Only its own screen's
// owner kind (2) acts.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_MenuJuego.h"

// The network in-game menu screen, as its main window uses it beyond `PantallaEnJuego`.
class PantallaEnJuegoRed {
public:
    // The menu closes and the session's quit request goes to the host.
    virtual void Sal() = 0;
    virtual void GrabaRapidaRed() = 0;
    // The quick save loaded with the session's loading flag up; the menu closes when it loaded.
    virtual void CargaRapidaRed() = 0;
    // The menu closes and the session's restart request goes to the host.
    virtual void PideCargaRed() = 0;

protected:
    ~PantallaEnJuegoRed() = default;
};

class V_VentanaMenuJuegoRed : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\INGAME.GRL";
    static constexpr const char* kFondo = "INGAMERED";
    enum BotonJuegoRed : int32_t { SALIR = 0, CARGA_RAPIDA, GRABA_RAPIDA, REINICIA, OPCIONES, NUM_BOTONES };

    ~V_VentanaMenuJuegoRed() override;
    int32_t Crea(PantallaMenu* menu, PantallaEnJuego* pantalla, PantallaEnJuegoRed* red, int32_t tipoDueno,
                 const char* titulo, const GERect& r);
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;

    V_Boton* GetBoton(int32_t cual) const { return cual >= 0 && cual < NUM_BOTONES ? botones[cual] : nullptr; }

private:
    bool IsActivo() const { return juego && red && tipoDueno == DUENO_MENU_JUEGO_RED; }
    void Vuelve();

    PantallaEnJuego* juego = nullptr;
    PantallaEnJuegoRed* red = nullptr;
    V_Boton* botones[NUM_BOTONES] = {};  // children
};
