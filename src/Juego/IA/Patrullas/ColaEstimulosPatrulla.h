// What a patrol perceives, as stimuli: records with a kind from 0 to 54, a lower kind being more
// urgent. The patrol's soldiers hand their vision and hearing lists here every tick and the patrol
// passes on the events it receives; each is classified by fixed rules into one kind, dropped when
// the patrol has chosen to ignore it or has already dealt with it, and kept in a queue sorted by
// urgency that the patrol pops until the end-of-queue sentinel. Nothing queued outlives the tick;
// what the patrol dealt with is remembered for 1500 ticks.
//
// Kind 52 is the end-of-queue sentinel and 54 no stimulus. A kind k is blocked while its priority
// (52 - k) is below the threshold (0..29) or its ignore byte is set; blocked kinds are never
// classified.
//
// The sources are tracked links: a record whose character or dummy is destroyed reads null there.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/Comun/PosMundo.h"
#include "base/CLista.h"
#include "base/EnlaceLista.h"

class Bicho;
class Dummy;
class EntePatrulla;
class FlujoGrabaCarga;
class ListaVistos;
class Ruido;
struct EntradaVisto;

// ---- Stimulus kinds --------------------------------------------------------------------------
constexpr int32_t ESTIMULO_PATRULLA_FIN = 52;  // the end-of-queue sentinel
constexpr int32_t ESTIMULO_PATRULLA_NINGUNO = 54;  // no stimulus
constexpr int32_t NUM_IGNORADOS_PATRULLA = 53;  // ignore bytes: kinds 0..51 and one further byte
constexpr uint32_t UMBRAL_PATRULLA_MAXIMO = 29;
// The event that tells a patrol to search where its squad stands (a kind 45 stimulus).
constexpr int32_t EVENTO_BUSCA_AQUI = 186;
// Ticks a handled stimulus is remembered.
constexpr int32_t VIDA_ESTIMULO_PATRULLA = 1500;

// The priority of a kind: 52 - kind (the sentinel 0, no stimulus -2).
constexpr int32_t PrioridadEstimuloPatrulla(int32_t tipo) { return 52 - tipo; }

class EstimuloPatrulla {
public:
    // Kind 54, value 0, life 1500, nothing else.
    EstimuloPatrulla() = default;
    EstimuloPatrulla(const EstimuloPatrulla&) = default;
    EstimuloPatrulla& operator=(const EstimuloPatrulla&) = default;

    // Back to a new record.
    void Limpia() { *this = EstimuloPatrulla{}; }
    // The same kind, the same character, the same dummy and the same position.
    bool IsIgual(const EstimuloPatrulla& otro) const;

    Bicho* GetFuente() const;
    Dummy* GetFuente2() const;
    void SetFuente(Bicho* bicho);
    void SetFuente2(Dummy* dummy);

    // Saves (non-zero) or loads (0): the valid byte; when set the value, kind, datum, life and the
    // valid byte again, the character by name, the dummy and the position. A kind outside 0..54
    // fails the load. A failure clears the valid byte. 0, or 1 when the stream fails.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    PosMundo posicion;
    uint32_t valor = 0;  // a binary angle when one is known (remembered objects)
    int32_t tipo = ESTIMULO_PATRULLA_NINGUNO;
    int32_t dato = 0;  // the code given with an event
    int32_t vida = VIDA_ESTIMULO_PATRULLA;  // ticks left in the handled-stimuli memory
    uint8_t valido = 0;  // the record holds a stimulus

private:
    Enlace<Bicho> fuente;  // the character perceived, or the event's character
    Enlace<Dummy> fuente2;  // the dummy perceived
};

class ColaEstimulosPatrulla {
public:
    ColaEstimulosPatrulla() = default;
    ~ColaEstimulosPatrulla() { Libera(); }
    ColaEstimulosPatrulla(const ColaEstimulosPatrulla&) = delete;
    ColaEstimulosPatrulla& operator=(const ColaEstimulosPatrulla&) = delete;

    // Empties everything (when configured), forgets the patrol, clears the threshold and the
    // ignore bytes, configures, and leaves only the sentinel queued. 0.
    int32_t Inicializa();
    // Empties everything and unconfigures (the patrol is released).
    void Libera();
    // The patrol asked about members, alertness and items; null until the patrol sets itself.
    void SetPatrulla(EntePatrulla* nuevaPatrulla) { patrulla = nuevaPatrulla; }
    EntePatrulla* GetPatrulla() const { return patrulla; }

    // Classifies one soldier's perception lists (any may be null): seen characters and seen
    // dummies from the last entry to the first, skipping ignored characters; noises in list order.
    void ProcesaPercepcion(const ListaVistos* bichos, const ListaVistos* dummies, CLista<Ruido*>* ruidos);
    // Classifies an event the patrol received (codes 3, 5, 38, 50, 85, 117 and 186; others give
    // nothing).
    void AnadeEvento(int32_t codigo, void* parametro);
    // Classifies a target reference (an impact's attacker) unless its character is ignored, and
    // appends it unless an equal stimulus is queued.
    void AnadeObjetivo(const ReferenciaObjetivo& referencia);
    // Once per patrol tick: the remembered object's stimulus, the handled-stimuli memory (drops
    // the queued stimuli it holds, then ages), the sort by urgency, and this tick's targets.
    void Actualiza();
    // Empties the queue and this tick's targets and queues a fresh sentinel.
    void CierraTick();
    // Takes the most urgent record out; when the queue is empty a new record whose valid byte is
    // 0.
    EstimuloPatrulla Extrae();

