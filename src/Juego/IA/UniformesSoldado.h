// What a character's animation set (the name of its animation file, the soldier's definition key
// ANIMACION) says about it: its weapon, side, uniform, nationality flags, rank and the text of its
// label, from three constant tables (other characters, enemy soldiers, allies and prisoners);
// the uniform item names by uniform kind; the weapon table that gives, by character class and
// weapon kind, the item kind and the data macro of the weapon item; the making of a character's
// weapon item from that macro; and the animations the soldier resolves once.
//
// Set names from data are only ever keys into these tables (compared without regard to case);
// they never become paths.
#pragma once

#include <cstdint>

class Bicho;

// The attributes of an animation set: 24 bytes, as the shooter's aiming controller keeps them.
struct AtributosAnimacion {
    int32_t arma = 0;  // weapon kind of the weapon carried (0 none)
    int32_t bando = 2;  // 0 the player's allies, 1 the enemy soldiers; 2 in a record not found
    int32_t uniforme = 0;  // uniform kind 0..36 (37 none)
    uint8_t nieve = 0;
    uint8_t japones = 0;
    uint8_t ss = 0;
    uint8_t ignifugo = 0;
    int32_t rango = 0;  // 0 none, 1 soldier, 2 corporal, 3 officer
    uint32_t texto = 0;  // four-character text identifier of the label
};
static_assert(sizeof(AtributosAnimacion) == 24);

// The three tables, in the order the text look-up reads them.
enum TablaAnimaciones : int32_t {
    TABLA_OTROS_PERSONAJES = 0,
    TABLA_SOLDADOS = 1,
    TABLA_ALIADOS = 2,
};

constexpr int32_t UNIFORME_SOLDADO_NINGUNO = 37;

// A row of the weapon table.
struct FilaArmaPersonaje {
    int32_t clase;  // character class (`GetClasePersonaje`)
    int32_t tipoObjeto;  // behaviour kind of the weapon item
    int32_t tipoArma;  // weapon kind
    const char* macro;  // data macro that makes the item
};

// The class of a null bicho, which matches no row.
constexpr int32_t CLASE_PERSONAJE_NULO = 0x30000000;
constexpr int32_t CLASE_PERSONAJE_OTRO_BANDO = 0x20000001;

// Finds the first row of that name in one table and copies its attributes; false when absent
// (the record is then left as it was).
bool CopiaAtributosAnimacion(int32_t tabla, const char* nombre, AtributosAnimacion& salida);
// The record starts empty (weapon 0, side 2); the name is looked up in the enemy table, then in
// the allied table. Whether it was found.
bool BuscaUniforme(const char* nombre, AtributosAnimacion& salida);
// The uniform item name of the set's uniform kind into the buffer (at most longitud - 1
// characters, always terminated); false when the set is in no table or its kind has no item.
bool GetNombreUniforme(char* buffer, int32_t longitud, const char* nombre);
// The uniform item name of a uniform kind; null for a kind without one (34, 37 and those out of
// range).
const char* GetNombreUniformeDeTipo(int32_t uniforme);
// The set's weapon kind (enemy table, then allied table); 0 when absent.
int32_t GetArmaDeAnimacion(const char* nombre);
// The text identifier of the first row of that name in the first, then the second, then the
// third table; 0 when absent.
uint32_t GetCodigoAnimacion(const char* nombre);
// Weapon, side, uniform and the four flags equal.
bool IgualesAtributos(const AtributosAnimacion& a, const AtributosAnimacion& b);
// For a record with weapon 10, the first set with weapon 10 in the allied table (side 0) or the
// enemy table (side 1); null otherwise.
const char* BuscaAnimacionBazooka(const AtributosAnimacion& atributos);

