// The screen the options windows are shown on, the front end's or the single-player in-game menu's,
// as those windows use it: each screen owns one set of them. A window never shows another by
// itself: it asks the screen for a sibling of the set, or for the screen's entry window (the main
// menu in the front end, the in-game menu in a mission). What only the front end offers (the key
// configuration, the measured processor class and the performance test) is reached through
// `GetFrontal`, null on the in-game menu.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"

class GEFuente;
class GEImagen;
class PantallaFrontal;

class PantallaOpciones : public PantallaMenu {
public:
    // The windows of the set, and the screen's entry window.
    enum VentanaOpciones : int32_t { OPCIONES_ENTRADA = 0, OPCIONES, OPCIONES_VIDEO, OPCIONES_SONIDO, OPCIONES_JUEGO };
    // The fonts the windows draw with.
    enum FuenteFrontal : int32_t {
        FUENTE_8_LIBRETA = 0,
        FUENTE_12_COLOR,
        FUENTE_14,
        FUENTE_19_COLOR,
        FUENTE_26,
        FUENTE_6,
        FUENTE_CHAT
    };

    // Drops the background, closes the current window and opens this one centred as the root.
    virtual void MuestraVentanaOpciones(int32_t cual) = 0;
    // The background: a GRL library and its image of that name.
    virtual void CargaLibreria(const char* fichero, const char* nombre) = 0;
    // The background library's image of that name; null without a library or image.
    virtual GEImagen* GetGraficoLibreria(const char* nombre) const = 0;
    virtual GEFuente* GetFuente(int32_t cual) const = 0;
    // The screen's menu music: its volume while it plays; started or stopped after the options'
    // music switch.
    virtual void SetVolumenMusica(float volumen) = 0;
    virtual void ActualizaMusica() = 0;
    // Tells the application of a new video mode, so that what is laid out on the display lays
    // itself out again; the display takes the mode from the options when it is next set up.
    virtual void CambiaModoVideo(int32_t ancho, int32_t alto) = 0;
    // The video options were left with another mode: the in-game menu sets the display to the
    // options' mode when it is closed. Only the in-game menus ask it.
    virtual void MarcaModoVideoCambiado() = 0;
    // The front end; null on the in-game menu.
    virtual PantallaFrontal* GetFrontal() = 0;

protected:
    ~PantallaOpciones() = default;
};
