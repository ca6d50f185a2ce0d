#include "Juego/Mapa/DatosPublicadosMapa.h"

#include "Juego/Geometria/AccesosBicho.h"

const DatosValla* GetDatosValla(const Bicho* bicho)
{
    if (bicho == nullptr || GetTipoComporBicho(bicho) != COMPOR_VALLA) return nullptr;
    return static_cast<const DatosValla*>(GetDatosTipoBicho(bicho));
}

const DatosEscala* GetDatosEscala(const Bicho* bicho, bool gancho)
{
    const DatosTramosAcceso* datos = gancho ? GetDatosGancho(bicho) : GetDatosEscala(bicho);
    return datos != nullptr ? &datos->zona : nullptr;
}
