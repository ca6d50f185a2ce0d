// The network game's objects of the program: the connection, the session set-up, the ownership of
// the characters and the network mission list. Made at start-up, they answer the faces of the game
// that ask who owns a character, who the local player is and what the players are called; outside
// a network game those answers are a single player's (nobody owns a character, the local player is
// 0). The turn loop of a running network game is not part of the program yet.
#pragma once

#include <cstdint>
#include <string>

#include "Juego/Bichos/SeleccionPersonajes.h"
#include "Juego/Interfaz/PeticionInventario.h"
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

class RedPrograma : public DuenosPersonajesSeleccion, public JugadoresPeticionInventario, public RedFrontal {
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

    // While a network session is open: the chat and the notices drawn over the screen, in the
    // application's chat and interface fonts; the chat input takes the key events while it is open.
    bool IsSesionAbierta();
    void PintaEstado(GELienzo& lienzo);
    bool ProcesaTeclaChat(const EventoInput& evento);
    void AbreChat();
    bool IsChatAbierto() const { return partida.IsChatAbierto(); }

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
    FuenteGE fuenteChat, fuenteAvisos;
    int32_t pruebaRestante = -1;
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
