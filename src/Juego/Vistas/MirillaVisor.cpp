#include "Juego/Vistas/MirillaVisor.h"

#include <cstdio>

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GESuperficie.h"

namespace {
// Drawn over what is under it, transparent pixels skipped.
constexpr uint32_t kModoNormal = 1;
constexpr int32_t kOpacidadPlena = 32;
}  // namespace

MirillaVisor::MirillaVisor(CaraEntornoVisor* entorno) : entorno(entorno) {}

MirillaVisor::~MirillaVisor() { Libera(); }

void MirillaVisor::Inicializa()
{
    libreria.reset();
    imagen = nullptr;
    tipo = NINGUNA;
    inicializada = 1;
}

void MirillaVisor::Libera()
{
    imagen = nullptr;
    libreria.reset();
    inicializada = 0;
}

const char* MirillaVisor::GetNombre(int32_t tipo)
{
    switch (tipo) {
    case PRISMATICOS: return "PRISMATICOS";
    case MIRILLA: return "MIRILLA";
    default: return nullptr;
    }
}

void MirillaVisor::SetTipo(int32_t nuevo)
{
    tipo = nuevo;
    imagen = nullptr;
    libreria.reset();
    const char* nombre = GetNombre(tipo);
    if (!nombre) return;
    char ruta[64];
    std::snprintf(ruta, sizeof ruta, "%s%s.GRL", "DATA\\INTERFAZ\\", nombre);
    auto nueva = std::make_unique<GELibreriaGrafica>();
    if (nueva->Carga(ruta) != 0) return;
    nueva->CalculaPaletas(g_FormatoRGB565);
    imagen = nueva->BuscaImagen(nombre);
    libreria = std::move(nueva);
}

void MirillaVisor::Pinta(GELienzo& lienzo, V_Visor& visor)
{
    (void)visor;
    if (tipo == NINGUNA) return;
    if (tipo == PRISMATICOS && entorno) entorno->PintaLenteDoble(lienzo, lienzo.ancho / 2, lienzo.alto / 2);
    if (imagen) lienzo.PintaImagen(0, 0, imagen, 0, imagen->paleta, kModoNormal, kOpacidadPlena);
}
