// What the player behaviour's tick, events and impacts need of parts of the game built later or
// held above it: the suits and the dog's character rules, the numbered items' data, the doors, the character ownership table, the interface's
// voice replies and owner notices, the mission's second invulnerability switch, the viewers'
// request queue, keyboard driving and the hot-air balloon's state. Each group answers "nothing
// done" until its part fills it: the game fills what is built (`InstalacionJuego`), the rest stays
// empty and the behaviour takes its failure path (no suit changes, no script, no view request...).
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Comun/PosMundo.h"
#include "Juego/Personajes/ManejadorArma.h"

class Bicho;
class ComporUsuario;
class Ente;
class ControlPersonaje;

// What a ladder's behaviour publishes for the actions that use it: its two access points, each on
// its floor polygon, and its flags.
// The camera of an inset view of a position: rotation and tilt (binary angles) and zoom.
struct AngulosVista {
    uint32_t giro = 0;
    uint32_t inclinacion = 0;
    float zoom = 1.0f;
};

struct DatosEscalaAccion {
    PosMundo accesoArriba;  // pairs with the climb-up destination's polygon
    PosMundo accesoAbajo;  // pairs with the climb-down destination's polygon
    uint8_t portatil = 0;  // "PORTATIL" or "SABANA"
    uint8_t usable = 0;
    uint8_t soloAbajo = 0;  // reached only from below
    uint8_t sabana = 0;  // "SABANA"
    uint8_t bajada = 0;  // a sheet rope that has been let down
};

// What a grappling hook's behaviour publishes for the hook action: whether its rope hangs
// (deployed), whether it was let down from above, its rope flag, the rope's two ends on their
// floors and the height above which the top end is too steep to be approached.
struct DatosGanchoAccion {
    uint8_t desplegado = 0;
    uint8_t descolgado = 0;
    uint8_t cuerda = 0;
    PosMundo extremo1;
    PosMundo extremo2;
    float umbral = 0.0f;
};

// How a portable ladder or hook may be taken: it has no record, somebody is on it (or it is
// busy), it is deployed (hung, hooked: it must be handed over), or it lies free.
enum EstadoCogida : int32_t {
    ESTADO_COGIDA_SIN_DATOS = 0,
    ESTADO_COGIDA_OCUPADO = 1,
    ESTADO_COGIDA_DESPLEGADO = 2,
    ESTADO_COGIDA_SUELTO = 3,
};

// The view request kind of a character looking through a passage.
constexpr int32_t PETICION_VISTA_PASO = 2;

