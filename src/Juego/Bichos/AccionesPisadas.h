// The two footprint actions a bicho walking or running on soft ground (snow, sand) carries:
// `Ac_DejarPisadasLogicas` leaves an invisible footprint bicho every 60 units, which other bichos
// can find and follow (its behaviour is "ComporPisada"); `Ac_DejarPisadasGraficas` stamps a
// footprint mark on the ground picture every 20 units, alternately left and right of the path.
//
// Both leave prints only in a tick in which the owner stands on a floor polygon that takes
// footprints (flag 0x400), is not marked 0x2000 or 0x20 in its entity word, is in one of the
// pedestrian motor's walking or running states (1, 12, 24, 27, 43) and moves.
//
// What they read of the owner's motor, and what they ask of the world, goes through
// `ServiciosPisadas`; its own answers come from the running world, except the motor's state and
// speed (no motor is there to tell them: nothing is left); the footprint behaviour is the
// footprint's own (`ComporPisada`).
#pragma once

#include "Juego/Bichos/Accion.h"
#include "base/Vectores.h"

#include <cstdint>

class Bicho;
class Compor;
class GEMarcas;
class PoligonoMapa;

// The record the footprint behaviour is configured with.
struct DatosComporPisada {
    Bicho* dueno = nullptr;
    float anguloGrados = 0.0f;  // the owner's heading in degrees
    int32_t duracion = 150;
    int32_t numero = 0;  // the footprint's number in its trail
};

// The part of the game that answers the maker's motor.
inline constexpr const char* PARTE_MOTOR_PEATON = "pedestrian motor";

class ServiciosPisadas {
public:
    virtual ~ServiciosPisadas() = default;
    // Whether the installed answers are those of `dueno`'s part of the game.
    virtual bool IsParteLlena(const char* /*dueno*/) const { return false; }
    // The movement state code the bicho's pedestrian motor wrote in this tick; -1 without one.
    virtual int32_t GetEstadoMovimiento(const Bicho*) { return -1; }
    // Its motor's horizontal speed; 0 without a motor.
    virtual float GetVelocidadMotor(const Bicho*) { return 0.0f; }
    // The bicho's second flag word (bit 0x20 keeps logical footprints back).
    virtual uint32_t GetFlags2(const Bicho*) { return 0; }
    // The next unique token name of a prefix; 0, or 1 when there is no generator.
    virtual int32_t GeneraNombre(char* nombre, const char* prefijo);
    // The footprint behaviour made and configured; null when it refuses.
    virtual Compor* CreaComporPisada(const DatosComporPisada& datos);
    // Registers a new bicho in the world and in the list of bichos run every tick: 0 when the
    // world took it (it owns it from then on), 1 when it did not.
    virtual int32_t AnadeAlMundo(Bicho* bicho);
    // The scenario a floor polygon belongs to; -1 when unknown.
    virtual int32_t GetEscenarioDePoligono(const PoligonoMapa* poligono);
    // The mark set of a scenario's view; null without one.
    virtual GEMarcas* GetMarcas(int32_t escenario);
    // The world's footprint style (2, 3 and 4 give the shades 2, 4 and 6).
    virtual int32_t GetEstiloHuellas();
};

ServiciosPisadas& GetServiciosPisadas();
// Null puts the face's own answers back.
void PonServiciosPisadas(ServiciosPisadas* s);

// Whether the owner leaves prints in this tick (the condition both actions share).
bool DejaPisadas(const Bicho* bicho);

class Ac_DejarPisadasLogicas : public Accion {
public:
    static constexpr float kDistanciaCuad = 3600.0f;  // 60 units
    static constexpr int32_t kDuracion = 150;

    ~Ac_DejarPisadasLogicas() override = default;
    int32_t Inicializa(const NodoDatos* nodo) override;
    // The last footprint stands where the owner stands; the trail restarts.
    void Reinicia() override;
    void Actualiza() override;
    int32_t SetDueno(Bicho* bicho) override;
    // The base record and, when initialised, the footprint count and the last footprint's place.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Leaves one footprint bicho where the owner stands; it, or null when it was refused.
    Bicho* DejaPisada();

    int32_t GetNumPisadas() const { return numPisadas; }
    const Vector3D& GetUltimaPos() const { return ultimaPos; }

private:
    int32_t numPisadas = 0;
    Vector3D ultimaPos{0.0f, 0.0f, 0.0f};
};

class Ac_DejarPisadasGraficas : public Accion {
public:
    static constexpr float kPaso = 20.0f;
    static constexpr float kSeparacion = 6.0f;
    static constexpr int32_t kVida = 200;

    ~Ac_DejarPisadasGraficas() override = default;
    int32_t Inicializa(const NodoDatos* nodo) override;
    void Reinicia() override;
    void Actualiza() override;
    int32_t SetDueno(Bicho* bicho) override;
    // The base record and, when initialised, the 36-byte block.
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // Stamps one footprint beside the owner, on the side the count's parity chooses.
    void Estampa();

    int32_t GetNumPisadas() const { return numPisadas; }
    float GetRecorrido() const { return recorrido; }
    const Vector3D& GetUltimaPos() const { return ultimaPos; }
    const Vector3D& GetPaso() const { return paso; }

private:
    Vector3D ultimaPos{0.0f, 0.0f, 0.0f};
    Vector3D paso{0.0f, 0.0f, 0.0f};
    int32_t numPisadas = 0;
    uint32_t reservado = 0;  // kept with the saved block
    float recorrido = 0.0f;
};
