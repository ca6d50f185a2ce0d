// The world's tick step of the animated effects (splashes...): every listed effect is stepped, and
// the ones that report themselves finished are unlisted and deleted in the same tick. The game's
// installer hands the step to the world.
#pragma once

#include "Juego/Comun/PasosTickMundo.h"

class ActorEfectosAnimados : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

// The one actor the installer hands over.
ActorEfectosAnimados& GetActorEfectosAnimados();
