// The commands of a briefing timeline: one object per command line, configured once when the file
// is loaded, started the first time it becomes current, deleted with the timeline. Instant commands
// act when they start and hold the timeline for their TIMER; background commands enter the
// player's background list when they start and keep running beside the timeline on their channel
// until they end, are replaced on it or are stopped. This file holds the two bases and the commands
// that steer the timeline and the game (waits, jumps, events, the game's running and drawing, the
// sound switches); the camera commands are in ComandosVisor.h.
#pragma once

#include <cstdint>
#include <string>

class GELienzo;
class NodoDatos;
class ReproductorBriefing;

// The channels that tie background commands to their waits and stops.
enum CanalBriefing : int32_t {
    CANAL_TIEMPO = 1,
    CANAL_WAVE = 2,  // 2 to 5: the four voice channels
    CANAL_WAVE_M = 6,
    CANAL_WAVE_M_FADE = 7,
    CANAL_GOTO = 8,  // 8 to 14: the smooth moves of viewers 0 to 6
    CANAL_VIDEO = 15,
    CANAL_SIGUE_BICHO = 17,
    CANAL_GIRA_CAMARA = 19,
    CANAL_BMP = 20,
    CANAL_FADE = 21,
    CANAL_INTERLUDIO = 22,
};

// A text parameter of a command; false when absent (or not a text).
bool LeeTextoComando(const NodoDatos* parametros, const char* clave, std::string& salida);

class ComandoBriefing {
public:
    virtual ~ComandoBriefing();
    // Clears configured and answers whether it was set; subclasses free what they hold first.
    virtual bool Libera();
    // Base: the remaining count goes down one; busy while it is still above 0.
    virtual bool IsOcupado();
    virtual void Pinta(GELienzo& lienzo) { (void)lienzo; }
    virtual void Inicia() {}
    virtual void RecibeMensaje(const char* texto) { (void)texto; }
    virtual void RecibeEvento(uint32_t codigo) { (void)codigo; }
    virtual void AlSalir() {}
    // Whether the next command runs in the same tick once this one is left: TIMER is 0.
    virtual bool IsEncadenado() { return timer == 0; }
    virtual void SetCuenta(int32_t n) { cuenta = n; }
    virtual void Termina() { SetCuenta(0); }

    // Owner, TIMER (default 0), counts cleared, configured; then the class's own parameters. 0, or
    // non-zero (and not configured) when a required parameter is missing.
    int32_t Configura(ReproductorBriefing* reproductor, const NodoDatos* parametros);

    bool IsConfigurado() const { return configurado != 0; }
    int32_t GetTimer() const { return timer; }
    int32_t GetCuenta() const { return cuenta; }
    bool IsIniciado() const { return iniciado != 0; }
    void SetIniciado() { iniciado = 1; }

protected:
    // The class's own parameters, after the base's; 0 or non-zero. `parametros` may be null (every
    // parameter at its default).
    virtual int32_t LeeParametros(const NodoDatos* parametros)
    {
        (void)parametros;
        return 0;
    }

    ReproductorBriefing* dueno = nullptr;
    uint8_t configurado = 0;
    int32_t timer = 0;
    int32_t cuenta = 0;
    uint8_t iniciado = 0;
};

class ComandoBriefingFondo : public ComandoBriefing {
public:
    explicit ComandoBriefingFondo(int32_t canal) : canal(canal) {}
    // Starting is entering the owner's background list.
    void Inicia() override;
    // Leaving the background list.
    virtual void Finaliza() {}
    // Per tick while listed.
    virtual void Actualiza() {}
    // Per frame while listed.
    virtual void PintaFondo(GELienzo& lienzo) { (void)lienzo; }
    virtual void Pausa() {}
    virtual void Reanuda() {}
    // True when this tick's update will end it: a wait on its channel may pass in this tick.
    virtual bool IsUltimoTick() const { return false; }

    // Runs `Actualiza`; true while not stopping, or while a stopping command lingers.
    bool IsActivo();
    void SetTerminando(bool valor);
    bool IsTerminando() const { return terminando != 0; }
    int32_t GetCanal() const { return canal; }

protected:
    int32_t canal;
    uint8_t terminando = 0;
    int32_t permanencia = 0;
    int32_t cuentaPermanencia = 0;
};

// WAIT and the waits on a background channel. A channel wait passes in the tick its command ends.
class CBEspera : public ComandoBriefing {
public:
    explicit CBEspera(int32_t canal) : canal(canal) {}
    bool IsOcupado() override;
    void SetCuenta(int32_t n) override;
    int32_t GetCanal() const { return canal; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    int32_t canal;
    int32_t cuentaPropia = 0;
    uint8_t avisado = 0;
};

// Waits until a text has been received (at any time after loading); letter case is ignored.
class CBEsperaMensaje : public ComandoBriefing {
public:
    bool IsOcupado() override { return recibido == 0; }
    void RecibeMensaje(const char* texto) override;
    void Termina() override;
    bool IsRecibido() const { return recibido != 0; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    std::string mensaje;
    uint8_t recibido = 0;
};

// Waits until a mission event has been received (at any time after loading).
class CBEsperaEvento : public ComandoBriefing {
public:
    bool IsOcupado() override { return recibido == 0; }
    void RecibeEvento(uint32_t codigo) override;
    void Termina() override;
    uint32_t GetEvento() const { return evento; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    uint32_t evento = 0;
    uint8_t recibido = 0;
};

// Jumps to its label each time it is passed, not only when it starts, so that a loop goes round
// again; a jump already asked for (a skip) is not overridden.
class CBGoto : public ComandoBriefing {
public:
    void Inicia() override;
    bool IsOcupado() override;
    int32_t GetIndice() const { return indice; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    int32_t indice = -1;
};

// Jumps by the value of a mission flag, read when the command starts.
class CBIfGoto : public ComandoBriefing {
public:
    void Inicia() override;

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    int32_t flag = -1;
    int32_t indiceVerdadero = -1;
    int32_t indiceFalso = -1;
};

// Where a skip request goes: a label (ETIQ) or the end (END true); exactly one of them.
class CBOnEscGoto : public ComandoBriefing {
public:
    void Inicia() override;
    int32_t GetDestino() const { return destino; }

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    int32_t destino = -1;
};

class CBLanzaEvento : public ComandoBriefing {
public:
    void Inicia() override;

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    uint32_t evento = 0;
};

class CBRunJuego : public ComandoBriefing {
public:
    explicit CBRunJuego(bool valor) : valor(valor) {}
    void Inicia() override;

private:
    bool valor;
};

class CBDrawJuego : public ComandoBriefing {
public:
    explicit CBDrawJuego(bool valor) : valor(valor) {}
    void Inicia() override;

protected:
    int32_t LeeParametros(const NodoDatos* parametros) override;

private:
    bool valor;
    bool paraSiempre = false;
};

// Stops every sound, only while the game is not running.
class CBSoundOff : public ComandoBriefing {
public:
    void Inicia() override;
};

class CBVolumenCero : public ComandoBriefing {
public:
    void Inicia() override;
};

class CBRestauraVolumen : public ComandoBriefing {
public:
    void Inicia() override;
};

class CBInvulnerable : public ComandoBriefing {
public:
    void Inicia() override;
};

// Ends the command running on its channel.
class CBDetiene : public ComandoBriefing {
public:
    explicit CBDetiene(int32_t canal) : canal(canal) {}
    void Inicia() override;

private:
    int32_t canal;
};

class CBQuitaCara : public ComandoBriefing {
public:
    void Inicia() override;
};
