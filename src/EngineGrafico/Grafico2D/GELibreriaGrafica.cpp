#include "EngineGrafico/Grafico2D/GELibreriaGrafica.h"

#include "EngineGrafico/Grafico2D/GELectorJPEG.h"
#include "data/SistemaFicheros.h"

#include <cstring>
#include <new>
#include <vector>

bool NombresIguales32(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) return false;
    for (int i = 0; i < 32; ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
        if (x != y) return false;
        if (x == 0) return true;
    }
    return true;
}

void GELibreriaGrafica::Libera()
{
    // Images first: they point at the palettes.
    tablaImagenes.reset();
    imagenesRLE.reset();
    bitmaps.reset();
    paletas.reset();
    descImagenes.reset();
    descPaletas.reset();
    numPaletas = numImagenes = 0;
    numBitmaps = numRLE = 0;
}

void GELibreriaGrafica::LiberaDescriptores()
{
    descImagenes.reset();
    descPaletas.reset();
}

int32_t GELibreriaGrafica::Construye(GELectorLibreria& lector)
{
    Libera();
    const uint32_t imagenes = lector.GetNumImagenes();
    const uint32_t numPals = lector.GetNumPaletas();
    auto falla = [this] {
        Libera();
        return 1;
    };
    if (imagenes > 0) {
        descImagenes.reset(new (std::nothrow) DescriptorImagen[imagenes]);
        tablaImagenes.reset(new (std::nothrow) GEImagen*[imagenes]());
        if (!descImagenes || !tablaImagenes) return falla();
    }
    if (numPals > 0) {
        descPaletas.reset(new (std::nothrow) DescriptorPaleta[numPals]);
        paletas.reset(new (std::nothrow) GEPaleta[numPals]);
        if (!descPaletas || !paletas) return falla();
    }
    numImagenes = imagenes;
    numPaletas = numPals;
    for (uint32_t i = 0; i < numPaletas; ++i) lector.GetInfoPaleta(i, descPaletas[i]);
    int32_t cuentaRLE = 0;
    for (uint32_t i = 0; i < numImagenes; ++i) {
        lector.GetInfoImagen(i, descImagenes[i]);
        const DescriptorImagen& d = descImagenes[i];
        // Only run-length sprites load, and a palette link must name an existing palette.
        if (d.Tipo() != GEImagen::TIPO_RLE) return falla();
        if (!(d.flags & DescriptorImagen::SIN_PALETA) && (d.indicePaleta < 0 || uint32_t(d.indicePaleta) >= numPaletas))
            return falla();
        ++cuentaRLE;
    }
    if (cuentaRLE > 0) {
        imagenesRLE.reset(new (std::nothrow) GEImagenRLE[size_t(cuentaRLE)]);
        if (!imagenesRLE) return falla();
    }
    numRLE = cuentaRLE;
    int32_t siguiente = 0;
    for (uint32_t i = 0; i < numImagenes; ++i) {
        GEImagenRLE& imagen = imagenesRLE[size_t(siguiente++)];
        tablaImagenes[i] = &imagen;
        if (lector.LeeImagen(i, imagen) != 0) return falla();
        if (!(descImagenes[i].flags & DescriptorImagen::SIN_PALETA))
            imagen.paleta = &paletas[descImagenes[i].indicePaleta];
    }
    for (uint32_t i = 0; i < numPaletas; ++i)
        if (lector.LeePaleta(i, paletas[i]) != 0) return falla();
    return 0;
}

int32_t GELibreriaGrafica::Carga(const char* nombre)
{
    Libera();
    if (g_SistemaFicheros == nullptr || nombre == nullptr) return 1;
    Fichero* fichero = g_SistemaFicheros->Abre(nombre, MODO_LECTURA);
    if (fichero == nullptr) return 1;
    GELectorGRL lector;
    if (lector.LeeDirectorios(fichero) != 0) {
        g_SistemaFicheros->CierraFichero(fichero);
        return 1;
    }
    lector.SetPropietario(true);
    const int32_t resultado = Construye(lector);
    lector.Cierra();
    return resultado;
}

