// What the mission logic asks of the running mission: the screen's and the interface's reactions to
// a mission event, the piece count of the collection book, an interlude, the camera of the viewer
// under the mouse, and the viewers that follow a character. The mission implements it (`Mision`); `GetMisionIntendencia` answers the
// running one, or null while no mission runs.
#pragma once

#include <cstdint>
#include <optional>

class Bicho;
struct EventoInterludio;

class MisionIntendencia {
public:
    // The current screen's own reaction to a mission event.
    virtual void ConsultaPantalla(uint32_t codigo) = 0;
    // The in-game interface and the briefing hear a mission event.
    virtual void AvisaEventoMision(uint32_t codigo) = 0;
    // The pieces the collection book lays out; none when the mission has no book or it has no pages.
    virtual std::optional<int32_t> GetPiezasColeccionario() const = 0;
    // The first viewer goes to the interlude's scenario and camera, and the application is asked to
    // play its file at its window position.
    virtual void MuestraInterludio(const EventoInterludio& interludio) = 0;
    // The viewer under the mouse restarts its camera when it shows the scenario.
    virtual void ReiniciaCamaraEscenario(int32_t escenario) = 0;
    // Every active viewer whose camera follows the character stops its motion.
    virtual void DetieneVisoresSobre(const Bicho* bicho) = 0;

protected:
    ~MisionIntendencia() = default;
};

MisionIntendencia* GetMisionIntendencia();
