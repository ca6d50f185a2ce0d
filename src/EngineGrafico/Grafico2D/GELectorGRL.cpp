#include "EngineGrafico/Grafico2D/GELectorGRL.h"

#include "EngineGrafico/Grafico2D/GEImagen.h"
#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "data/SistemaFicheros.h"

#include <cstring>
#include <new>

namespace {
void CopiaNombre(char (&destino)[33], const uint8_t* origen)
{
    std::memcpy(destino, origen, 32);
    destino[32] = 0;
}
}  // namespace

int32_t GELectorGRL::Abre(const char* nombre)
{
    Cierra();
    if (g_SistemaFicheros == nullptr || nombre == nullptr) return 1;
    Fichero* f = g_SistemaFicheros->Abre(nombre, MODO_LECTURA);
    if (f == nullptr) return 1;
    if (LeeDirectorios(f) != 0) {
        g_SistemaFicheros->CierraFichero(f);
        return 1;
    }
    propietario = true;
    return 0;
}

void GELectorGRL::Cierra()
{
    if (fichero != nullptr && propietario) {
        if (g_SistemaFicheros != nullptr)
            g_SistemaFicheros->CierraFichero(fichero);
        else
            delete fichero;
    }
    fichero = nullptr;
    propietario = false;
    numImagenes = numPaletas = 0;
    dirImagenes.clear();
    dirPaletas.clear();
}

int32_t GELectorGRL::LeeDirectorios(Fichero* f)
{
    if (fichero != f) Cierra();
    fichero = f;
    numImagenes = numPaletas = 0;
    dirImagenes.clear();
    dirPaletas.clear();
    if (fichero == nullptr) return 1;
    // A failure forgets the stream, closing it only when owned.
    auto falla = [this] {
        Cierra();
        return 1;
    };
    const int64_t inicio = fichero->Posicion();
    finFichero = fichero->Tamano();
    if (!LeeTodo(*fichero, cabecera, sizeof cabecera)) return falla();
    const uint32_t imagenes = LeeU32(cabecera + 8);
    const uint32_t paletas = LeeU32(cabecera + 12);
    // Directories that cannot fit the stream are refused before anything is allocated.
    const uint64_t bytesImagenes = uint64_t(imagenes) * TAM_ENTRADA_IMAGEN;
    const uint64_t bytesPaletas = uint64_t(paletas) * TAM_ENTRADA_PALETA;
    if (uint64_t(inicio) + TAM_CABECERA + bytesImagenes + bytesPaletas > uint64_t(finFichero)) return falla();
    try {
        dirImagenes.resize(bytesImagenes);
        dirPaletas.resize(bytesPaletas);
    } catch (const std::bad_alloc&) {
        return falla();
    }
    if (!LeeTodo(*fichero, dirImagenes.data(), dirImagenes.size()) ||
        !LeeTodo(*fichero, dirPaletas.data(), dirPaletas.size()))
        return falla();
    numImagenes = imagenes;
    numPaletas = paletas;
    inicioDatos = fichero->Posicion();
    return 0;
}

bool GELectorGRL::VaADatos(uint32_t offset, uint64_t bytes)
{
    const uint64_t p = uint64_t(inicioDatos) + offset;
    if (fichero == nullptr || p + bytes > uint64_t(finFichero) || p > uint64_t(INT32_MAX)) return false;
    return fichero->Busca(static_cast<int32_t>(p), BUSCA_INICIO) == 0;
}

void GELectorGRL::GetInfoPaleta(uint32_t i, DescriptorPaleta& d) const
{
    d = {};
    if (i >= numPaletas) return;
    const uint8_t* e = dirPaletas.data() + size_t(i) * TAM_ENTRADA_PALETA;
    CopiaNombre(d.nombre, e);
    d.numColores = LeeI32(e + 40);
}

int32_t GELectorGRL::LeePaleta(uint32_t i, GEPaleta& paleta)
{
    if (i >= numPaletas) return 1;
    const uint8_t* e = dirPaletas.data() + size_t(i) * TAM_ENTRADA_PALETA;
    const int32_t colores = LeeI32(e + 40);
    if (colores <= 0 || !VaADatos(LeeU32(e + 32), 3 * uint64_t(colores)) || paleta.Crea(colores, 1) != 0) return 1;
    if (!LeeTodo(*fichero, paleta.GetRGB(), 3 * size_t(colores))) {
        paleta.Libera();
        return 1;
    }
    return 0;
}

void GELectorGRL::GetInfoImagen(uint32_t i, DescriptorImagen& d) const
{
    d = {};
    if (i >= numImagenes) return;
    const uint8_t* e = dirImagenes.data() + size_t(i) * TAM_ENTRADA_IMAGEN;
    CopiaNombre(d.nombre, e);
    d.indicePaleta = LeeI32(e + 40);
    d.flags = LeeU32(e + 44);
    d.ancho = LeeI32(e + 48);
    d.alto = LeeI32(e + 52);
    d.hotX = LeeI32(e + 56);
    d.hotY = LeeI32(e + 60);
}

int32_t GELectorGRL::LeeImagen(uint32_t i, GEImagen& imagen)
{
    DescriptorImagen d;
    GetInfoImagen(i, d);
    if (i >= numImagenes || d.Tipo() != GEImagen::TIPO_RLE || d.ancho <= 0 || d.alto <= 0) return 1;
    const uint8_t* e = dirImagenes.data() + size_t(i) * TAM_ENTRADA_IMAGEN;
    uint8_t b[4];
    if (!VaADatos(LeeU32(e + 32), 4) || !LeeTodo(*fichero, b, 4)) return 1;
    const uint32_t n = LeeU32(b);
    const uint64_t bytes = uint64_t(d.alto) * 4 + n;
    if (n > uint32_t(INT32_MAX) || fichero->Posicion() + int64_t(bytes) > finFichero) return 1;
    if (imagen.CreaRLEDirectorio(d.ancho, d.alto, static_cast<int32_t>(n)) != 0) return 1;
    if (!LeeTodo(*fichero, imagen.GetBloque(), static_cast<size_t>(bytes)) || imagen.ValidaRLE() != 0) {
        imagen.Libera();
        return 1;
    }
    imagen.hotX = d.hotX;
    imagen.hotY = d.hotY;
    return 0;
}
