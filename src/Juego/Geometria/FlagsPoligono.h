// The flag words of the floor polygons and of their edges, the terrain kinds, and the table that
// turns the polygon flag names written in data files into bits.
#pragma once

#include <cstdint>

// ---- Polygon flags (`PoligonoMapa::flags`) ----
constexpr uint32_t POLIGONO_TRANSITABLE = 0x1;  // walkable
constexpr uint32_t POLIGONO_OCLUSOR = 0x2;
constexpr uint32_t POLIGONO_PLANO = 0x4;  // flat: the height is `c` everywhere
constexpr uint32_t POLIGONO_SUPERIOR = 0x8;  // belongs to the upper array (bridges, upper floors)
constexpr uint32_t POLIGONO_NOVISTAS = 0x10;  // no sight across
constexpr uint32_t POLIGONO_SOLOAGACHADO = 0x20;
constexpr uint32_t POLIGONO_OCLUSOREXPLOS = 0x40;  // occludes explosions and fire
constexpr uint32_t POLIGONO_RALENTIZA = 0x80;
constexpr uint32_t POLIGONO_ENTERRABLE = 0x100;
constexpr uint32_t POLIGONO_ESCALERA = 0x200;
constexpr uint32_t POLIGONO_DEJAN_HUELLAS = 0x400;
constexpr uint32_t POLIGONO_ALAMBRADA = 0x800;  // wire fence
constexpr uint32_t POLIGONO_SOLO_CANIJOS = 0x1000;  // only small characters
constexpr uint32_t POLIGONO_SECTOR_VALLA = 0x2000;  // counts as walkable for the ladder and hang marks
constexpr uint32_t POLIGONO_VALLA_OCLUSORA = 0x4000;
constexpr uint32_t POLIGONO_SOMBRA = 0x8000;
constexpr uint32_t POLIGONO_HASTA_TECHO = 0x10000;
constexpr uint32_t POLIGONO_FUERA_MAPA = 0x20000;
constexpr uint32_t POLIGONO_NO_SELECCIONABLE = 0x40000;  // skipped by the screen pick
constexpr uint32_t POLIGONO_NO_ACANTILADO = 0x80000;
constexpr uint32_t POLIGONO_CUBIERTO = 0x100000;  // an upper polygon lies over it (set after loading)
constexpr uint32_t POLIGONO_FUERA_DE_MUNDO = 0x200000;
constexpr uint32_t POLIGONO_HAY_BICHOS_ESQUIVAR = 0x400000;  // `ocupantes` is in use
constexpr uint32_t POLIGONO_AUTOTRANSFER_PEATONES = 0x800000;  // also keeps its edges out of wall chains
constexpr uint32_t POLIGONO_AUTOTRANSFER_VEHICULOS = 0x1000000;
constexpr uint32_t POLIGONO_PUERTA_INTERIOR = 0x2000000;
constexpr uint32_t POLIGONO_BLOQUEADO = 0x4000000;  // no route enters it
constexpr uint32_t POLIGONO_FAROLA = 0x8000000;
constexpr uint32_t POLIGONO_PROX_INTRANSITABLE = 0x20000000;
constexpr uint32_t POLIGONO_INTRANSITABLE_VEHICULOS = 0x40000000;
constexpr uint32_t POLIGONO_COLCHONETA = 0x80000000;

