// What the cursor actions read of a bicho and of the parts of the game that publish it from their
// own behaviours. A bicho's own words (its state flags, its perception set and its three object
// masks: which actions may aim at it, use it or take it), its towing part, its pedestrian motor's
// stance and the map zones of a polygon are read from the bicho and the mission logic by the free
// functions below. The face answers the rest: the vehicle word, the cabin of a vehicle, the stops of
// a lift and the driving word (the vehicles'), the kind data of ladders, hooks, backpacks, bombs,
// safes, boxes and fences (the scenery behaviours'), the interface panel's free-order and free-aim
// settings and the mission's invulnerability switches. Until their owners hand over their answers
// no bicho has a cabin or lift data and publishes no such kind data, so the rules that need them
// answer no.
#pragma once

#include <cstdint>

#include "Juego/Comun/PosMundo.h"

class Bicho;
class PoligonoMapa;
struct Orden;

// Bits of a bicho's life word.
constexpr uint32_t VIDA_FUERA_DE_COMBATE = 0x1;  // dead or out of action
constexpr uint32_t VIDA_CANIJO = 0x400;  // a small character
constexpr uint32_t VIDA_APOSTADO = 0x80000;  // holds an ambush post

// Take bits (`cogidasObjetivo`).
constexpr uint32_t COGIDA_CUERPO = 0x1;
constexpr uint32_t COGIDA_NUNCA = 0x8;
constexpr uint32_t COGIDA_TRANSPORTABLE = 0x10000;
constexpr uint32_t COGIDA_PERRO = 0x200000;
// Use bits (`usosObjetivo`).
constexpr uint32_t USO_ACEPTA_CUERPO = 0x2000000;  // a body may be thrown onto it
constexpr uint32_t USO_BLOQUEADO = 0x20000000;

// The cabin of a vehicle as the actions test it.
struct HabitaculoCursor {
    int32_t tipo = 0;  // the carrier kind: 0 "CAMION" ... 11 "ASCENSOR" ... 17 "GLOBO"
    uint8_t flags = 0;  // bit 0x20: driven from outside
    uint8_t ocupado = 0;
    int32_t pasajerosAlemanes = 0;  // passengers whose starting side is the enemy's
};
constexpr int32_t HABITACULO_CAMION = 0;
constexpr int32_t HABITACULO_ZODIAC = 1;
constexpr int32_t HABITACULO_TANQUE = 4;
constexpr int32_t HABITACULO_WILLIS = 6;
constexpr int32_t HABITACULO_ASCENSOR = 11;
constexpr int32_t HABITACULO_GLOBO = 17;

// A lift's kind data: moving, at its lower stop, at its upper stop.
struct EstadoAscensorCursor {
    bool enMovimiento = false;
    bool enParadaInferior = false;
    bool enParadaSuperior = false;
};

class ServiciosAccionesCursor {
public:
    virtual ~ServiciosAccionesCursor() = default;

    // Whether this face answers the groups of that part of the game (the owner named with each
    // group); a face that answers only some parts says which.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return true; }

    // ---- A bicho's words that its vehicle part publishes ----
    virtual uint32_t GetVehiculoObjetivo(const Bicho*) { return 0; }
    // The behaviour's own value (non-zero: the bicho may be taken).
    virtual int32_t GetValorCompor(const Bicho*) { return 0; }
    // Non-zero while the character drives.
    virtual int32_t GetConduciendo(const Bicho*) { return 0; }

    // ---- Vehicles, lifts, motors, towing ----
    virtual bool GetHabitaculo(const Bicho*, HabitaculoCursor&) { return false; }
    virtual bool GetEstadoAscensor(const Bicho*, EstadoAscensorCursor&) { return false; }
    // A lift's motor is moving it (its busy query).
    virtual bool IsMotorEnMovimiento(const Bicho*) { return false; }
    // A laid ladder (kind 70 or 122) hangs from a window; which one (read from the ladder).
    virtual bool IsEscalaColgadaDeVentana(const Bicho* escala, Bicho*& ventana);

    // The ally identity that owns a dropped backpack (kind 81).
    virtual bool GetIdentidadDuenoMochila(const Bicho*, int32_t& identidad)
    {
        identidad = 0;
        return false;
    }

