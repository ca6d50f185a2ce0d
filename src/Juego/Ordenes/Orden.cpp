#include "Juego/Ordenes/Orden.h"

#include <utility>

namespace {

template <std::size_t... I>
ParametrosOrden PorIndice(std::size_t indice, std::index_sequence<I...>)
{
    ParametrosOrden bloque;
    ((indice == I ? (void)bloque.template emplace<I>() : (void)0), ...);
    return bloque;
}

}  // namespace

ParametrosOrden ParametrosVacios(int32_t tipoParametros)
{
    if (tipoParametros < 0 || tipoParametros >= NUM_TIPOS_PARAMETROS) return ParametrosNinguno{};
    return PorIndice(static_cast<std::size_t>(tipoParametros), std::make_index_sequence<NUM_TIPOS_PARAMETROS>{});
}

bool Orden::SetTipo(int32_t nuevoTipo)
{
    const int32_t tipoParametros = GetTipoParametrosOrden(nuevoTipo);
    if (tipoParametros < 0) return false;
    tipo = nuevoTipo;
    parametros = ParametrosVacios(tipoParametros);
    return true;
}
