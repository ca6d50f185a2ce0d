#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Grafico2D/GELienzo.h"
#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"
#include "EngineGrafico/Raster/GERasterMarco.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ge_raster;

// The fillers of the masked fills: A draws through the coverage row, B (normal case only) the
// whole run when the mask answers non-zero.
bool FillersMascara(uint8_t soloCubiertos, uint32_t modo, PintorRelleno& a, PintorRelleno& b)
{
    if (soloCubiertos != 0) {
        a = SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO_CUBIERTO, modo);
        b = nullptr;
        return a != nullptr;
    }
    a = SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO_VISIBLE, modo);
    b = SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO, modo);
    return a != nullptr && b != nullptr;
}

}  // namespace

void GERaster::IniciaBorde(BordePoligono& b, float xa, float ya, float xb, float yb)
{
    // Slopes and positions are bounded so that the integers below cannot overflow; with corners
    // within MAX_COORDENADA only edges that cross a single row ever reach the bound.
    const float d = std::clamp((xb - xa) / (yb - ya), -16777216.0f, 16777216.0f);
    b.paso = static_cast<int32_t>(d);
    const float yPrimera = std::ceil(ya);
    const float x = std::clamp(yPrimera == ya ? xa + d : xa + (yPrimera - ya) * d, -1073741824.0f, 1073741824.0f);
    const float techo = std::ceil(x);
    b.x = static_cast<int32_t>(techo) - 1;
    if (d >= 0) {
        b.pasoAlt = b.paso + 1;
        b.errorResta = d - static_cast<float>(b.paso);
        b.error = (techo - x) - b.errorResta;
    } else {
        b.pasoAlt = b.paso - 1;
        b.errorResta = static_cast<float>(b.paso) - d;
        b.error = (x - (techo - 1.0f)) - b.errorResta;
    }
    b.errorSuma = 1.0f - b.errorResta;
}

void GERaster::PintaPoligono(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos, uint32_t color,
                             uint32_t modo, int32_t)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, false, m)) return;
    // The flat filler's kernel, called straight for the rows' spans a batch at a time: the edge
    // walk goes through a batch's rows with nothing between them, and the kernel's calls follow
    // one another with nothing to wait for. (A call per row held up the walk of the next row,
    // whose span the next call waited for.)
    const GENucleosPixel::Plano plano = NucleoPlano(modo);
    if (plano == nullptr) return;
    const uint32_t c = color & 0xFFFF;
    struct SpanFila {
        uint16_t* destino;
        int32_t cuenta;
    };
    constexpr int32_t kLote = 32;
    SpanFila lote[kLote];
    int32_t enLote = 0;
    auto dibuja = [&] {
        for (int32_t i = 0; i < enLote; ++i) plano(lote[i].destino, size_t(lote[i].cuenta), c);
        enLote = 0;
    };
    GEEstadoRelleno e;
    SinAtributos nada;
    PintaFilas(
        e, l, m, cuenta, puntos, nada,
        [&](int32_t, uint16_t* fila, int32_t x, int32_t n) {
            if (n <= 0) return;
            lote[enLote++] = {fila + x, n};
            if (enLote == kLote) dibuja();
        },
        dibuja);
}

void GERaster::PintaPoligonoMascara(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                    const PuntoPantalla& origen, uint32_t color, GEMascaraOclusion& mascara,
                                    uint8_t soloCubiertos, uint32_t modo)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, false, m)) return;
    PintorRelleno a, b;
    if (!FillersMascara(soloCubiertos, modo, a, b)) return;
    if (!std::isfinite(origen.x) || !std::isfinite(origen.y)) return;
    const int32_t ox = Trunca(std::floor(origen.x)), oy = Trunca(std::floor(origen.y));
    if (RunDemasiadoLargo(m.recorte.ancho, DesplazamientoNivel(mascara))) return;
    GEEstadoRelleno e;
    e.dz = 65536;
    e.color = Doble(color);
    SinAtributos nada;
    PintaFilasMascara(e, l, m, cuenta, puntos, nada, ox, oy, mascara, a, b, [](int32_t, int32_t, int32_t) {});
}

