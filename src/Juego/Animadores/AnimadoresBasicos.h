// The animators of creatures and objects that need less than a human: one that plays whatever it
// is asked, one for vehicles and lifts and one for fixed weapons (an idle animation that runs
// with the movement), and one for animals (four request levels). The subclasses add no
// behaviour: their class name, saved with the entity, tells the kind of vehicle, weapon or animal.
#pragma once

#include "Juego/Animadores/Animador.h"
#include "Juego/Animadores/TransicionesAnimador.h"

class AnimadorSimple : public Animador {
public:
    static constexpr uint32_t kTamBloque = 12;

    int32_t Configura(const void* identidad, const NodoDatos* nodo, int32_t escenario, bool conSombra) override;
    int32_t ConfiguraConLista(int32_t escenario, const char* nombre, int32_t numPuntos, const Punto2D* puntos,
                              float altura, bool conSombra) override;
    void Libera() override;
    void PideAnimacion(int32_t animacion, float frame, float velocidad) override;
    int32_t QuitaAnimacion() override;
    void ActualizaEstado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    int32_t GetAnimacionPedida() const { return animacion; }
    float GetFrameInicial() const { return frameInicial; }
    float GetVelocidad() const { return velocidad; }

private:
    void Reinicia();

    int32_t animacion = -1;
    float frameInicial = -1.0f;
    float velocidad = 0.0f;
};

// What the vehicle and fixed-weapon animators share: a requested animation plays at a speed
// (mode 0), else the idle animation "QUIETO" runs with the horizontal movement (mode 1).
class AnimadorConReposo : public Animador {
public:
    static constexpr uint32_t kTamBloque = 17;

    int32_t Configura(const void* identidad, const NodoDatos* nodo, int32_t escenario, bool conSombra) override;
    void Libera() override;
    void PideAnimacion(int32_t animacion, float frame, float velocidad) override;
    void SetVelocidadAnimacion(float velocidad) override;
    int32_t QuitaAnimacion() override;
    void ActualizaEstado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    int32_t GetModo() const { return modo; }
    int32_t GetAnimacionPedida() const { return animacion; }
    float GetVelocidad() const { return velocidad; }
    bool IsQuietoIniciado() const { return quietoIniciado != 0; }

protected:
    // Whether a failed configuration releases the animator again.
    virtual bool IsLiberaSiFalla() const { return false; }

private:
    int32_t LanzaQuieto();

    int32_t modo = 0;
    int32_t animacion = -1;
    float frameInicial = -1.0f;
    float velocidad = 0.0f;
    uint8_t quietoIniciado = 0;
};

class AnimadorVehiculo : public AnimadorConReposo {};
class AnimadorVehiculoWillis : public AnimadorVehiculo {};
class AnimadorVehiculoCamion : public AnimadorVehiculo {};
class AnimadorVehiculoTanque : public AnimadorVehiculo {};
class AnimadorVehiculoAscensor : public AnimadorVehiculo {};

class AnimadorArmaEstatica : public AnimadorConReposo {
protected:
    bool IsLiberaSiFalla() const override { return true; }
};
class AnimadorArmaEstaticaCanion : public AnimadorArmaEstatica {};

class AnimadorAnimal : public Animador {
public:
    static constexpr uint32_t kTamBloque = 56;
    // 22 degrees as a binary angle, truncated.
    static constexpr uint32_t kGiroNominal = 262470223u;

    AnimadorAnimal() { Reinicia(); }

    int32_t Configura(const void* identidad, const NodoDatos* nodo, int32_t escenario, bool conSombra) override;
    void Libera() override;
    void PideAnimacion(int32_t animacion, float frame, float velocidad) override;
    void SetVelocidadAnimacion(float velocidad) override;
    int32_t QuitaAnimacion() override;
    void PideGiroAnimal(int32_t tipo, uint32_t angulo) override;
    void PideAvanceAnimal(int32_t tipo) override;
    void PideQuietoAnimal(int32_t tipo) override;
    void ActualizaEstado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    // "LIBRE", "GIRO", "AVANCE", "QUIETO", with "(Indef)" while undecided, or "DESCONOCIDO".
    const char* GetNombreEstado() const;
    int32_t GetEstado() const { return estado; }
    bool IsIndefinido() const { return indefinido != 0; }
    uint32_t GetAnguloGiroPedido() const { return anguloGiroPedido; }
    uint32_t GetAnguloNominalGiro() const { return anguloNominalGiro; }
    int32_t GetTipoAvanceActual() const { return tipoAvanceActual; }
    int32_t GetTipoQuietoActual() const { return tipoQuietoActual; }

private:
    void Reinicia();
    ResultadoTransicion Busca(int32_t destino, int32_t clave) const;
    void AplicaLibre();
    void AplicaGiro(int32_t tipo);
    void AplicaAvance(int32_t tipo);
    void AplicaQuieto(int32_t tipo);
    // Enters a level's state with the animation of its type (through the transition rules; none
    // for -1) and keeps the type as the level's current one.
    void EntraEnNivel(int32_t nivel, int32_t tipo, int32_t animacion, int32_t& actual);
    void Avanza(float frames);

    int32_t estado;
    uint8_t indefinido;
    uint8_t relleno[3];
    int32_t animLibrePedida;
    float frameLibrePedido;
    float velocidadLibre;
    int32_t tipoGiroPedido;
    uint32_t anguloGiroPedido = 0;
    uint32_t anguloNominalGiro = 0;
    int32_t tipoAvancePedido;
    int32_t tipoQuietoPedido;
    int32_t animLibreActual;
    int32_t tipoGiroActual;
    int32_t tipoAvanceActual;
    int32_t tipoQuietoActual;
};

class AnimadorAnimalElefante : public AnimadorAnimal {};
class AnimadorAnimalCaballo : public AnimadorAnimal {};
