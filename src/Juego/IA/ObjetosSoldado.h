// An enemy soldier's items: the uniform item and the weapons it is given when its behaviour binds
// to it (chosen by its animation set, see UniformesSoldado.h), dropping everything it carries
// (when it flees, falls into a pit trap or is removed slowly), and the items it takes from the
// world.
//
// The uniform item is made from the uniform's data macro at the soldier's place and named "U_"
// followed by the soldier's token, so that the player can later take the uniform from him; a
// token that would make that name longer than 31 characters is refused (no item), never cut
// into another name. The global parameters "UNIFORME_VIRTUAL" and "ARMA_VIRTUAL" turn the
// uniform item and the weapon items off.
#pragma once

#include <cstdint>

class Bicho;

// The soldier's flag set when it was given no weapon.
constexpr uint32_t FLAG_SOLDADO_SIN_ARMA = 0x8000000;

// The weapons of the soldier's animation set. With "ARMA_VIRTUAL" set no item is made and the
// answer is the item kind of the set's weapon for the soldier's side (its virtual weapon, 0 for
// none), which the shooter is bound with. Otherwise the set's weapon item is made and given (a
// sniper or a grenadier without a pistol also gets a pistol) and the answer is 0; `sinArma`
// tells that the set gives no weapon (the soldier's flag 0x8000000).
int32_t DaArmasSoldado(Bicho* dueno, const char* animacion, bool& sinArma);

// The uniform item of the soldier's animation set, when the soldier carries no uniform (kind 80)
// yet: made and taken, unless "UNIFORME_VIRTUAL" is set or the set gives no uniform item.
// `claseUniforme` becomes 0 when the soldier had no uniform, then the new item's rank when one
// is made; with a uniform already carried it is left as it is. The new item, or null.
Bicho* DaUniformeSoldado(Bicho* dueno, const char* animacion, int32_t& claseUniforme);

// The soldier's special weapons from what it carries: `armaEspecial` 7, 8, 1 or 11 for an item
// of kind 12, 13, 56 or 61 (the last one found wins; 0 for none), `armaEspecial2` 2 for a pistol
// (kind 11; else 0).
void CalculaArmasEspeciales(Bicho* dueno, int32_t& armaEspecial, int32_t& armaEspecial2);
// Whether the item kind (12, 13, 56 or 61) is the one `armaEspecial` stands for.
bool IsArmaEspecial(int32_t armaEspecial, int32_t tipoObjeto);

// Drops everything the soldier carries at its place (its vehicle's place when it stands on no
// floor; nothing happens with neither): weapons with limited ammunition, bazookas and uniforms
// are taken away with the soldier; every other item is left on that floor.
void SueltaTodo(Bicho* dueno);
// Takes an item from the world: merged into a stack the soldier carries when they merge, a
// crate's contents taken out of it, any other item taken when it fits. Nothing when the soldier
// carries no items.
void CogeObjetoSoldado(Bicho* dueno, Bicho* objeto);
// False for no item, a dead or removed one, or one that somebody carries; true when it fits or
// merges into a carried stack.
bool PuedeCogerObjetoSoldado(Bicho* dueno, Bicho* objeto);
