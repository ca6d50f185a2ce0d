// What the mission logic asks of the running mission: the screen's and the interface's reactions to
// a mission event, the piece count of the collection book, an interlude, the camera of the
// viewer under the mouse, the viewers that follow a character, the three endings with the network
// game's hand-shake and the local player's id, the mission's own texts, its music, and what the
// score reads of the campaign (the mission's list entry, the active profile's record and points,
// the difficulty). The mission implements it (`Mision`); `GetMisionIntendencia` answers the
// running one, or null while no mission runs.
#pragma once

#include <cstdint>
#include <optional>

class Bicho;
struct EventoInterludio;

// The running mission's entry in the campaign mission list, as the score reads it.
struct EntradaPuntuacionMision {
    bool enLista = false;
    int32_t conceptos = 0;  // the scoring mask ("CONCEPTOS_PUNTUA")
    int32_t tipo = 0;  // 0 main, 1 minor ("CHICHINABO"), 2 tutorial
};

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

    // ---- Endings (results 1, 2 and 3 of the end screen) ----
    virtual void TerminaConAviso(const char* texto) = 0;
    virtual void TerminaFracasada(const char* texto) = 0;
    // The nine values: total, time, secondary objectives, damage, enemies down, down without
    // shooting, gagged, times seen, scenarios.
    virtual void TerminaConPuntuacion(const char* texto, const int32_t valores[9]) = 0;
    // Whether the network game lets a scored ending go on (always outside a network game), and the
    // network pause asked for while it does not.
    virtual bool IsFinRedListo() = 0;
    virtual void PidePausaRed() = 0;
    // A text of the mission's own string table; null when it has none.
    virtual const char* GetTextoMision(uint32_t identificador) = 0;
    // The local player's id in the network game; -1 outside one.
    virtual int32_t GetIdJugadorRed() const = 0;
    // The mission's music list plays the piece of that name.
    virtual void ReproduceMusica(const char* nombre) = 0;

    // ---- What the score reads ----
    virtual EntradaPuntuacionMision GetEntradaPuntuacion() = 0;
    // The active profile's record of this mission: its count at that difficulty, or -1 when the
    // profile has no record of the mission (or there is no active profile).
    virtual int32_t GetCuentaPerfil(int32_t dificultad) = 0;
    // The active profile's points at the current difficulty over the records that count.
    virtual int32_t GetPuntosPerfil() = 0;
    // The mission's file name ("MIS" of the list).
    virtual const char* GetFicheroMision() const = 0;
    virtual int32_t GetDificultad() const = 0;
    // The level a difficulty name ("FACIL", "NORMAL", "DIFICIL") names; -1 for none.
    virtual int32_t GetIndiceDificultad(const char* nombre) const = 0;

protected:
    ~MisionIntendencia() = default;
};

MisionIntendencia* GetMisionIntendencia();
