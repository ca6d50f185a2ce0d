// The single door of every network message, local ones included. It keeps the session's players,
// sends through the connection in the two ways the session needs (a request to the host, a
// broadcast by the host), and queues every message this peer must act on, from the network or from
// itself, so that every peer runs the same stream of messages in the same order.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "net/MensajeRed.h"

class ConexionRed;

// One player of the session.
struct JugadorRed {
    enum : uint32_t { SERVIDOR = 1, ESPECTADOR = 2 };
    static constexpr int kMaxNombre = 32;
    uint32_t id = 0;
    char nombre[kMaxNombre + 1] = {};
    uint8_t sincronizado = 0;
    uint32_t flags = 0;
};

class GestorMensajesRed {
public:
    static constexpr int32_t kMaxJugadores = 8;

    GestorMensajesRed() = default;
    ~GestorMensajesRed() = default;
    GestorMensajesRed(const GestorMensajesRed&) = delete;
    GestorMensajesRed& operator=(const GestorMensajesRed&) = delete;

    // Forgets every queued message, takes the players from the connection. Returns 0.
    int32_t Inicializa(ConexionRed* conexion);

    // The host's broadcast: sent to every other player; on the host also queued under its id.
    void EnviaATodos(const MensajeRed& mensaje);
    // The request to the host: sent to it from a client; queued on the host itself.
    void Envia(const MensajeRed& mensaje);
    // Sent to every other player with no copy; queued on this peer alone.
    void DifundeSinCopia(const MensajeRed& mensaje);
    void EncolaLocal(const MensajeRed& mensaje);
    // A message that arrived from a player (the transport's sender id). Bytes that are no message
    // are dropped with a line on standard error.
    void RecibeMensaje(uint32_t emisor, uint32_t destino, const uint8_t* datos, uint32_t tamano);
    // Whether only the host may send the message: the broadcasts of its set-up and of the turn
    // loop, and every confirmed message. From anybody else it is dropped.
    static bool IsSoloDelAnfitrion(const MensajeRed& mensaje);
    // The oldest queued message, now the caller's; null when none.
    std::unique_ptr<MensajeRed> SacaMensaje();
    int32_t GetNumMensajes() const { return static_cast<int32_t>(llegadas.size()); }

    int32_t BuscaJugador(uint32_t id) const;
    // Null for a position outside 0 .. count - 1.
    const JugadorRed* GetJugador(int32_t posicion) const;
    const JugadorRed* BuscaAnfitrion() const;
    int32_t GetNumJugadores() const { return numJugadores; }

    void CierraSesion();
    void AbreSesion();
    void LimpiaSincronizacion();
    bool IsTodosSincronizados() const { return todosSincronizados; }

    void JugadorCreado();
    void JugadorDestruido(uint32_t id);
    void SesionPerdida();

    bool IsPerdido() const { return perdido; }
    bool IsAbierto() const { return abierto; }
    bool IsJugadoresCambiados() const { return jugadoresCambiados; }
    void LimpiaJugadoresCambiados() { jugadoresCambiados = false; }

private:
    void Encola(std::unique_ptr<MensajeRed> mensaje);
    void Enumera();

    bool inicializado = false;
    bool perdido = false;
    std::array<JugadorRed, kMaxJugadores> jugadores{};
    int32_t numJugadores = 0;
    // The arrival queue; each message's sender position goes with it, so that a departed player's
    // messages can be dropped (the queue of each player is the part of this one with its id).
    std::deque<std::unique_ptr<MensajeRed>> llegadas;
    ConexionRed* conexion = nullptr;
    bool todosSincronizados = true;
    bool abierto = true;
    bool jugadoresCambiados = false;
};
