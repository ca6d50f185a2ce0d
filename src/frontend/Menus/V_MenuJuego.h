// The in-game menu of a single-player mission: leave the mission, quick load, quick save, restart
// the mission, the load and save windows and the options, as seven image buttons down the panel
// that Up and Down move through. Esc, the right button and the device's command 0 go back to the
// mission. Opening it writes the profiles file. Only its own screen's owner kind (1) acts.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"

class GEImagen;
class V_Boton;
class V_VentanaConfirmacion;

// The in-game menu screen, as its main window uses it.
class PantallaEnJuego {
public:
    // The screen's other windows.
    enum VentanaJuego : int32_t {
        VENTANA_MENU = 0,
        VENTANA_CARGAR,
        VENTANA_GRABAR,
        VENTANA_OPCIONES,
        VENTANA_OPCIONES_VIDEO,
        VENTANA_OPCIONES_SONIDO,
        VENTANA_OPCIONES_JUEGO
    };

    virtual void CargaLibreria(const char* fichero, const char* nombre) = 0;
    virtual GEImagen* GetGraficoLibreria(const char* nombre) const = 0;
    virtual void MuestraVentana(int32_t cual) = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    // Back to the mission; the mission closed and the front end; the quick save loaded; the
    // current mission started again.
    virtual void VuelveAlJuego() = 0;
    virtual void SalDeLaPartida() = 0;
    virtual bool CargaRapida() = 0;
    virtual void ReiniciaMision() = 0;
    virtual bool IsSegundoPackPresente() const = 0;

protected:
    ~PantallaEnJuego() = default;
};

class V_MenuJuego : public V_VentanaMenu {
public:
    static constexpr const char* kLibreria = "DATA\\MENUS\\INGAME.GRL";
    static constexpr const char* kFondo = "INGAME";
    enum BotonJuego : int32_t {
        SALIR = 0,
        CARGA_RAPIDA,
        GRABA_RAPIDA,
        REINICIA,
        CARGAR,
        GRABAR,
        OPCIONES,
        NUM_BOTONES
    };
    // The answer the popup replays: the second data pack's question before a restart.
    static constexpr int32_t AVISO_SEGUNDO_PACK = 1;

    ~V_MenuJuego() override;
    int32_t Crea(PantallaMenu* menu, PantallaEnJuego* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);
    void Muestra() override;
    void Oculta() override;
    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    // The input device's menu commands: 0 back to the mission, 1 presses, 4 up, 5 down.
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

    V_Boton* GetBoton(int32_t cual) const { return cual >= 0 && cual < NUM_BOTONES ? botones[cual] : nullptr; }

private:
    bool IsActivo() const { return juego && tipoDueno == DUENO_MENU_JUEGO; }
    void Reinicia();
    void Vuelve();

    PantallaEnJuego* juego = nullptr;
    V_Boton* botones[NUM_BOTONES] = {};  // children
    V_VentanaConfirmacion* confirmacion = nullptr;  // a child
};
