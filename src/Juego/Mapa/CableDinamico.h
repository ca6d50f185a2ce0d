// A cable stretched while the mission runs between two points of one scenario: a rope or a trip
// wire laid by a character. While active it can be tested each tick as a trip wire: a bicho
// crossing it at the right height receives an event, and so does the cable's listener.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Juego/Navegacion/EstadosFisicos.h"
#include "base/Vectores.h"

class Bicho;
class CapasVista;
class FlujoGrabaCarga;
class GEObjetoGrafico;
class PoligonoMapa;

// The event a bicho that trips a wire receives (parameter 0), and the one its listener receives.
constexpr int32_t EVENTO_CRUZA_CABLE = 253;
constexpr int32_t EVENTO_CABLE_CRUZADO = 254;
// Half the width of the band around the wire in which bichos are tested.
constexpr float ANCHO_CRUCE_CABLE = 12.0f;
// A bicho's physical state in which it never trips a wire.
constexpr int32_t ESTADO_FISICO_SIN_CRUCE = FST_AGACHADO;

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

// The colour of a run-time cable's rope.
constexpr uint8_t GRIS_CUERDA = 55;
// A crossing closer than this (horizontally) to the last kept point of a rope's path adds none.
constexpr float TRAMO_MINIMO_CUERDA = 2.0f;
// The layers of a rope's pieces and of its shadow's pieces.
constexpr int32_t CAPA_PIEZAS_CUERDA = 0;
constexpr int32_t CAPA_SOMBRA_CUERDA = 1;

// A rope drawn between two points of a scenario: a chain of straight pieces that follow the
// scene's polygons between its ends, and optionally its shadow on the floor.
class CuerdaCable {
public:
    CuerdaCable() = default;
    virtual ~CuerdaCable();
    CuerdaCable(const CuerdaCable&) = delete;
    CuerdaCable& operator=(const CuerdaCable&) = delete;

    // 0 on success; a failing load releases the rope and answers 1.
    virtual int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);

    // Builds the rope from `poligono` (the floor polygon under a) to b; 0.
    int32_t Crea(PoligonoMapa* poligono, const Vector3D& a, const Vector3D& b, int32_t nuevoEscenario, uint8_t r,
                 uint8_t g, uint8_t azul, bool sombra);
    // Moves the rope's ends, keeping its colour, scenario and shadow request; 0.
    int32_t SetExtremos(PoligonoMapa* poligono, const Vector3D& a, const Vector3D& b);
    void Libera();
    // Takes every piece out of the scenario's view.
    void BorraPiezas();

    const std::vector<GEObjetoGrafico*>& GetPiezas() const { return piezas; }
    const std::vector<GEObjetoGrafico*>& GetPiezasSombra() const { return piezasSombra; }

    uint8_t configurado = 0;
    Vector3D extremoA, extremoB;
    Vector3D sombraA, sombraB;
    uint8_t conSombra = 0;
    uint8_t sombraValida = 0;
    uint8_t rojo = 0, verde = 0, azul = 0;
    int32_t escenario = -1;
    uint32_t numPiezas = 0;
    uint32_t numPiezasSombra = 0;
    PoligonoMapa* poligonoA = nullptr;
    PoligonoMapa* poligonoSombra = nullptr;

private:
    // A traced point and the polygon of the stretch that starts at it.
    struct PuntoCuerda {
        Vector3D punto;
        PoligonoMapa* poligono = nullptr;
    };
    // Finds where the shadow lies (shadowValid 0 when it cannot be placed).
    void PonSombra();
    // Traces both paths and builds the pieces from them.
    void Construye();
    static void TrazaCamino(const Vector3D& desde, const Vector3D& hasta, PoligonoMapa* inicio,
                            std::vector<PuntoCuerda>& camino);
    void CreaPiezas(const std::vector<PuntoCuerda>& camino, bool sombra, std::vector<GEObjetoGrafico*>& destino);
    CapasVista* GetCapas() const;

    std::vector<GEObjetoGrafico*> piezas;
    std::vector<GEObjetoGrafico*> piezasSombra;
    std::vector<PuntoCuerda> camino;
    std::vector<PuntoCuerda> caminoSombra;
};

class CableDinamico {
public:
    CableDinamico() = default;
    ~CableDinamico();
    CableDinamico(const CableDinamico&) = delete;
    CableDinamico& operator=(const CableDinamico&) = delete;

    // Resets the cable (scenario -1, mode 0, no listener, shown) with the world's key; 0.
    int32_t Inicializa(uint32_t nuevaClave);
    // Deletes the rope and marks the cable unconfigured.
    void Libera();
    // Stores the ends; a rope in mode 1 follows them.
    void SetExtremos(const Vector3D& a, const Vector3D& b, int32_t nuevoEscenario);
    // The two end points, as the walls along the cable read them; false while unconfigured.
    bool GetExtremos(float a[3], float b[3]) const;
    // Mode 1 draws the cable as a rope.
    void SetModo(int32_t nuevoModo);
    // Switching on rebuilds the rope of mode 1, switching off deletes it.
    void Activa(bool encender);
    void SetOyente(OyenteCable* nuevo) { oyente = nuevo; }
    // The rope's block: 0 on success; a failing load releases the rope and answers 1.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo);
    // The cable's whole save record in the world's list: its leading 40 bytes, the bicho it
    // belongs to, and the rope's block. 0 or 1.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
    CuerdaCable* GetCuerda() const { return cuerda.get(); }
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
    Bicho* propietario = nullptr;  // the bicho the cable belongs to, saved with it

private:
    void BorraCuerda() { cuerda.reset(); }
    PoligonoMapa* PoligonoBajoA() const;

    std::unique_ptr<CuerdaCable> cuerda;
};
