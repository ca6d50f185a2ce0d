#include "EngineGrafico/GEFuenteFNC.h"

#include "EngineGrafico/GELectorBytes.h"
#include "EngineGrafico/GELienzo.h"

#include <cstring>
#include <new>

namespace {

// A glyph sprite at (x, y) with its hot spot there, unmasked and fully opaque, through the
// image's own blitter: the plain case of the canvas's image drawing.
void PintaSprite(GELienzo& lienzo, const GEImagen& imagen, int32_t x, int32_t y, int32_t nivel, uint32_t modo)
{
    GERect r;
    int32_t ox, oy;
    if (lienzo.superficie == nullptr || imagen.paleta == nullptr ||
        !lienzo.Recorta(r, ox, oy, {x - imagen.hotX, y - imagen.hotY, imagen.GetAncho(), imagen.GetAlto()}))
        return;
    const uint16_t* fila = imagen.paleta->ActualizaNivel(nivel);
    const GEBlitter blitter = imagen.SeleccionaBlitter(modo & 15, 32, false, false);
    if (fila == nullptr || blitter == nullptr) return;
    GEVistaSuperficie* v = nullptr;
    if (lienzo.superficie->Bloquea(v) != 0) return;
    if (v->bytesPixel == 2) {
        uint8_t* destino = v->pixeles + int64_t(r.y) * v->pitch + int64_t(r.x) * 2;
        for (int32_t k = 0; k < r.alto; ++k, destino += v->pitch)
            blitter(imagen, oy + k, reinterpret_cast<uint16_t*>(destino), r.ancho, ox, 0, fila, nullptr);
    }
    lienzo.superficie->Desbloquea(v);
}

}  // namespace

int32_t GEFuenteFNC::CargaGlifos(Fichero& fichero, uint32_t tamDatos)
{
    std::vector<uint32_t> offsets(glifos.size());
    for (uint32_t& o : offsets) {
        uint8_t b[4];
        if (!LeeTodo(fichero, b, 4)) return 1;
        o = LeeU32(b);
    }
    std::vector<uint8_t> datos;
    if (!Quedan(fichero, tamDatos)) return 1;
    try {
        datos.assign(tamDatos, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (!LeeTodo(fichero, datos.data(), datos.size()) || datos.size() < 4) return 1;

    // The palette first: a count of colours (the glyphs index it with a byte) and their RGB.
    const uint32_t colores = LeeU32(datos.data());
    if (colores == 0 || colores > 256 || 4 + 3 * uint64_t(colores) > datos.size()) return 1;
    if (paleta.Crea(static_cast<int32_t>(colores), 2) != 0) return 1;
    std::memcpy(paleta.GetRGB(), datos.data() + 4, 3 * size_t(colores));
    paleta.CalculaNivel(g_FormatoRGB565, 1.0f, 1.0f, 1.0f, 0, 0, -1);
    paleta.CalculaNivel(g_FormatoRGB565, 1.4f, 1.4f, 1.4f, 1, 0, -1);
    paleta.conversor = nullptr;  // the two levels stay as computed

    imagenes.clear();
    imagenes.resize(glifos.size());
    for (size_t i = 0; i < glifos.size(); ++i) {
        const GlifoFuente& g = glifos[i];
        if (!g.presente) continue;
        const uint64_t o = offsets[i];
        if (o + 4 > datos.size()) return 1;
        const uint32_t m = LeeU32(datos.data() + o);
        const uint64_t bytes = uint64_t(m) + 4 * uint64_t(g.alto);
        if (o + 4 + bytes > datos.size()) return 1;
        auto imagen = std::make_unique<GEImagenRLE>();
        if (imagen->CreaRLEDirectorio(g.ancho, g.alto, static_cast<int32_t>(m)) != 0) return 1;
        std::memcpy(imagen->GetBloque(), datos.data() + o + 4, static_cast<size_t>(bytes));
        if (imagen->ValidaRLE() != 0) return 1;
        imagen->paleta = &paleta;
        imagen->hotX = 0;
        imagen->hotY = g.offsetVertical;
        imagenes[i] = std::move(imagen);
    }
    return 0;
}

void GEFuenteFNC::LiberaGlifos()
{
    imagenes.clear();
    paleta.Libera();
}

void GEFuenteFNC::PintaGlifoColor(GELienzo& lienzo, uint32_t codigo, int32_t x, int32_t y, uint32_t modo)
{
    if (!cargada) return;
    const uint8_t i = IndiceGlifo(codigo);
    const GEImagen* imagen = GetImagenGlifo(i);
    if (imagen == nullptr || !glifos[i].presente) return;
    PintaSprite(lienzo, *imagen, x, y, (modo & MODO_BRILLANTE) ? 1 : 0, modo);
}
