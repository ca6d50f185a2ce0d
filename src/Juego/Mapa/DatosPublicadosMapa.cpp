#include "Juego/Mapa/DatosPublicadosMapa.h"

#include "Juego/Geometria/AccesosBicho.h"

const DatosValla* GetDatosValla(const Bicho* bicho)
{
    if (bicho == nullptr || GetTipoComporBicho(bicho) != COMPOR_VALLA) return nullptr;
    return static_cast<const DatosValla*>(GetDatosTipoBicho(bicho));
}

const DatosEscala* GetDatosEscala(const Bicho* bicho, bool gancho)
{
    if (bicho == nullptr) return nullptr;
    const int32_t t = GetTipoComporBicho(bicho);
    const bool vale =
        gancho ? t == COMPOR_GANCHO : (t == COMPOR_ESCALA || t == COMPOR_ESCALA_B || t == COMPOR_ESCALA_C);
    return vale ? static_cast<const DatosEscala*>(GetDatosTipoBicho(bicho)) : nullptr;
}
