// The scenery effect objects that drive particle graphics. Four show a sprite particle system
// through a graphic object of their scenario's view: "HUMO" (the smoke of explosions), "HUMO_BOTE"
// (the puffs of a smoke canister), "HUMO_GAS" (gas clouds) and "FUEGO" (burning fires). Two drive
// an emitter set: "DUCHA" (a shower spray placed in a scenario) and "ARPON" (the rope a harpoon
// draws from the shooter to its target). They are pictures only: none blocks sight or hurts, and
// nothing of the world's state reads them, so peers that draw different things stay in step. The
// two smoke kinds keep their particles in a save and draw from the saved effects' stream; the
// others, whose particles no save keeps, draw from the scenery's.
//
// Each starts with its kind's `Inicia` (0, or 1 and the caller deletes it) or, for the shower,
// from a block of "CHUMINADAS":
//
//   [ .ESC EDIFICIO .POS ( 120 40 90 ) ]
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "EngineGrafico/Efectos/GESistemaParticulas.h"
#include "Juego/Animadores/EmisorEfectos.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "base/Vectores.h"

class GEImagen;
class GEObjetoGrafico;
class GESistemaHumo;

// What the four sprite kinds share: the scenario, the position, the particle system and the
// graphic object that shows it.
class EfectoParticulas : public ObjetoEfecto {
public:
    ~EfectoParticulas() override;
    void Libera() override;

    GESistemaParticulas* GetSistema() const { return sistema.get(); }
    GEObjetoGrafico* GetObjeto() const { return objeto; }
    int32_t GetEscenario() const { return escenario; }
    const Vector3D& GetPosicion() const { return posicion; }

protected:
    // Makes the kind's part and shows it (on a start and on a load); 0, or 1 when it cannot be had.
    virtual int32_t Monta() = 0;
    // The end of a start, once the kind's fields are set: active with its part made, 0; or, when
    // the fields are not valid or the part cannot be made, inactive, 1.
    int32_t Arranca(bool valido);
    // A smoke system of `bocanadas` puffs from the position, drawn dark (subtractive) when asked;
    // null when it cannot be made.
    std::unique_ptr<GESistemaHumo> CreaHumo(int32_t bocanadas, int32_t dispersion, GEImagen* imagen, uint16_t valor,
                                            bool oscuro) const;
    // The part shown and the system on, but emitting only what it is fed.
    void MuestraParaAlimentar();
    // The base data, then nothing more when inactive; on a load the old part goes first. True
    // when the caller is done with `*resultado` (0, or 1 on failure, the part gone); false when
    // the kind's own data follows.
    bool SerializaComun(int32_t guardando, FlujoGrabaCarga* flujo, int32_t* resultado);
    // Shows the system in a layer of the scenario's view with a point sorting reference; 1 when
    // the view or the object cannot be had (the system is then deleted).
    int32_t MuestraEnVista(std::unique_ptr<GESistemaParticulas> nuevo, int32_t capa, float radio, float altura,
                           bool humo);
    // Deletes the system and takes the object out of the view.
    void QuitaParte();
    void ColocaObjeto(const Vector3D& p);
    // New particles start from the position as it moves: a load makes the part at the position it
    // reads, so a saved cloud goes on emitting where the one that was not saved does.
    void SigueOrigen();
    // The system's part is shown (emitting) or hidden (its particles fade).
    void MuestraParte(bool mostrar);
    // Each particle's state, as the system keeps it: a presence word and, for a live one, its
    // position, velocity and life. Loading resets every particle first.
    int32_t GrabaCargaParticulas(int32_t guardando, FlujoGrabaCarga* flujo);
    // A failed load: no part, inactive, 1.
    int32_t FallaCarga();

    int32_t escenario = 0;
    Vector3D posicion;
    std::unique_ptr<GESistemaParticulas> sistema;
    GEObjetoGrafico* objeto = nullptr;
};

// The smoke kinds' drift of each particle, drawn when the part is made (from the object's id).
struct DerivaParticula {
    float x = 0.0f, y = 0.0f;
};

class EfectoHumo : public EfectoParticulas {
public:
    static constexpr float kFrenado = 0.88f;

    int32_t Inicia(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t dispersion, int32_t oscuro,
                   int32_t duracion, const Vector3D* velocidad) override;
    // Counts the duration down (then no new puffs), drifts with the velocity, steps the part.
    void Actualiza() override;
    // Once the last puff has faded.
    bool IsTerminado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    bool IsParado() const { return parado != 0; }
    int32_t GetDuracion() const { return duracion; }

protected:
    int32_t Monta() override;

private:
    int32_t parado = 0;
    int32_t duracion = 0;
    int32_t bocanadas = 0;
    int32_t numParticulas = 0;
    int32_t dispersion = 0;
    int32_t oscuro = 0;
    int32_t conVelocidad = 0;
    Vector3D velocidad;
    std::vector<DerivaParticula> derivas;
};

