// The engine of a motor vehicle as the player hears it ("GESTOR_ESTADOS"): a state machine of
// engine states (off, starting, idle, three speeds, shutting down, and the inflatable boat's
// inflating, deflating and punctured), the sound of each state, a playback rate that slides the
// note from one state to the next and may follow the vehicle's speed, extra states with sounds of
// their own (turret, cannon, skid), and the logical noise event that lets enemies hear the engine.
//
// Life: held by a vehicle behaviour -> `Configura` -> `SetDueno` -> `CambiaEstado`, the extra
// states and `Actualiza` once a tick -> `LiberaSonidos`. Sound handles are not saved: a loaded
// manager starts the sound of its state again on its first tick.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class FlujoGrabaCarga;
class NodoDatos;
class PoligonoMapa;
class Ruido;

// What the manager plays and hears through; the game's answers reach the world's sound and noise
// managers (SonidosMundo.h). A one-shot ("named") sound is stopped and watched by its key, a
// sustained ("positional") one by its handle; 0 is no sound.
class SonidosEstadosVehiculo {
public:
    virtual ~SonidosEstadosVehiculo() = default;
    virtual Ruido* EmiteRuido(uint32_t codigo, const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho);
    virtual void TerminaRuido(Ruido* ruido);
    virtual void MueveRuido(Ruido* ruido, const Vector3D& posicion, PoligonoMapa* poligono);
    virtual int32_t ReproduceSostenido(uint32_t codigo, const Vector3D& posicion, int32_t escenario, float volumen);
    virtual int32_t ReproduceUnaVez(uint32_t codigo, const Vector3D& posicion, int32_t escenario, const char* nombre,
                                    float volumen);
    virtual void ParaSostenido(int32_t manejador);
    virtual void ParaUnaVez(int32_t manejador);
    virtual bool IsSostenidoActivo(int32_t manejador);
    virtual bool IsUnaVezActivo(int32_t manejador);
    virtual void SetFrecuencia(int32_t manejador, float factor);
    virtual void Mueve(int32_t manejador, const Vector3D& posicion, int32_t escenario, float volumen);
    // 0, or 1 when the code cannot be preloaded.
    virtual int32_t Precarga(uint32_t codigo);
    virtual bool ExisteCodigo(uint32_t codigo);
};
SonidosEstadosVehiculo& GetSonidosEstadosVehiculoJuego();

enum EstadoVehiculo : int32_t {
    ST_INACTIVO = 0,
    ST_ARRANCANDO = 1,
    ST_RALENTI = 2,
    ST_MOVIENDOSE = 3,
    ST_MOVIENDOSE_RAPIDO = 4,
    ST_MOVIENDOSE_SUPER_RAPIDO = 5,
    ST_APAGANDO = 6,
    ST_INFLANDO = 7,
    ST_DESINFLANDO = 8,
    ST_PINCHANDO = 9,
};

constexpr uint32_t STX_GIRATORRETA = 1;
constexpr uint32_t STX_INCLINACANION = 2;
constexpr uint32_t STX_DERRAPANDO = 4;

// The vehicle kinds of "TIPO".
enum TipoVehiculoSonoro : int32_t {
    VEH_INDEFINIDO = -1,
    VEH_WILLIS = 0,
    VEH_KUBEL = 1,
    VEH_SCOUT = 2,
    VEH_CAMION = 3,
    VEH_TANQUE = 6,
    VEH_ZODIAC = 7,
    VEH_CANION_ESTATICO = 8,
    VEH_PATRULLERA = 12,
    VEH_BARCAZA = 13,
    VEH_LANCHA_MOTORA = 14,
};
// -1 for an unknown name (letter case counts).
int32_t GetTipoVehiculoSonoro(const char* nombre);

constexpr int32_t NUM_HISTORIA_ESTADOS = 10;
constexpr float VOLUMEN_MOTOR = 0.75f;
constexpr float VOLUMEN_TORRETA = 0.375f;
constexpr float VOLUMEN_DERRAPE = 0.75f;
constexpr float PISO_FRECUENCIA_DINAMICA = 0.75f;

