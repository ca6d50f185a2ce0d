// What the tracked, wheeled and inflatable-boat motors share: one proposed step per tick, tested
// against the scenery and against the other bodies, then committed or refused. Each concrete motor
// says how the step is computed in each of its states, what an accepted or a refused step does,
// and which polygons it may stand on; the cycle, the pushes, the momentum blend, the placement of
// a step on the floor, the automatic vehicle transfers and the common requests live here.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"
#include "base/Vectores.h"

class FlujoGrabaCarga;

// The vehicle motors' own bits of the flag word.
constexpr uint32_t VEHICULO_EN_MOVIMIENTO = 0x1;
constexpr uint32_t VEHICULO_INMOVILIZADO = 0x2;

// The state numbers the shared code needs; they differ between the tracked motor and the others.
struct EstadosVehiculo {
    int32_t manual;  // hand driving
    int32_t giro;  // turning to a heading
    int32_t llegado;  // arrived
    int32_t pausa;
    int32_t bloqueado;
};
constexpr int32_t VEHICULO_PARADO = 0;
constexpr int32_t VEHICULO_INMOVIL = 1;
constexpr int32_t VEHICULO_EMPUJADO = 2;
constexpr int32_t VEHICULO_INERCIA = 3;

// Binary angles from degrees, truncated toward zero.
uint32_t GradosVehiculo(double grados);
// The angular distance of two binary angles (the most negative difference counts as the largest).
uint32_t DistanciaRumbos(uint32_t a, uint32_t b);

class MotorVehiculo : public Motor {
public:
    explicit MotorVehiculo(const EstadosVehiculo& numeros) : e(numeros) {}

    int32_t Libera() override;
    int32_t InicioTick() override;
    void SetVelocidad(float valor) override;
    int32_t IrA(const PosMundo* destino, float velocidad, uint32_t opciones) override;
    void Para() override;
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                              int32_t tipo) override;
    bool SituaEnPosicion(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba) override;
    void SetVelocidadAngular(uint32_t porTick) override { velocidadAngular = static_cast<int32_t>(porTick); }
    void GiraHacia(uint32_t rumbo) override;
    void Pausa() override;
    void Reanuda() override;
    bool TerminaControlManual() override;
    void Detiene() override;
    void Inmoviliza() override;
    void Sigue(Bicho* otro, float cantidad) override;
    float GetModuloVelocidad() override;
    const Punto2D* GetVectorVelocidad() override { return &velocidadVector; }
    Punto2D* GetVelocidadVector(Punto2D* salida) override;
    float GetVelocidadMax() override { return velocidadMax; }
    float GetAceleracion() override { return aceleracion; }
    uint32_t* GetAnguloDestino(uint32_t* salida) override;
    uint32_t* GetVelocidadAngularActual(uint32_t* salida) override;
    uint32_t* GetVelocidadAngular(uint32_t* salida) override;
    bool IsPausado() override { return estadoVehiculo == e.pausa; }
    void Empuja(const Empuje* empuje) override;
    void Recoloca() override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    void AplicaImpacto(PoligonoMapa* origen) override { transferPendiente = origen; }
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    void ChocaCon(Desplazamiento* paso) override;
    void AplicaDesplazamiento(Desplazamiento* paso) override;
    bool PruebaDesplazamiento(Desplazamiento* paso) override;
    void ReiniciaEmpujes() override;
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    bool IsDestinoValido(Desplazamiento* paso) override;
    void ControlAccion() override { teclaRapida = 1; }
    bool IsCaminoLibre(void* nodo) override;
    bool CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion, PoligonoMapa* poligono,
                                   uint32_t rumbo) override;

    // Puts the vehicle at the point with the heading at once, along the floor from where it
    // stands, unless a body is in the way (then blocked).
    virtual void MueveDirectoA(const Vector3D& punto, uint32_t rumbo);
    // Fills the step of this tick by the state.
    virtual void CalculaPaso(Desplazamiento* paso) = 0;

    int32_t GetEstadoVehiculo() const { return estadoVehiculo; }
    int32_t GetEstadoAntesPausa() const { return estadoAntesPausa; }
    bool IsInmovilizado() const { return (flags & VEHICULO_INMOVILIZADO) != 0; }
    bool IsEnMovimiento() const { return (flags & VEHICULO_EN_MOVIMIENTO) != 0; }
    bool IsConduccionManual() const { return conduccionManual != 0; }
    bool IsMarchaAtras() const { return marchaAtras != 0; }
    bool IsInercia() const { return inercia != 0; }
    bool IsMovidoEsteTick() const { return movidoEsteTick != 0; }
    const Vector3D& GetPuntoObjetivo() const { return puntoObjetivo; }
    uint32_t GetRumboObjetivo() const { return rumboObjetivo; }
    int32_t GetPasoGiro() const { return pasoGiro; }
    float GetVelocidadOrdenada() const { return velocidad; }
    const Punto2D& GetSumaEmpujes() const { return sumaEmpujes; }
    int32_t GetNumEmpujes() const { return numEmpujes; }
    PoligonoMapa* GetTransferPendiente() const { return transferPendiente; }
    bool IsTransferArmado() const { return transferArmado != 0; }
    float GetVelocidadManual() const { return velocidadManual; }
    float GetVelocidadManualRapida() const { return velocidadManualRapida; }

