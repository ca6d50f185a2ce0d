// Saving and loading a part by its class name, as the bicho saves its parts and the mission
// logic its conditions and operations: the class name through the text routine (the empty name
// for none), then the part's own fields; on load the part is made again by that name before it
// reads its fields.
#pragma once

#include <cstdint>

#include "Juego/Registros/RegistroClases.h"
#include "data/GrabaCarga.h"

constexpr uint32_t TAM_NOMBRE_CLASE_GUARDADO = 256;

// `serializa(parte, direccion, flujo)` moves the part's own fields. A part whose class has no
// name in the registry saves as no part, without its fields, so that the load that reads no part
// reads nothing of it either. On load `parte` must be empty; a name the registry cannot make
// fails (its fields could not be read past). 0 on success, 1 on failure.
template <class Base, class Serializa>
int32_t GrabaCargaPartePorNombre(const RegistroClases<Base>& registro, int32_t direccion, Base*& parte,
                                 FlujoGrabaCarga* flujo, Serializa serializa)
{
    char nombre[TAM_NOMBRE_CLASE_GUARDADO] = {};
    if (direccion) {
        const char* clase = parte != nullptr ? registro.GetNombreDeObjeto(parte) : nullptr;
        if (clase != nullptr)
            for (uint32_t i = 0; i + 1 < TAM_NOMBRE_CLASE_GUARDADO && clase[i] != '\0'; ++i) nombre[i] = clase[i];
        if (GrabaCargaCadena(GRABA, nombre, TAM_NOMBRE_CLASE_GUARDADO, flujo)) return 1;
        return nombre[0] != '\0' ? serializa(parte, GRABA, flujo) : 0;
    }
    if (parte != nullptr) return 1;
    if (GrabaCargaCadena(CARGA, nombre, TAM_NOMBRE_CLASE_GUARDADO, flujo)) return 1;
    if (nombre[0] == '\0') return 0;
    Base* nueva = registro.CreaPorNombre(nombre);
    if (nueva == nullptr) return 1;
    if (serializa(nueva, CARGA, flujo) != 0) {
        delete nueva;
        return 1;
    }
    parte = nueva;
    return 0;
}
