// The item rules: the behaviour kinds of items, the kind-data fields read without knowing the
// behaviour's class, the stack limits, and whether two items merge, whether an item splits, and
// what a merge does to the numbers.
//
// Kind data is the block of 32-bit words (`Bicho::datosTipo`) that an item's behaviour
// publishes; word n starts at byte 4 n. The limits are named values of the global parameters
// (`g_ParGlobal`), or of the `ParametrosObjetos` provider when one is installed; a value that
// neither has is 0, and nothing merges by units against it.
#pragma once

#include <cstdint>

class Bicho;

// The item kinds (the behaviour kind numbers items publish).
enum TipoObjeto : int32_t {
    OBJ_PISTOLA = 11,
    OBJ_RIFLE = 12,
    OBJ_RIFLE_FRANCO = 13,
    OBJ_CUCHILLO = 14,
    OBJ_CARGADOR = 16,
    OBJ_BOTELLA = 17,
    OBJ_TABACO = 19,
    OBJ_BOTIQUIN = 29,
    OBJ_LANZALLAMAS = 35,
    OBJ_BAZOOKA = 36,
    OBJ_GRANADA = 37,
    OBJ_MINA = 39,
    OBJ_MINA_CONTRACARRO = 40,
    OBJ_JERINGUILLA = 49,
    OBJ_MOLOTOV = 55,
    OBJ_METRALLETA = 56,
    OBJ_ARPON = 61,
    OBJ_TRAJE = 80,
    OBJ_AMPOLLA = 82,
    OBJ_TIRACHINAS = 84,
    OBJ_GRANADA_GRANADERO = 92,
    OBJ_LATA_COMIDA = 94,
    OBJ_BOMBA_HUMO = 103,
    OBJ_TRAPO = 107,
    OBJ_BOMBA_GAS = 109,
    OBJ_ESCALA_SABANA = 122,
    OBJ_DOCUMENTOS = 125,
};

constexpr int32_t MUNICION_INFINITA = 32000;
constexpr int32_t TRAJE_UNIFORME = 4;
constexpr int32_t DOSIS_POR_AMPOLLA = 3;

// The global parameters the limits come from, by their key ("MAXPISTOLASFUSIONABLES"...).
class ParametrosObjetos {
public:
    virtual ~ParametrosObjetos() = default;
    virtual int32_t GetParametro(const char* clave) = 0;
};
// Installs the provider (null removes it: the limits are read from the global parameters).
void PonParametrosObjetos(ParametrosObjetos* parametros);

// One named value the items read from the global parameters ("NUMBALASPISTOLAALEMANA",
// "TICKS_DESLUMBRADO"...): its index is looked up by name once and kept for the rest of the run
// (looked up again only when the parameters were read anew and the index names another value);
// the value is read each time. With a provider installed, the provider answers.
class ParametroObjetos {
public:
    explicit constexpr ParametroObjetos(const char* clave) : clave(clave) {}
    // The value; `porDefecto` when the parameters lack it.
    int32_t Lee(int32_t porDefecto = 0);

private:
    const char* clave;
    int32_t indice = -1;
};

// Word n of an item's kind data; 0 without kind data or when the published data is shorter than
// the word's end. `SetPalabraObjeto` does nothing then.
int32_t GetPalabraObjeto(const Bicho* objeto, int32_t palabra);
void SetPalabraObjeto(Bicho* objeto, int32_t palabra, int32_t valor);
// The byte right after word 1 of a weapon: 1 for the Japanese model (0 when the data is shorter).
uint8_t GetJaponesArma(const Bicho* objeto);

// Kind 11, 12, 13, 36, 56 or 61.
bool IsArmaConMunicion(int32_t tipo);
// Weapon type of an item kind (0 for other kinds) and its inverse (0 for other types).
int32_t GetTipoArmaDeObjeto(int32_t tipo);
int32_t GetTipoObjetoDeArma(int32_t tipoArma);

// The 27 item-limit keys of the global parameters, read at every mission load and saved-game
// load: the number of keys the parameters lack (each named on the diagnostic output; a missing
// limit reads as 0). The limits below are read from the parameters whenever they are asked for.
constexpr int32_t NUM_LIMITES_OBJETOS = 27;
const char* GetClaveLimiteObjetos(int32_t indice);
int32_t CargaLimitesObjetos();

// The limits: most units of a stack of the kind, most ammunition of a weapon kind, most
// cartridges of a magazine type, and the uniform wear bounds per unit.
int32_t GetMaxFusionables(int32_t tipo);
int32_t GetMaxMunicion(int32_t tipo);
int32_t GetMaxMunicionItem(int32_t tipoCargador);
int32_t GetMinRetalesUniforme();
int32_t GetMaxRetalesUniforme();

bool PuedenFusionarseObjetos(const Bicho* a, const Bicho* b);
bool PuedenFusionarseEnInventario(const Bicho* a, const Bicho* b);
bool IsObjetoContable(const Bicho* objeto);
bool IsTrajeTipo4(const Bicho* objeto);
bool IsArmaConMunicionLimitada(const Bicho* objeto);
bool IsObjetoDivisible(const Bicho* objeto);
int32_t GetUnidadesObjeto(const Bicho* objeto);
int32_t GetMunicionObjeto(const Bicho* objeto);
int32_t GetSegundoDatoObjeto(const Bicho* objeto);
bool MismoTipoCargador(const Bicho* a, const Bicho* b);
bool CargadorValeParaArma(const Bicho* cargador, const Bicho* arma);
bool PuedenUnirseArmas(const Bicho* a, const Bicho* b);
bool TrapoValeParaUniforme(const Bicho* trapo, const Bicho* traje);
bool MismoRangoUniforme(const Bicho* a, const Bicho* b);
// The first item the carrier holds (set aside or not, oldest first), other than the item itself,
// that is an ammunition weapon of the item's kind, both with limited ammunition; null when none or
// when the carrier carries nothing.
Bicho* BuscaObjetoPortadoCompatible(const Bicho* portador, const Bicho* objeto);
// The merge effects; they do not clamp (callers test `PuedenFusionarseObjetos` first).
void FusionaArmas(Bicho* a, const Bicho* b);
void FusionaCargadores(Bicho* a, Bicho* b);
void CargaArmaConCargador(Bicho* arma, const Bicho* cargador);
