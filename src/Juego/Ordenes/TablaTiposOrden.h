// The order-type table: one record per order type, index = type number (0 to 347). An order's
// type selects the layout of its parameters (the parameter kind, 0 to 22) and, for two types, a
// variant of how it travels on the network.
#pragma once

#include <cstdint>

#include "Juego/Comun/IdTiposOrden.h"

constexpr int32_t NUM_TIPOS_ORDEN = 348;

// Parameter kinds.
enum TipoParametrosOrden : int32_t {
    PARAM_NINGUNO = 0,
    PARAM_PUNTO = 1,
    PARAM_BICHO = 2,
    PARAM_DUMMY = 3,
    PARAM_DIRECCION = 4,
    PARAM_VALLA = 5,
    PARAM_DOS_VALORES = 6,
    PARAM_TECLAS = 7,
    PARAM_PARED = 8,
    PARAM_FACHADA = 9,
    PARAM_FACHADA_CABLE = 10,
    PARAM_FACHADA_VALLA = 11,
    PARAM_DOS_PUNTOS = 12,
    PARAM_SOLTAR_OBJETO = 13,
    PARAM_PASAR_OBJETO = 14,
    PARAM_COLOCAR_OBJETO = 15,
    PARAM_MOVER_FACHADA = 16,
    PARAM_PREGUNTA = 17,
    PARAM_DOS_BICHOS = 18,
    PARAM_CASILLA_MOCHILA = 19,
    PARAM_TRAMPA = 20,
    PARAM_TRES_VALORES = 21,  // no type uses it
    PARAM_EVENTO = 22,
};
constexpr int32_t NUM_TIPOS_PARAMETROS = 23;

// Variants: the position of a `V_SAL_DE_FACHADA` order travels without its polygon; the bicho of
// a `V_ABRE_INVENTARIO` order may be empty.
constexpr int32_t VARIANTE_POSICION_SIN_POLIGONO = 1;
constexpr int32_t VARIANTE_BICHO_OPCIONAL = 2;

struct TipoOrden {
    const char* nombre;
    int32_t id;  // equals the record's index
    uint8_t enviaCorrer;  // the order's run flag travels with it on the network
    int32_t tipoParametros;
    int32_t variante;
};

extern const TipoOrden TablaTiposOrden[NUM_TIPOS_ORDEN];

// The record of a type, null outside 0-347.
const TipoOrden* GetTipoOrden(int32_t tipo);
// The parameter kind of a type, -1 outside 0-347.
int32_t GetTipoParametrosOrden(int32_t tipo);
