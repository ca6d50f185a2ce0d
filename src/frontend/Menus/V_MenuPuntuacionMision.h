// A mission's recorded score in the front end: the mission-end screen's score window, filled by the
// missions window with the profile's results of the selected mission, drawn over this window. Enter,
// Esc, a button press or the input device's menu commands 1, 4, 5, 6 and 7 go back to the missions
// window, which selects the row again.
#pragma once

#include <cstdint>

#include "frontend/Menus/V_VentanaMenu.h"

class PantallaFrontal;

class V_MenuPuntuacionMision : public V_VentanaMenu {
public:
    int32_t Crea(PantallaFrontal* pantalla, int32_t tipoDueno, const char* titulo, const GERect& r);
    // The score window loads its page; without one, the missions window shows again at once.
    void Muestra() override;
    void Oculta() override;
    void Pinta(GELienzo& lienzo) override;
    bool ProcesaTecla(int32_t contexto, const EventoInput& evento) override;
    void ProcesaRaton(int32_t contexto, const EventoInput& evento) override;
    void ProcesaMensaje(int32_t contexto, const EventoInput& evento) override;

private:
    void Vuelve();

    PantallaFrontal* frontal = nullptr;
};
