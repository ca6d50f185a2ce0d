#include "Juego/Mision/EntornoVisorMision.h"

#include "EngineGrafico/Grafico2D/GEConjuntoLibrerias.h"
#include "Juego/Mision/Mision.h"

GEImagen* EntornoVisorMision::BuscaImagenBoton(const char* nombre)
{
    const GEConjuntoLibrerias* librerias = g_Mision != nullptr ? g_Mision->GetLibreriasInterfaz() : nullptr;
    return librerias != nullptr && nombre != nullptr ? librerias->BuscaImagen(nombre) : nullptr;
}
