#include "EngineGrafico/Grafico2D/GELectorImagen.h"

#include "data/Fichero.h"

#include <new>
#include <vector>

namespace {
constexpr int32_t kTamFicheroMaximo = 256 << 20;
}

size_t TamPixelesImagen(int32_t ancho, int32_t alto, int32_t bits)
{
    if (ancho <= 0 || alto <= 0 || bits <= 0) return 0;
    const size_t bytes = bits <= 8 ? 1 : size_t(bits + 7) / 8;
    return size_t(ancho) * size_t(alto) * bytes;
}

int32_t LeeImagenFichero(const char* ruta, uint8_t* pixeles, size_t tamPixeles, uint8_t* paleta, int32_t& ancho,
                         int32_t& alto, int32_t& bits)
{
    ancho = alto = bits = 0;
    if (ruta == nullptr) return 0;
    FicheroDisco fichero;
    if (fichero.Abre(ruta, MODO_LECTURA) != 0) return 0;
    const int32_t tam = fichero.Tamano();
    std::vector<uint8_t> datos;
    if (tam <= 0 || tam > kTamFicheroMaximo) return 0;
    try {
        datos.resize(size_t(tam));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    const bool leido = fichero.Lee(datos.data(), tam) == tam;
    fichero.Cierra();
    if (!leido) return 0;
    for (auto lector : {&LeeBMP, &LeePCX, &LeeIFF, &LeeTGA})
        if (lector(datos.data(), datos.size(), pixeles, tamPixeles, paleta, ancho, alto, bits) == 1) return 1;
    ancho = alto = bits = 0;
    return 0;
}
