// The briefing, tutorial and interlude screens (kinds 10, 11, 12 and 14). Each plays something
// loaded just before it becomes current and then asks for its next screen. A briefing plays a
// timeline (ReproductorBriefing) over the loaded mission: it ticks it, lets the mission run and be
// drawn under it when the timeline says so, hands it the skip and pause keys, the texts sent to the
// current screen and the mission's events, and puts the mission's interface and main viewer back
// as they were when it leaves. A briefing whose timeline did not load ends at once on its first
// update. A tutorial plays a mission's order list beside the timeline it names, and hands the
// mission to the player while the orders give control.
#pragma once

#include <memory>

#include "Main/Pantallas/PantallaComun.h"
#include "Main/Pantallas/PantallaMision.h"
#include "frontend/Briefing/ReproductorBriefing.h"

class EntornoBriefing;
class Interludio;
class EntornoBriefingMision;
class EntornoOrdenesMision;
class OrdenesBriefing;
class RedAplicacion;

class PantallaBriefing : public PantallaComun {
public:
    explicit PantallaBriefing(GestorAplicacion& app);
    ~PantallaBriefing() override;
    void Libera() override;
    // Loads a timeline file of "DATA\BRIEFING\"; 0 on success.
    int32_t Carga(const char* fichero);
    void Entra() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    // The mission's viewers pick nothing while a briefing is current: leaving gives them picking
    // back, and the main viewer its view.
    void Sale() override;
    void RecibeMensaje(const char* nombre) override;
    void RecibeEvento(int32_t codigo) override;

    void SetTipoSiguiente(int32_t tipo) { tipoSiguiente = tipo; }
    int32_t GetTipoSiguiente() const { return tipoSiguiente; }
    // A briefing shown alone, before the missions window of the front end.
    void SetSoloBriefing(bool solo) { soloBriefing = solo; }
    bool IsSoloBriefing() const { return soloBriefing; }
    bool IsCargado() const;
    bool IsPausado() const { return pausado != 0; }
    // Null when it could not be made.
    ReproductorBriefing* GetReproductor() const { return reproductor.get(); }

    // The bands drawn over the top and bottom of the 640 x 480 screen when the mission is not
    // shown under the briefing.
    static constexpr int32_t ALTO_BANDA = 120;

protected:
    PantallaBriefing(GestorAplicacion& app, int32_t tipo);
    int32_t CreaPartes() override;
    // The timeline player; null when it cannot be had.
    virtual std::unique_ptr<ReproductorBriefing> CreaReproductor();

    // The end event of the timeline reaches the world's mission logic, when both exist.
    void LanzaEventoFinal();
    void Termina(bool conEvento);

private:
    // The mission is under way once it has run more than three ticks.
    static bool IsMisionEnCurso();

    std::unique_ptr<EntornoBriefing> entorno;
    std::unique_ptr<ReproductorBriefing> reproductor;
    bool soloBriefing = false;
    int32_t tipoSiguiente = PANTALLA_MENU_PRINCIPAL;
    uint8_t pausado = 0;
    // The main viewer's view when the briefing was entered.
    uint8_t vistaGuardada = 0;
    int32_t escenarioGuardado = 0;
    float puntoGuardado[3] = {0.0f, 0.0f, 0.0f};
    int32_t camaraGuardada = -1;
    int32_t giroGuardado = 0;
    int32_t inclinacionGuardada = 0;
    float zoomGuardado = -1.0f;
};

// The briefing of a network game, which every player sees alike: each update only ends the network
// turn, and the turn steps the timeline (AvanzaBriefing) and then ticks the mission with the
// timeline's game-running flag (IsMundoActivo), so the briefing and the world move at one turn on
// every peer. Escape and the right button do not leave: they ask the host to end the briefing for
// all, and the screen changes only when the turn carries that end (TerminaBriefing). The turn also
// releases the timeline's waits once every player's wait has ended (MarcaSaltado). A timeline that
// did not load ends at the first turn, on every peer alike. Outside a network game it runs as the
// single-player briefing.
class PantallaBriefingRed : public PantallaBriefing, private RedBriefing {
public:
    explicit PantallaBriefingRed(GestorAplicacion& app) : PantallaBriefing(app, PANTALLA_BRIEFING_RED) {}
    void Entra() override;
    void Sale() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;

