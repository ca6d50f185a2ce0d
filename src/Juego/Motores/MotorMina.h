// The floating mine's motor: a body that drifts in a straight 3D line to a point inside the water,
// easing its speed a tenth of the way towards the speed asked each tick, and keeps its shadow on
// the floor below. A step that would leave the water blocks it; a step that reaches or passes the
// target ends the move. The sea-mine behaviour drives it with `MueveA`.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"

class FlujoGrabaCarga;

enum SubestadoMina : int32_t {
    MINA_PARADA = 0,
    MINA_INMOVILIZADA = 1,
    MINA_MOVIENDOSE = 2,
    MINA_LLEGADA = 3,
    MINA_BLOQUEADA = 4,
};

// The mine motor's own bits of the flag word.
constexpr uint32_t MINA_EN_MOVIMIENTO = 0x1;
constexpr uint32_t MINA_BIT_INMOVILIZADA = 0x2;

// A move to a point closer than this (in 3D) is done at once, and a step ending this close ends it.
constexpr float MINA_DISTANCIA_LLEGADA = 2.0f;

class MotorMina : public Motor {
public:
    MotorMina();
    ~MotorMina() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Libera() override;
    int32_t InicioTick() override;
    void SetVelocidad(float valor) override;
    // `velocidad` is the speed the mine eases towards, in units per tick.
    void MueveA(const PosMundo* destino, int32_t velocidad) override;
    void Para() override;
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                              int32_t tipo) override;
    void Detiene() override;
    void Inmoviliza() override;
    float GetModuloVelocidad() override;
    const Punto2D* GetVectorVelocidad() override { return &velocidad; }
    bool IsMoviendose() override { return subestado == MINA_MOVIENDOSE; }
    void Recoloca() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    void AplicaDesplazamiento(Desplazamiento* paso) override;
    bool PruebaDesplazamiento(Desplazamiento*) override { return false; }
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    // The destination floor exists and is water, and so is every floor under the mine's volume
    // there (when it has one).
    bool IsDestinoValido(Desplazamiento* paso) override;
    // `nodo` is a displacement: its floor is walkable water reached freely from the mine's.
    bool IsCaminoLibre(void* nodo) override;
    bool CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion, PoligonoMapa* poligono,
                                   uint32_t rumbo) override;
    // This tick's step towards the target; only while moving.
    virtual void CalculaDesplazamiento();

    int32_t GetSubestado() const { return subestado; }
    const Vector3D& GetObjetivo() const { return objetivo; }
    float GetVelocidadObjetivo() const { return velocidadObjetivo; }
    float GetVelocidadVertical() const { return velocidadZ; }
    bool IsInmovilizada() const { return (flags & MINA_BIT_INMOVILIZADA) != 0; }

private:
    friend struct GrabaMotorMina;

    void Resetea();
    void EntraSubestado(int32_t nuevo);

    int32_t subestado = MINA_PARADA;
    Vector3D objetivo;
    Punto2D velocidad;  // the last applied step in x and y
    float velocidadZ = 0.0f;  // and its vertical part
    float velocidadObjetivo = 0.0f;
    Desplazamiento desplazamiento;
    Desplazamiento desplazamientoAnterior;
};

// The mine's floors: walkable water (terrain kinds 2 to 4).
bool FiltroPoligonoAgua(const PoligonoMapa* poligono, const void* datos);
