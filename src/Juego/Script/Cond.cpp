#include "Juego/Script/Cond.h"

#include "data/GrabaCarga.h"

Cond::~Cond() { configurado = 0; }

void Cond::ReiniciaEstado()
{
    ticksParaTrue = 1;
    soloHastaPrimerTrue = 0;
    negada = 0;
    cumple = 0;
    ticksTrue = 0;
    ultimoResultado = 0;
}

int32_t Cond::Serializa(int32_t direccion, FlujoGrabaCarga* flujo)
{
    const int32_t resultado = SerializaTodo(direccion, flujo);
    // A load that fails leaves an unconfigured condition, never a half-read one.
    if (resultado != 0 && !direccion) {
        LimpiaCampos();
        configurado = 0;
    }
    return resultado;
}

int32_t Cond::SerializaTodo(int32_t direccion, FlujoGrabaCarga* flujo)
{
    if (!direccion) {
        LimpiaCampos();
        ReiniciaEstado();
    }
    uint8_t flag = configurado;
    if (GrabaCargaValor(direccion, &flag, flujo)) return 1;
    configurado = flag != 0 ? 1 : 0;
    if (!configurado) return 0;
    flag = configurado;
    if (GrabaCargaValor(direccion, &flag, flujo) || GrabaCargaValor(direccion, &soloHastaPrimerTrue, flujo) ||
        GrabaCargaValor(direccion, &negada, flujo) || GrabaCargaValor(direccion, &cumple, flujo) ||
        GrabaCargaValor(direccion, &ticksParaTrue, flujo) || GrabaCargaValor(direccion, &ticksTrue, flujo) ||
        GrabaCargaValor(direccion, &ultimoResultado, flujo))
        return 1;
    configurado = flag != 0 ? 1 : 0;
    if (!configurado) return 0;
    return SerializaPropios(direccion, flujo);
}
