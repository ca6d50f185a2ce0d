// The inflatable boat's motor: the tracked motor's step cycle on water only, but as a boat: it
// slides towards its target while it turns, drifts to a halt when it arrives, accelerates
// gradually by hand, backs up stern first towards points behind it, and never sinks.
#pragma once

#include <cstdint>

#include "Juego/Motores/MotorVehiculo.h"

enum EstadoZodiac : int32_t {
    ZODIAC_PARADO = 0,
    ZODIAC_INMOVIL = 1,
    ZODIAC_EMPUJADO = 2,
    ZODIAC_DERIVA = 3,  // drifting to a halt: the arrival of every movement
    ZODIAC_GIRA_HACIA_PUNTO = 4,
    ZODIAC_RECTO = 5,
    ZODIAC_MANUAL = 6,
    ZODIAC_GIRA_A_RUMBO = 7,
    ZODIAC_LLEGADO = 8,
    ZODIAC_PAUSA = 9,
    ZODIAC_BLOQUEADO = 10,
};

// While drifting, the share of the velocity kept each tick and of the heading step.
constexpr float DERIVA_VELOCIDAD = 0.82f;
constexpr double DERIVA_GIRO = 0.75;

class MotorZodiac : public MotorVehiculo {
public:
    MotorZodiac();
    ~MotorZodiac() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    void SetVelocidad(float valor) override;
    int32_t IrAPunto(const PosMundo* destino) override;
    void Para() override;
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                              int32_t tipo) override;
    bool Conduce(uint32_t ritmoGiro, float velocidadNormal, float velocidadRapida, float cuarta, float atras) override;
    float GetModuloVelocidad() override;
    float GetVelocidad() override;
    bool IsMoviendose() override;
    void Recoloca() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    void ControlAdelante() override { TeclaMarcha(true); }
    void ControlAtras() override { TeclaMarcha(false); }
    void ControlGiraIzquierda() override { TeclaGiro(true); }
    void ControlGiraDerecha() override { TeclaGiro(false); }
    bool IsCaminoLibre(void* nodo) override;
    void MueveDirectoA(const Vector3D& punto, uint32_t rumbo) override;
    void CalculaPaso(Desplazamiento* paso) override;

    bool IsConVectorAproximacion() const { return hayAproximacion != 0; }
    const Vector3D& GetVectorAproximacion() const { return aproximacion; }

    static bool FiltroBarca(const PoligonoMapa* poligono, const void* datos);

private:
    void Resetea();
    void EntraEstado(int32_t nuevo) override;
    void TrasCalcularPaso() override;
    bool PruebaPasoCiclo() override;
    void PasoAceptado() override;
    void PasoRechazado() override;
    float LimiteVolumen() const override { return 0.1f; }
    float InerciaNormal() const override { return DERIVA_VELOCIDAD; }
    float InerciaEmpujado() const override { return DERIVA_VELOCIDAD; }
    // Whether the step reached or went past the target point.
    bool Pasado(const Vector3D& punto) const;
    void PasoGiro(Desplazamiento* paso, uint32_t meta);
    void PasoAproximacion(Desplazamiento* paso);
    void PasoManual(Desplazamiento* paso);
    void TeclaMarcha(bool adelante);
    void TeclaGiro(bool izquierda);

    uint8_t avanzoUltimoTick = 0;  // the drive key acted during the last tick
    Vector3D aproximacion;
    uint8_t hayAproximacion = 0;
};