class ServiciosPersonajes {
public:
    virtual ~ServiciosPersonajes() = default;
    // Whether the face answers the operations of that part of the game (the owner named with each
    // group below).
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- Scenery and items (scenery behaviours' logic) ----
    // The number a numbered item (kind 7) carries (0 none) and whether its data marks it gone.
    virtual int32_t GetNumeroObjeto(const Bicho*) { return 0; }
    virtual void SetNumeroObjeto(Bicho*, int32_t) {}
    virtual bool IsObjetoGastado(const Bicho*) { return false; }
    virtual void CierraPuerta(Bicho*) {}

    // ---- Character ownership (network) ----
    // The ownership table entry of the character: the owner's player, or -1.
    virtual void SetJugadorPersonaje(Bicho*, int32_t) {}
    virtual int32_t GetJugadorDe(const Bicho*) { return -1; }
    virtual bool IsJuegoConDuenos() { return false; }

    // ---- The interface (its voice replies by code are `ServiciosMuerte::LanzaRespuestaVoz`) ----
    // The character's own spoken reply of that code.
    virtual void LanzaRespuestaVozBicho(Bicho*, int32_t) {}
    // ---- The interface's marks and notices ----
    // A character joined an owner.
    virtual void AvisaNuevoDueno(Bicho*) {}
    // The mark of the character's panel while it rides a lift, and the parachute radio's elements
    // hidden once it is used.
    virtual void MarcaPersonaje(Bicho*) {}
    virtual void DesmarcaPersonaje(Bicho*) {}
    virtual void QuitaMarcaParacaidas() {}
    // The item display of the interface drawn again (an item was used up or changed).
    virtual void RefrescaObjetos() {}

    // ---- The inventory display and window (the interface) ----
    // The theft inventory window: whether the character may open an exchange now (no window, no
    // theft) and the window opened for a thief and its victim.
    virtual bool PuedeAbrirInventario(Bicho*) { return false; }
    virtual void AbreInventarioRobo(Bicho* /*ladron*/, Bicho* /*victima*/) {}
    // The inventory display shows the character's items again.
    virtual void RefrescaInventario(Bicho*) {}

    // ---- The inventory screen (missions) ----
    // Whether a player plays here; the inventory screen opened on a character and the character it
    // examines (null for its own).
    virtual bool IsJugadorLocal(int32_t /*jugador*/) { return false; }
    virtual void AbreVentanaInventario(Bicho* /*personaje*/, Bicho* /*objetivo*/) {}

    // ---- Exchanging inventories between players (the interface) ----
    // The request pop-up on the asking side (it offers No) and the answer pop-up on the owner's
    // side (Yes and No), each naming the player asked or asking, the character and its target;
    // their closing.
    virtual void AbrePeticionInventario(int32_t /*jugador*/, Bicho* /*personaje*/, Bicho* /*objetivo*/) {}
    virtual void AbreRespuestaInventario(int32_t /*jugador*/, Bicho* /*personaje*/, Bicho* /*objetivo*/) {}
    virtual void CierraPeticionInventario() {}
    virtual void CierraRespuestaInventario() {}
    // ---- The network inventory screen (network) ----
    // Whether the network inventory screen is the current one, and its closing.
    virtual bool IsPantallaInventarioRed() { return false; }
    virtual void CierraInventarioRed() {}

    // ---- Switches (scenery behaviours' logic) ----
    // An inset view of what the switch acts on, posted for the character: its request id, or -1
    // (no switch record, or a character another player commands).
    virtual int32_t PideVistaInterruptor(Bicho* /*personaje*/, Bicho* /*interruptor*/) { return -1; }

    // ---- The parachute item ----
    // Makes the character's parachute; false when it cannot be made (no parachute item is built
    // yet, so it never can). The made parachute is released by `QuitaParacaidas`.
    virtual bool CreaParacaidas(Bicho*) { return false; }
    virtual void QuitaParacaidas(Bicho*) {}

    // ---- The weapon handler (weapons) ----
    // A new handler for a player behaviour; none until the weapons part makes them, and then the
    // character holds no weapon.
    virtual std::unique_ptr<ManejadorArma> CreaManejadorArma() { return nullptr; }

    // ---- The running mission ----
    virtual bool IsInvulnerableProtas() { return false; }
    // The viewers' request queue: a request's id, or -1 when none was posted; the main view moved
    // to a character.
    virtual int32_t PideVistaPosicion(Bicho*, const PosMundo&, int32_t) { return -1; }
    // The same request looking with the given camera (rotation, tilt, zoom); without a camera of
    // its own the queue shows the plain request.
    virtual int32_t PideVistaPosicionOrientada(Bicho* bicho, const PosMundo& pos, int32_t tipo, const AngulosVista&)
    {
        return PideVistaPosicion(bicho, pos, tipo);
    }
    virtual int32_t PideVistaBicho(Bicho*, int32_t) { return -1; }
    virtual bool MuestraBicho(Bicho*) { return false; }
    virtual void QuitaPeticionVista(int32_t) {}

    // ---- Ladders (scenery behaviours' logic; the request and the scene flag, missions) ----
    // The ladder's published record; false for no ladder.
    virtual bool GetDatosEscalaAccion(const Bicho*, DatosEscalaAccion&) { return false; }
    // A hook's record (false without one: its rope is never deployed), and its rope flag.
    virtual bool GetDatosGanchoAccion(const Bicho*, DatosGanchoAccion&) { return false; }
    virtual void MarcaCuerdaGancho(Bicho*, bool) {}
    // A view request of kind `tipo` (PETICION_VISTA_PASO: looking through a passage) for a character
    // with an object: its id, or -1.
    virtual int32_t PideVistaObjeto(Bicho*, int32_t /*tipo*/, Bicho* /*objeto*/) { return -1; }
    // Whether the world's record of that scene has its view-request flag (0x1).
    virtual bool IsEscenarioConPeticiones(int32_t) { return false; }

    // ---- Looking through passages (the interface) ----
    // The character's interface control told that a look through a passage began or ended.
    virtual void EmpiezaMirada(Bicho*) {}
    virtual void TerminaMirada(Bicho*) {}

    // ---- Riding (the interface's keyboard driving; the balloon's behaviour) ----
    // Keyboard driving on and off for a character the local player controls.
    virtual void EmpiezaControlTeclado(Bicho*) {}
    virtual void TerminaControlTeclado(Bicho*) {}
    // The multiple-selection panel re-checks keyboard driving when it is current.
    virtual void ActualizaControlTeclado() {}
    // The keyboard-driving byte of a character's portrait control.
    virtual void SetTecladoControl(ControlPersonaje*, bool) {}
    // A hot-air balloon's state word (from its data record); -1 for anything else.
    virtual int32_t GetEstadoGlobo(const Bicho*) { return -1; }

    // ---- Picking up items (mission rules; scenery behaviours' logic) ----
    // The mission rules hear that a character took an item.
    virtual void NotificaObjetoCogido(Bicho* /*objeto*/, Bicho* /*personaje*/) {}
    // The mission's collection entry of that index is marked found.
    virtual void MarcaColeccionable(int32_t /*indice*/) {}
    // How a portable ladder or a grappling hook may be taken up (ESTADO_COGIDA_...).
    virtual int32_t GetEstadoCogida(const Bicho*) { return ESTADO_COGIDA_SIN_DATOS; }
    // Asks a deployed ladder or hook to be handed over to the character (from the window it stands
    // at, or null): 0 when the object agreed and will answer with its hand-over event.
    virtual int32_t PideEntregaObjeto(Bicho* /*objeto*/, Bicho* /*personaje*/, Bicho* /*ventana*/) { return 1; }

    // ---- Being held (patrols; mission scripting's jails) ----
    // The walking speed a patrol asks of its prisoner at that path distance.
    virtual float GetVelocidadSeguimientoPatrulla(Ente*, float /*distancia*/) { return 0.0f; }
    // The patrol lets the character go.
    virtual void QuitaPrisioneroPatrulla(Ente*, Bicho*) {}

    // ---- Wire fences (scenery behaviours' logic) ----
    // The two handling points of a wire fence (its cutting position first): 2, or 0 when the
    // bicho has no fence record.
    virtual int32_t GetPuntosAlambrada(const Bicho*, PosMundo* /*puntos*/) { return 0; }
};

void PonServiciosPersonajes(ServiciosPersonajes* servicios);
// The installed services, or a set that does nothing.
ServiciosPersonajes& GetServiciosPersonajes();
