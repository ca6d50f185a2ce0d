// Constant tables that give names to numbers used by world entities: the behaviour kind codes
// that a behaviour publishes into its bicho, the graphic classes of items in the inventory, the
// companion graphic of an item (a weapon's magazine, a uniform's rag), the backpack grids and
// their weapon squares, the animation sets that decide a character's backpack, and the colours
// of notebook-map dots. Name look-ups ignore case.
#pragma once

#include <cstdint>

// ---- Behaviour kind codes ---------------------------------------------------------------------
//
// A behaviour publishes a kind code into its bicho so that other code can tell what the bicho
// is. Codes run from 0 to 129: 0 to 127 have the names below, which data (a script's
// "TIPO_BICHO") uses; the two behaviours of the mobile Zero and its sabotageable helm publish 128
// and 129, which have no name and so cannot be named in data. 130 stands for "no kind" (a name
// not in the table), and per-kind arrays have 130 entries.
#define BRDL_TIPOS_BICHO(X)                                                                                            \
    X(NULO)                                                                                                            \
    X(VENTANA)                                                                                                         \
    X(PUERTA)                                                                                                          \
    X(ESCALA)                                                                                                          \
    X(VALLA)                                                                                                           \
    X(SENUELO)                                                                                                         \
    X(BOMBA)                                                                                                           \
    X(BOMBA_ACT)                                                                                                       \
    X(PATRULLERO)                                                                                                      \
    X(PISADA)                                                                                                          \
    X(BARCA)                                                                                                           \
    X(PISTOLA)                                                                                                         \
    X(RIFLE)                                                                                                           \
    X(RIFLE_FRANCO)                                                                                                    \
    X(CUCHILLO)                                                                                                        \
    X(UNIFORME)                                                                                                        \
    X(CARGADOR)                                                                                                        \
    X(BOTELLA)                                                                                                         \
    X(ACCESO_CABLE)                                                                                                    \
    X(TABACO)                                                                                                          \
    X(CAJAFUERTE)                                                                                                      \
    X(TRAMPOLIN)                                                                                                       \
    X(ANIMAL)                                                                                                          \
    X(VEHICULO)                                                                                                        \
    X(VEHICULO_INTERIOR)                                                                                               \
    X(ASIENTO_CONDUCTOR)                                                                                               \
    X(ASIENTO_ARTILLERO)                                                                                               \
    X(ESCOTILLA)                                                                                                       \
    X(CHUSMA)                                                                                                          \
    X(BOTIQUIN)                                                                                                        \
    X(SOLDADO)                                                                                                         \
    X(ALAMBRADA)                                                                                                       \
    X(TENAZAS)                                                                                                         \
    X(ASCENSOR)                                                                                                        \
    X(SOPLETE)                                                                                                         \
    X(LANZALLAMAS)                                                                                                     \
    X(BAZOOKA)                                                                                                         \
    X(GRANADA)                                                                                                         \
    X(DETECTOR)                                                                                                        \
    X(MINA)                                                                                                            \
    X(MINACONTRACARRO)                                                                                                 \
    X(LLAMA)                                                                                                           \
    X(PRISMATICOS)                                                                                                     \
    X(CAJA)                                                                                                            \
    X(SILBATO)                                                                                                         \
    X(MINA_SUBMARINA)                                                                                                  \
    X(NINO)                                                                                                            \
    X(EQUIPO_BUCEO)                                                                                                    \
    X(GANZUA)                                                                                                          \
    X(JERINGUILLA)                                                                                                     \
    X(PISTA)                                                                                                           \
    X(ESCONDITE)                                                                                                       \
    X(PUERTASECTOR)                                                                                                    \
    X(POSTE)                                                                                                           \
    X(ACCESOESCALA)                                                                                                    \
    X(MOLOTOV)                                                                                                         \
    X(METRALLETA)                                                                                                      \
    X(RADIO)                                                                                                           \
    X(RADIO_SIMPLE)                                                                                                    \
    X(COMIDA_PERRO)                                                                                                    \
    X(COMIDA_PECES)                                                                                                    \
    X(ARPON)                                                                                                           \
    X(ARPON_PECES)                                                                                                     \
    X(CAJA_GRANADAS)                                                                                                   \
    X(EXPLOTABLE)                                                                                                      \
    X(ESCONDITEFOSA)                                                                                                   \
    X(BARRIL)                                                                                                          \
    X(VESTIDOMIRELDA)                                                                                                  \
    X(INTERRUPTOR)                                                                                                     \
    X(VAPOR)                                                                                                           \
    X(ESCALA_ENROLLABLE)                                                                                               \
    X(CEPO)                                                                                                            \
    X(PALA)                                                                                                            \
    X(TRAMPA_FOSO)                                                                                                     \
    X(MORSA)                                                                                                           \
    X(PINGUINO)                                                                                                        \
    X(CABLETRAMPA)                                                                                                     \
    X(TRAMPACABLE)                                                                                                     \
    X(RAMPA)                                                                                                           \
    X(CAJADELORO)                                                                                                      \
    X(TRAJEGENERICO)                                                                                                   \
    X(MOCHILA)                                                                                                         \
    X(AMPOLLA)                                                                                                         \
    X(LLAVE)                                                                                                           \
    X(TIRACHINAS)                                                                                                      \
    X(ENIGMA)                                                                                                          \
    X(MUNECO)                                                                                                          \
    X(PUERTA_CORREDIZA)                                                                                                \
    X(PUERTA_GARAJE)                                                                                                   \
    X(DOCS_ENIGMA)                                                                                                     \
    X(SANTO_Y_SENA)                                                                                                    \
    X(VALLA_ELECTRIFICABLE)                                                                                            \
    X(GRANADA_GRANADERO)                                                                                               \
    X(ACTIVADOR)                                                                                                       \
    X(LATA_COMIDA)                                                                                                     \
    X(ARMARIO)                                                                                                         \
    X(CODIGOSRADIO)                                                                                                    \
    X(TELEFONO)                                                                                                        \
    X(NARCOTICOS)                                                                                                      \
    X(CAJADEBOTELLAS)                                                                                                  \
    X(LUZALARMA)                                                                                                       \
    X(ASIENTO)                                                                                                         \
    X(ESPEJO)                                                                                                          \
    X(BOMBA_HUMO)                                                                                                      \
    X(ASIENTOESCONDITE)                                                                                                \
    X(GANCHO)                                                                                                          \
    X(COLUMNAHUMO)                                                                                                     \
    X(TRAPOS)                                                                                                          \
    X(SPRITE_CON_RUTA)                                                                                                 \
    X(BOMBA_GAS)                                                                                                       \
    X(EXPLOSION_GAS)                                                                                                   \
    X(BOTEHUMO)                                                                                                        \
    X(BOTELLA_NARCOTIZADA)                                                                                             \
    X(COMIDA_PERRO_NARCOTIZADA)                                                                                        \
    X(GLOBOAEROSTATICO)                                                                                                \
    X(RODILLOS_ENIGMA)                                                                                                 \
    X(JAULA_BAMBU_ACUATICA)                                                                                            \
    X(BOMBA_RETARDO)                                                                                                   \
    X(MONO_ORO)                                                                                                        \
    X(EXPLOSION_MOLOTOV)                                                                                               \
    X(FOGATA)                                                                                                          \
    X(NOTIFICADOR_IMPACTO)                                                                                             \
    X(ESCALA_SABANA)                                                                                                   \
    X(CHICHINABO)                                                                                                      \
    X(COCODRILO)                                                                                                       \
    X(DOCS_COLDITZ)                                                                                                    \
    X(BOYA)                                                                                                            \
    X(ASCENSOR_INTERESCENARIOS)

