// The wheeled vehicle's motor (cars, trucks, motorbikes): the tracked motor's step cycle, but a
// car cannot turn on the spot while driving to a point; its heading changes per tick only in
// proportion to the distance it travels ("MANIOBRABILIDAD"); it gives up when it circles round a
// point it cannot reach; by hand it has three speeds and can skid into a sharp turn at top speed.
#pragma once

#include <cstdint>

#include "Juego/Motores/MotorVehiculo.h"

enum EstadoRuedas : int32_t {
    RUEDAS_PARADO = 0,
    RUEDAS_INMOVIL = 1,
    RUEDAS_EMPUJADO = 2,
    RUEDAS_INERCIA = 3,
    RUEDAS_HACIA_PUNTO = 4,
    RUEDAS_RECTO = 5,
    RUEDAS_MANUAL = 6,
    RUEDAS_GIRA_A_RUMBO = 7,
    RUEDAS_LLEGADO = 8,
    RUEDAS_PAUSA = 9,
    RUEDAS_BLOQUEADO = 10,
};

enum DerrapeRuedas : int32_t {
    SIN_DERRAPE = 0,
    DERRAPE_CRECIENTE = 1,  // towards increasing heading
    DERRAPE_DECRECIENTE = 2,
};

// How long a skid lasts while nothing shortens or renews it, and how far the turn counter goes.
constexpr int32_t TICKS_DERRAPE = 12;
constexpr int32_t CONTADOR_GIRO_MAXIMO = 8;

class MotorRuedas : public MotorVehiculo {
public:
    MotorRuedas();
    ~MotorRuedas() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t IrAPunto(const PosMundo* destino) override;
    bool Conduce(uint32_t ritmoGiro, float velocidad1, float velocidad2, float velocidad3, float atras) override;
    float GetVelocidad() override;
    bool IsMoviendose() override;
    bool PruebaDesplazamiento(Desplazamiento* paso) override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    void ControlAdelante() override { TeclaMarcha(true); }
    void ControlAtras() override { TeclaMarcha(false); }
    void ControlGiraIzquierda() override { TeclaGiro(true); }
    void ControlGiraDerecha() override { TeclaGiro(false); }
    void ControlAccion2() override { teclaTercera = 1; }
    void CalculaPaso(Desplazamiento* paso) override;

    float GetManiobrabilidad() const { return maniobrabilidad; }
    float GetUltimaDistancia() const { return ultimaDistancia; }
    bool IsAcercandose() const { return acercandose != 0; }
    int32_t GetDerrape() const { return derrape; }
    int32_t GetTiempoDerrape() const { return tiempoDerrape; }
    int32_t GetContadorGiro() const { return contadorGiro; }
    float GetUmbralDerrape() const { return umbralDerrape; }
    float GetVelocidadManual3() const { return velocidadManual3; }

    static bool FiltroRuedas(const PoligonoMapa* poligono, const void* datos);

private:
    void Resetea();
    void EntraEstado(int32_t nuevo) override;
    void AntesDelCiclo() override;
    void TrasCalcularPaso() override;
    bool PruebaPasoCiclo() override;
    void PasoAceptado() override;
    void PasoRechazado() override;
    float LimiteVolumen() const override { return 15.0f; }
    float InerciaNormal() const override { return 0.7f; }
    float InerciaEmpujado() const override { return 0.95f; }
    // The heading the steering allows towards the goal for this tick's step.
    uint32_t Dirige(const Desplazamiento& paso, uint32_t meta) const;
    void PasoManual(Desplazamiento* paso);
    void PasoDerrape(Desplazamiento* paso);
    void TeclaMarcha(bool adelante);
    void TeclaGiro(bool izquierda);
    float& MarchaEnUso(bool conTercera);

    uint8_t teclaTercera = 0;  // the top-speed key
    uint8_t acercandose = 0;
    uint8_t marchaTercera = 0;  // the top speed is in use
    float ultimaDistancia = 0.0f;
    float maniobrabilidad = 0.5f;
    float velocidadManual3 = 0.0f;
    int32_t derrape = SIN_DERRAPE;
    float umbralDerrape = 0.0f;
    int32_t tiempoDerrape = 0;
    int32_t contadorGiro = 0;
};
