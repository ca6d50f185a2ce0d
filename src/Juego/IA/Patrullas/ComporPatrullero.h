// The behaviour of a soldier of a patrol (`EntePatrulla`). The soldier has no will of its own: the
// patrol sends it orders (`OrdenSoldado`), it carries each out over its parts (watcher, shooter,
// death manager, movement manager, animation player), reports how the order ended through its
// flag bits, which the patrol reads, and hands what its senses perceive to the patrol every tick.
// Every event it does not take itself goes on to the patrol.
//
// The state word numbers what the soldier is doing; states 46 to 50 are its own business (out of
// the squad, walking back, tied, stunned, falling): in them it ignores the patrol. Orders run in
// ComporPatrulleroOrdenes.cpp, the pursuit of a target in ComporPatrulleroPersecucion.cpp, the
// reactions of its body (hit, stunned, pushed, tied...) in ComporPatrulleroReacciones.cpp.
//
// Every patrolling soldier seeds its random numbers from the same text, "PATRULLERO".
#pragma once

#include <cstdint>
#include <memory>

#include "Juego/Bichos/Compor.h"
#include "Juego/Bichos/ReferenciaObjetivo.h"
#include "Juego/IA/Patrullas/EntePatrulla.h"
#include "Juego/IA/Patrullas/OrdenSoldado.h"
#include "Juego/Script/MiembroScriptCabeza.h"
#include "base/CLista.h"
#include "base/EnlaceLista.h"
#include "base/GeneradorAleatorio.h"

class ConoVision;
class Disparador;
class GestorMovimiento;
class GestorMuerte;
class ReproductorAnimacion;
struct RespuestaPregunta;
struct ImpactoBicho;
struct PreguntaRecuerdo;

// The text every patrolling soldier seeds its generator from.
constexpr const char* SEMILLA_PATRULLERO = "PATRULLERO";

// The flag bits.
constexpr uint32_t PATRULLERO_GOLPE_PENDIENTE = 0x1;
constexpr uint32_t PATRULLERO_ORDEN_TERMINADA = 0x2;
constexpr uint32_t PATRULLERO_ORDEN_FALLIDA = 0x4;
constexpr uint32_t PATRULLERO_ORDEN_OBJETIVO = 0x8;
constexpr uint32_t PATRULLERO_OBJETIVO_NUEVO = 0x40;
constexpr uint32_t PATRULLERO_PRIMER_TICK = 0x200;
constexpr uint32_t PATRULLERO_MOVIMIENTO_FORZADO = 0x400;

// The states this behaviour itself names.
constexpr int32_t PATRULLERO_NADA = 0;
constexpr int32_t PATRULLERO_MUERTO = 44;
constexpr int32_t PATRULLERO_LISTO = 35;
constexpr int32_t PATRULLERO_PROPIO_PRIMERO = 46;
constexpr int32_t PATRULLERO_PROPIO_ULTIMO = 50;
// The states of the body's own business (ComporPatrulleroReacciones.cpp).
constexpr int32_t PATRULLERO_REFUGIO = 46;
constexpr int32_t PATRULLERO_VOLVIENDO = 47;
constexpr int32_t PATRULLERO_ATADO = 48;
constexpr int32_t PATRULLERO_ATONTADO = 49;
constexpr int32_t PATRULLERO_CAYENDO = 50;

// A visit asked of an undressed soldier (event 233, with a `PreguntaRecuerdo`): who asks goes in
// `quien`; the answer in `estado` (`VISITA_ACEPTADA` or `VISITA_RECHAZADA`), with where to go and
// the visitor's number when accepted.
constexpr int32_t EVENTO_VISITA = 233;
constexpr int32_t VISITA_RECHAZADA = 2;
constexpr int32_t VISITA_ACEPTADA = 3;

class ComporPatrullero : public Compor {
public:
    ComporPatrullero();
    ~ComporPatrullero() override;

    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    // After a load: the shooter finds its weapon in hand again among the owner's items.
    void PublicaTipo() override;
    bool GetNombreArma(char* nombre) override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    void Reinicia();