    // ---- Traps, bombs and windows, as their behaviours publish them ----
    // A trip-wire trap (kind 77): the explosive attached to it and the character loading it (null
    // for none); false while the trap publishes nothing.
    virtual bool GetEstadoTrampaCable(const Bicho*, Bicho*& explosivo, Bicho*& cargador)
    {
        explosivo = cargador = nullptr;
        return false;
    }
    // The distance a bomb (kinds 6 and 7) keeps from children; false while it publishes none.
    virtual bool GetDistanciaNinosBomba(const Bicho*, float& distancia)
    {
        distancia = 0.0f;
        return false;
    }
    // A window (kind 1) a smoke bomb may be thrown into.
    virtual bool IsVentanaBombaHumo(const Bicho*) { return false; }
    // ---- Targets of hands, tools and words ----
    // The bicho's rank: 0 none, 1 soldier, 2 corporal, 3 officer.
    virtual int32_t GetRango(const Bicho*) { return 0; }
    // The bicho's flag word (bit 0x1: it may be healed only while its healing state is 2).
    virtual uint32_t GetFlagsBicho(const Bicho*) { return 0; }
    // The item that can be stolen from the bicho; null when none.
    virtual Bicho* GetObjetoRobable(const Bicho*) { return nullptr; }
    // The inflatable boat publishes its kind data and may be picked up.
    virtual bool IsZodiacCogible(const Bicho*) { return false; }
    // A safe (kind 20) not opened yet; a box (kind 43) with its lock.
    virtual bool IsCajaFuerteCerrada(const Bicho*) { return false; }
    virtual bool IsCajaConCerradura(const Bicho*) { return false; }
    // A wire fence (kind 31 or 91) with kind data, neither cut nor being cut.
    virtual bool IsAlambradaIntacta(const Bicho*) { return false; }

    // ---- Map, interface, mission ----
    // The interface's global action (run with no selected character) ends; its button is marked
    // used (1) or available again (0).
    virtual void TerminaAccionGlobal(int32_t /*usada*/) {}
    // The order handed to the send operation of the interface panel of that name; false, the
    // order dropped, when there is no such panel.
    virtual bool EnviaOrdenAPanel(const char* /*nombre*/, Orden& /*orden*/, int32_t /*valor*/) { return false; }
    // The current panel's free-order flag, and its free-aim word.
    virtual bool IsOrdenLibre() { return false; }
    virtual int32_t GetApuntadoLibre() { return 0; }
    // Either developer invulnerability switch is on.
    virtual bool IsInvulnerable() { return false; }
    // The inventory screen would open the bicho's inventory from here.
    virtual bool PuedeAbrirInventario(const Bicho*) { return false; }
};

ServiciosAccionesCursor& GetServiciosAccionesCursor();
// Whether something other than the answers of nothing built is installed.
bool IsServiciosAccionesCursorInstalados();
// Null puts back the answers of nothing built.
void PonServiciosAccionesCursor(ServiciosAccionesCursor* servicios);

// ---- A bicho's own words, read from the bicho (0 or false for a null bicho) ----
// Its state flags (bit 0x1 out of action, 0x20 destroyed, 0x400 a small character...).
uint32_t GetEstadoVida(const Bicho* bicho);
// Bit n (0 to 63) of its perception set (bit 19 knocked out, bit 27 tied...).
bool IsEstadoBicho(const Bicho* bicho, uint32_t n);
// Its three object masks: what the characters' orders may aim at it, use it for and take it as.
uint32_t GetClasesObjetivo(const Bicho* bicho);
uint32_t GetUsosObjetivo(const Bicho* bicho);
uint32_t GetCogidasObjetivo(const Bicho* bicho);
// The window a hook (kind 105) hangs from, read from the hook; null when it hangs from none.
Bicho* GetVentanaGancho(const Bicho* gancho);
// The character has a towing part with nothing in tow.
bool TieneRemolqueLibre(const Bicho* bicho);
// The character's motor lets it climb on: not while its pedestrian motor presses it to a wall.
bool IsLibreParaTrepar(const Bicho* bicho);
// The polygon lies in a map zone the running mission marks as an escape zone (kind 0).
bool IsEnZonaEscape(const PoligonoMapa* poligono);
// The far side of a passage, read from its record: a window's (kind 1) exit, a ladder's (3) upper
// destination when it has a floor there, else its lower one, and for a ladder access (54) that of
// the ladder it serves: position, scene and angle; false (scene -1) for other kinds or without one.
bool GetLadoOpuestoPaso(const Bicho* paso, PosMundo& pos, int32_t& escena, uint32_t& angulo);
