// The mission screens: the running mission, single player (kind 1) and in a network game (kind 2).
// They leave every key to the mission, so they do not test for Alt+Enter. The mission's own
// stepping and drawing reach them with the missions subsystem.
#pragma once

#include "Main/Pantallas/PantallaComun.h"

class PantallaMision : public PantallaComun {
public:
    explicit PantallaMision(GestorAplicacion& app) : PantallaComun(app, PANTALLA_MISION, false) {}
    // Without a mission nothing; with one, the key mapping first takes the keys and buttons held
    // this frame.
    void Actualiza() override;
    void PreparaMision() override;
    void PreparaPartidaCargada() override { sonidosPausados = 0; }
    int32_t GetCursor() override { return 0; }

    uint8_t IsSonidosPausados() const { return sonidosPausados; }
    uint8_t IsPrepararVisores() const { return prepararVisores; }

protected:
    PantallaMision(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, false) {}
    // The held keys and buttons of the input event manager go to the key mapping.
    void PasaEstadoTeclas();
    int32_t CreaPartes() override;

    uint8_t sonidosPausados = 0;  // the world's sounds were paused by `Sale`
    uint8_t prepararVisores = 0;  // the next `Entra` places the viewers at their start
};

class PantallaMisionRed : public PantallaMision {
public:
    explicit PantallaMisionRed(GestorAplicacion& app) : PantallaMision(app, PANTALLA_MISION_RED) {}
    void PreparaMisionReiniciada() override { PreparaMision(); }
};