    // ---- What the patrol calls ----
    // Takes the order as the current one and starts it; false, doing nothing, when it is not new
    // (the same record while the running order is neither done nor failed).
    bool ProcesaOrden(const OrdenSoldado& orden);
    // Whether the order is new; a target order marks bit 3, and bit 6 unless it names the same
    // target as the running one.
    bool IsOrdenNueva(const OrdenSoldado& nueva);
    // Starts the current order: its kind's entry action and state. False when it waits (a pending
    // hit, a forced move, a ladder) or goes on with the running pursuit.
    bool EjecutaOrden();
    // Leaves the current state (animation, avoidance, flashing, harassment counters).
    void TerminaEstado();
    // The alarm shout: the voice, a new alarm zone and the noise "ALAR"; true when a new zone was
    // made. With `comprobar`, nothing while the mission does not allow alarms.
    bool GritaAlarma(bool comprobar);
    // The kick: an impact of template 10 for a character that is not out of action.
    void Patea(Bicho* bicho);
    // The referenced item taken, when it is free and fits.
    void CogeObjeto();
    // Bodies within 40 units in the owner's scene dissolve.
    void DisuelveCadaveres();
    // The soldier asks the character for a visit (event 233, with itself as the one asking); the
    // answer fills the record.
    // The step of the current state.
    void PasoEstado();
    // ---- The pursuit of a target (ComporPatrulleroPersecucion.cpp) ----
    // The entry action and state of a target order (kinds 19 to 23).
    void EntraPersecucion();
    // The step of the pursuit states 21 to 34.
    void PasoPersecucion();
    // The target's track, each tick of a target order.
    void SigueObjetivo();
    // Event 81: while a hit is pending, who dealt it; else the target aimed at (state 24) or
    // fired at (29, 30). The record is left as it was when neither applies.
    void RespondeObjetivo(RespuestaPregunta* respuesta) const;
    void OrdenVision(int32_t modo);
    bool IsObjetivoActual(const ReferenciaObjetivo& referencia) const;
    bool IsObjetivoValido() const;
    const ReferenciaObjetivo& GetReferenciaObjetivo() const { return orden.GetObjetivo(); }
    Bicho* GetBichoObjetivo() const;
    Bicho* GetBichoDestino() const;
    // Equips a soldier the patrol made: uniform and weapons of its animation set, nationality, the
    // help-tip code ("JEPA" the sergeant, "PATU" the others). 0, or the equipment's error.
    int32_t CreaEquipo(EntePatrulla* nuevaPatrulla);
    int32_t SetPatrulla(EntePatrulla* nuevaPatrulla);
    // Sends the character a visit request (event 233); the answer comes back in the record.
    static void PideVisita(Bicho* bicho, PreguntaRecuerdo& peticion);
    // The kind data the patrol points the owner at: the shooter's status bits and datum.
    uint32_t* GetPalabrasPublicas() { return &disparadorEstado; }

    EntePatrulla* GetPatrulla() const { return patrulla; }
    uint32_t GetFlags() const { return flags; }
    int32_t GetEstado() const { return estado; }
    const OrdenSoldado& GetOrden() const { return orden; }
    EntePatrulla::ModoVigia GetModoVigia() const { return modoVigia; }
    // The rank its uniform gives it: 1 soldier, 2 corporal, 3 officer (0 none).
    int32_t GetRango() const { return rango; }
    Bicho* GetFuenteImpacto() const { return fuenteImpacto; }
    ConoVision* GetConoVision() const { return conoVision.get(); }
    GestorMovimiento* GetGestorMovimiento() const { return gestorMovimiento.get(); }
    const GeneradorAleatorio& GetGenerador() const { return generador; }
    bool IsEstadoPropio() const { return estado >= PATRULLERO_PROPIO_PRIMERO && estado <= PATRULLERO_PROPIO_ULTIMO; }
    uint8_t GetAleman() const { return aleman; }
    uint8_t GetJapones() const { return japones; }

