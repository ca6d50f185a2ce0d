#pragma once

#include <cstdint>

#include "Juego/Personajes/ComporUsuario.h"

// The moment an action's animation does its deed (an item put down, a pit dug): the animation's
// mark, or, when it has none, any step of it; the caller does the deed once. Without a mark the
// deed goes with the animation's start: the animation is put on one step and the tick plays its
// first frame before the next, so frame 0 is never seen by the action.
inline bool IsMomentoAnimacion(ComporUsuario* compor, int32_t animacion)
{
    if (compor->TieneMarca(animacion, nullptr)) return compor->IsEnMarca(animacion, nullptr);
    return true;
}
