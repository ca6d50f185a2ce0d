#include "EngineGrafico/Grafico2D/GEVentanaPlataforma.h"

#include "platform/Plataforma.h"

GEVentanaPlataforma& GEVentanaPlataforma::Principal()
{
    static GEVentanaPlataforma ventana;
    return ventana;
}

bool GEVentanaPlataforma::Existe() const { return plataforma::ExisteVentana(); }

int32_t GEVentanaPlataforma::CambiaModo(int32_t ancho, int32_t alto, bool pantallaCompleta)
{
    return plataforma::CambiaModoVentana(ancho, alto, pantallaCompleta);
}

int32_t GEVentanaPlataforma::Presenta(const uint16_t* pixeles, int32_t ancho, int32_t alto, int32_t pitch)
{
    plataforma::Presenta(pixeles, ancho, alto, pitch);
    return 0;
}