// The sound codes, in their order.
enum SonidoEstado : int32_t {
    SND_ARRANCAR,
    SND_RALENTI,
    SND_MOVIENDOSE,
    SND_MOVIENDOSE_RAPIDO,
    SND_MOVIENDOSE_SUPER_RAPIDO,
    SND_APAGANDO,
    SND_LOGICO,
    SND_INFLAR,
    SND_DESINFLAR,
    SND_PINCHAR,
    SND_GIRATORRETA,
    SND_DERRAPE,
    SND_INCLINACANION,
    NUM_SONIDOS_ESTADO,
};

// The frequency parameters, in the order of their keys.
enum ParametroFrecuencia : int32_t {
    FREQ_MOV,
    FREQ_MOV_RAP,
    FREQ_MOV_SRAP,
    FREQ_FINAL_RAL_A_MOV,
    VEL_RAL_A_MOV,
    FREQ_FINAL_RAL_A_MOV_RAP,
    VEL_RAL_A_MOV_RAP,
    FREQ_FINAL_RAL_A_MOV_SRAP,
    VEL_RAL_A_MOV_SRAP,
    FREQ_FINAL_MOV_A_RAL,
    FREQ_FINAL_MOV_A_APAGANDO,
    VEL_MOV_A_RAL,
    VEL_MOV_A_APAGANDO,
    FREQ_FINAL_MOV_RAP_A_RAL,
    FREQ_FINAL_MOV_RAP_A_APAGANDO,
    VEL_MOV_RAP_A_RAL,
    VEL_MOV_RAP_A_APAGANDO,
    FREQ_FINAL_MOV_SRAP_A_RAL,
    FREQ_FINAL_MOV_SRAP_A_APAGANDO,
    VEL_MOV_SRAP_A_RAL,
    VEL_MOV_SRAP_A_APAGANDO,
    VEL_MOV_RAP_MOV,
    VEL_MOV_SRAP_MOV,
    VEL_MOV_SRAP_MOV_RAP,
    VEL_VOL_SLIDE,
    NUM_PARAMETROS_FRECUENCIA,
};

class GestorEstadosVehiculo {
public:
    GestorEstadosVehiculo() = default;
    ~GestorEstadosVehiculo() { LiberaSonidos(); }
    GestorEstadosVehiculo(const GestorEstadosVehiculo&) = delete;
    GestorEstadosVehiculo& operator=(const GestorEstadosVehiculo&) = delete;

    // 0, or 1 (unconfigured) for an unknown kind, a missing or unknown sound code or a preload
    // that fails.
    int32_t Configura(const NodoDatos* nodo);
    void LiberaSonidos();
    int32_t SetDueno(Bicho* bicho);
    void QuitaDueno() { dueno = nullptr; }
    void CambiaEstado(int32_t nuevo);
    int32_t GetEstado() const { return estado; }
    void ActivaEstadoExtra(uint32_t bit);
    void DesactivaEstadoExtra(uint32_t bit);
    bool IsEstadoExtraActivo(uint32_t mascara) const { return (estadosExtra & mascara) != 0; }
    bool IsMotorEnReposo() const { return estado == ST_INACTIVO || estado == ST_RALENTI; }
    void Actualiza();
    // The save block: 0, or 1 (unconfigured) when a reference, a state or a count does not load.
    int32_t Graba(int32_t direccion, FlujoGrabaCarga* flujo);
    // The state's debug name ("DESCONOCIDO\n" beyond 6) and the extra states'.
    static const char* GetNombreEstado(int32_t estado);
    void GetTextoEstadosExtra(char* texto, uint32_t capacidad) const;

