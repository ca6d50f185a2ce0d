#include "Juego/Bichos/DatosDispositivos.h"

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