enum TipoBicho : int32_t {
#define BRDL_TIPO_ENUM(nombre) TPB_##nombre,
    BRDL_TIPOS_BICHO(BRDL_TIPO_ENUM)
#undef BRDL_TIPO_ENUM
};
static_assert(TPB_ASCENSOR_INTERESCENARIOS == 127);

constexpr int32_t NUM_NOMBRES_TIPO_BICHO = 128;
constexpr int32_t CODIGO_COMPOR_ZERO_MOVIL = 128;
constexpr int32_t CODIGO_COMPOR_TIMON_ZERO_SABOTEABLE = 129;
constexpr int32_t NUM_CODIGOS_TIPO_BICHO = 130;
constexpr int32_t CODIGO_TIPO_DESCONOCIDO = 130;

// The code of the kind named (case ignored); 130 when no row has the name.
int32_t GetCodigoPorNombre(const char* nombre);

// ---- Item graphic classes -----------------------------------------------------------------

constexpr int32_t NUM_CLASES_GRAFICO = 112;
constexpr int32_t CLASE_GRAFICO_NINGUNA = 112;

// The name of an item graphic class 0 to 111; null for any other index.
const char* GetNombreClaseGrafico(int32_t indice);
// The first class of that name (case ignored); 112 when none.
int32_t GetIndiceClaseGrafico(const char* nombre);
// The companion class of an item graphic class (the magazine of a weapon, the rag of a
// uniform); 112 when it has none.
int32_t GetClaseGraficoPorCodigo(int32_t clase);

// ---- Backpack grids -----------------------------------------------------------------------

constexpr int32_t NUM_GRAFICOS_CUADRICULA = 5;
constexpr int32_t GRAFICO_CUADRICULA_NINGUNO = 5;

// The grid graphic of an index 0 to 4; null for any other.
const char* GetNombreGraficoCuadricula(int32_t indice);
// The weapon square graphic of an index; null for 0, 1 and outside 0 to 4.
const char* GetGraficoCasillaArma(int32_t indice);
// The first row whose grid graphic has that name (case ignored); 5 when none. Rows 2 to 4
// repeat the grid of row 0, so they are reached only by index.
int32_t GetIndiceGraficoCuadricula(const char* nombre);

// ---- Animation sets and their backpacks ----------------------------------------------------

struct ConjuntoAnimacion {
    const char* nombre;  // the animation set file
    int32_t columnas;  // backpack size in cells
    int32_t filas;
    int32_t graficoCuadricula;  // index into the backpack grids
    const char* alternativo;  // the alternative set, or null
};

// The first row whose set has that name (case ignored), or null: gives a character's backpack
// when it is built from its weapon.
const ConjuntoAnimacion* BuscaConjuntoAnimacion(const char* nombre);
// The alternative set of the first row of that name; null when it has none or no row matches.
const char* GetAnimacionPorNombre(const char* nombre);

// ---- Notebook-map colours -----------------------------------------------------------------

// The colour a flashing selectable bicho's dot takes; it has no name.
constexpr int32_t COLOR_LIBRETA_PARPADEO = 7;

// The code of the first colour of that name (case ignored); -1 when none.
int32_t GetColorLibretaPorNombre(const char* nombre);