    // The sounds are played through the game's face unless another is given (tests).
    void SetSonidos(SonidosEstadosVehiculo* s) { sonidos = s != nullptr ? s : &GetSonidosEstadosVehiculoJuego(); }
    bool IsConfigurado() const { return configurado; }
    int32_t GetTipoVehiculo() const { return tipoVehiculo; }
    uint32_t GetCodigo(int32_t sonido) const
    {
        return sonido >= 0 && sonido < NUM_SONIDOS_ESTADO ? codigos[sonido] : 0;
    }
    float GetParametro(int32_t p) const { return p >= 0 && p < NUM_PARAMETROS_FRECUENCIA ? parametros[p] : 0.0f; }
    float GetFactorFrecuencia() const { return factorFrecuencia; }
    float GetFrecuenciaDinamica() const { return frecuenciaDinamica; }
    bool IsDeslizando() const { return deslizando; }
    int32_t GetOrigenDeslizamiento() const { return origenDeslizamiento; }
    int32_t GetSonidoPrincipal() const { return sonidoPrincipal; }
    bool IsSonidoPrincipalSostenido() const { return sonidoPrincipalSostenido; }
    Ruido* GetRuido() const { return ruido; }
    // The recorded states, oldest first.
    int32_t GetNumHistoria() const { return numHistoria; }
    int32_t GetHistoria(int32_t i) const;

private:
    void Reinicia();
    int32_t LeeJuegoSonidos(const NodoDatos* nodo);
    int32_t PrecargaSonidos();
    void ReproduceSonidoEstado(uint32_t codigo, bool sostenido);
    void DetieneSonidoEstado();
    bool IsSonidoPrincipalTerminado();
    void SetEstado(int32_t nuevo);
    void TerminaRuidoPropio();
    void ParaExtras();
    void QuitaExtrasTorreta();
    void AvanzaDeslizamiento();
    void Desliza(float objetivo, float paso);
    void DeslizaHacia(float objetivo, float velocidad);
    void InicioDinamico();
    bool IsGuardado() const { return sonido && !sonidoInicial; }
    void ArrancaDesdeInactivo(int32_t nuevo);
    void DesdeArrancando(int32_t nuevo);
    void DesdeRalenti(int32_t nuevo);
    void DesdeMovimiento(int32_t nuevo);
    void AplicaFrecuencia(float factor);
    void TickMovimiento(int32_t sonidoEstado, int32_t parametro);
    // After a load: the state's sustained sound and the extra states' sounds start again.
    void ReanudaSonidos();

    bool configurado = false;
    int32_t estado = ST_INACTIVO;
    int32_t origenDeslizamiento = 0;
    uint32_t estadosExtra = 0;
    int32_t tipoVehiculo = VEH_INDEFINIDO;
    Bicho* dueno = nullptr;
    bool sonidoPrincipalSostenido = false;
    bool sonidoPrincipalActivo = false;
    bool sonidoTorretaActivo = false;
    bool sonidoDerrapeActivo = false;
    bool sonidoCanionActivo = false;
    int32_t sonidoPrincipal = 0;
    int32_t sonidoTorreta = 0;
    int32_t sonidoDerrape = 0;
    int32_t sonidoCanion = 0;
    Ruido* ruido = nullptr;
    uint32_t codigos[NUM_SONIDOS_ESTADO] = {};
    float parametros[NUM_PARAMETROS_FRECUENCIA] = {};
    float factorFrecuencia = 0.0f;
    float frecuenciaObjetivo = 0.0f;
    float pasoDeslizamiento = 0.0f;
    bool deslizando = false;
    float frecuenciaDinamica = 0.0f;
    float factorFrecuenciaDinamica = 1.0f;
    int32_t historia[NUM_HISTORIA_ESTADOS] = {};
    int32_t indiceHistoria = 1;
    int32_t numHistoria = 1;
    bool sonidoInicial = false;  // "SONIDO_INIT"
    bool sonido = false;  // "SONIDO"
    bool controlDinamicoFrecuencia = false;  // "CONTROL_DINAMICO_FRECUENCIA"
    bool reanudar = false;  // loaded: the sounds start again on the next tick
    SonidosEstadosVehiculo* sonidos = &GetSonidosEstadosVehiculoJuego();
};
