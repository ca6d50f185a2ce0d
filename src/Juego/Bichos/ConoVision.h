// The part that points a character's eyes. It drives the owner's vision (mode, width, range and
// the look direction relative to the body), makes the character look at a position or a target,
// follow a target, sweep its view back and forth or run a short watch program while it stands
// guard, and turns the body through the movement manager when the head cannot cover the target.
//
// A behaviour owns one by value: it reads it from its "VIGILADOR" node (`Inicializa`), binds it to
// its bicho and movement manager, calls `Actualiza` every tick, starts the activities and polls
// the state (`IsOcupado`, `IsTerminado`, `IsFallido`).
#pragma once

#include <cstdint>

#include "Juego/Bichos/ReferenciaObjetivo.h"

class Bicho;
class FlujoGrabaCarga;
class GestorMovimiento;
class NodoDatos;

// The states of the watcher.
enum EstadoVigilador : int32_t {
    VIGILA_LIBRE = 0,
    VIGILA_GIRA_A_OBJETIVO = 1,
    VIGILA_MIRA_POSICION = 3,
    VIGILA_MIRA_POSICION_FIJA = 4,
    VIGILA_BARRIDO_CONTADO = 5,
    VIGILA_PROGRAMA = 6,
    VIGILA_BARRIDO = 7,
    VIGILA_SIGUE_POSICION = 8,
    VIGILA_VE_OBJETIVO = 11,
    VIGILA_POSICION_VISTA = 13,
    VIGILA_POSICION_FIJA_VISTA = 14,
    VIGILA_PROGRAMA_TERMINADO = 15,
    VIGILA_BARRIDO_TERMINADO = 16,
    VIGILA_REPOSO = 17,
    VIGILA_OBJETIVO_PERDIDO = 20,
    VIGILA_POSICION_FALLIDA = 21,
    VIGILA_POSICION_FIJA_FALLIDA = 23,
};

// The bits of a parameter request; the bits left clear select the normal member of each set.
constexpr uint32_t PIDE_MODO_A = 0x2;
constexpr uint32_t PIDE_MODO_B = 0x4;  // when PIDE_MODO_A is clear
constexpr uint32_t PIDE_ALCANCE_LARGO = 0x10;
constexpr uint32_t PIDE_ALCANCE_CORTO = 0x20;  // when PIDE_ALCANCE_LARGO is clear
constexpr uint32_t PIDE_AMPLITUD_LARGA = 0x80;
constexpr uint32_t PIDE_AMPLITUD_CORTA = 0x100;  // when PIDE_AMPLITUD_LARGA is clear

// The vision parameter set (44 bytes when saved). Angles are binary angles.
struct ParametrosVision {
    int32_t modoNormal = 1;
    int32_t modoA = 0;
    int32_t modoB = 1;
    uint32_t amplitudCorta = 0;
    uint32_t amplitudNormal = 0;
    uint32_t amplitudLarga = 0;
    uint32_t maxBarrido = 0;
    uint32_t pasoBarrido = 0;
    float alcanceCorto = 300.0f;
    float alcanceNormal = 600.0f;
    float alcanceLargo = 601.0f;
};

// Degrees as a binary angle, truncated (90 gives 0x40000000).
uint32_t GradosAAngulo(double grados);

// The watch program a free-direction mask selects (bit 0: heading - 45 free, bit 1: + 45,
// bit 2: + 135, bit 3: + 225): up to five steps {type, value}; type 1 turns the body by value
// degrees, 2 runs value counted sweeps, 3 waits value ticks, 0 ends.
struct PasoPrograma {
    int32_t tipo;
    int32_t valor;
};
constexpr int32_t NUM_PROGRAMAS_VIGILANCIA = 16;
constexpr int32_t PASOS_PROGRAMA_VIGILANCIA = 5;
const PasoPrograma* GetProgramaVigilancia(int32_t programa);

class ConoVision {
public:
    // An empty target, no owner, not initialised.
    ConoVision();
    ConoVision(const ConoVision&) = delete;
    ConoVision& operator=(const ConoVision&) = delete;

    // Resets and reads the ranges and angles from the node (null: the defaults). Returns 0.
    int32_t Inicializa(const NodoDatos* nodo);
    void Reinicia();
    void Libera() { inicializado = 0; }
    void Nada() {}
    // Unlinks the target and clears initialised.
    void Desengancha();

    // Binds the owner, switches its vision on and applies the normal set. Returns 0.
    int32_t SetDueno(Bicho* bicho);
    void QuitaDueno() { dueno = nullptr; }
    int32_t SetGestorMovimiento(GestorMovimiento* gestor)
    {
        gestorMovimiento = gestor;
        return 0;
    }
    void QuitaGestorMovimiento() { gestorMovimiento = nullptr; }
    // A linked watcher whose target counts as seen by this one (null unlinks).
    void EnlazaVigilador(ConoVision* otro);