    // One step of the timeline; true when it has ended (or never loaded), and then the end event is
    // raised and the next screen asked for.
    bool AvanzaBriefing();
    // Whether the world runs under the briefing: true without a loaded timeline.
    bool IsMundoActivo() const;
    void TerminaBriefing() { Termina(true); }
    void MarcaSaltado();

private:
    // The network face while a network game is played; null otherwise.
    RedAplicacion* RedActiva() const;
    // A timeline wait on a voice or video that ended here.
    void PideFinWave() override;
};

// A tutorial mission: its order list and the timeline the order file names. While the orders keep
// the control, each tick runs the orders, then the timeline, then a world tick when the timeline
// lets the game run, and the mission is drawn only when the timeline draws it; while the player
// has the control, the mission runs as on the mission screen, with input, beside the orders and
// the timeline's background commands. The order elements and the label "Tutorial" are drawn over
// everything. When the orders have all run, the mission screen follows. Alt+Enter is tested only
// while the timeline plays.
class PantallaTutorial : public PantallaMision {
public:
    explicit PantallaTutorial(GestorAplicacion& app);
    ~PantallaTutorial() override;
    void Libera() override;
    // Loads an order file of "DATA\BRIEFING\" and, when it loads, the timeline it names; 0 on
    // success. One that fails leaves the screen as one that did not load.
    int32_t Carga(const char* fichero);
    void Entra() override;
    void Sale() override;
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void RecibeMensaje(const char* nombre) override;
    void RecibeEvento(int32_t codigo) override;

    bool IsCargado() const;
    // Whether the player holds the mission now.
    bool IsControlJugador() const { return control != 0; }
    OrdenesBriefing* GetOrdenes() const { return ordenes.get(); }
    ReproductorBriefing* GetReproductor() const { return reproductor.get(); }

    static constexpr const char* kEtiqueta = "Tutorial";

protected:
    int32_t CreaPartes() override;

private:
    // Shows or hides the cursor and the mission's interface as the orders give or take control.
    void AplicaControl(bool conControl);

    std::unique_ptr<EntornoBriefingMision> entornoBriefing;
    std::unique_ptr<EntornoOrdenesMision> entornoOrdenes;
    std::unique_ptr<OrdenesBriefing> ordenes;
    std::unique_ptr<ReproductorBriefing> reproductor;
    uint8_t control = 0;
};

// An interlude scene over the mission: while it is loaded, each tick runs one world tick and then
// one tick of the scene, and the scene done (or Escape) returns to the mission; each frame draws the
// mission and the scene over it. One that did not load shows nothing and waits for Escape.
class PantallaInterludio : public PantallaComun {
public:
    explicit PantallaInterludio(GestorAplicacion& app);
    ~PantallaInterludio() override;
    // Loads an interlude scene of "DATA\INTERLUDIOS\" with its window's top-left corner at
    // (par0, par1); 0 on success.
    int32_t Carga(const char* fichero, int32_t par0, int32_t par1);
    void Actualiza() override;
    void Pinta(GELienzo& lienzo) override;
    uint8_t ProcesaEvento(const EventoInput& evento) override;
    void Sale() override;
    void Libera() override;
    int32_t GetTipoSiguiente() const { return tipoSiguiente; }
    bool IsCargado() const { return cargado; }
    // Null when it could not be made.
    Interludio* GetInterludio() const { return interludio.get(); }

protected:
    int32_t CreaPartes() override;

private:
    bool cargado = false;
    int32_t tipoSiguiente = PANTALLA_MISION;  // an interlude always returns to the mission
    std::unique_ptr<Interludio> interludio;
};