// ---- Edge flags (`TramoPoligono::flags`): the file gives the low ones, loading and the wall
// marking add the high ones ----
constexpr uint32_t TRAMO_ESCALABLE = 0x1;  // shared between twins at load
constexpr uint32_t TRAMO_SIN_ENCARAMAR = 0x2;  // keeps the edge from TRAMO_ENCARAMABLE
constexpr uint32_t TRAMO_SIN_PARED = 0x8;  // keeps the edge out of the wall marks
constexpr uint32_t TRAMO_SIN_ESCALA = 0x10;  // keeps the edge from TRAMO_ESCALA_DESPLEGABLE
constexpr uint32_t TRAMO_SIN_GANCHO = 0x20;  // keeps the edge from TRAMO_GANCHO_COLGABLE
constexpr uint32_t TRAMO_SIN_ACANTILADO = 0x40;  // no route jumps down here
constexpr uint32_t TRAMO_ESCALA = 0x10000;  // a ladder stands on the edge (`escala`)
constexpr uint32_t TRAMO_GANCHO_USADO = 0x20000;
constexpr uint32_t TRAMO_BAJADA = 0x40000;  // the neighbour is lower at one corner or both
constexpr uint32_t TRAMO_ENCARAMABLE = 0x80000;  // a step of 35 to 50 between walkable dry ground
constexpr uint32_t TRAMO_SOLIDA = 0x100000;  // foot of a solid wall
constexpr uint32_t TRAMO_GOLPEABLE = 0x200000;
constexpr uint32_t TRAMO_ESCALA_DESPLEGABLE = 0x400000;  // a ladder can be let down from here
constexpr uint32_t TRAMO_GANCHO_COLGABLE = 0x800000;  // a hook can be hung here
constexpr uint32_t TRAMO_CADENA_PARED = 0x1000000;  // wall foot that may join a wall chain

constexpr uint16_t SIN_CADENA = 0xffff;

// ---- Terrain kinds (`tipoTerreno`); 2 and 4 count as water ----
enum TipoTerreno : uint8_t {
    TERRENO_TIERRA = 0,
    TERRENO_NIEVE = 1,
    TERRENO_AGUA = 2,
    TERRENO_ORILLA = 3,
    TERRENO_SUBMARINO = 4,
};
inline bool IsTerrenoAgua(uint8_t tipo) { return tipo == TERRENO_AGUA || tipo == TERRENO_SUBMARINO; }

// ---- Surface kinds for footsteps and effects (`terrenoGrafico`) ----
enum TerrenoGrafico : uint8_t {
    TERRENOGRAFICO_TIERRA = 0,
    TERRENOGRAFICO_HIERBA = 1,
    TERRENOGRAFICO_ASFALTO = 2,
    TERRENOGRAFICO_ADOQUINES = 3,
    TERRENOGRAFICO_AZULEJOS = 4,
    TERRENOGRAFICO_MADERA = 5,
    TERRENOGRAFICO_ARENA = 6,
    TERRENOGRAFICO_NIEVE = 7,
    TERRENOGRAFICO_HIELO = 8,
    TERRENOGRAFICO_ROCAS = 9,
    TERRENOGRAFICO_ARBUSTOS = 10,
    TERRENOGRAFICO_METAL = 11,
    TERRENOGRAFICO_METAL_ENCHARCADO = 12,
    TERRENOGRAFICO_ORILLA = 13,
    TERRENOGRAFICO_AGUA_PROFUNDA = 14,
    TERRENOGRAFICO_GRAVILLA = 15,
};

// A row of a table of names and bits.
struct NombreFlag {
    const char* nombre;
    uint32_t valor;
};

// The polygon flags that data files may name, in the order they are searched.
extern const NombreFlag TablaFlagsPoligono[5];
// The value of a polygon flag name (letter case ignored); 0 when the table does not hold it, and
// then `error`, when given, is set to 1 (else to 0).
uint32_t GetFlagPoligonoPorNombre(const char* nombre, int32_t* error = nullptr);

// The words of the terrain kinds, by kind.
extern const char* const NombresTerreno[5];

// What the developer trace writes for each polygon bit and each edge bit (a bit without a word
// is not written). A clear walkable bit is written as " NO_TRANSIT."; the edge bits 0x20000,
// 0x400000 and 0x800000 are written for the twin edge, the side from which they are used.
extern const NombreFlag TrazaFlagsPoligono[28];
constexpr const char* TRAZA_NO_TRANSITABLE = " NO_TRANSIT.";
constexpr const char* TRAZA_PUERTA = " TRANSFER";
extern const NombreFlag TrazaFlagsTramo[9];
