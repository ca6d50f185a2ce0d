#include "Juego/Animadores/TablaCategoriasOrden.h"

#include "Juego/Comun/IdTiposOrden.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<int32_t, NUM_CATEGORIAS_ORDEN> ConstruyeTabla()
{
    std::array<int32_t, NUM_CATEGORIAS_ORDEN> t{};
    struct Fila {
        int32_t tipo, categoria;
    };
    constexpr Fila filas[] = {
        {V_NULO, 0},
        {V_VETE_A_PUNTO, 1},
        {V_DEJA_DE_IR, 1},
        {V_USA_ESCALA, 2},
        {V_USA_ACCESO_A_ESCALA, 2},
        {V_PAUSA_ESCALADA, 2},
        {V_USA_TRANSFER, 3},
        {V_AGACHATE, 4},
        {V_LEVANTATE, 4},
        {V_AGACHA_LEVANTA, 4},
        {V_PONTE_DEPIE, 4},
        {V_TUMBATE, 4},
        {V_ARRODILLATE, 4},
        {V_PARAPETATE_ABAJO, 4},
        {V_PARAPETATE_DE_PIE, 4},
        {V_MANDA_QUE_TE_SIGA, 5},
        {V_MANDA_QUE_ESPERE, 5},
        {V_USA_RADIO, 6},
        {V_ABRE_CON_LLAVE, 7},
        {V_ABRE_CIERRA_PUERTA_INTERIOR, 7},
        {V_MONTA_VEHICULO, 8},
        {V_ACTUAR_SOBRE, 9},
    };
    for (const Fila& f : filas) t[std::size_t(f.tipo)] = f.categoria;
    return t;
}

// Built before the program starts, as the tables of the start-up are.
constexpr std::array<int32_t, NUM_CATEGORIAS_ORDEN> TablaCategoriasOrden = ConstruyeTabla();

}  // namespace

int32_t GetCategoriaOrden(int32_t tipoOrden)
{
    if (tipoOrden < 0 || tipoOrden >= NUM_CATEGORIAS_ORDEN) return 0;
    return TablaCategoriasOrden[std::size_t(tipoOrden)];
}
