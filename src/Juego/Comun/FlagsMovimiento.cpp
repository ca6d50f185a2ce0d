#include "Juego/Comun/FlagsMovimiento.h"

void FlagsMovimiento::Activa(uint32_t bits, int32_t modo)
{
    switch (modo) {
    case REQUISITO_OBLIGATORIO:
        palabras[1] |= bits;
        palabras[2] |= bits;
        break;
    case REQUISITO_PROHIBIDO:
        palabras[2] |= bits;
        palabras[1] &= ~bits;
        break;
    case REQUISITO_LIBRE: palabras[2] &= ~bits; break;
    default: return;
    }
    palabras[0] |= bits;
    ++palabras[3];
}

int32_t FlagsMovimiento::GetModo(uint32_t bits) const
{
    if ((palabras[2] & bits) == 0) return REQUISITO_LIBRE;
    return (palabras[1] & bits) != 0 ? REQUISITO_OBLIGATORIO : REQUISITO_PROHIBIDO;
}

void FlagsMovimiento::BuscaDesde(int32_t indice)
{
    mascaraActual = 0;
    for (bitActual = indice; bitActual < 32; ++bitActual) {
        const uint32_t mascara = uint32_t{1} << bitActual;
        if ((palabras[0] & mascara) != 0) {
            mascaraActual = mascara;
            return;
        }
    }
}

void FlagsMovimiento::EmpiezaRecorrido()
{
    recorriendo = 1;
    pasos = 0;
    if (palabras[3] == 0) {
        mascaraActual = 0;
        bitActual = 32;
        return;
    }
    BuscaDesde(0);
}

void FlagsMovimiento::Avanza()
{
    if (mascaraActual == 0) return;
    ++pasos;
    BuscaDesde(bitActual + 1);
}

void FlagsMovimiento::TerminaRecorrido()
{
    recorriendo = 0;
    mascaraActual = 0;
}
