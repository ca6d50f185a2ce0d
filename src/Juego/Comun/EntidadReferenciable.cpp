#include "Juego/Comun/EntidadReferenciable.h"

#include <cstring>

void EntidadReferenciable::SetNombre(const char* texto)
{
    std::memset(nombre, 0, sizeof nombre);
    if (texto == nullptr) return;
    for (int32_t i = 0; i < TAM_NOMBRE_ENTIDAD - 1 && texto[i] != '\0'; ++i) nombre[i] = texto[i];
}
