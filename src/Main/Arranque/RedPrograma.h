// The network game's objects of the program: the connection, the session set-up, the ownership of
// the characters and the network mission list. Made at start-up, they answer the faces of the game
// that ask who owns a character, who the local player is and what the players are called; outside
// a network game those answers are a single player's (nobody owns a character, the local player is
// 0). It is the application's network face: in a network game the screens end each update through
// it, and its session's turn loop advances the mission.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Interfaz/PeticionInventario.h"
#include "Main/Aplicacion/ServiciosAplicacion.h"
#include "Main/Arranque/JuegoRedPrograma.h"
#include "net/ConexionRed.h"
#include "net/DuenosPersonajes.h"
#include "net/MisionesRed.h"
#include "net/PartidaRed.h"
#include "net/V_VentanaConexion.h"
#include "frontend/Menus/PantallaFrontal.h"
#include "utils/FuenteGE.h"

class GELienzo;
class OpcionesLinea;
struct EventoInput;

class RedPrograma : public DuenosPersonajesSeleccion,
                    public JugadoresPeticionInventario,
                    public RedAplicacion,
                    public RedFrontal {
public:
    RedPrograma();
    ~RedPrograma() override;

    // Reads the mission list, clears the owners, starts the connection and hands the faces over.
    // `versionDatos` is the set-up check the session carries. 0, or 1 when the connection cannot
    // start (the program runs on without network games).
    int32_t Crea(int32_t versionDatos);
    // Takes the faces back and closes the connection.
    void Libera();
    // The command-line start: "playername" with "ip" or "host"; "ECON" is fatal on a wrong one.
    int32_t IniciaLobby(const OpcionesLinea& opciones);

    // The developer run "-PruebaRed <updates>" of a command-line start: the host hosts at once, a
    // client searches until it finds the session and joins it; every update runs the set-up
    // messages, and each time the table of players is complete and has changed it is printed
    // ("Red: jugadores <id> <name> <colour>..."). After that many updates the peer leaves and the
    // program ends.
    void IniciaPrueba(int32_t actualizaciones);
    void ActualizaPrueba();
    // The developer run's game: once `jugadores` players are in the table the host starts the
    // session's network mission on every peer; after `vueltas` turns run the peer prints
    // "Red: fin vuelta T mundo XXXXXXXX XXXXXXXX" (its last world check words) and the program
    // ends. With `volcado` each peer writes the turn dump (OUTPUT\INFDBR_S.TXT on the host,
    // OUTPUT\INFDBR.TXT on a client) and the world check runs.
    // `pedidos` ("T:QUE,..."), the requests this peer raises once it has run T turns in all:
    // PAUSA (a pause, which this peer ends 50 updates after it began), GRABA, CARGA, RESTART, SALIR; DESVIA:NAME moves that
    // bicho one unit east on this peer alone (a test of the world check). With `cargaInicial` the
    // peers start by loading their network quick save instead of starting the mission; "T" counts
    // every turn run on this peer since its game started, across loads and restarts; the peer
    // prints "Red: COLO" when it sees the session lost. A mission that ends is told ("Red: fin mision
    // R en la vuelta T"); its end windows are passed on as Enter would pass them, and the score
    // window ends the run ("Red: puntuacion TIME G1 .. G8 TOTAL") once another peer left or 2,000
    // updates passed.
    void IniciaPruebaJuego(int32_t jugadores, int32_t vueltas, bool volcado, const std::string& pedidos = {},
                           bool cargaInicial = false);
    // The network mission the developer run's host hosts (its index in the list; the first by
    // default). SALIRBRIEFING among the requests asks to leave the network briefing; the peer prints
    // "Red: briefing empieza|termina en la vuelta T" when the network briefing screen comes or goes.
    void SetPruebaMision(int32_t indice) { pruebaMision = indice; }
    // "-VolcadoRed" without the developer run's game: a network game started from the lobby
    // writes the same turn dump, with the world check on.
    void SetVolcado(bool volcado) { pruebaVolcado = volcado; }
    // A recording played through the lobby ("-PruebaRedLobby N"): every playback holds where it
    // stands while this peer's lobby waits for the others, that is while the open session, its
    // game not begun, has fewer than N players, or this peer owns a character and another player
    // owns none. Recorded clicks then meet the lobby as the others left it, however slow they are.
    // In the game that follows, a playback goes on a frame only once a turn has run since its last
    // frame (unless the game is paused, ended or its session lost), and not at all while a load or a
    // restart waits for the host's go: the recording's waits count the game's turns, however many
    // frames the wait for the other peers' orders and loads takes.
    void SetPruebaLobby(int32_t jugadores);
    bool IsLobbyEsperando();

    // While a network session is open: the chat and the notices drawn over the screen, in the
    // application's chat and interface fonts; the chat input takes the key events while it is open.
    bool IsSesionAbierta();
    void PintaEstado(GELienzo& lienzo) override;
    bool ProcesaTeclaChat(const EventoInput& evento) override;
    void AbreChat() override;
    bool IsChatAbierto() override { return partida.IsChatAbierto(); }
    void CuentaEscape() override { partida.CuentaEscapeEspera(); }
    void PideSalirDeBriefing() override { partida.PideSalirDeBriefing(); }
    void QuitaRetencionBriefing() override { partida.QuitaRetencionBriefing(); }
    void PideFinWave() override { partida.PideFinWave(); }

    // ---- The application's network face ----
    // Starts the session's network mission on this peer and its turn loop (the multiplayer screens
    // call it on every peer when the host starts the game); false when the mission did not start.
    // A network game runs from here until it is left.
    bool EmpiezaMisionRed(const std::string& carpeta, const std::string& fichero);
    // The multiplayer windows' start, on every peer when the host starts: the session's network
    // mission, or this peer's network quick save with `cargaRapida`, starts at the frame's network
    // update, once the windows that asked have returned. A start that fails here is reported and
    // leaves the session, so that the others see it end instead of waiting for this peer.
    void PideMisionRed(bool cargaRapida);
    bool IsMisionRedPedida() const { return misionPedida; }
    bool IsPartidaRed() override { return duenos.IsPartidaRed(); }
    void PidePausa() override { partida.PidePausa(); }
    void PideGrabar() override { partida.PideGrabar(); }
    void CargaPartidaRed() override { partida.CargaPartidaRed(); }
    void PideOpcion(int32_t codigo) override { partida.PideSwitchCheat(codigo); }
    void PideRestart() override { partida.PideRestart(); }
    void MisionFracasada() override
    {
        if (partida.IsJuegoIniciado()) partida.MisionFracasada();
    }
    // Leaving goes through the host: every peer quits at the same turn.
    void PideAbandonar() override { partida.PideAbandonar(); }
    // The mission's scored end: reported to the session, and ready at one turn on every peer.
    bool IsListo() override { return partida.PideFinMision(); }
    void FinVuelta() override;
    // The session left the game: back to the menus, no longer a network game.
    void SaleJuegoRed();

    int32_t GetJugadorDeComando(const char* nombre) const override;
    int32_t GetJugadorLocal() const override;
    bool IsControlLocalPermitido() const override;
    void SetJugadorDeComando(const char* nombre, int32_t jugador) override;
    int32_t GetLadoLocal() const override;
    // A versus game: every character counts as near the others.
    bool IsTodosPersonajes() const override;
    const char* GetNombreJugador(int32_t jugador) override;

    // The front end's face: a command-line start goes to the host's network missions or to the
    // client's session wait; otherwise the connection starts again.
    bool IsDesdeLineaComandos() const override { return partida.IsDesdeLineaComandos(); }
    void SetVentanaLobby(PantallaFrontal& frontal) override;
    void Desconecta() override { partida.Desconecta(); }
    RedVentanas GetVentanas() { return {&conexion, &partida, &misiones, &duenos}; }

    ConexionRed& GetConexion() { return conexion; }
    DuenosPersonajes& GetDuenos() { return duenos; }
    MisionesRed& GetMisiones() { return misiones; }
    PartidaRed& GetPartida() { return partida; }

private:
    ConexionRed conexion;
    DuenosPersonajes duenos;
    MisionesRed misiones;
    PartidaRed partida;
    JuegoRedPrograma juego;
    FuenteGE fuenteChat, fuenteAvisos;
    void ActualizaPruebaJuego();
    bool PasaFinMisionPrueba();
    void SalePruebaTrasPuntuacion();
    void EmpiezaPruebaJuego();
    void PidePrueba(const std::string& que, const std::string& bicho);
    // The network game of this peer starting from its network quick save.
    bool EmpiezaCargaRed(const std::string& carpeta, const std::string& fichero);
    void IniciaVueltas(const std::string& carpeta, const std::string& fichero);
    void EmpiezaMisionPedida();
    // The turn dump of a game with the dump on (OUTPUT\INFDBR_S.TXT on the host, OUTPUT\INFDBR.TXT on
    // a client).
    void AbreVolcado();
    bool misionPedida = false, cargaPedida = false;
    int32_t pruebaRestante = -1;
    int32_t pruebaJugadores = 0, pruebaVueltas = 0;
    bool pruebaVolcado = false, pruebaEmpezada = false, pruebaCarga = false, pruebaColo = false;
    int32_t pruebaMision = 0, pruebaLobby = 0, pruebaLobbyVueltas = -1;
    bool pruebaBriefing = false;
    struct PedidoPrueba {
        int32_t vuelta = 0;
        std::string que, bicho;
        bool hecho = false;
    };
    std::vector<PedidoPrueba> pruebaPedidos;
    int32_t pruebaTotal = 0, pruebaUltima = 0, pruebaPausa = -1;
    bool pruebaPausaPropia = false;
    bool pruebaFin = false, pruebaPuntuacion = false;
    int32_t pruebaPasos = 0, pruebaEspera = 0;
    int32_t pruebaVuelta = 0;
    bool pruebaPerdida = false;
    std::string pruebaTabla;
};

// The program's one, from start-up to shutdown; null outside them.
RedPrograma* GetRedPrograma();
// The program's network objects as the multiplayer windows call them; all null outside them.
RedVentanas GetRedVentanas();
int32_t CreaRedPrograma(int32_t versionDatos);
void BorraRedPrograma();
// The developer run's update, once per frame.
void ActualizaPruebaRed();
// The program's network session's chat and notices over a screen, and its chat input; nothing
// (false) while no session is open.
void PintaEstadoRed(GELienzo& lienzo);
bool ProcesaTeclaChatRed(const EventoInput& evento);
void AbreChatRed();
bool IsChatAbiertoRed();
