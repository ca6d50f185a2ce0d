// The animator a creature gets while the concrete animator its data name (the human, vehicle,
// weapon and animal animators) is not part of the game yet. It is the animator base driven by a
// fixed chain of animations instead of a creature's movement requests: it stands, walks, runs and
// walks again, each for a number of ticks, starting each link through the transition rules of the
// definitions (so links cross-fade where the data say so), and skipping animations its
// representation does not define. The frames advance one per tick; the base fires the sounds and
// footsteps the definitions mark.
//
// It is not registered under any class name: a creature that holds one cannot be saved (the
// creature's save finds no class name for it and fails through its own failure path).
#pragma once

#include "Juego/Animadores/Animador.h"

#include <cstdint>

class AnimadorEncadenado : public Animador {
public:
    // One link of the chain: an animation played for a number of ticks.
    struct Eslabon {
        int32_t animacion;  // the animation index
        int32_t ticks;
    };
    static const Eslabon kCadena[4];
    static constexpr int32_t kNumEslabones = 4;

    // Without a phase given, the first update takes it from where the creature stands, so that
    // creatures placed together do not move in step.
    AnimadorEncadenado() = default;
    // `fase`: the ticks of the chain already gone by at the first update.
    explicit AnimadorEncadenado(int32_t fase) { SetFase(fase); }
    // Taken into account until the first update.
    void SetFase(int32_t ticks);

    // The first update starts the link the phase falls in; every update counts a tick, moves to
    // the next defined link when the current one is over, and advances the frames by one.
    void ActualizaEstado() override;

    int32_t GetEslabon() const { return eslabon; }
    int32_t GetTicksEnEslabon() const { return ticksEnEslabon; }

private:
    // Starts the first link from `desde` on whose animation the representation defines; false
    // when it defines none of them.
    bool Lanza(int32_t desde);

    int32_t fase = 0;
    bool faseDada = false;
    int32_t eslabon = -1;
    int32_t ticksEnEslabon = 0;
};

// The animator of a class by name, as creatures and scenery dummies make theirs: the registry's
// (null for a name it does not know). While the chain stands in for the motors (a run without them,
// such as the demo scene, asks for it), every class the registry knows is played by
// `AnimadorEncadenado` instead.
Animador* CreaAnimadorPorNombre(const char* clase);
void PonCadenaSinMotor(bool activa);
bool IsCadenaSinMotor();
