#include "Juego/Geometria/ZonaNombrada.h"

#include <cstring>

int32_t ZonaNombrada::InicializaConNombre(const char* texto)
{
    std::memset(nombre, 0, sizeof nombre);
    if (texto) std::strncpy(nombre, texto, TAM_NOMBRE_ZONA - 1);
    contador = 0;
    estado = 0;
    valida = 1;
    return 0;
}

void ZonaNombrada::InicializaConCampo(const uint8_t* campo)
{
    std::memset(nombre, 0, sizeof nombre);
    for (int32_t i = 0; i < TAM_NOMBRE_ZONA && campo[i] != 0; ++i) nombre[i] = static_cast<char>(campo[i]);
    contador = 0;
    estado = 0;
    valida = 1;
}

uint8_t ZonaNombrada::Invalida()
{
    const uint8_t antes = valida;
    valida = 0;
    return antes;
}
