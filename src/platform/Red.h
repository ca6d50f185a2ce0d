// Network sessions: what the game's multiplayer connection expects of a session service. One peer
// hosts a session of at most 8 players; the others find it on the local network and join it. The
// host gives out the 32-bit player ids, keeps the table of players and sends it to every peer, so
// that all of them hold the same players in the same order. Messages travel reliably and in order;
// a client's message to everybody goes through the host, which passes it on under the id of the
// client it came from. Everything is polled from the caller's thread: no thread, no callback.
//
// Two transports stand behind a session: ENet over UDP, and an in-memory one for tests of several
// peers in one process. Either way every received frame is checked for length and range before use;
// a frame that fails is dropped with a message on standard error.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plataforma {

// The 128-bit identifier of the program: only sessions that carry the searcher's are found.
using IdentificadorRed = std::array<uint8_t, 16>;

// Where a search asks and where a host listens. The defaults are a player's: the search asks the
// local network's broadcast address (and 127.0.0.1), and a host listens on every interface. The
// environment overrides them (`AjustesRedDelEntorno`): the tests point both at 127.0.0.1.
struct AjustesRed {
    // Addresses the search datagrams go to, in order.
    std::vector<std::string> direccionesBusqueda = {"255.255.255.255", "127.0.0.1"};
    // Address the session and the answers to searches listen on; empty for every interface.
    std::string direccionEscucha;
    // Port the searches go to and the host answers on; 0 lets the system pick it for a host (tests
    // then give the picked port to the searcher).
    uint16_t puertoBusqueda = 28650;
};

// The defaults, with BRDL_RED_BUSQUEDA (addresses separated by commas), BRDL_RED_ESCUCHA and
// BRDL_RED_PUERTO from the environment when they are set.
AjustesRed AjustesRedDelEntorno();
// Whether an address text is a numeric IPv4 address in 127.0.0.0/8.
bool IsDireccionLocal(const std::string& direccion);

// The description a host publishes and a search reports.
struct DescripcionSesion {
    static constexpr size_t kMaxNombre = 32;
    std::string nombre;  // at most kMaxNombre characters
    uint8_t jugadores = 0;
    uint8_t maxJugadores = 8;
    bool cerrada = false;  // closed to new players
    std::array<uint32_t, 3> usuario = {0, 0, 0};
};

struct JugadorSesionRed {
    static constexpr size_t kMaxNombre = 32;
    uint32_t id = 0;
    std::string nombre;  // at most kMaxNombre characters
    bool servidor = false;  // the host's player
};

struct EventoRed {
    enum class Tipo : uint8_t {
        Mensaje,  // datos from player emisor, to destino (0: everybody)
        JugadorCreado,  // emisor: the new player
        JugadorDestruido,  // emisor: the player gone
        SesionPerdida,  // the session ended for this peer (the host left, or joining failed)
        DescripcionCambiada,
    };
    Tipo tipo = Tipo::Mensaje;
    uint32_t emisor = 0;
    uint32_t destino = 0;
    std::vector<uint8_t> datos;
};

// The largest message a session carries; a longer one is refused on sending and dropped on arrival.
constexpr size_t kMaxMensajeRed = 65536;
constexpr int kMaxJugadoresRed = 8;

// One session of this peer, hosted or joined.
class SesionRed {
public:
    virtual ~SesionRed() = default;
    virtual bool IsAnfitrion() const = 0;
    // This peer's player id; 0 while a join waits for the host's answer.
    virtual uint32_t IdLocal() const = 0;
    virtual bool IsPerdida() const = 0;
    // The players in the host's order (the host's player first).
    virtual std::vector<JugadorSesionRed> Jugadores() const = 0;
    virtual DescripcionSesion Descripcion() const = 0;
    // Host only: publishes a new description (to the searches and to the joined players).
    virtual void PonDescripcion(const DescripcionSesion& descripcion) = 0;
    // Sends to every other player, or to one player. False when the session is lost or the message
    // is empty or longer than kMaxMensajeRed.
    virtual bool EnviaATodos(const uint8_t* datos, size_t n) = 0;
    virtual bool EnviaA(uint32_t jugador, const uint8_t* datos, size_t n) = 0;
    // Takes the next event; false when none is waiting. Runs the transport meanwhile.
    virtual bool Sondea(EventoRed& evento) = 0;
    // Leaves the session (a host ends it for everybody).
    virtual void Cierra() = 0;
};

struct SesionEncontrada {
    std::string direccion;  // the host's address as text
    uint16_t puerto = 0;  // the session's port on it
    DescripcionSesion descripcion;
};

class ServicioRed {
public:
    virtual ~ServicioRed() = default;
    // Hosts a session with this description and a first player of that name (cut to 32
    // characters). Null, with the reason in error, when the transport cannot open it.
    virtual std::unique_ptr<SesionRed> CreaSesion(const DescripcionSesion& descripcion,
                                                  const std::string& nombreJugador, std::string& error) = 0;
    // Starts a join: the session answers with a JugadorCreado for every player once the host took
    // this peer in, or with SesionPerdida when it refused or never answered.
    virtual std::unique_ptr<SesionRed> UneSesion(const SesionEncontrada& sesion, const std::string& nombreJugador,
                                                 std::string& error) = 0;
    // Sends the search datagrams to the settings' addresses and forgets the sessions found before.
    virtual bool Busca() = 0;
    // The same, to that address alone (a numeric IPv4 address).
    virtual bool BuscaEn(const std::string& direccion) = 0;
    // Collects the answers that arrived since; each session once, latest description kept.
    virtual const std::vector<SesionEncontrada>& SesionesEncontradas() = 0;
    // The port the hosted sessions answer searches on (the picked one when the setting was 0); 0
    // before any session was hosted.
    virtual uint16_t PuertoBusqueda() const = 0;
};

// The ENet service; null (with error) when ENet cannot start.
std::unique_ptr<ServicioRed> CreaServicioRedENet(const AjustesRed& ajustes, const IdentificadorRed& programa,
                                                 std::string& error);

// An in-memory network that several services of one process share; a search on it finds every
// session hosted on it with the same identifier. Must outlive its services and sessions.
class RedMemoria;
std::shared_ptr<RedMemoria> CreaRedMemoria();
std::unique_ptr<ServicioRed> CreaServicioRedMemoria(std::shared_ptr<RedMemoria> red, const IdentificadorRed& programa);

// ---------------------------------------------------------------------------------------------
// Frames of the session protocol, exposed for the tests and the fuzz targets
// ---------------------------------------------------------------------------------------------

// The answer a host gives a search: the program's identifier, the session's port and description.
std::vector<uint8_t> CodificaRespuestaBusqueda(const IdentificadorRed& programa, uint16_t puerto,
                                               const DescripcionSesion& descripcion);
// False (and nothing written) for an answer that is short, long, malformed or of another program.
bool DecodificaRespuestaBusqueda(const uint8_t* datos, size_t n, const IdentificadorRed& programa, uint16_t& puerto,
                                 DescripcionSesion& descripcion);

}  // namespace plataforma
