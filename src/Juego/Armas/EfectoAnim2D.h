// Two scenery effect objects that show one picture each: "ANIM_2D" (`EfectoAnim2D`), a placed
// world object playing an animation of a 2D set, kept while the set loops and dropped one tick
// after a one-shot animation ends or goes unseen; and "PEGABLE_Y_DESAPARECIBLE" (`EfectoPegable`,
// the falling pole of a street lamp), a 3D instance that plays once, stays, and vanishes the first
// time nobody looks at it (in a network game, 100 ticks after, on every machine alike).
//
//   [ .ESC CALLE .XYZ ( 10 20 0 ) .ANG 90 .AN2 BANDERA.AN2 .ALTURA 60 .RADIO 20 .FRAME_INICIAL 3 ]
#pragma once

#include <cstdint>

#include "Juego/Animadores/InstanciaGrafica.h"
#include "Juego/Armas/ObjetoEfecto.h"
#include "Juego/Bichos/ObjetoMundo.h"

class EfectoAnim2D : public ObjetoEfecto {
public:
    // The smoke start of the base stays, refusing (1).
    using ObjetoEfecto::Inicia;
    static constexpr int32_t kTamEscenario = 32;  // "ESC", at most 31 characters
    static constexpr int32_t kOpcionesObjeto = 1;

    // Releases, reads the block and makes the world object: 0, or 1 when it cannot be made (no
    // block, an unknown scenario or set).
    int32_t Lee(const NodoDatos* nodo) override;
    // The same from values (the angle binary).
    int32_t Inicia(int32_t escenario, const Vector3D& posicion, uint32_t angulo, float radio, float altura,
                   float frameInicial, const char* fichero, int32_t opciones);
    void Libera() override;
    // The world object's tick (it steps only when drawn in the latest frame).
    void Actualiza() override;
    // True one call after the animation was found finished: at its last frame (on the first
    // call), or at it or unseen (later). Never for a looping set.
    bool IsTerminado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    ObjetoMundo& GetObjeto() { return objeto; }

private:
    int32_t Monta(int32_t escenario, const Vector3D& posicion, uint32_t angulo, float radio, float altura,
                  float frameInicial, const char* fichero, int32_t opciones);
    bool IsDibujado() const;

    ObjetoMundo objeto;
    uint8_t terminado = 0;
    uint8_t primerTick = 1;
};

class EfectoPegable : public ObjetoEfecto {
public:
    // The smoke start of the base stays, refusing (1).
    using ObjetoEfecto::Inicia;
    // The instance's sorting cylinder, the sequence it shows once fallen, and the ticks it stays
    // in a network game.
    static constexpr float kRadio = 8.0f, kAltura = 70.0f;
    static constexpr int32_t kSecuenciaCaida = 2;
    static constexpr int32_t kTicksRed = 100;

    ~EfectoPegable() override;
    // Releases, then makes the instance in the scenario (graphic name, shadow mode), placed and
    // hidden from the views' change marks. 0, or 1 when it cannot be made.
    int32_t Inicia(const char* grafico, int32_t modo, int32_t escenario, const Vector3D& posicion, uint32_t angulo);
    void Libera() override;
    // Plays the animation; once it has ended the fallen sequence shows and the countdown starts.
    void Actualiza() override;
    bool IsTerminado() override;
    int32_t Serializa(int32_t guardando, FlujoGrabaCarga* flujo) override;

    bool IsDesapareciendo() const { return desapareciendo != 0; }
    int32_t GetCuenta() const { return cuenta; }
    InstanciaGrafica& GetInstancia() { return instancia; }

private:
    void PonSecuenciaCaida();

    uint8_t desapareciendo = 0;
    int32_t cuenta = 0;
    InstanciaGrafica instancia;
};
