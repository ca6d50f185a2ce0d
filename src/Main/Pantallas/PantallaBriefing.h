// The briefing, tutorial and interlude screens (kinds 10, 11, 12 and 14). Each plays something
// loaded just before it becomes current and then asks for its next screen. The players of
// timelines, order scripts and interlude scenes arrive with the menus and briefings subsystem;
// until then nothing loads, and a briefing that did not load ends at once on its first update.
#pragma once

#include "Main/Pantallas/PantallaComun.h"

class PantallaBriefing : public PantallaComun {
public:
    explicit PantallaBriefing(GestorAplicacion& app) : PantallaComun(app, PANTALLA_BRIEFING, true) {}
    // Loads a timeline file; 0 on success.
    int32_t Carga(const char* fichero);
    void Entra() override;
    void Actualiza() override;
    // The mission's viewers pick nothing while a briefing is current: leaving gives them picking
    // back.
    void Sale() override;

    void SetTipoSiguiente(int32_t tipo) { tipoSiguiente = tipo; }
    int32_t GetTipoSiguiente() const { return tipoSiguiente; }
    // A briefing shown alone, before the missions window of the front end.
    void SetSoloBriefing(bool solo) { soloBriefing = solo; }
    bool IsSoloBriefing() const { return soloBriefing; }
    bool IsCargado() const { return cargado; }

protected:
    PantallaBriefing(GestorAplicacion& app, int32_t tipo) : PantallaComun(app, tipo, true) {}
    int32_t CreaPartes() override;

private:
    bool cargado = false;
    bool soloBriefing = false;
    int32_t tipoSiguiente = PANTALLA_MENU_PRINCIPAL;
};

// In a network game the network turn steps the briefing; one that did not load still ends at once,
// so that no player is left on a screen with no way out.
class PantallaBriefingRed : public PantallaBriefing {
public:
    explicit PantallaBriefingRed(GestorAplicacion& app) : PantallaBriefing(app, PANTALLA_BRIEFING_RED) {}
};

// A tutorial mission. It tests for Alt+Enter only while its timeline plays.
class PantallaTutorial : public PantallaComun {
public:
    explicit PantallaTutorial(GestorAplicacion& app) : PantallaComun(app, PANTALLA_TUTORIAL, false) {}
    // Loads an order script and the timeline it names; 0 on success.
    int32_t Carga(const char* fichero);
};

class PantallaInterludio : public PantallaComun {
public:
    explicit PantallaInterludio(GestorAplicacion& app) : PantallaComun(app, PANTALLA_INTERLUDIO, true) {}
    // Loads an interlude scene; 0 on success.
    int32_t Carga(const char* fichero, int32_t par0, int32_t par1);
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Sale() override { cargado = false; }
    int32_t GetTipoSiguiente() const { return tipoSiguiente; }

protected:
    int32_t CreaPartes() override;

private:
    bool cargado = false;
    int32_t tipoSiguiente = PANTALLA_MISION;  // an interlude always returns to the mission
};