class EfectoHumoBote : public EfectoParticulas {
public:
    // The smoke start of the base stays, refusing (1).
    using ObjetoEfecto::Inicia;
    static constexpr float kFrenado = 0.975f;

    // Puffs fed at `bocanadas / divisor` a tick; the upper layer draws over the lower puffs.
    int32_t Inicia(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t dispersion, bool oscuro,
                   int32_t divisor, int32_t duracion, const Vector3D* velocidad, bool capaSuperior);
    void Actualiza() override;
    bool IsTerminado() override { return terminado != 0; }
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    // The particles the part was told to emit on the latest tick.
    int32_t GetUltimaEmision() const { return ultimaEmision; }

protected:
    int32_t Monta() override;

private:
    int32_t terminado = 0;
    int32_t divisor = 1;
    int32_t duracion = 0;
    int32_t bocanadas = 0;
    int32_t numParticulas = 0;
    int32_t dispersion = 0;
    uint8_t oscuro = 0;
    uint8_t capaSuperior = 0;
    float acumulador = 0.0f;
    float ritmo = 0.0f;
    int32_t conVelocidad = 0;
    Vector3D velocidad;
    int32_t ultimaEmision = 0;
    std::vector<DerivaParticula> derivas;
};

class EfectoHumoGas : public EfectoParticulas {
public:
    // The smoke start of the base stays, refusing (1).
    using ObjetoEfecto::Inicia;
    int32_t Inicia(int32_t escenario, const Vector3D& posicion, int32_t bocanadas, int32_t oscuro, int32_t divisor,
                   int32_t duracion);
    void Actualiza() override;
    // Also at once for a cloud loaded after it stopped (it has no part).
    bool IsTerminado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    bool IsParado() const { return parado != 0; }

protected:
    int32_t Monta() override;

private:
    int32_t parado = 0;
    int32_t divisor = 1;
    int32_t duracion = 0;
    int32_t bocanadas = 0;
    int32_t reservado = 0;
    int32_t oscuro = 0;
    float acumulador = 0.0f;
    float ritmo = 0.0f;
};

class EfectoFuego : public EfectoParticulas {
public:
    // The smoke start of the base stays, refusing (1).
    using ObjetoEfecto::Inicia;
    int32_t Inicia(int32_t escenario, const Vector3D& posicion, int32_t duracion, int32_t llamas, int32_t parametro,
                   const Vector3D& velocidad);
    void Actualiza() override;
    bool IsTerminado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

protected:
    int32_t Monta() override;

private:
    int32_t llamas = 0;
    int32_t parametro = 0;
    int32_t duracion = 0;
    Vector3D velocidad;
};

class EfectoDucha : public ObjetoEfecto {
public:
    // The smoke start of the base stays, refusing (1).
    using ObjetoEfecto::Inicia;
    static constexpr float kBajada = 50.0f;

    // "ESC" (a scenario name) and "POS" (three numbers): 0, or 1 when either is bad or the
    // emitters cannot be made.
    int32_t Lee(const NodoDatos* nodo) override;
    int32_t Inicia(int32_t escenario, const Vector3D& posicion);
    void Libera() override;
    // The spray moves only while its scenario is displayed. It never finishes.
    void Actualiza() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    const EmisorEfectos& GetEmisores() const { return emisores; }

private:
    int32_t Monta();

    int32_t escenario = 0;
    Vector3D posicion;
    EmisorEfectos emisores;
};

class EfectoArpon : public ObjetoEfecto {
public:
    static constexpr int32_t kNumTramos = 8;
    static constexpr float kAvance = 25.0f;

    // From the shooter's "ARPON" anchor to the target: 1 without a shooter or when the emitters
    // cannot be made.
    int32_t IniciaArpon(Bicho* tirador, const Vector3D& destino) override;
    void Libera() override;
    // Each tick the eight stretches cover the next 25 units towards the target.
    void Actualiza() override;
    bool IsTerminado() override { return emisores.IsTerminado(); }
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    const EmisorEfectos& GetEmisores() const { return emisores; }
    // The frames the rope is active for: the whole 25-unit stretches to the target.
    int32_t GetFramesActivo() const { return frames; }

private:
    // The emitters from the rope's start point and heading to the target.
    int32_t Monta(const Vector3D& desde, uint32_t nuevoAngulo);

    Bicho* tirador = nullptr;
    Vector3D inicio;
    uint32_t angulo = 0;
    Vector3D destino;
    Vector3D punto;
    Vector3D avance;
    Vector3D paso;
    int32_t frames = 0;
    EmisorEfectos emisores;
};
