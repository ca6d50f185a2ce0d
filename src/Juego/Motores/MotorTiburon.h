// The shark's motor: a body that swims freely in three dimensions inside water polygons, turns at
// a set rate, goes to 3D points and across the edge between two water polygons, takes automatic
// passages, rises or sinks to a fixed height above its polygon when immobilised, and bends its
// body in five parts (root, head, dorsal, pre-tail, tail) by its turning rate and its climb. The
// bends and the animation requests go to the animator every tick.
#pragma once

#include <cstdint>

#include "Juego/Motores/Peaton/PeticionAnimacion.h"
#include "Juego/Navegacion/Motor.h"
#include "base/Vectores.h"

enum EstadoTiburon : int32_t {
    TIBURON_PARADO = 0,
    TIBURON_INMOVILIZANDO = 1,  // rising or sinking to its resting height
    TIBURON_INMOVIL = 2,
    TIBURON_GIRA = 3,  // turning on the spot
    TIBURON_GIRA_LIBRE = 4,  // turning before a free go-to
    TIBURON_GIRA_ARISTA = 5,  // turning before a go-to across an edge
    TIBURON_LIBRE = 6,
    TIBURON_ARISTA = 7,
    TIBURON_LLEGADO = 8,
    TIBURON_BLOQUEADO = 9,
};

// The five bending parts, in their order.
enum ParteTiburon : int32_t {
    TORSION_RAIZ = 0,
    TORSION_CABEZA = 1,
    TORSION_DORSAL = 2,
    TORSION_ANTECOLA = 3,
    TORSION_COLA = 4,
    NUM_TORSIONES_TIBURON = 5,
};

// The shark's own bit of the flag word.
constexpr uint32_t TIBURON_EN_MOVIMIENTO = 0x1;
// Height it rests at above its polygon's surface once immobilised, and its rise or sink per tick.
constexpr float ALTURA_REPOSO_TIBURON = 38.0f;
constexpr float PASO_REPOSO_TIBURON = 3.0f;
// The animation codes of a go-to and of a stop.
constexpr int32_t ANIM_TIBURON_NADA = 54;
constexpr int32_t ANIM_TIBURON_QUIETO = 9;

class MotorTiburon : public Motor {
public:
    MotorTiburon();
    ~MotorTiburon() override;

    int32_t Configura(const NodoDatos* nodo, Bicho* dueno) override;
    int32_t Libera() override;
    int32_t InicioTick() override;
    void SetVelocidad(float valor) override { velocidad = valor; }
    void IrAPosicion3D(const PosMundo* destino, float velocidad, uint32_t opciones) override;
    void SigueCamino3D(const PosMundo* destino, TramoPoligono* tramo, float velocidad, uint32_t opciones) override;
    void Para() override;
    bool IrAPosicionEscenario(PoligonoMapa* poligono, const Vector3D* posicion, uint32_t angulo, bool comprueba,
                              int32_t tipo) override;
    bool UsaAutoTransfer() override;
    void SetOpcionRuta(int32_t) override {}
    void SetVelocidadAngular(uint32_t porTick) override { velocidadAngular = porTick; }
    void GiraHacia(uint32_t rumbo) override;
    void Detiene() override;
    void Inmoviliza() override;
    float GetModuloVelocidad() override;
    const Punto2D* GetVectorVelocidad() override { return &velocidadVector; }
    bool IsMoviendose() override;
    void Recoloca() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;
    bool ColisionaVolumenes(Desplazamiento* paso, Bicho* otro, const Vector3D* posicionOtro,
                            uint32_t anguloOtro) override;
    bool ColisionaConBichos(Desplazamiento* paso) override { return BuscaBichoEnColision(paso); }
    Desplazamiento* GetDesplazamiento() override { return &desplazamiento; }
    void ChocaCon(Desplazamiento* paso) override;
    void AplicaDesplazamiento(Desplazamiento* paso) override;
    bool ColisionaConBicho(Desplazamiento* paso, Bicho* otro) override;
    bool IsDestinoValido(Desplazamiento* paso) override;
    // Keeps the first other bicho of the world's collision list the step collides with.
    bool BuscaBichoEnColision(Desplazamiento* paso);

