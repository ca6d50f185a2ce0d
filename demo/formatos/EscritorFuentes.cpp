#include "EscritorFuentes.h"

#include "EscritorBytes.h"
#include "EscritorGRL.h"

namespace demo {

namespace {

bool FallaFuente(std::string* error, const std::string& texto)
{
    if (error != nullptr) *error = texto;
    return false;
}

// Header, records and offsets of FNM and FNC files around a glyph data block.
bool ConstruyeSimple(const FuenteDemo& f, const std::vector<uint8_t>& datos, const std::vector<uint32_t>& offsets,
                     std::vector<uint8_t>& salida, std::string* error)
{
    if (f.glifos.empty() || f.glifos.size() > 255) return FallaFuente(error, "a font needs 1 to 255 glyphs");
    salida.clear();
    AnadeU32(salida, static_cast<uint32_t>(datos.size()));
    std::string juego;
    for (const GlifoDemo& g : f.glifos) {
        if (g.caracter == 0) return FallaFuente(error, "character 0 cannot be in a character set");
        juego.push_back(static_cast<char>(g.caracter));
    }
    AnadeNombre(salida, juego, 260);
    AnadeU32(salida, static_cast<uint32_t>(f.espaciado));
    AnadeU32(salida, f.altoLinea);
    for (const GlifoDemo& g : f.glifos) {
        AnadeU32(salida, static_cast<uint32_t>(g.ancho));
        AnadeU32(salida, static_cast<uint32_t>(g.alto));
        AnadeU32(salida, static_cast<uint32_t>(g.offsetVertical));
        AnadeU8(salida, g.presente ? 1 : 0);
        AnadeU8(salida, 0);
        AnadeU16(salida, 0);
    }
    for (uint32_t o : offsets) AnadeU32(salida, o);
    salida.insert(salida.end(), datos.begin(), datos.end());
    return true;
}

bool TamanoCorrecto(const GlifoDemo& g)
{
    return g.ancho >= 0 && g.alto >= 0 && g.pixeles.size() == size_t(g.ancho) * size_t(g.alto);
}

}  // namespace

bool ConstruyeFNM(const FuenteDemo& f, std::vector<uint8_t>& salida, std::string* error)
{
    std::vector<uint8_t> datos;
    std::vector<uint32_t> offsets;
    for (const GlifoDemo& g : f.glifos) {
        if (!TamanoCorrecto(g)) return FallaFuente(error, "glyph size and pixels disagree");
        offsets.push_back(static_cast<uint32_t>(datos.size()));
        if (g.presente) datos.insert(datos.end(), g.pixeles.begin(), g.pixeles.end());
    }
    return ConstruyeSimple(f, datos, offsets, salida, error);
}

bool ConstruyeFNC(const FuenteDemo& f, std::vector<uint8_t>& salida, std::string* error)
{
    if (f.paleta.empty() || f.paleta.size() % 3 != 0 || f.paleta.size() > 768)
        return FallaFuente(error, "a colour font needs a palette of 1 to 256 colours");
    std::vector<uint8_t> datos;
    AnadeU32(datos, static_cast<uint32_t>(f.paleta.size() / 3));
    datos.insert(datos.end(), f.paleta.begin(), f.paleta.end());
    std::vector<uint32_t> offsets;
    for (const GlifoDemo& g : f.glifos) {
        offsets.push_back(static_cast<uint32_t>(datos.size()));
        if (!g.presente) continue;
        if (!TamanoCorrecto(g) || g.ancho == 0 || g.alto == 0) return FallaFuente(error, "colour glyph without pixels");
        ImagenGRL sprite;
        sprite.ancho = g.ancho;
        sprite.alto = g.alto;
        sprite.indices = g.pixeles;
        std::vector<uint8_t> bloque;
        if (!CodificaSpriteRLE(sprite, bloque, error)) return false;
        datos.insert(datos.end(), bloque.begin(), bloque.end());
    }
    return ConstruyeSimple(f, datos, offsets, salida, error);
}

bool ConstruyeBFT(const std::vector<GlifoDoble>& glifos, uint16_t tamano, std::vector<uint8_t>& salida,
                  std::string* error)
{
    if (glifos.size() > 0xFFFF) return FallaFuente(error, "too many double-byte glyphs");
    std::vector<uint8_t> datos;
    std::vector<uint32_t> offsets;
    for (const GlifoDoble& g : glifos) {
        if (g.tinta.size() != size_t(g.ancho) * g.alto)
            return FallaFuente(error, "double-byte glyph size and pixels disagree");
        offsets.push_back(static_cast<uint32_t>(datos.size()));
        const uint32_t bytesFila = (g.ancho + 7u) / 8u;
        AnadeU8(datos, g.ancho);
        AnadeU8(datos, g.alto);
        AnadeU8(datos, bytesFila);
        for (uint32_t f = 0; f < g.alto; ++f)
            for (uint32_t b = 0; b < bytesFila; ++b) {
                uint8_t byte = 0xFF;  // 1 is background
                for (uint32_t k = 0; k < 8; ++k) {
                    const uint32_t x = 8 * b + k;
                    if (x < g.ancho && g.tinta[f * g.ancho + x]) byte = static_cast<uint8_t>(byte & ~(0x80u >> k));
                }
                datos.push_back(byte);
            }
    }
    salida.clear();
    AnadeU16(salida, static_cast<uint32_t>(glifos.size()));
    AnadeU16(salida, tamano);
    AnadeU32(salida, static_cast<uint32_t>(datos.size()));
    for (size_t i = 0; i < glifos.size(); ++i) {
        AnadeU16(salida, glifos[i].codigo);
        AnadeU32(salida, offsets[i]);
    }
    salida.insert(salida.end(), datos.begin(), datos.end());
    return true;
}

}  // namespace demo
