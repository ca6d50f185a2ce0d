// The main menu, the first window of the front end and the one the opening videos end in: five
// text buttons (single player, multiplayer, options, credits, exit) centred down the middle of the
// design area, and the version line "Ver 1.0N" (N the data version of the global parameters) in
// the notebook font at the bottom right of the canvas. Up and Down move the focus through the
// buttons, wrapping; Enter presses the one under the mouse or the focused one. In developer mode M
// opens the developer mission list. It is the first window, so it has no "back".
#pragma once

#include <cstdint>
#include <memory>

#include "frontend/Menus/V_VentanaMenu.h"
#include "utils/FuenteGE.h"

class PantallaFrontal;
class V_BotonTexto;

class V_MenuPrincipal : public V_VentanaMenu {
public:
    enum Boton : int32_t { UN_JUGADOR = 0, MULTIJUGADOR, OPCIONES, CREDITOS, SALIR, NUM_BOTONES };
    // The version line: on the canvas, not shifted to the design area.
    static constexpr int32_t VERSION_X = 590, VERSION_Y = 473;
    static constexpr uint16_t COLOR_VERSION = 0x94B2;
    // Button i is centred on (320, 194 + 56 i) of the design area.
    static constexpr int32_t CENTRO_X = 320, PRIMERA_Y = 194, PASO_Y = 56;
    static constexpr int32_t TECLA_M = 77, TECLA_P = 80, TECLA_R = 82;

    ~V_MenuPrincipal() override;
    // The buttons with the texts "SPLA", "MPLY", "OPTI", "CRED", "EXIT" in the 19-point colour
    // font, in the focus order. 0, or non-zero when the window could not be made.
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);

    void SetRect(const GERect& r) override;
    void Pinta(GELienzo& lienzo) override;
    void Comando(V_Ventana* emisor, int32_t comando, int32_t parametro) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    // The input device's menu commands: 1 presses, 4 moves the focus up, 5 down.
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;
    // Drops the session's profile and mission, then gives the focus back where it was.
    void Muestra() override;
    void Oculta() override;

    // "Ver 1.%d%d" with 0 and the data version.
    void GetTextoVersion(char* texto, size_t tamano) const;
    V_BotonTexto* GetBoton(int32_t cual) const { return cual >= 0 && cual < NUM_BOTONES ? botones[cual] : nullptr; }

private:
    PantallaFrontal* frontal = nullptr;
    FuenteGE fuenteBotones;
    V_BotonTexto* botones[NUM_BOTONES] = {};  // children: the window owns them
};
