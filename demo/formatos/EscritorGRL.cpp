#include "EscritorGRL.h"

#include "EscritorBytes.h"

namespace demo {

namespace {

bool FallaGRL(std::string* error, const std::string& texto)
{
    if (error != nullptr) *error = texto;
    return false;
}

// The run kinds a pixel class may be stored in.
bool Admite(uint8_t clase, uint32_t tipo)
{
    if (clase == PIXEL_TRANSPARENTE) return tipo == 0;
    if (clase == PIXEL_OPACO) return tipo == 2;
    return tipo == 1 || tipo == 3;
}

}  // namespace

bool CodificaSpriteRLE(const ImagenGRL& im, std::vector<uint8_t>& bloque, std::string* error)
{
    const size_t pixeles = size_t(im.ancho) * size_t(im.alto);
    if (im.ancho <= 0 || im.alto <= 0 || im.indices.size() != pixeles ||
        (!im.tipos.empty() && im.tipos.size() != pixeles))
        return FallaGRL(error, "sprite " + im.nombre + ": size and pixels disagree");
    std::vector<uint8_t> runs;
    std::vector<uint32_t> offsets;
    for (int32_t f = 0; f < im.alto; ++f) {
        offsets.push_back(static_cast<uint32_t>(runs.size()));
        uint32_t tipo = 0;  // the kind of the next run
        int32_t x = 0;
        while (x < im.ancho) {
            const size_t i0 = size_t(f) * im.ancho + x;
            auto clase = [&](size_t i) -> uint8_t {
                if (!im.tipos.empty()) return im.tipos[i];
                return im.indices[i] == 0 ? PIXEL_TRANSPARENTE : PIXEL_OPACO;
            };
            const uint8_t c = clase(i0);
            int32_t n = 1;
            while (x + n < im.ancho && n < 255 && clase(i0 + size_t(n)) == c) ++n;
            while (!Admite(c, tipo)) {
                runs.push_back(0);  // an empty run only moves to the next kind
                tipo = (tipo + 1) & 3;
            }
            runs.push_back(static_cast<uint8_t>(n));
            if (tipo != 0)
                for (int32_t k = 0; k < n; ++k) runs.push_back(im.indices[i0 + size_t(k)]);
            tipo = (tipo + 1) & 3;
            x += n;
        }
    }
    bloque.clear();
    AnadeU32(bloque, static_cast<uint32_t>(runs.size()));
    for (uint32_t o : offsets) AnadeU32(bloque, o);
    bloque.insert(bloque.end(), runs.begin(), runs.end());
    return true;
}

ImagenGRL ImagenLisa(const std::string& nombre, int32_t ancho, int32_t alto, uint8_t indice)
{
    ImagenGRL i;
    i.nombre = nombre;
    i.ancho = ancho;
    i.alto = alto;
    i.indices.assign(size_t(ancho) * size_t(alto), indice);
    return i;
}

void PintaRect(ImagenGRL& imagen, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint8_t indice)
{
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x)
            if (x >= 0 && y >= 0 && x < imagen.ancho && y < imagen.alto)
                imagen.indices[size_t(y) * size_t(imagen.ancho) + size_t(x)] = indice;
}

bool ConstruyeGRL(const std::vector<ImagenGRL>& imagenes, const std::vector<PaletaGRL>& paletas,
                  std::vector<uint8_t>& salida, std::string* error)
{
    std::vector<uint8_t> datos;
    std::vector<uint32_t> offImagenes, offPaletas;
    for (const ImagenGRL& im : imagenes) {
        if (im.nombre.size() > 32) return FallaGRL(error, "image name too long: " + im.nombre);
        if (!im.sinPaleta && (im.paleta < 0 || size_t(im.paleta) >= paletas.size()))
            return FallaGRL(error, "image " + im.nombre + " names a missing palette");
        std::vector<uint8_t> bloque;
        if (!CodificaSpriteRLE(im, bloque, error)) return false;
        offImagenes.push_back(static_cast<uint32_t>(datos.size()));
        datos.insert(datos.end(), bloque.begin(), bloque.end());
    }
    for (const PaletaGRL& p : paletas) {
        if (p.nombre.size() > 32 || p.rgb.empty() || p.rgb.size() % 3 != 0)
            return FallaGRL(error, "palette " + p.nombre + " is malformed");
        offPaletas.push_back(static_cast<uint32_t>(datos.size()));
        datos.insert(datos.end(), p.rgb.begin(), p.rgb.end());
    }
    salida.clear();
    AnadeNombre(salida, "GRL", 4);  // the four unread header words: a mark, a version, zeros
    AnadeU32(salida, 1);
    AnadeU32(salida, static_cast<uint32_t>(imagenes.size()));
    AnadeU32(salida, static_cast<uint32_t>(paletas.size()));
    AnadeU32(salida, static_cast<uint32_t>(datos.size()));
    AnadeU32(salida, 0);
    for (size_t i = 0; i < imagenes.size(); ++i) {
        const ImagenGRL& im = imagenes[i];
        AnadeNombre(salida, im.nombre, 32);
        AnadeU32(salida, offImagenes[i]);
        AnadeU32(salida, 0);
        AnadeU32(salida, static_cast<uint32_t>(im.sinPaleta ? 0 : im.paleta));
        AnadeU32(salida, 2u | (im.sinPaleta ? 0x10u : 0u));
        AnadeU32(salida, static_cast<uint32_t>(im.ancho));
        AnadeU32(salida, static_cast<uint32_t>(im.alto));
        AnadeU32(salida, static_cast<uint32_t>(im.hotX));
        AnadeU32(salida, static_cast<uint32_t>(im.hotY));
    }
    for (size_t i = 0; i < paletas.size(); ++i) {
        AnadeNombre(salida, paletas[i].nombre, 32);
        AnadeU32(salida, offPaletas[i]);
        AnadeU32(salida, 0);
        AnadeU32(salida, static_cast<uint32_t>(paletas[i].rgb.size() / 3));
    }
    salida.insert(salida.end(), datos.begin(), datos.end());
    return true;
}

bool EscribeGRL(const std::filesystem::path& ruta, const std::vector<ImagenGRL>& imagenes,
                const std::vector<PaletaGRL>& paletas, std::string* error)
{
    std::vector<uint8_t> bytes;
    return ConstruyeGRL(imagenes, paletas, bytes, error) && GuardaBytes(ruta, bytes, error);
}

}  // namespace demo