    void GetParametros(ParametrosVision& salida) const { salida = parametros; }
    // Takes a new set; an endless sweep restarts with the new sweep maximum.
    void SetParametros(const ParametrosVision& nuevos);
    void AplicaParametrosVista(int32_t modo, uint32_t amplitud, float alcance);
    void ActivaSentidoVista();

    // ---- Activities ----
    void MiraAPosicion(const PosicionObjetivo& posicion, uint32_t solicitud);
    void MiraAPosicionFija(const PosicionObjetivo& posicion);
    void MiraAPosicionObjetivo(const PosicionObjetivo& posicion, uint32_t solicitud);
    void SigueReferencia(const ReferenciaObjetivo& objetivo, uint32_t solicitud);
    void MiraAObjetivo(const ReferenciaObjetivo& objetivo, uint32_t solicitud);
    void SigueObjetivoPos(const PosicionObjetivo& posicion, uint32_t solicitud);
    void SigueObjetivo(const PosicionObjetivo& posicion, uint32_t solicitud);
    void IniciaBarridoAmplio(int32_t barridos);
    void Barre();
    // Chooses the watch program from the free directions around the owner and runs it.
    void PonEstadoFijo();
    void Detiene();
    void Reposo();
    void VuelveAReposo();
    void Congela();
    void Descongela() { congelado = 0; }

    // ---- Queries ----
    bool IsOcupado() const { return estado >= 1 && estado <= 8; }
    bool IsLibre() const { return estado == 0 || estado >= 9; }
    bool IsTerminado() const { return estado >= 11 && estado <= 17; }
    bool IsFallido() const { return estado >= 20 && estado <= 23; }
    // 0 busy, 1 finished, 2 otherwise.
    int32_t GetTipoEstado() const;
    void* GetDatosSentidoVista() const;
    // Whether the target is seen by the owner, or stands where the linked watcher's target is.
    bool IsObjetivoActual(const ReferenciaObjetivo& objetivo) const;
    // Whether nothing blocks the line from the owner to the point 15 units away at that heading.
    bool IsDireccionLibre(uint32_t rumbo) const;
    // The free-direction mask around the owner (see `GetProgramaVigilancia`).
    int32_t CalculaMascaraLibre() const;

    // Once per tick.
    void Actualiza();

    // Saves (non-zero) or loads (0) the record; loading starts from `Reinicia`. 0, or 1 when the
    // stream fails or a loaded value is impossible.
    int32_t GrabaCargaParteCompor(int32_t direccion, FlujoGrabaCarga* flujo);

    // ---- Fields, in their order ----
    uint8_t inicializado = 0;
    Bicho* dueno = nullptr;
    GestorMovimiento* gestorMovimiento = nullptr;
    ReferenciaObjetivo objetivo;
    PosicionObjetivo posObjetivo;
    ParametrosVision parametros;
    int32_t estado = VIGILA_REPOSO;
    int32_t ticksEspera = 0;
    int32_t cuentaBarridos = 0;
    uint32_t desvioMirada = 0;  // look offset from the body heading
    uint32_t destinoMirada = 0;  // where the offset heads, or the body turn
    int32_t pasoMirada = 0;  // signed change of the offset per tick
    uint32_t extremoBarridoA = 0;
    uint32_t extremoBarridoB = 0;
    uint32_t pasoPrograma = 0;  // bit 31: the step has started
    int32_t programa = 0;
    uint32_t parametrosPendientes = 0;
    uint8_t congelado = 0;
    uint8_t giroEnSitio = 0;
    uint8_t enlazado = 0;
    ConoVision* vigilanteEnlazado = nullptr;  // not saved

private:
    void CambiaEstado(int32_t nuevo);
    void AplicaNormal();
    void AplicaPendientes();
    // The request when there is one, else the normal set.
    void AplicaSolicitud();
    bool IsBajoVentana() const;
    bool MiraPorDummy() const;
    bool EnEscenaDueno(const PoligonoMapa* poligono) const;
    void ApuntaA(const Vector3D& posicion);
    void CalculaGiro(const Vector3D& posicion, const PoligonoMapa* poligono, bool mantener);
    void Gira();
    void GiraCuerpo(uint32_t angulo);
    int32_t EstadoGestor() const;
    void ActualizaOrientacion();
    void IniciaBarridoContado(int32_t barridos);
    bool PasoBarridoContado();
    void PasoBarrido();
    void PasoProgramaVigilancia();
    void SigueTick();
    void SigueObjetivoTick();
    void VeObjetivoTick();
    int32_t GrabaCargaEstado(int32_t direccion, FlujoGrabaCarga* flujo);
};
