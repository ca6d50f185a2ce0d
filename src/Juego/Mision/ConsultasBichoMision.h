// The bichos' queries as the running mission answers them: the player characters' data, the
// in-game interface's character controls, its multiple-selection panel and the window its main
// view is shown in, and the sizes of the explosion kinds.
#pragma once

#include "Juego/Personajes/CarasPersonajes.h"

class ConsultasBichoMision : public ConsultasBichoPersonajes {
public:
    bool IsParteLlena(const char* dueno) const override;
    // The maximum radius of an explosion kind's row; -1 for a kind outside the table.
    float GetTamanoExplosion(int32_t tipo) override;
    // The interface's panels: the current one, the one of a character (the current one first),
    // and a panel's character; none while the mission has no interface.
    ControlPersonaje* GetControlActual() override;
    ControlPersonaje* GetControlDeLista(const Bicho* bicho) override;
    Bicho* GetBichoDeControl(const ControlPersonaje* control) override;
    // The multiple-selection panel while it is the current panel, its list and active character.
    SubInterfazMultiple* GetPanelMultiple() override;
    bool ContieneBicho(SubInterfazMultiple* panel, const Bicho* bicho) override;
    Bicho* GetBichoActivo(SubInterfazMultiple* panel) override;
    void SetBichoActivo(SubInterfazMultiple* panel, Bicho* bicho, int32_t escenario) override;
    // The character of the interface's current panel.
    Bicho* GetBichoPanel() override;
    // The rectangle of the window the main view is shown in; false without one.
    bool GetVentanaVisor(int32_t& x, int32_t& y, int32_t& ancho, int32_t& alto) override;
    // The window of the other side and the window's own bicho, as its record names them; null for
    // a bicho that publishes no window record.
    Bicho* GetVentanaEnlazada(const Bicho* ventana) override;
    Bicho* GetVentanaPropia(const Bicho* ventana) override;
};
