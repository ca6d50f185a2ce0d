#pragma once
// The running mission's answers to the player behaviour: its second invulnerability switch and its
// viewers' request queue (the main view has no move to a character yet), and which scenes are
// looked at through that queue; and the patrol that holds a character prisoner.
#include "Juego/Personajes/ServiciosPersonajes.h"

class ColaPeticionesVista;
class SupraInterfaz;

class ServiciosPersonajesMision : public ServiciosPersonajes {
public:
    bool IsParteLlena(const char* dueno) const override;
    // The owner of a player character in a network game, through the owners the session keeps.
    void SetJugadorPersonaje(Bicho* bicho, int32_t jugador) override;
    int32_t GetJugadorDe(const Bicho* bicho) override;
    bool IsJuegoConDuenos() override;
    // A character riding a marked lift marks its panel; the parachute radio hides once used.
    void MarcaPersonaje(Bicho* bicho) override;
    void DesmarcaPersonaje(Bicho* bicho) override;
    void QuitaMarcaParacaidas() override;
    // A theft opens the inventory screen on the thief with its victim as the exchange partner,
    // while no other hand-over to that screen is pending.
    bool PuedeAbrirInventario(Bicho* bicho) override;
    void AbreInventarioRobo(Bicho* ladron, Bicho* victima) override;
    // A collectible picked up marks its piece of the mission's collection; the mission's rules
    // hold no rule that reads a pick-up.
    void MarcaColeccionable(int32_t indice) override;
    void NotificaObjetoCogido(Bicho*, Bicho*) override;
    // A held character walks after its patrol at the rows' catch-up speed, and leaves the squad
    // when its arrest ends.
    float GetVelocidadSeguimientoPatrulla(Ente* ente, float distancia) override;
    void QuitaPrisioneroPatrulla(Ente* ente, Bicho* bicho) override;
    bool IsInvulnerableProtas() override;
    // The character's panel hears of its looks through passages, and keeps its keyboard-driving
    // byte; keyboard driving on and off goes to the interface, which marks the driver's panel, or
    // the multiple selection that follows it, and the current multiple selection checks its shared
    // vehicle again.
    void EmpiezaMirada(Bicho* bicho) override;
    void TerminaMirada(Bicho* bicho) override;
    void EmpiezaControlTeclado(Bicho* bicho) override;
    void TerminaControlTeclado(Bicho* bicho) override;
    void ActualizaControlTeclado() override;
    void SetTecladoControl(ControlPersonaje* control, bool activo) override;
    // Every player behaviour gets the game's weapon handler.
    std::unique_ptr<ManejadorArma> CreaManejadorArma() override;
    // The interface's numbered phrases, when the mission has a loaded interface.
    void LanzaRespuestaVozBicho(Bicho* bicho, int32_t clave) override;
    // Outside a game whose characters have owners the one player is 0; the owners' own game does not
    // run yet, so there no player is taken for this one.
    bool IsJugadorLocal(int32_t jugador) override;
    // An inventory order was carried out (the drug poured from the inventory too): the inventory
    // window takes clicks again and its grids let go of the item they held.
    void RefrescaInventario(Bicho*) override;
    void RefrescaObjetos() override;
    // A character changed owner: the interface lets go of a dog another player now commands.
    void AvisaNuevoDueno(Bicho* bicho) override;
    // The in-game interface keeps the characters and asks for the inventory screen.
    void AbreVentanaInventario(Bicho* personaje, Bicho* objetivo) override;
    // The consent pop-ups of an exchange with another player's character: the mission keeps them
    // over its interface. The pop-ups find each player's name from the characters themselves.
    void AbrePeticionInventario(int32_t, Bicho* personaje, Bicho* objetivo) override;
    void AbreRespuestaInventario(int32_t, Bicho* personaje, Bicho* objetivo) override;
    void CierraPeticionInventario() override;
    void CierraRespuestaInventario() override;
    int32_t PideVistaPosicion(Bicho* bicho, const PosMundo& pos, int32_t tipo) override;
    int32_t PideVistaPosicionOrientada(Bicho* bicho, const PosMundo& pos, int32_t tipo,
                                       const AngulosVista& angulos) override;
    int32_t PideVistaBicho(Bicho* bicho, int32_t tipo) override;
    // The switch's camera view, of its own or a sibling's, as a position request for a character
    // the local player commands.
    int32_t PideVistaInterruptor(Bicho* personaje, Bicho* interruptor) override;
    void QuitaPeticionVista(int32_t id) override;
    bool GetDatosEscalaAccion(const Bicho* escala, DatosEscalaAccion& datos) override;
    // A hook's rope out of its behaviour's record: hanging, let down from a window, its two ends
    // (top first), approached at its foot alone when its top is more than the rope's length above.
    bool GetDatosGanchoAccion(const Bicho* gancho, DatosGanchoAccion& datos) override;
    // A portable ladder or a hook: busy while someone is on it or an operation runs, deployed
    // while it stands or hangs, else free to be taken.
    int32_t GetEstadoCogida(const Bicho* objeto) override;
    // Asks the world to take a deployed portable ladder down, or to unhook a hook, for the
    // character: 0 when it started and will end with its hand-over event.
    int32_t PideEntregaObjeto(Bicho* objeto, Bicho* personaje, Bicho* ventana) override;
    // A wire fence's cutting place and far side, each on its floor.
    int32_t GetPuntosAlambrada(const Bicho* alambrada, PosMundo* puntos) override;
    int32_t PideVistaObjeto(Bicho* bicho, int32_t tipo, Bicho* objeto) override;
    // A scene looked at through view requests: one seen with the subjective camera.
    bool IsEscenarioConPeticiones(int32_t indice) override;
    // The window or door a dying character handled closes, with its other side.
    void CierraPuerta(Bicho* paso) override;

private:
    static ColaPeticionesVista* Cola();
    static SupraInterfaz* Interfaz();
};
