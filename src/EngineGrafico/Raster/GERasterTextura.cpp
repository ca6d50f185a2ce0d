// Textured polygons on a canvas: the flat fill's clipping, corner rounding and edge walk, with
// the texture coordinates carried down the start edge and handed to the textured span fillers.
#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Raster/GERasterMarco.h"
#include "EngineGrafico/Raster/GERasterTexturaComun.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"
#include "EngineGrafico/Objetos3D/GETextura.h"

#include <cmath>

using namespace ge_raster;

namespace {

// The fillers of the masked textured fills (always the linear layout): A through the coverage
// row; B, except with only-covered, the whole run when the mask answers non-zero. A texture in
// the banded layout is not drawn by them: read in the linear layout it would show scrambled
// texels from beyond its own, up to past the end of its page.
bool FillersTexturaMascara(int32_t nivelFiltro, uint8_t soloCubiertos, uint32_t modo, PintorRelleno& a,
                           PintorRelleno& b)
{
    const int32_t f = nivelFiltro != 0 ? 2 : 0;
    if (soloCubiertos != 0) {
        a = SeleccionaRelleno(TablaRellenoLineal, GRUPO_TEXTURA_DENTRO + f, modo);
        b = nullptr;
        return a != nullptr;
    }
    a = SeleccionaRelleno(TablaRellenoLineal, GRUPO_TEXTURA_FUERA + f, modo);
    b = SeleccionaRelleno(TablaRellenoLineal, GRUPO_TEXTURA + f, modo);
    return a != nullptr && b != nullptr;
}

}  // namespace

void GERaster::PintaPoligonoTexturado(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                      const RegistroTexturaPoligono* uv, const GETextura& textura,
                                      const PuntoPantalla& origen, float escala, GEMascaraOclusion* mascara,
                                      int32_t nivelFiltro, uint8_t soloCubiertos, uint32_t modo)
{
    if (mascara != nullptr && mascara->IsActiva()) {
        if (escala == 1.0f)
            PintaPoligonoTexturaMascara(l, cuenta, puntos, uv, textura, origen, *mascara, nivelFiltro, soloCubiertos,
                                        modo);
        else
            PintaPoligonoTexturaMascaraEscalado(l, cuenta, puntos, uv, textura, origen, escala, *mascara, nivelFiltro,
                                                soloCubiertos, modo);
    } else if (soloCubiertos == 0) {
        PintaPoligonoTextura(l, cuenta, puntos, uv, textura, nivelFiltro, modo);
    }
}

void GERaster::PintaPoligonoTextura(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                    const RegistroTexturaPoligono* uv, const GETextura& textura, int32_t nivelFiltro,
                                    uint32_t modo)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, false, m)) return;
    const bool bandas = (textura.flags & GETextura::kEntrelazada) != 0;
    const int32_t f = nivelFiltro != 0 ? 2 : 0;
    const PintorRelleno pintor = bandas ? SeleccionaRelleno(TablaRellenoBandas, GRUPO_BANDAS_TEXTURA + f, modo)
                                        : SeleccionaRelleno(TablaRellenoLineal, GRUPO_TEXTURA + f, modo);
    GEEstadoRelleno e;
    if (pintor == nullptr || uv == nullptr || !PreparaTexturaPoligono(e, cuenta, puntos, uv, textura)) return;
    if (bandas)
        PreparaTexturaBandas(e, nivelFiltro);
    else
        PreparaTextura(e, nivelFiltro);
    CoordenadasSpan coords(m.x0);
    AtributosUV at{e, uv};
    PintaFilas(e, l, m, cuenta, puntos, at, [&](int32_t, uint16_t* fila, int32_t x, int32_t n) {
        coords.Pon(e);
        e.destino = fila + x;
        e.cuenta = n;
        pintor(e);
    });
}

void GERaster::PintaPoligonoTexturaMascara(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                           const RegistroTexturaPoligono* uv, const GETextura& textura,
                                           const PuntoPantalla& origen, GEMascaraOclusion& mascara, int32_t nivelFiltro,
                                           uint8_t soloCubiertos, uint32_t modo)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, false, m)) return;
    PintorRelleno a, b;
    if (!FillersTexturaMascara(nivelFiltro, soloCubiertos, modo, a, b)) return;
    if (uv == nullptr || (textura.flags & GETextura::kEntrelazada) != 0) return;
    GEEstadoRelleno e;
    if (!PreparaTexturaPoligono(e, cuenta, puntos, uv, textura)) return;
    if (!std::isfinite(origen.x) || !std::isfinite(origen.y)) return;
    const int32_t ox = Trunca(std::floor(origen.x)), oy = Trunca(std::floor(origen.y));
    if (RunDemasiadoLargo(m.recorte.ancho, DesplazamientoNivel(mascara))) return;
    e.dz = 65536;
    PreparaTextura(e, nivelFiltro);
    CoordenadasSpan coords(m.x0);
    AtributosUV at{e, uv};
    PintaFilasMascara(e, l, m, cuenta, puntos, at, ox, oy, mascara, a, b,
                      [&](int32_t, int32_t, int32_t) { coords.Pon(e); });
}

void GERaster::PintaPoligonoTexturaMascaraEscalado(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                                   const RegistroTexturaPoligono* uv, const GETextura& textura,
                                                   const PuntoPantalla& origen, float escala,
                                                   GEMascaraOclusion& mascara, int32_t nivelFiltro,
                                                   uint8_t soloCubiertos, uint32_t modo)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, true, m)) return;
    PintorRelleno a, b;
    if (!FillersTexturaMascara(nivelFiltro, soloCubiertos, modo, a, b)) return;
    float k;
    int32_t paso;
    if (!PreparaEscala(m, origen, escala, mascara, k, paso)) return;
    if (uv == nullptr || (textura.flags & GETextura::kEntrelazada) != 0) return;
    GEEstadoRelleno e;
    if (!PreparaTexturaPoligono(e, cuenta, puntos, uv, textura)) return;
    e.dz = paso;
    PreparaTextura(e, nivelFiltro);
    CoordenadasSpan coords(m.x0);
    AtributosUV at{e, uv};
    PintaFilasMascaraEscalada(e, l, m, cuenta, puntos, at, origen, k, paso, mascara, a, b,
                              [&](int32_t, int32_t, int32_t) { coords.Pon(e); });
}
