// The motorboat motor: a boat that moves only on water, along its own heading, with a turning rate
// that ramps up. A distant target is reached by a wide cruise that turns while driving, a close
// one at an awkward angle by braking and creeping along the line to it; a target behind the boat
// is reached stern first. The boat can be driven by hand (ahead, astern, turning, and a slow
// sideways nudge when it is almost at rest), drifts on after pushes, crosses the automatic
// vehicle passages between scenes and sounds a crash when a step is refused at speed. Each tick
// one step is proposed, tested against the scenery and the other bodies, then committed or refused.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"
#include "base/Vectores.h"

class FlujoGrabaCarga;

// The sub-states of the motorboat.
enum SubestadoLancha : int32_t {
    LANCHA_PARADA = 0,
    LANCHA_INMOVILIZADA = 1,
    LANCHA_EMPUJADA = 2,
    LANCHA_DERIVA = 3,  // drifting to rest after a trip or a push
    LANCHA_CRUCERO = 4,  // turning towards the target while driving
    LANCHA_APROXIMACION = 5,  // braking and creeping along the line to a close target
    LANCHA_RECTA = 6,  // straight run at the target
    LANCHA_GIRO = 7,  // turning on the spot
    LANCHA_MANUAL = 8,
    LANCHA_LLEGADA = 9,
    LANCHA_PAUSADA = 10,
    LANCHA_BLOQUEADA = 11,
    NUM_SUBESTADOS_LANCHA = 12,
};

// The motorboat's own bits of the flag word.
constexpr uint32_t LANCHA_EN_MOVIMIENTO = 0x1;
constexpr uint32_t LANCHA_BIT_INMOVILIZADA = 0x2;

// A target this close (in x and y) is reached at once, and a trip ends this close to its target.
constexpr float DISTANCIA_LLEGADA_LANCHA = 40.0f;
// Below this squared distance a target at an awkward angle is approached, not cruised to.
constexpr float DISTANCIA2_CRUCERO_LANCHA = 90000.0f;
// The creeping speed of an approach, and the side step of a nudge.
constexpr float PASO_ARRASTRE_LANCHA = 0.3f;
constexpr float PASO_EMPUJONCITO_LANCHA = 0.025f;
// A turn key nudges instead of turning while the squared speed is at most this.
constexpr float VELOCIDAD2_EMPUJONCITO_LANCHA = 0.64f;

class MotorLanchaMotora : public Motor {
public:
    MotorLanchaMotora();
    ~MotorLanchaMotora() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Libera() override;
    int32_t InicioTick() override;
    void SetVelocidad(float valor) override;
    int32_t IrA(const PosMundo* destino, float velocidad, uint32_t opciones) override;
    int32_t IrAPunto(const PosMundo* destino) override;
    void Para() override;
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                              int32_t tipo) override;
    bool SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba) override;
    void SetVelocidadAngular(uint32_t porTick) override { velocidadAngular = porTick; }
    void GiraHacia(uint32_t rumbo) override;
    void Pausa() override;
    void Reanuda() override;
    bool Conduce(uint32_t ritmoGiro, float velocidad, float velocidadRapida, float, float) override;
    bool TerminaControlManual() override;
    void Detiene() override;
    void Inmoviliza() override;
    void Sigue(Bicho* otro, float cantidad) override;
    float GetModuloVelocidad() override;
    const Punto2D* GetVectorVelocidad() override { return &velocidad; }
    Punto2D* GetVelocidadVector(Punto2D* salida) override;
    float GetVelocidad() override;
    float GetVelocidadMax() override { return velocidadMax; }
    float GetAceleracion() override { return aceleracion; }
    uint32_t* GetAnguloDestino(uint32_t* salida) override
    {
        *salida = anguloDestino;
        return salida;
    }
    uint32_t* GetVelocidadAngularActual(uint32_t* salida) override
    {
        *salida = static_cast<uint32_t>(velocidadAngularActual);
        return salida;
    }
    uint32_t* GetVelocidadAngular(uint32_t* salida) override
    {
        *salida = velocidadAngular;
        return salida;
    }
    bool IsMoviendose() override;
    bool IsPausado() override { return subestado == LANCHA_PAUSADA; }
    void Empuja(const Empuje* empuje) override;
    void Recoloca() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    void AplicaImpacto(PoligonoMapa* origen) override { pasajePendiente = origen; }
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    void ChocaCon(Desplazamiento* paso) override;
    void AplicaDesplazamiento(Desplazamiento* paso) override;
    bool PruebaDesplazamiento(Desplazamiento* paso) override;
    void ReiniciaEmpujes() override;
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    bool IsDestinoValido(Desplazamiento* paso) override;
    void ControlAdelante() override;
    void ControlAtras() override;
    void ControlGiraIzquierda() override;
    void ControlGiraDerecha() override;
    void ControlAccion() override { teclaRapida = 1; }
    bool IsCaminoLibre(void* nodo) override;
    bool CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion, PoligonoMapa* poligono,
                                   uint32_t rumbo) override;

    // Straight to the point with the heading, in one step: arrived, or blocked when another body
    // stands in the way.
    virtual void IrADirectoA(const Vector3D& punto, uint32_t rumbo);
    // This tick's proposed step by sub-state, into the displacement.
    virtual void CalculaDesplazamientoEstado();

    int32_t GetSubestado() const { return subestado; }
    bool IsInmovilizada() const { return (flags & LANCHA_BIT_INMOVILIZADA) != 0; }
    bool IsMarchaAtras() const { return marchaAtras != 0; }
    bool IsConduccionManual() const { return conduccionManual != 0; }
    bool IsInercia() const { return inercia != 0; }
    bool IsMovidoEsteTick() const { return movidoEsteTick != 0; }
    float GetVelocidadOrdenada() const { return velocidadOrdenada; }
    uint32_t GetAceleracionAngular() const { return aceleracionAngular; }
    uint32_t GetVelocidadAngularMax() const { return velocidadAngularMax; }
    const Vector3D& GetObjetivo() const { return objetivo; }
    PoligonoMapa* GetPasajePendiente() const { return pasajePendiente; }
    int32_t GetNumEmpujes() const { return numEmpujes; }
    const Punto2D& GetVectorEmpuje() const { return vectorEmpuje; }

