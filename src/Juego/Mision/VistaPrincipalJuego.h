// The main view of the running game over the mission's viewer manager: the active viewer is the
// main view (its scenario, its angles, what it shows, under the dramatic inset or not), the
// manager's show and scroll operations move it, and the in-game interface's current panel answers
// the panel's questions (the character shown, the active one of a multiple selection). A ladder's exit is the top exit its behaviour publishes; an access point's, the exit
// at the far end of its ladder; the lift-like passage publishes none yet.
#pragma once

#include "Juego/Vistas/CamaraSeguimiento.h"

class GestorVisores;

class VistaPrincipalJuego : public CaraVistaPrincipal {
public:
    explicit VistaPrincipalJuego(GestorVisores& visores) : visores(visores) {}

    bool HayVista() override;
    int32_t GetEscenario() override;
    uint32_t GetGiro() override;
    uint32_t GetInclinacion() override;
    float GetZoom() override;
    bool IsPuntoDentro(const float punto[3]) override;
    bool IsBajoDrama(const float punto[3]) override;
    void MuestraConservandoPunto(int32_t escenario, const float objetivo[3], uint32_t giro, uint32_t inclinacion,
                                 float zoom) override;
    void GiraAnimado(uint32_t giro) override;
    void PonEnVista(int32_t escenario, const PosMundo& posicion, uint32_t giro, uint32_t inclinacion) override;
    void DesplazaHacia(const float punto[3]) override;

    bool IsPanelMultiple() override;
    Bicho* GetBichoSubInterfaz() override;
    bool IsEnPanel(const Bicho* bicho) override;
    Bicho* GetActivoPanel() override;
    void SetActivoPanel(Bicho* bicho, int32_t escenario) override;

    bool GetSalidaPaso(const Bicho* paso, SalidaPaso& salida) override;

private:
    GestorVisores& visores;
};
