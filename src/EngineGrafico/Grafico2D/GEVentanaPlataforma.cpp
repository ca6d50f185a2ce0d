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

std::vector<plataforma::ModoPantalla> GEVentanaPlataforma::ModosPantalla() const { return plataforma::ModosPantalla(); }

bool GEVentanaPlataforma::AreaTrabajo(GERect& area) const
{
    return plataforma::AreaTrabajo(area.x, area.y, area.ancho, area.alto);
}

int32_t GEVentanaPlataforma::BitsEscritorio() const { return plataforma::BitsEscritorio(); }

void GEVentanaPlataforma::MarcoVentana(int32_t& izquierda, int32_t& arriba, int32_t& derecha, int32_t& abajo) const
{
    plataforma::MarcoVentana(izquierda, arriba, derecha, abajo);
}

bool GEVentanaPlataforma::PosicionVentana(int32_t& x, int32_t& y) const { return plataforma::PosicionVentana(x, y); }

void GEVentanaPlataforma::ColocaVentana(int32_t x, int32_t y) { plataforma::ColocaVentana(x, y); }

void GEVentanaPlataforma::MuestraSinActivar(bool minimizada) { plataforma::MuestraVentanaSinActivar(minimizada); }

int32_t GEVentanaPlataforma::EsperaBlancoVertical() { return plataforma::EsperaBlancoVertical() ? 0 : 1; }

void GEVentanaPlataforma::MuestraPunteroSistema(bool visible) { plataforma::MuestraPunteroSistema(visible); }