private:
    friend struct GrabaMotorLancha;

    void Resetea();
    void EntraSubestado(int32_t nuevo);
    void TomaPasaje();
    void PasoAceptado();
    void PasoRechazado();
    // The heading steps.
    void PasoGiro();
    void PasoTimon();
    void PasoManualRumbo();
    // The 2D steps.
    Punto2D PasoRecto() const;
    Punto2D PasoAproximacion() const;
    Punto2D PasoManual() const;
    // Pushes, inertia (`propio` of the step, the rest of the velocity) and the destination from
    // `origen`, scaled by the speed factor unless `sinFactor`.
    void TerminaPaso(Punto2D paso, float propio, const Vector3D& origen, bool sinFactor);
    PoligonoMapa* PoligonoHasta(const Vector3D& destino) const;
    bool PasadoOCerca(const Vector3D& destino) const;
    float VelocidadManual() const { return rapido ? velocidadManualRapida : velocidadManual; }
    void SuenaChoque(float largo);

    int32_t subestado = LANCHA_PARADA;
    int32_t subestadoAntesPausa = LANCHA_PARADA;
    uint8_t conduccionManual = 0;
    uint8_t teclaMarcha = 0;
    uint8_t teclaGiro = 0;
    uint8_t conducidoUltimoTick = 0;
    uint8_t rapido = 0;
    uint8_t sinPruebaEscenario = 0;  // only a loaded save sets it
    uint8_t peticionEmpujoncito = 0;
    int32_t ladoEmpujoncito = 0;  // -1 left, +1 right
    uint8_t teclaRapida = 0;
    uint8_t marchaAtras = 0;
    Desplazamiento desplazamiento;
    Desplazamiento desplazamientoAnterior;
    uint32_t anguloDestino = 0;
    uint32_t velocidadAngularMax = 0;  // "VELANGULARMAX": kept, the movement does not use it
    uint32_t velocidadAngular = 0;  // its sign gives the side of a manual turn
    int32_t velocidadAngularActual = 0;  // the heading step last applied
    uint32_t aceleracionAngular = 0;  // "ACELANGULAR"
    Vector3D objetivo;
    Punto2D velocidad;  // the 2D step of the last applied move
    Vector3D inicioViaje;
    float velocidadMax = 0.0f;  // "VELMAX"
    float velocidadManual = 0.0f;  // its sign gives the manual direction
    float velocidadManualRapida = 0.0f;
    float velocidadOrdenada = 0.0f;
    float aceleracion = 0.0f;  // "ACEL"
    uint8_t inercia = 0;
    Punto2D vectorEmpuje;
    int32_t numEmpujes = 0;
    float factorVelocidad = 1.0f;
    float factorInicio = 1.0f;
    uint8_t movidoEsteTick = 0;
    uint8_t reservado = 0;
    PoligonoMapa* pasajePendiente = nullptr;
    uint8_t pasajeArmado = 1;
};

// The motorboat's polygon filter: walkable water, not off the map nor next to an unwalkable
// polygon.
bool FiltroPoligonoLancha(const PoligonoMapa* poligono, const void* datos);