    // ---- Fields, in their order ----
    EntePatrulla* patrulla = nullptr;
    Bicho* pegado = nullptr;  // set by event 98, cleared by event 99
    Bicho* acosado = nullptr;  // whose harassment counters this soldier holds
    Bicho* emisor38 = nullptr;  // who sent event 38 this tick
    Bicho* fuenteImpacto = nullptr;  // the last impact's source, when of behaviour kind 74
    EnlaceLista objetoCogido;
    OrdenSoldado orden;
    ReferenciaObjetivo agresor;
    std::unique_ptr<Disparador> disparador;
    std::unique_ptr<GestorMuerte> gestorMuerte;
    std::unique_ptr<GestorMovimiento> gestorMovimiento;
    std::unique_ptr<ReproductorAnimacion> reproductor;
    std::unique_ptr<ConoVision> conoVision;
    IconoCabeza indicador;
    SeguimientoObjetivo seguimiento;
    CLista<Bicho*> visitantes;
    PosMundo posDesnudo;
    int32_t numVisitantes = 0;
    GeneradorAleatorio generador;

    // The block of words saved one by one.
    int32_t estado = PATRULLERO_NADA;
    uint32_t flags = 0;
    int32_t reservado1 = 0, reservado2 = 0;
    int32_t subestadoRecuperacion = 7;
    int32_t cuentaRecuperacion = 0;
    uint8_t empujado = 0;
    int32_t tiempoAtontado = 0;
    int32_t tiempoAtontadoFacil = 0;
    int32_t tiempoEmpujado = 0;
    uint8_t despertado = 0;
    int32_t subestadoAtado = 0;
    int32_t flagsAtado = 0;
    int32_t cuentaAtado = 0;
    int32_t subestadoPuesto = 0;
    int32_t reservado3 = 0;
    uint8_t readmision = 1;
    uint8_t parpadeo = 0;
    int32_t duracionDisolver = -1;
    int32_t cuentaDisolver = -1;
    uint32_t disparadorEstado = 0;  // bit 0 always, bit 1 with a datum
    uint32_t disparadorDato = 0;  // the word of the weapon in hand
    uint32_t listasGuardadas = 0;
    // How the soldier watches out, from its uniform (not saved: found again after a load).
    EntePatrulla::ModoVigia modoVigia = EntePatrulla::VIGIA_NO;
    int32_t rango = 0;

private:
    friend struct Persecucion;
    bool IsFueraDeCombate() const;
    void OpcionSargento();
    void Lanza(int32_t animacion);
    bool IsAnimacionTerminada() const;
    void EncaraPosicion(const PosicionObjetivo& punto);
    Bicho* GetBichoCharla() const;
    // The entry actions of kinds 6, 7, 32 and 28.
    void IrAlObjeto();
    void AndaEnFila();
    void MiraObjetivo();
    void BajaDelVehiculo();
    void PasoMovimiento();
    void PasoMirarMuerto();
    void PasoPuesto();
    void LiberaPartes();
    void FallaCarga();
    void FijaNacionalidad();
    int32_t SerializaCampos(int32_t direccion, FlujoGrabaCarga* flujo);
    // ---- What happens to the body (ComporPatrulleroReacciones.cpp) ----
    // The events the body takes itself; false for those that go on to the patrol.
    bool ReaccionaEvento(int32_t codigo, void* parametro);
    void RecibeImpacto(const ImpactoBicho& impacto);
    // The tick while a hit is pending: the hit's reaction ends in the order again or in death.
    void PasoGolpe();
    void Muere();
    void Retira();
    void SeAparta(const PosMundo& punto);
    void Desnuda();
    void AtiendeVisita(PreguntaRecuerdo& peticion);
    void AtaAtontado();
    void DesataODespierta(Bicho* quien);
    void Disuelve(int32_t ticks);
    void EntraCaida();
    void EntraAtontado();
    void Despierta();
    void PasoAtado(int32_t paso);
    void VaARefugio();
    void SigueAlSargento();
    bool IsApto() const;
    // The steps of states 44 and 46 to 50.
    void PasoRecuperacion();
    void PasoCaida();
    void PasoAtontado();
    void ActualizaAtado();
    void PasoRefugio();
    void PasoVuelta();
    void PasoDisolucion();

    // Not saved: the nationality of the uniform (found again from the animation set after a load).
    uint8_t aleman = 1;
    uint8_t japones = 0;
};

// A new, unconfigured patrolling soldier; null when memory runs out (the behaviours' registry row).
Compor* CreaComporPatrullero();
