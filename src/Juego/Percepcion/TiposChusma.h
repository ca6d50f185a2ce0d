// The crowd types: the scripted civilians, militia and other allies that missions configure by
// kind rather than one by one take their animation set, their way of seeing and their weapon from
// three small tables loaded with the mission from the parametric crowd file. A crowd type names
// its vision type and its weapon type; the names are resolved to rows when the table is read and
// again when it is loaded from a saved game.
//
// One state for the whole program, alive from the mission's load to the world's release:
// not loaded -> `Inicializa` -> loaded (listo when all three tables loaded) -> `Libera`.
#pragma once

#include <cstdint>

class FlujoGrabaCarga;
class NodoDatos;

constexpr int32_t TAM_NOMBRE_TIPO_CHUSMA = 32;

struct TipoVistaChusma {
    char nombre[TAM_NOMBRE_TIPO_CHUSMA] = {};
    float rangoCorto = 0.0f;  // world units
    float rangoNormal = 0.0f;
    float rangoLargo = 0.0f;
    float amplitudCorta = 0.0f;  // degrees
    float amplitudNormal = 0.0f;
    float amplitudLarga = 0.0f;
};

struct TipoArmaChusma {
    char nombre[TAM_NOMBRE_TIPO_CHUSMA] = {};
    float alcanceMax = 0.0f;
    int32_t cadencia = 0;
    bool municionFinita = true;
    int32_t balasIniciales = 0;
    int32_t balasPorDisparo = 0;
    int32_t tipoDisparo = 0;  // the shooting kind (`TiposChusma::GetTipoDisparo`)
};

struct TipoChusma {
    char nombre[TAM_NOMBRE_TIPO_CHUSMA] = {};
    char anim[TAM_NOMBRE_TIPO_CHUSMA] = {};  // the animation set
    char vista[TAM_NOMBRE_TIPO_CHUSMA] = {};  // the name of its vision type
    char arma[TAM_NOMBRE_TIPO_CHUSMA] = {};  // the name of its weapon type
    const TipoVistaChusma* tipoVista = nullptr;  // null when no vision type has that name
    const TipoArmaChusma* tipoArma = nullptr;  // null when no weapon type has that name
};

// The shooting kinds of the weapon types.
constexpr int32_t DISPARO_PISTOLA = 11;
constexpr int32_t DISPARO_FUSIL = 12;
constexpr int32_t DISPARO_RIFLE_FRANCO = 13;
constexpr int32_t DISPARO_BAZOOKA = 36;
constexpr int32_t DISPARO_METRALLETA = 56;
constexpr int32_t DISPARO_ARPON = 61;
constexpr int32_t DISPARO_GRANADA_GRANADERO = 92;

namespace TiposChusma {

// Loads the vision, weapon and crowd tables from the root of the crowd file ("TIPOS_VISTA",
// "TIPOS_ARMA", "TIPOS_CHUSMA"): 0 when all three loaded, 1 otherwise; also 1, with nothing
// changed, when a load was already attempted and not released.
int32_t Inicializa(const NodoDatos* raiz);
// Frees the tables and forgets the attempt (nothing when none was made).
void Libera();
// Whether all three tables loaded.
bool IsListo();
bool IsIntentoCarga();

// Crowd types: by name (without regard to case) the first match, by index null outside the
// table; all need the tables ready (null or 0 otherwise).
const TipoChusma* BuscaChusma(const char* nombre);
int32_t GetNumChusma();
const TipoChusma* GetChusma(int32_t indice);
// Vision and weapon types: the same, except that the searches by name need only an attempted
// load.
const TipoVistaChusma* BuscaVista(const char* nombre);
int32_t GetNumVistas();
const TipoVistaChusma* GetVista(int32_t indice);
const TipoArmaChusma* BuscaArma(const char* nombre);
int32_t GetNumArmas();
const TipoArmaChusma* GetArma(int32_t indice);

// The shooting kind of a "SHOOT" name (without regard to case); 0 for any other name.
int32_t GetTipoDisparo(const char* nombre);

// The "PRCH" block of the world's save: the two flags, then the weapon, vision and crowd tables
// (each a count, a presence byte and the rows field by field), closed by the tag again. A load
// first releases the tables; a count that the bytes left cannot hold, a table marked absent with
// rows, or a short read fails (1) and leaves the types not loaded.
int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);

}  // namespace TiposChusma
