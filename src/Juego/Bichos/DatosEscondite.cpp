#include "Juego/Bichos/DatosEscondite.h"

#include "Juego/Bichos/Bicho.h"

const DatosEscondite* GetDatosEscondite(const Bicho* bicho)
{
    if (bicho == nullptr) return nullptr;
    const int32_t tipo = bicho->GetTipoCompor();
    if (tipo != TIPO_COMPOR_ESCONDITE && tipo != TIPO_COMPOR_ESCONDITE_FOSA) return nullptr;
    return static_cast<const DatosEscondite*>(bicho->GetDatosTipo());
}
