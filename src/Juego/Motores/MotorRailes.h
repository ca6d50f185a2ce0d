// The rail motor: the movement engine of vehicles that run on the guide lines of a scenario, the
// edges of its manoeuvre graph. The vehicle's place is an edge, a parameter along the edge's curve
// and a sense. Whoever drives it places it on an edge (or on the graph's nearest edge), runs it
// along the current edge to a parameter, or on to a chosen next edge at one of the current edge's
// nodes. Immobilised (a destroyed vehicle), it leaves the rails and rolls on, slowing down, until
// it stops. It takes no pushes and never checks the scenery: only other bodies block it.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"
#include "Juego/Navegacion/PosicionRail.h"
#include "base/Vectores.h"

class FlujoGrabaCarga;
class GeometriaEscenario;

// The states of the rail motor.
enum EstadoRailes : int32_t {
    RAILES_PARADO = 0,
    RAILES_DETENIDO = 1,  // stopped, also the end of rolling off the rails
    RAILES_A_SIGUIENTE = 2,  // running onto the next edge
    RAILES_A_PARAMETRO = 3,  // running to a parameter on the current edge
    RAILES_HECHO = 4,
    RAILES_PAUSADO = 5,
    RAILES_BLOQUEADO = 6,
    RAILES_RODANDO = 7,  // rolling off the rails
};

// The rail motor's own bits of the flag word.
constexpr uint32_t RAILES_EN_MOVIMIENTO = 0x1;
constexpr uint32_t RAILES_INMOVILIZADO = 0x2;

// A target whose point lies within this distance (2D) of the vehicle is reached at once.
constexpr float DISTANCIA_LLEGADA_RAILES = 13.0f;
// The deceleration per tick while rolling off the rails.
constexpr float FRENADA_RAILES = 0.4f;

class MotorRailes : public Motor {
public:
    MotorRailes();
    ~MotorRailes() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Libera() override;
    int32_t InicioTick() override;
    void SituaEnArista(AristaManiobras* arista, float t, int32_t sentido) override;
    void SituaEnGrafo(const Vector3D* posicion, PoligonoMapa* poligono, uint32_t angulo) override;
    void IrAParametroArista(float t, int32_t velocidadPedida) override;
    void CambiaDeArista(NodoManiobras* nodo, AristaManiobras* siguiente, int32_t velocidadPedida) override;
    void Para() override;
    void Pausa() override;
    void Reanuda() override;
    void Inmoviliza() override;
    float GetModuloVelocidad() override { return longitudPaso; }
    const Punto2D* GetVectorVelocidad() override
    {
        pasoPlano = Punto2D{desplazamiento.dx, desplazamiento.dy};
        return &pasoPlano;
    }
    float GetVelocidad() override { return velocidad; }
    uint32_t* GetVelocidadAngularActual(uint32_t* salida) override;
    bool IsMoviendose() override { return GetVelocidad() > 0.0f; }
    void Empuja(const Empuje*) override {}
    void Recoloca() override {}
    void ReiniciaEmpujes() override {}
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    void ChocaCon(Desplazamiento* paso) override;
    void AplicaDesplazamiento(Desplazamiento* paso) override;
    bool PruebaDesplazamiento(Desplazamiento*) override { return false; }
    bool IsDestinoValido(Desplazamiento*) override { return true; }

    int32_t GetEstadoRailes() const { return estadoRailes; }
    const PosicionRail& GetPosicionRail() const { return posicionRail; }
    bool IsInmovilizado() const { return (flags & RAILES_INMOVILIZADO) != 0; }
    bool IsPasoAplicado() const { return pasoAplicado != 0; }
    float GetVelocidadDeriva() const { return velocidadDeriva; }
    float GetPasoMedioAvance() const { return pasoMedioAvance; }
    int32_t GetIdSiguiente() const { return idSiguiente; }
    uint32_t GetGiroMaximo() const { return giroMaximo; }

private:
    friend struct GrabaMotorRailes;

    void Resetea();
    void EntraEstado(int32_t nuevo);
    // The geometry of the scenario of an edge's graph; null without a world or geometry.
    static GeometriaEscenario* GeometriaDeArista(const AristaManiobras& arista);
    // The point, floor and heading at the rail position into the displacement, with the step from
    // the owner's pose at the start of the tick.
    void EvaluaPosicion();
    void PasoAParametro();
    void PasoASiguiente();
    void PasoRodando();
    // The displacement's 2D step: the speed along its heading.
    void PasoSegunRumbo();
    int32_t LimitePasos() const;
    // The step length signed against the sense of the run.
    float LongitudConSigno() const;
    void ComprometePaso();

    int32_t estadoRailes = RAILES_PARADO;
    int32_t estadoFin = RAILES_HECHO;
    int32_t estadoAntesPausa = RAILES_PARADO;
    PosicionRail posicionRail;
    PosicionRail posicionRailAnterior;
    Desplazamiento desplazamiento;
    Desplazamiento desplazamientoAnterior;
    Punto2D pasoPlano;  // a copy of the displacement's 2D step, for the velocity vector
    float longitudPaso = 0.0f;  // signed
    Punto2D vectorDeriva;
    float aceleracionDeriva = 0.0f;
    float velocidadDeriva = 0.0f;
    float velocidad = 0.0f;
    uint8_t adelante = 0;
    uint32_t giroMaximo = 0;  // "VELANGULARMAX"
    float parametroObjetivo = 0.0f;
    int32_t idSiguiente = -1;
    uint8_t sentidoSiguiente = 0;
    uint8_t siguienteEmpiezaEnNodo = 0;
    AristaManiobras* siguiente = nullptr;
    int32_t nodoCompartido = 0;
    uint8_t reservado = 0;
    uint8_t finAlcanzado = 0;
    uint8_t pasoAplicado = 0;
    float ultimoPasoAvance = 0.1f;
    float pasoMedioAvance = 0.0f;
};
