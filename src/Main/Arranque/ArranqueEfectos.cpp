#include "Main/Arranque/ArranqueEfectos.h"

#include <string>

#include "EngineGrafico/Grafico2D/GELibreriaFX.h"
#include "Main/Arranque/PalabraOpcion.h"

void CargaLibreriaEfectos(GELibreriaFX& libreria, const OpcionesLinea* opciones)
{
    constexpr size_t kMaximoNombre = 49;
    std::string fichero;
    if (PalabraUnica(opciones, "FXFile", fichero, kMaximoNombre) && libreria.Carga(fichero.c_str()) == 0) return;
    libreria.Carga(GELibreriaFX::FICHERO_DEFECTO);
}
