#include "EngineGrafico/Grafico2D/GEFuenteFNM.h"

#include "EngineGrafico/Grafico2D/GEColor565.h"
#include "EngineGrafico/Grafico2D/GELectorBytes.h"

#include <new>

int32_t GEFuenteFNM::CargaGlifos(Fichero& fichero, uint32_t tamDatos)
{
    offsets.assign(glifos.size(), 0);
    for (uint32_t& o : offsets) {
        uint8_t b[4];
        if (!LeeTodo(fichero, b, 4)) return 1;
        o = LeeU32(b);
    }
    if (!Quedan(fichero, tamDatos)) return 1;
    try {
        datos.assign(tamDatos, 0);
    } catch (const std::bad_alloc&) {
        return 1;
    }
    if (!LeeTodo(fichero, datos.data(), datos.size())) return 1;
    // Every glyph that draws must lie inside the block.
    for (size_t i = 0; i < glifos.size(); ++i)
        if (glifos[i].presente &&
            uint64_t(offsets[i]) + uint64_t(glifos[i].ancho) * uint64_t(glifos[i].alto) > datos.size())
            return 1;
    return 0;
}

void GEFuenteFNM::LiberaGlifos()
{
    datos.clear();
    datos.shrink_to_fit();
    offsets.clear();
}

void GEFuenteFNM::PintaFilaGlifo(uint32_t codigo, int32_t fila, uint16_t* d, int32_t cuenta, int32_t columna,
                                 uint32_t c, uint32_t modo) const
{
    const uint8_t i = IndiceGlifo(codigo);
    if (i == SIN_GLIFO || i >= offsets.size()) return;
    const GlifoFuente& g = glifos[i];
    if (!g.presente || fila < 0 || fila >= g.alto || columna < 0 || cuenta <= 0 || columna + cuenta > g.ancho) return;
    const uint8_t* p = datos.data() + offsets[i] + size_t(fila) * g.ancho + columna;
    const uint32_t mitad = (c >> 1) & 0x7BEF;
    for (int32_t k = 0; k < cuenta; ++k) {
        const uint32_t v = p[k];
        if (v != 1 && v != 2) continue;
        const bool cuerpo = v == 2;
        switch (modo) {
        case 1: d[k] = static_cast<uint16_t>(cuerpo ? c : MediaColor565(d[k], c)); break;
        case 3:
            if (cuerpo) d[k] = static_cast<uint16_t>(MediaColor565(d[k], c));
            break;
        case 5: d[k] = static_cast<uint16_t>(SumaColor565(d[k], cuerpo ? c : mitad)); break;
        default: d[k] = static_cast<uint16_t>(RestaColor565(d[k], cuerpo ? c : mitad)); break;
        }
    }
}
