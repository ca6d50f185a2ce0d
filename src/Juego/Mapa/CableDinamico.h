// A cable stretched while the mission runs between two points of one scenario: a rope or a trip
// wire laid by a character. While active it can be tested each tick as a trip wire: a bicho
// crossing it at the right height receives an event, and so does the cable's listener.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Vectores.h"

class Bicho;

// The event a bicho that trips a wire receives (parameter 0), and the one its listener receives.
constexpr int32_t EVENTO_CRUZA_CABLE = 253;
constexpr int32_t EVENTO_CABLE_CRUZADO = 254;
// Half the width of the band around the wire in which bichos are tested.
constexpr float ANCHO_CRUCE_CABLE = 12.0f;
// A bicho's physical state in which it never trips a wire.
constexpr int32_t ESTADO_FISICO_SIN_CRUCE = 11;

// Who is told that a wire was tripped, with the bicho that tripped it.
class OyenteCable {
public:
    virtual ~OyenteCable() = default;
    virtual void RecibeEvento(int32_t codigo, Bicho* bicho) = 0;
};

// What a run-time cable needs of the world: its visit stamp and the bichos met along a segment of
// a scenario (each once per stamp). Until the world installs one, no bicho is met.
class ServiciosCableDinamico {
public:
    virtual ~ServiciosCableDinamico() = default;
    virtual void AvanzaMarcaVisita() {}
    virtual void RecogeBichosEnSegmento(int32_t /*escenario*/, const Vector3D&, const Vector3D&, std::vector<Bicho*>&)
    {}
};
void PonServiciosCableDinamico(ServiciosCableDinamico* servicios);
ServiciosCableDinamico& GetServiciosCableDinamico();

class CableDinamico {
public:
    // Resets the cable (scenario -1, mode 0, no listener, shown) with the world's key; 0.
    int32_t Inicializa(uint32_t nuevaClave);
    // Marks the cable unconfigured.
    void Libera();
    void SetExtremos(const Vector3D& a, const Vector3D& b, int32_t nuevoEscenario);
    void SetModo(int32_t nuevoModo) { modo = nuevoModo; }
    void Activa(bool encender) { activo = encender ? 1 : 0; }
    void SetOyente(OyenteCable* nuevo) { oyente = nuevo; }
    // The trip-wire test; true when at least one bicho tripped the wire.
    bool CompruebaCruce();

    uint8_t configurado = 0;
    uint8_t mostrado = 0;
    uint8_t activo = 0;
    Vector3D extremoA;
    Vector3D extremoB;
    int32_t escenario = -1;
    int32_t modo = 0;  // 1: drawn as a rope
    uint32_t clave = 0;
    OyenteCable* oyente = nullptr;
};
