#include "EngineGrafico/Grafico2D/GEConversorColor.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"

void GEConversorColor::Convierte(int32_t nivel, int32_t numNiveles, const uint8_t* rgb, uint8_t* salida) const
{
    const int32_t mitad = numNiveles / 2;
    for (int32_t i = 0; i < 3; ++i) {
        const int64_t c = rgb[i];
        int64_t v;
        if (nivel > mitad)
            v = (c * (int64_t(numNiveles - nivel) << 4) + (int64_t(nivel - mitad) << 12)) >> 8;
        else if (nivel == mitad)
            v = c;
        else
            v = (c * (int64_t(mitad) * nivel)) >> 8;
        salida[i] = static_cast<uint8_t>(v & 0xFF);
    }
}

void GEConversorColor::ConviertePaleta(int32_t nivel, int32_t numNiveles, uint16_t* destino, const uint8_t* rgb,
                                       int32_t cuenta) const
{
    for (int32_t i = 0; i < cuenta; ++i) {
        uint8_t c[3];
        Convierte(nivel, numNiveles, rgb + 3 * i, c);
        destino[i] = Color565(c[0], c[1], c[2]);
    }
}

GEConversorColor& ConversorColorDefecto()
{
    static GEConversorColor conversor(1);
    return conversor;
}
