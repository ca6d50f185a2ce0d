// The music of a running mission. Each scenario names a track of the mission's track table; the
// list plays the track of the scenario the active viewer shows, switches when the player looks at
// another scenario, and lets the mission logic replace it by a named track (an override), either
// for good or for a while (a temporary override, after which the put-aside track resumes). Tracks
// play as streamed sounds, looped ones through the physical sound manager's named sounds.
//
// States: 2 stopped (after initialisation), 1 scenario music, 3 override, 0 disabled after a
// sound that could not start (only a new initialisation leaves it), 4 suspended under a briefing. A scenario without music
// silences the list while it is shown and no longer: the next scenario with music plays again.
#pragma once

#include <cstdint>
#include <vector>

class NodoDatos;

struct PistaMusica {
    char fichero[33] = {};
    char nombre[32] = {};
};

// A playing track: its index (-1 none), its sound (a kept named sound's number or a plain stream
// handle; 0 none) and whether it is a kept named sound.
struct RanuraMusica {
    int32_t pista = -1;
    int32_t sonido = 0;
    uint8_t guardado = 1;
};

// What a saved game keeps of the list: the valid flag, both slots, the state and the override
// bookkeeping.
struct EstadoListaMusicas {
    uint8_t valida = 0;
    RanuraMusica actual;
    RanuraMusica guardada;
    int32_t estado = 2;
    int32_t numeroTemporal = -1;
    uint8_t temporalEnCurso = 0;
    uint8_t volverAEscenario = 0;
    int32_t contadorTemporal = 0;
};

class ListaMusicas {
public:
    // SUSPENDIDA: silenced by a briefing screen until `Reanuda`; a saved game keeps it as PARADA.
    enum Estado : int32_t { DESACTIVADA = 0, ESCENARIO = 1, PARADA = 2, TEMPORAL = 3, SUSPENDIDA = 4 };

    ListaMusicas() = default;
    ~ListaMusicas() { Libera(); }
    ListaMusicas(const ListaMusicas&) = delete;
    ListaMusicas& operator=(const ListaMusicas&) = delete;

    // The track table ("MUSICAS") and the default ("MUSICA_POR_DEFECTO") from the mission's
    // music block (null: the built-in tracks, default entry 0), and each scenario's track. 0, or
    // 1 with the list invalid when the default names no track.
    int32_t Inicializa(const NodoDatos* nodo);
    void Libera();
    int32_t Reinicia();
    void ActualizaPista();
    void ActualizaEscenario();
    void ActualizaTemporal();
    void Para();
    void Activa();
    // Stops the current tracks and keeps the list silent until `Reanuda`, which puts it back in
    // its stopped state (no effect in another state), from which `Activa` plays again.
    void Suspende();
    void Reanuda();
    void Restablece(bool iniciar);
    void SetVolumen(float volumen);
    void Reproduce(const char* nombre);
    int32_t ReproduceTemporal(const char* nombre, bool guardado);
    void TerminaTemporal(int32_t numero);
    int32_t BuscaPista(const char* nombre) const;
    const PistaMusica* GetPista(int32_t indice) const;

    bool IsValida() const { return valida != 0; }
    int32_t GetEstado() const { return estado; }
    const RanuraMusica& GetActual() const { return actual; }
    const RanuraMusica& GetGuardada() const { return guardada; }
    int32_t GetPistaEscenario(int32_t escenario) const;
    int32_t GetNumPistas() const { return int32_t(pistas.size()); }
    int32_t GetNumeroTemporal() const { return numeroTemporal; }

    // The saved state, and its restoring over a list initialised from the same mission: 0, or 1
    // (nothing changed) for a state or a track that cannot be. The restored slots keep the sounds
    // given: a kept named sound goes on under its number, which the physical sound manager
    // restores with the saved game; nothing is started here.
    EstadoListaMusicas GetEstadoGuardado() const;
    int32_t SetEstadoGuardado(const EstadoListaMusicas& e);

    // Smaller steps.
    void IniciaPista(int32_t pista, bool guardadoNuevo);
    void ReproducePorNombre(const char* nombre, bool guardadoNuevo);
    // Starts a slot's track (nothing while the game's music is off); false, with the slot emptied
    // and the list disabled, when the track is invalid or its sound cannot start.
    bool IniciaRanura(RanuraMusica& r);
    void ParaRanura(RanuraMusica& r);
    void ParaRanuras();
    void ParaGuardada();
    void PausaRanura(RanuraMusica& r);
    void ReanudaRanura(RanuraMusica& r);
    void SetVolumenRanura(RanuraMusica& r, float volumen);
    bool IsRanuraActiva(const RanuraMusica& r) const;
    void GuardaActual();
    void RestauraGuardada();
    void RestauraYActiva();
    void TerminaTemporalB() { RestauraYActiva(); }
    void ReiniciaRanuras();
    int32_t SiguienteNumero();

private:
    uint8_t valida = 0;
    RanuraMusica actual;
    RanuraMusica guardada;
    std::vector<int32_t> pistasEscenario;
    std::vector<PistaMusica> pistas;
    int32_t estado = PARADA;
    uint8_t temporalEnCurso = 0;
    uint8_t volverAEscenario = 0;
    int32_t numeroTemporal = -1;
    int32_t contadorTemporal = 0;
};
