#include "Juego/Intendencia/LibreriaIntendencia.h"

#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

LibreriaIntendencia::LibreriaIntendencia() = default;
LibreriaIntendencia::~LibreriaIntendencia() { Libera(); }

int32_t LibreriaIntendencia::Carga()
{
    if (cargada) Libera();
    libreria = std::make_unique<GELibreriaGrafica>();
    const int32_t resultado = libreria->Carga(FICHERO);
    cargada = resultado == 0 ? 1 : 0;
    if (cargada) libreria->CalculaPaletas(g_FormatoRGB565);
    return resultado;
}

void LibreriaIntendencia::Libera()
{
    cargada = 0;
    libreria.reset();
}

GEImagen* LibreriaIntendencia::BuscaImagen(const char* nombre) const
{
    return cargada && libreria && nombre ? libreria->BuscaImagen(nombre) : nullptr;
}
