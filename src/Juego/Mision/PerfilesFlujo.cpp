#include "Juego/Mision/PerfilesFlujo.h"

#include "data/Fichero.h"

namespace flujo_perfiles {

int64_t Restantes(Fichero* flujo)
{
    const int64_t quedan = int64_t{flujo->Tamano()} - int64_t{flujo->Posicion()};
    return quedan > 0 ? quedan : 0;
}

bool LeeEntero(Fichero* flujo, int32_t& valor)
{
    uint8_t b[4];
    if (flujo->Lee(b, 4) != 4) return false;
    valor = static_cast<int32_t>(uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24);
    return true;
}

bool EscribeEntero(Fichero* flujo, int32_t valor)
{
    const uint32_t v = static_cast<uint32_t>(valor);
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return flujo->Escribe(b, 4) == 4;
}

bool LeeCuenta(Fichero* flujo, int32_t& cuenta, int64_t bytesPorElemento)
{
    if (!LeeEntero(flujo, cuenta)) return false;
    return cuenta >= 0 && int64_t{cuenta} * bytesPorElemento <= Restantes(flujo);
}

bool LeeTexto(Fichero* flujo, std::optional<std::string>& texto)
{
    texto.reset();
    int32_t largo = 0;
    if (!LeeCuenta(flujo, largo, 1)) return false;
    if (largo == 0) return true;
    std::string leido(static_cast<size_t>(largo), '\0');
    if (flujo->Lee(leido.data(), largo) != largo) return false;
    texto = std::move(leido);
    return true;
}

bool EscribeTexto(Fichero* flujo, const std::optional<std::string>& texto)
{
    const int32_t largo = texto ? static_cast<int32_t>(texto->size()) : 0;
    if (!EscribeEntero(flujo, largo)) return false;
    return largo == 0 || flujo->Escribe(texto->data(), largo) == largo;
}

}  // namespace flujo_perfiles
