#include "EngineGrafico/Grafico2D/GEFuenteFNC.h"

#include "EngineGrafico/Grafico2D/GELectorBytes.h"
#include "EngineGrafico/Grafico2D/GELienzo.h"

#include <cstring>
#include <new>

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
    lienzo.PintaImagen(x, y, imagen, (modo & MODO_BRILLANTE) ? 1 : 0, nullptr, modo, 32);
}
