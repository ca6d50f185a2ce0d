// The tracked vehicle's motor (tanks and the like): it moves only along its own axis, turns with a
// turning rate that ramps up and down, turns on the spot before a near target, reverses towards a
// point behind it, can be driven by hand, is shoved along its axis by pushes, may drive through
// water ("ANFIBIO") sinking visibly into it, and scrapes with a crash sound.
#pragma once

#include <cstdint>

#include "Juego/Motores/MotorVehiculo.h"

enum EstadoOrugas : int32_t {
    ORUGAS_PARADO = 0,
    ORUGAS_INMOVIL = 1,
    ORUGAS_EMPUJADO = 2,
    ORUGAS_INERCIA = 3,
    ORUGAS_GIRA_Y_AVANZA = 4,
    ORUGAS_GIRA_EN_SITIO = 5,
    ORUGAS_RECTO = 6,
    ORUGAS_MANUAL = 7,
    ORUGAS_GIRA_A_RUMBO = 8,
    ORUGAS_LLEGADO = 9,
    ORUGAS_PAUSA = 10,
    ORUGAS_BLOQUEADO = 11,
};

// The deepest a hull is drawn below its true height in water, and how much it sinks or rises per
// unit travelled.
constexpr float HUNDIMIENTO_MAXIMO = 43.5f;
constexpr float HUNDIMIENTO_POR_UNIDAD = 0.87f;

class MotorOrugas : public MotorVehiculo {
public:
    MotorOrugas();
    ~MotorOrugas() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t IrAPunto(const PosMundo* destino) override;
    bool Conduce(uint32_t ritmoGiro, float velocidadNormal, float velocidadRapida, float cuarta, float atras) override;
    float GetVelocidad() override;
    bool IsMoviendose() override;
    void Recoloca() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    void ControlAdelante() override { TeclaMarcha(true); }
    void ControlAtras() override { TeclaMarcha(false); }
    void ControlGiraIzquierda() override { TeclaGiro(true); }
    void ControlGiraDerecha() override { TeclaGiro(false); }
    void CalculaPaso(Desplazamiento* paso) override;

    bool IsAnfibio() const { return anfibio != 0; }
    float GetHundimiento() const { return hundimiento; }
    bool IsEnAgua() const { return enAgua != 0; }
    const Vector3D& GetOrillaA() const { return orillaA; }
    const Vector3D& GetOrillaB() const { return orillaB; }

    // The polygon tests of the land and the amphibious vehicle.
    static bool FiltroTierra(const PoligonoMapa* poligono, const void* datos);
    static bool FiltroAnfibio(const PoligonoMapa* poligono, const void* datos);

private:
    void Resetea();
    void EntraEstado(int32_t nuevo) override;
    void TrasCalcularPaso() override;
    void PasoAceptado() override;
    void PasoRechazado() override;
    void TrasCiclo(bool aguaAntes, const Vector3D& posicionAntes) override;
    float LimiteVolumen() const override { return 15.0f; }
    float InerciaNormal() const override { return 0.6f; }
    float InerciaEmpujado() const override { return 0.95f; }
    void PasoGiro(Desplazamiento* paso, bool mediaVuelta);
    void PasoRecto(Desplazamiento* paso);
    void PasoManual(Desplazamiento* paso);
    void TeclaMarcha(bool adelante);
    void TeclaGiro(bool izquierda);

    uint8_t anfibio = 0;
    Vector3D orillaA;
    Vector3D orillaB;
    float hundimiento = 0.0f;
    uint8_t enAgua = 0;
};
