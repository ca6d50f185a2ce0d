// The lift's motor: a cabin that travels along a fixed, ordered list of stops, which may lie in
// different scenarios (the outside and its interiors). The lift's behaviour and the rider's
// action ask for a stop by index, poll the current index and read the stops' records to find
// where a character stands to board. The cabin goes in a straight line from stop to stop, eases
// in and out near a trip's first and last stop by the height still to go, jumps scenario where two
// neighbouring stops lie in different ones, and takes on each stop's animation set, scale, draw
// bias and visibility as it passes.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/Motor.h"
#include "base/CArrayDin.h"
#include "base/Vectores.h"

class FlujoGrabaCarga;

// One stop of the lift.
struct PuntoInterEscenario {
    Vector3D posicion;  // "XYZ"
    uint32_t angulo = 0;  // "ANG": the cabin's heading there
    int32_t escenario = -1;  // from "ESC"
    uint8_t transicion = 0;  // the neighbouring stop lies in another scenario
    uint8_t dePaso = 1;  // "ES_DE_PASO": passed through, never boarded at
    Vector3D posicionAcceso;  // "XYZ_ACCESO": where a character stands to board
    uint32_t anguloAcceso = 0;  // "ANGULO_ACCESO"
    char juegoAnimaciones[32] = {};  // "ABI": the cabin's animation set from here on
    int32_t zBias = 0;  // "ZBIAS"
    float factorVolumen = 1.0f;  // "FACTOR_VOL"
    uint8_t visible = 1;  // "VISIBLE_HASTA_SIGUIENTE_NODO_ASCENDENTE"
};

// The sub-states of the cabin.
enum SubestadoPuntos : int32_t {
    PUNTOS_PARADO = 0,
    PUNTOS_RETENIDO = 1,
    PUNTOS_VIAJANDO = 2,
    PUNTOS_EMPUJADO = 3,
    PUNTOS_BLOQUEADO = 6,
};

// The lift motor's own bits of the flag word.
constexpr uint32_t PUNTOS_EN_MOVIMIENTO = 0x1;
constexpr uint32_t PUNTOS_INMOVILIZADO = 0x2;

// The fastest a cabin goes, whatever "VELMAX" says (units per tick).
constexpr float VELOCIDAD_PUNTOS = 8.0f;

class MotorPuntos : public Motor {
public:
    MotorPuntos();
    ~MotorPuntos() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Libera() override;
    int32_t InicioTick() override;
    void SetVelocidad(float valor) override;
    void Para() override;
    void IrAPuntoDeRuta(int32_t indice) override;
    void Inmoviliza() override;
    float GetModuloVelocidad() override;
    const Punto2D* GetVectorVelocidad() override { return &velocidadVector; }
    Punto2D* GetVelocidadVector(Punto2D* salida) override;
    float GetVelocidad() override { return velocidad; }
    float GetVelocidadMax() override { return velocidadMax; }
    float GetAceleracion() override { return aceleracion; }
    float GetPosicionRuta() override { return indiceActual; }
    int32_t GetNumPuntosRuta() override { return puntos.GetCuenta(); }
    bool IsMoviendose() override { return subestado == PUNTOS_VIAJANDO || subestado == PUNTOS_EMPUJADO; }
    void Empuja(const Empuje* empuje) override;
    void Recoloca() override;
    void ReaplicaGraficos() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    void AplicaDesplazamiento(Desplazamiento* paso) override;
    bool PruebaDesplazamiento(Desplazamiento*) override { return false; }
    void ReiniciaEmpujes() override;
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    bool IsDestinoValido(Desplazamiento* paso) override { return paso != nullptr && paso->poligono != nullptr; }
    bool IsCaminoLibre(void* nodo) override;
    bool CompruebaVolumenEnDestino(VolumenColision* volumen, const Vector3D* posicion, PoligonoMapa* poligono,
                                   uint32_t rumbo) override;
    // This tick's step; only while travelling.
    virtual void CalculaDesplazamiento();

    // The stop at that index, or null.
    const PuntoInterEscenario* GetPunto(int32_t indice) const;
    // Builds a stop from its fields and appends it; the new number of stops, or -1 when the list
    // cannot grow.
    int32_t AnadePunto(const Vector3D& posicion, uint32_t angulo, int32_t escenario, const Vector3D& posicionAcceso,
                       uint32_t anguloAcceso, bool dePaso, bool transicion, bool visible, const char* juegoAnimaciones,
                       int32_t zBias, float factorVolumen);

    int32_t GetSubestado() const { return subestado; }
    int32_t GetIndiceObjetivo() const { return indiceObjetivo; }
    int32_t GetEscenarioInicial() const { return escenarioInicial; }
    const char* GetJuegoAnimaciones() const { return juegoAnimaciones; }
    int32_t GetZBias() const { return zBias; }
    float GetFactorVolumen() const { return factorVolumen; }
    bool IsMovidoEsteTick() const { return movidoEsteTick != 0; }
    float GetPasoVertical() const { return pasoVertical; }

private:
    void Resetea();
    void LiberaPuntos();
    void EntraSubestado(int32_t nuevo);
    // Takes on the stop's animation set, scale and draw bias where they differ from the cabin's.
    void AplicaGraficosPunto(const PuntoInterEscenario& p);
    // The floor under the point in that scenario, else the lowest one above it.
    static PoligonoMapa* PoligonoEn(int32_t escenario, const Vector3D& punto);
    int32_t LeePuntos(const NodoDatos* lista);
    int32_t SerializaPropio(int32_t guardando, FlujoGrabaCarga* flujo);

    int32_t subestado = PUNTOS_PARADO;
    uint8_t sinPruebaEscenario = 0;  // set only by a loaded save: the next step skips the scene test
    Desplazamiento desplazamiento;
    Desplazamiento desplazamientoAnterior;
    Punto2D velocidadVector;
    float indiceActual = 0.0f;
    float velocidadMax = 0.0f;
    float velocidad = 0.0f;
    float aceleracion = 0.0f;
    float pasoVertical = 0.0f;
    char juegoAnimaciones[32] = {};
    int32_t zBias = 0;
    Punto2D vectorEmpuje;
    int32_t numEmpujes = 0;
    int32_t indiceObjetivo = 0;
    int32_t indiceSiguiente = 0;
    int32_t indiceInicio = 0;
    float factorVolumen = 1.0f;
    int32_t escenarioInicial = -1;  // the home scenario ("ESC")
    uint8_t movidoEsteTick = 0;
    // The plain list of positions only a save can fill; it is kept and saved as it came.
    Vector3D* puntosSimples = nullptr;
    int32_t numPuntosSimples = 0;
    int32_t modoInterEscenario = 0;
    CArrayDin<PuntoInterEscenario*> puntos;
};
