// The options window, the hub of the settings: two arrows that choose the display resolution by
// name, and buttons to the key configuration (front end only), the sound options and the game
// options. A video button leads to the video options window but has no place on the screen and
// none in the keyboard order. Escape or the right button goes back to the screen's entry window
// (the main menu, or the in-game menu).
//
// The video options window: a mode slider (0..3) and a detail slider over the library's picture,
// and an accept button. Accepting or leaving writes the slider's mode into the options when it
// changed, and goes back to the options window.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"

class PantallaOpciones;
class V_Barra;
class V_Boton;
class V_BotonTexto;

class V_VentanaOpciones : public V_VentanaMenu {
public:
    enum Boton : int32_t { VIDEO = 0, CONTROLES, SONIDO, JUEGO, NUM_BOTONES };
    // The arrows' hit areas, in design coordinates.
    static constexpr GERect FLECHA_IZQUIERDA{192, 129, 20, 18}, FLECHA_DERECHA{429, 129, 20, 18};
    static constexpr int32_t NUM_MODOS = 3;

    // The four buttons (controls only in the front end with a screen). 0, or non-zero when the
    // window could not be made.
    int32_t Crea(PantallaOpciones* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    void SetRect(const GERect& r) override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    // The library and its images, the mode from the options, the whole display.
    void Muestra() override;

    V_Boton* GetBoton(int32_t cual) const { return cual >= 0 && cual < NUM_BOTONES ? botones[cual] : nullptr; }
    int32_t GetIndiceModo() const { return indiceModo; }
    // The string-table id of a mode's name; null outside 0..2.
    static const char* GetIdModo(int32_t indice);

private:
    // The arrows: the next index each way, written to the options and told to the application.
    void CambiaModo(bool derecha);

    PantallaOpciones* opciones = nullptr;
    V_Boton* botones[NUM_BOTONES] = {};  // children: the window owns them
    int32_t indiceModo = 0;
};

class V_VentanaOpcionesVideo : public V_VentanaMenu {
public:
    static constexpr int32_t MODO_X = 305, MODO_Y = 120, DETALLE_X = 305, DETALLE_Y = 200;
    static constexpr int32_t ACEPTAR_X = 320, ACEPTAR_Y = 419;
    static constexpr uint16_t COLOR_ETIQUETAS = 0xF81F;

    int32_t Crea(PantallaOpciones* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    void SetRect(const GERect& r) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void Muestra() override;

    V_Barra* GetBarraModo() const { return modo; }
    V_Barra* GetBarraDetalle() const { return detalle; }
    V_BotonTexto* GetAceptar() const { return aceptar; }

private:
    // Leaving: the slider's mode written when it differs (on the in-game menus the display takes it
    // when the menu closes), then the options window.
    void Sale();

    PantallaOpciones* opciones = nullptr;
    FuenteGE fuenteEtiquetas, fuenteAceptar;
    V_Barra* modo = nullptr;
    V_Barra* detalle = nullptr;
    V_BotonTexto* aceptar = nullptr;
};