int32_t GELibreriaGrafica::CargaDeStream(Fichero* fichero)
{
    Libera();
    GELectorGRL lector;
    if (lector.LeeDirectorios(fichero) != 0) return 1;
    const int32_t resultado = Construye(lector);
    lector.Cierra();
    return resultado;
}

int32_t GELibreriaGrafica::CargaDeImagen(const char* ficheroImagen, const char* nombreImagen, const char* ficheroPaleta)
{
    Libera();
    auto falla = [this] {
        Libera();
        return 1;
    };
    GEPaleta* paleta = nullptr;
    if (ficheroPaleta != nullptr) {
        paletas.reset(new (std::nothrow) GEPaleta[1]);
        descPaletas.reset(new (std::nothrow) DescriptorPaleta[1]);
        if (!paletas || !descPaletas || paletas[0].Crea(256, 1) != 0) return falla();
        numPaletas = 1;
        paleta = &paletas[0];
        descPaletas[0].numColores = 256;
        if (g_SistemaFicheros != nullptr) {
            if (Fichero* f = g_SistemaFicheros->Abre(ficheroPaleta, MODO_LECTURA)) {
                f->Lee(paleta->GetRGB(), 768);  // a short file leaves the rest black
                g_SistemaFicheros->CierraFichero(f);
            }
        }
    }
    std::vector<uint8_t> pixeles;
    int32_t w = 0, h = 0;
    if (CargaJPEG(ficheroImagen, paleta, pixeles, w, h) != 0) return falla();
    descImagenes.reset(new (std::nothrow) DescriptorImagen[1]);
    tablaImagenes.reset(new (std::nothrow) GEImagen*[1]());
    bitmaps.reset(new (std::nothrow) GEImagenBitmap[1]);
    if (!descImagenes || !tablaImagenes || !bitmaps) return falla();
    numImagenes = 1;
    numBitmaps = 1;
    DescriptorImagen& d = descImagenes[0];
    if (nombreImagen != nullptr) std::strncpy(d.nombre, nombreImagen, 31);
    d.ancho = w;
    d.alto = h;
    GEImagenBitmap& imagen = bitmaps[0];
    const int32_t bytes = paleta != nullptr ? 1 : 2;
    if (imagen.Crea(w, h, 8 * bytes) != 0 || pixeles.size() < size_t(w) * size_t(h) * bytes) return falla();
    for (int32_t f = 0; f < h; ++f)
        std::memcpy(imagen.GetDatos() + imagen.GetTablaFilas()[f], pixeles.data() + size_t(f) * w * bytes,
                    size_t(w) * bytes);
    imagen.paleta = paleta;
    tablaImagenes[0] = &imagen;
    return 0;
}

int32_t GELibreriaGrafica::BuscaIndiceImagen(const char* nombre) const
{
    if (!descImagenes) return -1;
    for (uint32_t i = 0; i < numImagenes; ++i)
        if (NombresIguales32(descImagenes[i].nombre, nombre)) return static_cast<int32_t>(i);
    return -1;
}

GEImagen* GELibreriaGrafica::BuscaImagen(const char* nombre) const
{
    const int32_t i = BuscaIndiceImagen(nombre);
    return i >= 0 ? tablaImagenes[size_t(i)] : nullptr;
}

int32_t GELibreriaGrafica::BuscaIndicePaleta(const char* nombre) const
{
    if (!descPaletas) return -1;
    for (uint32_t i = 0; i < numPaletas; ++i)
        if (NombresIguales32(descPaletas[i].nombre, nombre)) return static_cast<int32_t>(i);
    return -1;
}

GEPaleta* GELibreriaGrafica::BuscaPaleta(const char* nombre) const
{
    const int32_t i = BuscaIndicePaleta(nombre);
    return i >= 0 ? &paletas[size_t(i)] : nullptr;
}

void GELibreriaGrafica::CalculaPaletas(const GEFormatoPixel& formato)
{
    for (uint32_t i = 0; i < numPaletas; ++i) paletas[i].CalculaNivel(formato, 1.0f, 1.0f, 1.0f, 0, 0, -1);
}
