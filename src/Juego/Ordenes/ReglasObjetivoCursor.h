// What the cursor actions of hands, tools and words ask of a target bicho: whether it is alive,
// whether it is an enemy soldier, whether a blow may knock it out.
#pragma once

#include <cstdint>

class Bicho;

// Behaviour kinds of soldiers and scripted characters.
constexpr int32_t TIPO_SOLDADO_PATRULLA = 8;
constexpr int32_t TIPO_ALIADO_SCRIPT = 28;
constexpr int32_t TIPO_SOLDADO_SCRIPT = 30;

// The life word's bits of a dead and of a destroyed bicho.
constexpr uint32_t VIDA_MUERTO_O_DESTRUIDO = 0x21;

// Neither dead nor destroyed.
bool IsVivoCursor(const Bicho* bicho);
// A patrolling or scripted enemy soldier (kinds 8 and 30).
bool IsSoldadoCursor(const Bicho* bicho);
// A soldier, or a scripted ally whose current side is the enemy's.
bool IsSoldadoOAliadoEnemigo(const Bicho* bicho);
