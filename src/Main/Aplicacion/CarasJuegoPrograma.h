// What the game's parts ask of the application, handed to them at start-up and taken back at
// shutdown by the program's services: for the bichos, the text-and-picture screen showing a file,
// whether the mouse manager is busy replaying or recording input, the change to the menu screen
// and whether another screen interrupts the mission screen; for the music, the voice replies and the weather, the application's current screen and
// whether the mouse manager is free of a replay.
#pragma once

#include <cstdint>

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Sonido/ServiciosAudio.h"

class AplicacionBichosPrograma : public ServiciosAplicacionBicho {
public:
    void PideCambioPantallaTexto(const char* ruta) override;
    bool IsRatonOcupado() override;
    void PideMenu() override;
    // The interruption flag of the mission screen of the game being played (single player or
    // network).
    bool IsPantallaMisionInterrumpida() override;
};

class AudioPrograma : public ServiciosAudio {
public:
    int32_t GetTipoPantalla() override;
    bool IsRatonLibre() override;
    // While the network game loads the shared save.
    bool IsCargando() override;
};
