#include "base/GeneradorAleatorio.h"

int GeneradorAleatorio::Siembra(const char* nombre)
{
    sembrado = false;
    estado = 0x12345678u;
    for (const char* c = nombre; c && *c; ++c) {
        // Each character counts as a signed byte, whatever the platform's char.
        const uint32_t valor = static_cast<uint32_t>(static_cast<int32_t>(static_cast<int8_t>(*c)));
        estado = ((estado << 7) * valor) ^ 0xBACABEFAu;
    }
    sembrado = true;
    return 0;
}

int32_t GeneradorAleatorio::Siguiente()
{
    estado = estado * 214013u + 2531011u;
    return static_cast<int32_t>((estado >> 16) & 0x7FFF);
}
