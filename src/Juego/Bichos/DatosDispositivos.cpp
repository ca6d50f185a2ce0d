#include "Juego/Bichos/DatosDispositivos.h"

#include <strings.h>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/TablasBicho.h"

const VistaDispositivo* GetVistaDispositivo(const Bicho* b)
{
    const void* datos = b != nullptr ? b->GetDatosTipo() : nullptr;
    if (datos == nullptr) return nullptr;
    const VistaDispositivo* vista = nullptr;
    switch (b->GetTipoCompor()) {
    case TPB_INTERRUPTOR: vista = &static_cast<const DatosInterruptor*>(datos)->vista; break;
    case TPB_TELEFONO: vista = &static_cast<const DatosTelefono*>(datos)->vista; break;
    default: return nullptr;
    }
    return vista->tipo != 0 ? vista : nullptr;
}

uint32_t GetTipoInterruptor(const char* nombre)
{
    struct Tipo {
        const char* nombre;
        uint32_t bit;
    };
    static constexpr Tipo kTipos[] = {
        {"NULO", INTERRUPTOR_NULO},
        {"RUEDA", INTERRUPTOR_RUEDA},
        {"PALANCA", INTERRUPTOR_PALANCA},
        {"GENERICO", INTERRUPTOR_GENERICO},
    };
    if (nombre == nullptr) return 0;
    for (const Tipo& t : kTipos)
        if (strcasecmp(nombre, t.nombre) == 0) return t.bit;
    return 0;
}