// The character class of a bicho: side 1 gives 9, or 17 with the Japanese flag; side 0 gives 5;
// any other side 0x20000001; one more for a scripted ally (behaviour kind 28); the variant flag
// adds 0x20. A null bicho has class 0x30000000.
int32_t GetClasePersonaje(const Bicho* bicho, uint8_t japones, uint8_t variante);
// The weapon-table row of that class and weapon kind; null when absent.
const FilaArmaPersonaje* BuscaArma(int32_t clase, int32_t tipoArma);
// The item kind for the bicho's class and the weapon kind into `tipoObjeto`: false when found,
// true when not (the out value is then untouched).
bool GetTipoObjetoArma(const Bicho* bicho, int32_t tipoArma, int32_t& tipoObjeto, uint8_t japones, uint8_t variante);
// The item kind of the weapon the set's record gives, for the bicho's side (the German class for
// side 1); 0 when the set is absent, has no weapon or there is no bicho.
int32_t GetTipoObjetoArmaDeAnimacion(const Bicho* bicho, const char* nombre);
// The weapon kind of the row with the bicho's class and that item kind; 0 when absent.
int32_t GetTipoArmaDeObjeto(const Bicho* bicho, int32_t tipoObjeto, uint8_t japones, uint8_t variante);

// Makes the weapon item of that kind for the bicho's class from the row's macro, named "A_"
// followed by a name the world's token generator makes from the bicho's name, at the bicho's
// place and in its scene, puts it into the world (lists SELE, VISI and EJEC) and gives it to the
// bicho. The item goes to `salida` when given. False on success; true when there is no bicho,
// no row, the name would not fit or the item cannot be made.
bool CreaArmaInventario(Bicho* bicho, int32_t tipoArma, uint8_t japones, Bicho** salida, uint8_t variante);
// Looks the set up and, when found, makes its weapon (its Japanese flag, no variant);
// `conArma` tells whether the set's record has a weapon. True on failure (set absent included).
bool CreaArmaDeAnimacion(Bicho* bicho, const char* nombre, bool& conArma);

// The animations the soldier plays by name, resolved once for the program's lifetime.
enum AnimacionSoldado : int32_t {
    ANIM_SOLDADO_VA_APUNTAR_PISTOLA,
    ANIM_SOLDADO_VL_APUNTAR_PISTOLA,
    ANIM_SOLDADO_TORTURAR_1,
    ANIM_SOLDADO_TORTURAR_2,
    ANIM_SOLDADO_LLEV_POR_COMANDO,
    ANIM_SOLDADO_LLEV_POR_COMANDO_QUIETO,
    ANIM_SOLDADO_MUERTO_QUIETO,
    ANIM_SOLDADO_ARR_POR_COMANDO,
    ANIM_SOLDADO_ARR_POR_COMANDO_QUIETO,
    ANIM_SOLDADO_SER_EMPUJADO,
    ANIM_SOLDADO_SER_EMPUJADO_ARROD,
    ANIM_SOLDADO_SER_EMPUJADO_TUMB,
    ANIM_SOLDADO_CAER_ATONTADO,
    ANIM_SOLDADO_CAER_ATONTADO_ARROD,
    ANIM_SOLDADO_CAER_ATONTADO_TUMB,
    ANIM_SOLDADO_ESTAR_ATONTADO,
    ANIM_SOLDADO_DESPERTAR_DE_ATONTADO,
    ANIM_SOLDADO_SER_ATADO,
    ANIM_SOLDADO_ESTAR_ATADO,
    ANIM_SOLDADO_SER_LIBERADO,
    ANIM_SOLDADO_TAMBALEO_BORRACHO,
    ANIM_SOLDADO_TAMBALEO_BORRACHO_TUMB,
    ANIM_SOLDADO_TAMBALEO_BORRACHO_ARROD,
    NUM_ANIMACIONES_SOLDADO
};
// The animation index of one of them; -1 when the animation list has no such name.
int32_t GetAnimacionSoldado(int32_t cual);
// Its name; null out of range.
const char* GetNombreAnimacionSoldado(int32_t cual);
