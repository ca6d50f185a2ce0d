#include "Juego/Script/Oper.h"

#include "data/GrabaCarga.h"

Oper::~Oper() { inicializado = 0; }

uint8_t Oper::Libera()
{
    const uint8_t antes = inicializado;
    inicializado = 0;
    return antes;
}

int32_t Oper::Lee(const NodoDatos*)
{
    inicializado = 1;
    return 0;
}

int32_t Oper::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const int32_t resultado = GrabaCargaTodo(direccion, flujo);
    // A load that fails leaves an unread operation, never a half-read one.
    if (resultado != 0 && !direccion) Libera();
    return resultado;
}

int32_t Oper::GrabaCargaTodo(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) LimpiaCampos();
    // The flag is stored twice: before the block and at its head.
    for (int32_t vez = 0; vez < 2; ++vez) {
        uint8_t flag = inicializado;
        if (GrabaCargaValor(direccion, &flag, flujo)) return 1;
        inicializado = flag != 0 ? 1 : 0;
        if (!inicializado) return 0;
    }
    return GrabaCargaPropios(direccion, flujo);
}