protected:
    // The fields every vehicle motor resets to (the concrete motor sets its own defaults after).
    void ReseteaComun();
    // Enters the state with its entry work.
    virtual void EntraEstado(int32_t nuevo) = 0;
    // Hooks of the cycle, in their order.
    virtual void AntesDelCiclo() {}
    virtual void TrasCalcularPaso() {}
    // Whether the step just computed is taken as it is.
    virtual bool PruebaPasoCiclo();
    virtual void PasoAceptado() = 0;
    virtual void PasoRechazado() = 0;
    virtual void TrasCiclo(bool aguaAntes, const Vector3D& posicionAntes)
    {
        (void)aguaAntes;
        (void)posicionAntes;
    }
    // The height limit of the footprint test.
    virtual float LimiteVolumen() const = 0;
    // The step blend's share of the velocity, normal and pushed.
    virtual float InerciaNormal() const = 0;
    virtual float InerciaEmpujado() const = 0;

    // ---- Pieces of the steps -------------------------------------------------------------------
    // Each component merged with the push sum, when pushes arrived.
    void MezclaEmpuje(Desplazamiento* paso) const;
    // With momentum on, the step blended with the last velocity.
    void Inercia(Desplazamiento* paso, float factor) const;
    // The step put on the floor from the owner's position: its polygon and height.
    void Coloca(Desplazamiento* paso) const;
    void TerminaPaso(Desplazamiento* paso, float factor) const
    {
        MezclaEmpuje(paso);
        Inercia(paso, factor);
        Coloca(paso);
    }
    // The pushed step into the record (heading kept).
    void PasoEmpujado(Desplazamiento* paso) const;
    // Whether the step reached or passed the target point (2D).
    bool Llegada(const Vector3D& punto) const;
    // The crash sound of a refused step, and the second chance through the scenery check; true
    // when the slid step was taken.
    bool RechazoConChoque(bool conSonido);
    // The stop of a refused hand-driven step.
    void ParaManual(bool borraPasoGiro);
    void ComprometeMovimiento()
    {
        ChocaCon(&desplazamiento);
        AplicaDesplazamiento(&desplazamiento);
    }
    void PonMovimiento(bool activo)
    {
        if (activo)
            flags |= VEHICULO_EN_MOVIMIENTO;
        else
            flags &= ~VEHICULO_EN_MOVIMIENTO;
    }
    // The unit vector of a heading.
    static Punto2D Unitario(uint32_t rumbo);
    // Scales a heading step through degrees, truncated.
    static int32_t EscalaPaso(int32_t paso, double factor);
    uint32_t RumboDueno() const;
    Vector3D PosicionDueno() const;
    static bool IsAguaPoligono(const PoligonoMapa* poligono);
    // The automatic vehicle transfer of the pending polygon.
    void TomaTransfer();
    // The shared fields' save, in the order of the common part; the concrete blocks call the
    // pieces in their own order.
    int32_t GrabaCinematica(int32_t g, FlujoGrabaCarga* f);
    int32_t GrabaEmpujes(int32_t g, FlujoGrabaCarga* f);
    int32_t GrabaTransfer(int32_t g, FlujoGrabaCarga* f);
    // A loaded state outside 0..maximum, or a pause state outside it, is refused.
    bool EstadosValidos(int32_t maximo) const;

    const EstadosVehiculo e;
    int32_t estadoVehiculo = VEHICULO_PARADO;
    int32_t estadoAntesPausa = VEHICULO_PARADO;
    uint8_t conduccionManual = 0;
    uint8_t teclaAvance = 0;
    uint8_t teclaGiro = 0;
    uint8_t conducidoUltimoTick = 0;
    uint8_t marchaRapida = 0;
    uint8_t teclaRapida = 0;
    uint8_t marchaAtras = 0;
    Desplazamiento desplazamiento;
    Desplazamiento desplazamientoAnterior;
    uint32_t rumboObjetivo = 0;
    uint32_t velocidadAngularMax = 0;
    int32_t velocidadAngular = 0;
    int32_t pasoGiro = 0;
    uint32_t aceleracionAngular = 0;
    Vector3D puntoObjetivo;
    Punto2D velocidadVector;
    float velocidadMax = 0.0f;
    float velocidadManual = 0.0f;
    float velocidadManualRapida = 0.0f;
    float velocidad = 0.0f;
    float aceleracion = 0.0f;
    uint8_t inercia = 0;
    Punto2D sumaEmpujes;
    int32_t numEmpujes = 0;
    uint8_t movidoEsteTick = 0;
    PoligonoMapa* transferPendiente = nullptr;
    uint8_t transferArmado = 1;
    uint8_t promediaEmpujes = 1;  // the tracked motor and the boat average this tick's pushes
};
