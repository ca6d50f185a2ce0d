#include "Juego/Script/Oper.h"

#include "data/GrabaCarga.h"

Oper::~Oper() { configurado = 0; }

uint8_t Oper::Libera()
{
    const uint8_t antes = configurado;
    configurado = 0;
    return antes;
}

int32_t Oper::Lee(const NodoDatos*)
{
    configurado = 1;
    return 0;
}

int32_t Oper::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const int32_t resultado = SerializaTodo(direccion, flujo);
    // A load that fails leaves an unconfigured operation, never a half-read one.
    if (resultado != 0 && !direccion) Libera();
    return resultado;
}

int32_t Oper::SerializaTodo(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) LimpiaCampos();
    // The flag is stored twice: before the block and at its head.
    for (int32_t vez = 0; vez < 2; ++vez) {
        uint8_t flag = configurado;
        if (GrabaCargaValor(direccion, &flag, flujo)) return 1;
        configurado = flag != 0 ? 1 : 0;
        if (!configurado) return 0;
    }
    return SerializaPropios(direccion, flujo);
}
