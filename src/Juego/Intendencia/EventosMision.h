// Mission events: four-character codes (the first letter in the most significant byte) that any
// part of the program raises through the mission logic. `EventosMision` decides whether an event
// may fire (the special events of "ESPECIALES" limit repetitions) and delivers it at once, never
// queued, in a fixed order: the characters and script groups subscribed to it, the world's event
// variables, the current screen, the rules, the player information, the mission-type object, the
// interludes, the interface and the briefing record.
//
//   EVENTOS [ .ESPECIALES ( [ .EVENTO PUEN .REPETIR 0 ] [ .EVENTO ALAR .TIEMPO_NO_REPETIR 100 ] ) ]
//
// A delivery may raise further events, which are delivered at once inside it. A chain deeper than
// `PROFUNDIDAD_MAXIMA` is a runaway (rules raising each other without end): the raise that would
// go deeper is refused with a message. A subscription made while a delivery walks the
// subscriptions is kept and joins the list once the delivery is over, so it hears the next raise.
//
// `GestorChichinabos` ("GESTOR_CHICHINABOS") counts the mission's bonus pieces (characters of
// behaviour kind 123, each publishing its piece number) on the first tick and sets a mission flag
// when every piece is collected.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/EnlaceLista.h"

class Bicho;
class Ente;
class FlujoGrabaCarga;
class GrupoScript;
class Intendencia;
class NodoDatos;

// The entity event through which a subscribed character hears a mission event; its parameter
// points at the 32-bit code.
constexpr int32_t EVENTO_MISION = 50;
// The behaviour kind of a bonus piece.
constexpr int32_t TIPO_CHICHINABO = 123;

struct EventoEspecial {
    uint32_t codigo = 0;
    int32_t tiempoNoRepetir = 0;  // "TIEMPO_NO_REPETIR", ticks
    uint8_t repetible = 0;  // "REPETIR"
    int32_t temporizador = 0;  // ticks before it may fire again
    uint8_t disparado = 0;  // a non-repeatable event has fired
};

struct SuscripcionEvento {
    static constexpr int32_t BICHO = 0;
    static constexpr int32_t GRUPO = 1;
    static constexpr int32_t ENTE = 2;  // a named entity of the world (a patrol)
    static constexpr int32_t TAM_NOMBRE = 32;
    uint32_t codigo = 0;
    int32_t tipo = BICHO;
    char nombre[TAM_NOMBRE] = {};  // the subscriber's name when it subscribed
    Enlace<Bicho> bicho;
    GrupoScript* grupo = nullptr;
    Enlace<Ente> ente;
};

class EventosMision {
public:
    static constexpr int32_t PROFUNDIDAD_MAXIMA = 32;

    explicit EventosMision(Intendencia& duena) : intendencia(duena) {}

    // Reads "EVENTOS" (null: none): the special events. 0, or 1 when the last entry of
    // "ESPECIALES" has no "EVENTO" (an entry without it stays a record that never fires).
    int32_t Lee(const NodoDatos* nodo);
    // Whether the event fired: a special event may refuse it (below); else it is delivered.
    bool LanzaEvento(uint32_t codigo);
    // Delivers the event in the fixed order; marks a non-repeatable special event fired.
    void Dispara(uint32_t codigo, EventoEspecial* especial);
    // Subscriptions, appended in order; a character or group may subscribe several times and
    // hears each. 0, or 1 for a null subscriber.
    int32_t EncolaEvento(uint32_t codigo, Bicho* bicho);
    int32_t EncolaEventoEnte(uint32_t codigo, Ente* ente);
    int32_t SuscribeGrupo(uint32_t codigo, GrupoScript* grupo);
    bool IsGrupoSuscrito(uint32_t codigo, const GrupoScript* grupo) const;
    // Once per tick: the no-repeat timers count down.
    void Actualiza();
    // After a saved game was read: every subscriber found again by its name.
    void Termina();
    void Libera();
    // The loaded byte and the special-event count, the subscriptions, the presence word of the
    // empty block, then the special events.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    int32_t GetNumEspeciales() const { return int32_t(especiales.size()); }
    const EventoEspecial* GetEspecial(int32_t i) const
    {
        return i >= 0 && size_t(i) < especiales.size() ? &especiales[size_t(i)] : nullptr;
    }
    int32_t GetNumSuscripciones() const { return int32_t(suscripciones.size()); }
    const SuscripcionEvento& GetSuscripcion(int32_t i) const { return *suscripciones[size_t(i)]; }
    int32_t GetProfundidad() const { return profundidad; }

    uint8_t configurado = 0;

private:
    int32_t Suscribe(uint32_t codigo, int32_t tipo, const char* nombre, Bicho* bicho, GrupoScript* grupo,
                     Ente* ente = nullptr);
    void AplicaPendientes();

    Intendencia& intendencia;
    std::vector<std::unique_ptr<SuscripcionEvento>> suscripciones;
    // Made while a delivery walks the list; appended after it.
    std::vector<std::unique_ptr<SuscripcionEvento>> pendientes;
    std::vector<EventoEspecial> especiales;
    uint8_t bloqueVacio = 0;
    int32_t profundidad = 0;
};

class GestorChichinabos {
public:
    explicit GestorChichinabos(Intendencia& duena) : intendencia(duena) {}

    // Reads "GESTOR_CHICHINABOS" (null: configured, without a flag): the mission flag named by
    // "FLAG_TODOS_CONSEGUIDOS". 0.
    int32_t Lee(const NodoDatos* nodo);
    // First tick: counts the world's pieces and checks them against the collection book.
    void Inicia();
    // A player character picked piece n up.
    void RecogePieza(int32_t n);
    uint8_t IsRecogida(int32_t n) const;
    bool IsCompleta() const;
    bool HayPiezas() const;
    int32_t GetNumPiezas() const { return habilitado ? numPiezas : 0; }
    int32_t GetNumRecogidas() const { return habilitado ? numRecogidas : 0; }
    // Every piece collected at once (the developer's mission-complete command).
    void Actualiza();
    void Libera();
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    uint8_t configurado = 0;
    uint8_t habilitado = 0;
    int32_t numPiezas = 0;
    int32_t indiceFlag = -1;
    int32_t numRecogidas = 0;

private:
    void CompruebaCompleta();

    Intendencia& intendencia;
    std::vector<uint8_t> recogidas;
};
