// Pairs of linked transfer objects ("TRANSFERS_HERMANOS"): each child names two bichos, and when
// both are in the world each is told of the other (event 77).
#pragma once

#include <cstdint>

class Mundo;
class NodoDatos;

constexpr int32_t EVENTO_TRANSFER_HERMANO = 77;

class TransfersHermanos {
public:
    // Links every pair whose two bichos exist; pairs with a missing bicho are skipped. Answers 1.
    static uint8_t Lee(Mundo& mundo, const NodoDatos* nodo);
};