    // The ignore byte of a kind (0..52; others are left alone).
    void SetIgnorado(int32_t tipo, bool ignorado);
    bool IsIgnorado(int32_t tipo) const;
    // threshold := n, or 29 when n is above 28.
    void SetUmbral(uint32_t n);
    uint32_t GetUmbral() const { return umbral; }
    // Whether classification may give kind k.
    bool IsBloqueado(int32_t tipo) const;

    // The patrol has dealt with the stimulus: a valid copy goes into the handled-stimuli memory
    // with the record's own life.
    void Ignora(const EstimuloPatrulla& estimulo);
    // The character never gives stimuli from now on.
    void IgnoraBicho(Bicho* bicho);
    bool IsBichoIgnorado(const Bicho* bicho) const;

    // The first queued record equal to the given one, or null.
    const EstimuloPatrulla* Busca(const EstimuloPatrulla& estimulo) const;
    // A copy at the tail, unless the queue is locked. False when locked.
    bool Anade(const EstimuloPatrulla& estimulo);

    // Saves (non-zero) or loads (0): configured byte; when set the queue, the handled-stimuli
    // memory, this tick's targets, the ignored characters, the reported bodies (each a count and
    // its records), the object memory, the threshold, the ignore bytes and the configured byte.
    // Counts are checked against the bytes left before anything is made; a load
    // that fails leaves the queue emptied and unconfigured. 0, or 1 on failure.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

    bool IsConfigurado() const { return configurado != 0; }
    // The queue from the most urgent record, for reading.
    const std::list<EstimuloPatrulla>& GetCola() const { return cola; }
    int32_t GetNumEstimulos() const { return static_cast<int32_t>(cola.size()); }
    // This tick's target references.
    const std::vector<ReferenciaObjetivo>& GetObjetivos() const { return objetivos; }
    // The same for the patrol, which orders them before sharing them out.
    std::vector<ReferenciaObjetivo>& GetObjetivosModificables() { return objetivos; }
    // The handled-stimuli memory, oldest first.
    const std::list<EstimuloPatrulla>& GetMemoria() const { return memoria; }
    bool IsCuerpoAvisado(const Bicho* bicho) const;
    // The remembered object waiting to become a kind 41 stimulus, when one is.
    const RecuerdoObjeto& GetRecuerdo() const { return recuerdo; }

private:
    // Classification: the kind of a seen character or dummy (54 when no rule applies; a rule
    // may append other stimuli on the way).
    int32_t ClasificaBicho(Bicho* bicho);
    int32_t ClasificaDummy(Dummy* dummy);
    void AnadeBichoVisto(Bicho* bicho, const PosMundo& posicion);
    void AnadeDummyVisto(Dummy* dummy, const PosMundo& posicion);
    void AnadeRuido(const Ruido* ruido);
    void AnadeObjetivoSinFiltro(const ReferenciaObjetivo& referencia);
    // Appends when valid and no equal record is queued.
    void AnadeSiNuevo(const EstimuloPatrulla& estimulo);
    // The conditions of the rules.
    bool IsVisibleBasico(const Bicho* bicho) const;
    bool IsCercaDeMiembro(const Bicho* bicho) const;
    bool IsVisto(const Bicho* bicho) const;
    bool IsVistoEnCalma(const Bicho* bicho) const;
    bool IsVigilado(const Bicho* bicho) const;
    bool IsRetenido(const Bicho* bicho) const;
    void PreguntaApuntado(Bicho* bicho);
    bool IsOcultoPorOpcion(const Bicho* bicho) const;
    static bool TieneFlag(const Bicho* bicho, int32_t n);
    void OrdenaCola();
    // Whether this tick's targets hold a reference equal to the given one.
    bool TieneObjetivo(const ReferenciaObjetivo& referencia) const;
    void ActualizaObjetivos();
    void Vacia();

    std::list<EstimuloPatrulla> cola;
    uint32_t bloqueoCola = 0;
    std::vector<ReferenciaObjetivo> objetivos;
    uint32_t bloqueoObjetivos = 0;
    std::list<EstimuloPatrulla> memoria;
    uint32_t bloqueoMemoria = 0;
    // The object memory: the state of the last remembered object, and the object itself.
    RecuerdoObjeto recuerdo;
    Enlace<Bicho> objetoRecordado;
    EntePatrulla* patrulla = nullptr;
    std::vector<Enlace<Bicho>> cuerposAvisados;
    std::vector<Enlace<Bicho>> bichosIgnorados;
    uint32_t umbral = 0;
    uint8_t ignorados[NUM_IGNORADOS_PATRULLA] = {};
    uint8_t configurado = 0;
};
