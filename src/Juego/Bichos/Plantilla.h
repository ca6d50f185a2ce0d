// The squad roster: every member of the player's squad has a small number, its ally identity,
// and the roster binds each identity to the bicho that plays it in the running mission. The
// world fills the roster after it loads a mission (and when it builds its invasion map) and
// empties it before it loads; the roster never owns its bichos.
//
// Identities: 0 none, 1 "COMANDO", 2 "FRANCOTIRADOR", 3 "CONDUCTOR", 4 "ARTIFICIERO", 5 "ESPIA",
// 6 "LANCHERO", 7 "MIRELDA", 8 "RATERO", 9 "BRUNDO", 10 "TARBEK", 11 "CHUSMA" (the crowd: every
// bicho whose behaviour is the scripted ally, kind 28; its entry never holds a bicho).
#pragma once

#include <cstdint>

class Bicho;

enum IdentidadAliado : int32_t {
    ALIADO_NINGUNO = 0,
    ALIADO_COMANDO = 1,
    ALIADO_FRANCOTIRADOR = 2,
    ALIADO_CONDUCTOR = 3,
    ALIADO_ARTIFICIERO = 4,
    ALIADO_ESPIA = 5,
    ALIADO_LANCHERO = 6,
    ALIADO_MIRELDA = 7,
    ALIADO_RATERO = 8,
    ALIADO_BRUNDO = 9,
    ALIADO_TARBEK = 10,
    ALIADO_CHUSMA = 11,
};
constexpr int32_t NUM_IDENTIDADES_ALIADO = 12;

// The behaviour kind of the scripted ally, whose bichos are all "CHUSMA".
constexpr int32_t TIPO_COMPOR_ALIADO_GUIONIZADO = 28;

// How the roster finds a bicho by name in the world (case ignored; the second argument is 0).
using BuscadorBichosPlantilla = Bicho* (*)(const char* nombre, int32_t opcion);

// The roster name of an identity 1 to 11; null for 0 and any other number.
const char* GetNombrePlantilla(int32_t identidad);

// Empties entries 1 to 10, then looks each of their names up with `buscador` (none is found
// without one).
void RellenaPlantilla(BuscadorBichosPlantilla buscador);
// Empties entries 1 to 10.
void VaciaPlantilla();
// The bicho of an identity 1 to 11 (always null for 11); null for any other number.
Bicho* GetBichoPlantilla(int32_t identidad);
// The identity whose roster name equals the name exactly (case kept), looking from 11 down to
// 1; 0 when none does.
int32_t GetIdentidadPorNombre(const char* nombre);
// 11 for a bicho of behaviour kind 28; else the identity of the entry (11 down to 1) holding it;
// 0 when it is not in the roster. The bicho must be given.
int32_t GetIdentidadBicho(const Bicho* bicho);
// Whether one of the entries 1 to 10 holds the bicho, whatever its behaviour kind.
bool IsEnPlantilla(const Bicho* bicho);
