#include "Main/Input/CodigosGrabacion.h"

#include <cstring>

namespace {

struct CodigoEvento {
    const char* codigo;
    int32_t tipo;
    bool reproducible;
};

constexpr CodigoEvento kCodigos[] = {
    {"KYDN", EVT_TECLA_PULSADA, true},     {"KYUP", EVT_TECLA_SOLTADA, true},
    {"CHAR", EVT_CARACTER, true},          {"MMOV", EVT_RATON_MOVIDO, true},
    {"BOT1", EVT_IZQUIERDO_PULSADO, true}, {"BOT3", EVT_CENTRAL_PULSADO, true},
    {"BOT2", EVT_DERECHO_PULSADO, true},   {"B1RE", EVT_IZQUIERDO_SOLTADO, true},
    {"B2RE", EVT_DERECHO_SOLTADO, true},   {"B3RE", EVT_CENTRAL_SOLTADO, true},
    {"B1DC", EVT_IZQUIERDO_DOBLE, true},   {"B3DC", EVT_CENTRAL_DOBLE, true},
    {"B2DC", EVT_DERECHO_DOBLE, true},     {"MWHE", EVT_RUEDA, true},
    {"JVKE", EVT_COMANDO, false},
};

}  // namespace

const char* CodigoGrabacionEvento(int32_t tipo)
{
    for (const CodigoEvento& c : kCodigos)
        if (c.tipo == tipo) return c.codigo;
    return nullptr;
}

int32_t TipoEventoDeCodigo(const char* linea)
{
    if (linea == nullptr || std::strlen(linea) < 4) return 0;
    for (const CodigoEvento& c : kCodigos)
        if (c.reproducible && std::strncmp(linea, c.codigo, 4) == 0) return c.tipo;
    return 0;
}