    int32_t GetEstadoTiburon() const { return estadoTiburon; }
    bool IsEnMovimiento() const { return (flags & TIBURON_EN_MOVIMIENTO) != 0; }
    bool IsInicio() const { return inicio != 0; }
    bool IsFinLibre() const { return finLibre != 0; }
    const Vector3D& GetObjetivo() const { return objetivo; }
    float GetVelocidadOrdenada() const { return velocidad; }
    float GetPasoVertical() const { return pasoVertical; }
    float GetDistanciaHorizontal() const { return distanciaHorizontal; }
    uint32_t GetRumboObjetivo() const { return rumboObjetivo; }
    uint32_t GetVelocidadAngularTiburon() const { return velocidadAngular; }
    int32_t GetPasoGiro() const { return pasoGiro; }
    TramoPoligono* GetTramoObjetivo() const { return tramoObjetivo; }
    Bicho* GetBichoEnColision() const { return bichoEnColision; }
    const PeticionAnimacion& GetPeticion() const { return peticion; }
    const float* GetTorsionObjetivo() const { return torsionObjetivo; }
    const float* GetTorsion() const { return torsion; }
    const float* GetPasoTorsion() const { return pasoTorsion; }
    const float* GetMaxTorsion() const { return maxTorsion; }
    const float* GetSaturacionTorsion() const { return saturacionTorsion; }

private:
    void Resetea();
    void EntraEstado(int32_t nuevo);
    bool IsInmovilizado() const { return estadoTiburon == TIBURON_INMOVILIZANDO || estadoTiburon == TIBURON_INMOVIL; }
    void PonMovimiento(bool activo)
    {
        if (activo)
            flags |= TIBURON_EN_MOVIMIENTO;
        else
            flags &= ~TIBURON_EN_MOVIMIENTO;
    }
    // The go-to shared by the free one and the one across an edge.
    void Arranca(const PosMundo* destino, float velocidadNueva, int32_t subestado);
    // The stop animation, sent at once.
    void EnviaQuieto();
    void TickReposo();
    void TickGiro();
    void TickLibre();
    void TickArista();
    // The refused step of a go-to: with the start flag the shark turns first, else it is blocked.
    void GiraPrimero(int32_t estadoGiro);
    // The pull onto the target just across the target edge that ends a go-to across it.
    void CruzaArista();
    void PasoGiro();
    void Paso3D();
    void ActualizaTorsiones();
    void SombraAlSuelo();
    bool IsCargaValida() const;

    int32_t estadoTiburon = TIBURON_PARADO;
    uint8_t inicio = 1;  // steps are blended with the velocity; a refused step turns the shark first
    uint8_t finLibre = 1;
    Punto2D velocidadVector;
    Vector3D objetivo;
    float pasoVertical = 0.0f;
    float velocidad = 0.0f;
    float alturaInicio = 0.0f;
    float distanciaHorizontal = 0.0f;
    uint32_t rumboObjetivo = 0;
    uint32_t velocidadAngular = 0;
    int32_t pasoGiro = 0;
    uint32_t aceleracionAngular = 0;
    TramoPoligono* tramoObjetivo = nullptr;
    Bicho* bichoEnColision = nullptr;
    uint8_t aristaAlcanzada = 0;
    Desplazamiento desplazamiento;
    PeticionAnimacion peticion;
    float torsionObjetivo[NUM_TORSIONES_TIBURON] = {};
    float torsion[NUM_TORSIONES_TIBURON] = {};
    float pasoTorsion[NUM_TORSIONES_TIBURON] = {};
    float maxTorsion[NUM_TORSIONES_TIBURON] = {};
    float saturacionTorsion[NUM_TORSIONES_TIBURON] = {};
};