void GERaster::PintaPoligonoMascaraEscalado(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                            const PuntoPantalla& origen, float escala, uint32_t color,
                                            GEMascaraOclusion& mascara, uint8_t soloCubiertos, uint32_t modo)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, true, m)) return;
    PintorRelleno a, b;
    if (!FillersMascara(soloCubiertos, modo, a, b)) return;
    float k;
    int32_t paso;
    if (!PreparaEscala(m, origen, escala, mascara, k, paso)) return;
    GEEstadoRelleno e;
    e.dz = paso;
    e.color = Doble(color);
    SinAtributos nada;
    PintaFilasMascaraEscalada(e, l, m, cuenta, puntos, nada, origen, k, paso, mascara, a, b,
                              [](int32_t, int32_t, int32_t) {});
}

void GERaster::PintaPoligonoGeneral(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                    const PuntoPantalla& origen, float escala, uint32_t color,
                                    GEMascaraOclusion* mascara, uint8_t soloCubiertos, uint32_t modo)
{
    if (mascara != nullptr && mascara->IsActiva()) {
        if (escala == 1.0f)
            PintaPoligonoMascara(l, cuenta, puntos, origen, color, *mascara, soloCubiertos, modo);
        else
            PintaPoligonoMascaraEscalado(l, cuenta, puntos, origen, escala, color, *mascara, soloCubiertos, modo);
    } else if (soloCubiertos == 0) {
        PintaPoligono(l, cuenta, puntos, color, modo, 32);
    }
}

void GERaster::PreparaTextura(GEEstadoRelleno& e, int32_t nivelFiltro)
{
    e.mascaraU = static_cast<int32_t>(uint32_t(e.mascaraU) - 1);
    e.mascaraV = static_cast<int32_t>((uint32_t(e.mascaraV) + 0xFFFF) << 16);
    e.du2 = static_cast<int32_t>(uint32_t(e.du) * 2);
    e.dv2 = static_cast<int32_t>(uint32_t(e.dv) * 2);
    if (nivelFiltro != 0) {
        const int32_t s = (nivelFiltro - 1) & 31;
        e.filtroDu = e.du >> s;
        e.filtroDv = e.dv >> s;
        e.filtroDuy = e.dudy >> s;
        e.filtroDvy = e.dvdy >> s;
    }
}

void GERaster::PreparaTexturaBandas(GEEstadoRelleno& e, int32_t nivelFiltro)
{
    const uint32_t w = uint32_t(e.mascaraU), h = uint32_t(e.mascaraV);
    e.mascaraColEmp = 0x3FFF | (((w - 1) & 0xFF) << 18);
    e.mascaraFilaEmp = 0x3FFF | (7u << 15) | ((((h - 1) >> 3) & 0x1F) << 26);
    e.duEmp = EmpaquetaPasoU(e.du);
    e.dvEmp = EmpaquetaPasoV(e.dv);
    e.du2Emp = EmpaquetaPasoU(static_cast<int32_t>(uint32_t(e.du) * 2));
    e.dv2Emp = EmpaquetaPasoV(static_cast<int32_t>(uint32_t(e.dv) * 2));
    if (nivelFiltro != 0) {
        const int32_t s = (nivelFiltro - 1) & 31;
        const int32_t ox = e.du >> s, oy = e.dv >> s, px = e.dudy >> s, py = e.dvdy >> s;
        // Negative offsets as (size << 16) - offset, so that the packed value stays positive.
        auto negU = [w](int32_t x) { return static_cast<int32_t>((w << 16) - uint32_t(x)); };
        auto negV = [h](int32_t y) { return static_cast<int32_t>((h << 16) - uint32_t(y)); };
        e.filtroUEmp = EmpaquetaPasoU(ox);
        e.filtroVEmp = EmpaquetaPasoV(oy);
        e.filtroUNegEmp = EmpaquetaPasoU(negU(ox));
        e.filtroVNegEmp = EmpaquetaPasoV(negV(oy));
        e.filtroUyEmp = EmpaquetaPasoU(px);
        e.filtroVyEmp = EmpaquetaPasoV(py);
        e.filtroUyNegEmp = EmpaquetaPasoU(negU(px));
        e.filtroVyNegEmp = EmpaquetaPasoV(negV(py));
    }
}
