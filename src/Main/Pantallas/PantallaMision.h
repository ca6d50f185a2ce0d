// The mission screens: the running mission, single player (kind 1) and in a network game (kind 2).
// They own nothing of the mission (`g_Mision`, made by the application): every update they hand
// the held keys and buttons to the key mapping, advance the mission and keep the relative mouse
// pointer in the mode the mission asks for; every frame they draw it; they pass input to it
// through the key mapping; leaving, they pause the world's positional sounds and coming back
// they resume them. While the program's network session is open they draw its chat and notices
// over the mission, and its chat input, opened by the chat command, takes the keys first. Every operation does nothing while no mission exists. They leave every key to
// the mission, so they do not test for Alt+Enter.
#pragma once

#include "Main/Pantallas/PantallaComun.h"

class GestorSndFis;
class Mision;

// The running world's positional sounds; null without a world or with none.
GestorSndFis* SonidoMundo();

class PantallaMision : public PantallaComun {
public:
    explicit PantallaMision(GestorAplicacion& app) : PantallaComun(app, PANTALLA_MISION, false) {}
    // Key-state hand-over, the mission's step (the world advances), the pointer mode.
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void SaleRaton() override;
    void PierdeCaptura() override;
    void Entra() override;
    void Sale() override;
    void PreparaMision() override;
    void PreparaPartidaCargada() override { sonidosPausados = 0; }
    int32_t GetCursor() override;

    uint8_t IsSonidosPausados() const { return sonidosPausados; }
    // Set when the screen is left while its mission runs, cleared when it is entered again.
    uint8_t IsInterrumpida() const { return interrumpida; }
    uint8_t IsPrepararVisores() const { return prepararVisores; }

protected:
    PantallaMision(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, false) {}
    // The held keys (unless `conTeclas` is false) and buttons of the input event manager go to
    // the key mapping.
    void PasaEstadoTeclas(bool conTeclas = true);
    // Keeps the relative pointer in the mode the mission asks for.
    void ModoPuntero(Mision& mision);
    int32_t CreaPartes() override;
    // The shared steps of `Entra` and `Sale`; the network screen leaves the music list and the
    // capture alone.
    void EntraMision(bool conMusica);
    void SaleMision(bool liberaCaptura);

    uint8_t sonidosPausados = 0;  // the world's sounds were paused by `Sale`
    uint8_t prepararVisores = 0;  // the next `Entra` places the viewers at their start
    uint8_t interrumpida = 0;  // another screen interrupts the running mission
};

// The mission of a network game: it advances only through the network game's turns, which this
// screen ends once per update; its input goes as in a single-player game, orders through the
// dispatcher's network queue.
class PantallaMisionRed : public PantallaMision {
public:
    explicit PantallaMisionRed(GestorAplicacion& app) : PantallaMision(app, PANTALLA_MISION_RED) {}
    void Actualiza() override;
    void Entra() override;
    void Sale() override;
    void PreparaMisionReiniciada() override { PreparaMision(); }
};
