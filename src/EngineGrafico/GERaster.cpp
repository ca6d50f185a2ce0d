#include "EngineGrafico/GERaster.h"

#include "EngineGrafico/GELienzo.h"
#include "EngineGrafico/GEMascaraOclusion.h"
#include "EngineGrafico/GETablasRelleno.h"

#include <algorithm>
#include <cmath>

namespace {

// Float to integer without undefined behaviour: truncation toward zero, saturated, NaN as 0.
int32_t Trunca(float f)
{
    if (!(f == f)) return 0;
    if (f >= 2147483520.0f) return INT32_MAX;
    if (f <= -2147483648.0f) return INT32_MIN;
    return static_cast<int32_t>(f);
}

// What every fill computes before walking: the floor of each corner's y, the top corner, the
// bounding rows and the drawable columns of the canvas.
struct MarcoPoligono {
    int32_t fy[GERaster::MAX_ESQUINAS];
    int32_t arriba = 0;
    int32_t ymin = 0, ymax = 0;
    int32_t x0 = 0, x1 = 0, yFin = 0;
    GERect recorte;
};

// False when nothing is to be drawn: a bad corner count or coordinate, or a bounding rectangle
// that the canvas clips away. `en16` takes the integer parts through 16.16 values, as the fills
// with a scaled mask do.
bool PreparaMarco(const GELienzo& l, int32_t n, const PuntoPantalla* p, bool en16, MarcoPoligono& m)
{
    if (n < 1 || n > GERaster::MAX_ESQUINAS || p == nullptr) return false;
    int32_t xmin = 0, xmax = 0;
    for (int32_t i = 0; i < n; ++i) {
        const float x = p[i].x, y = p[i].y;
        if (!(std::fabs(x) <= GERaster::MAX_COORDENADA) || !(std::fabs(y) <= GERaster::MAX_COORDENADA)) return false;
        int32_t fx, fy;
        if (en16) {
            fx = static_cast<int32_t>(static_cast<int64_t>(std::floor(double(x * 65536.0f))) >> 16);
            fy = static_cast<int32_t>(static_cast<int64_t>(std::floor(double(y * 65536.0f))) >> 16);
        } else {
            fx = static_cast<int32_t>(std::floor(x));
            fy = static_cast<int32_t>(std::floor(y));
        }
        m.fy[i] = fy;
        if (i == 0 || fy < m.ymin) {
            m.ymin = fy;
            m.arriba = i;
        }
        if (i == 0 || fy > m.ymax) m.ymax = fy;
        if (i == 0 || fx < xmin) xmin = fx;
        if (i == 0 || fx > xmax) xmax = fx;
    }
    int32_t cx, cy;
    if (!l.Recorta(m.recorte, cx, cy, {xmin, m.ymin, xmax - xmin, m.ymax - m.ymin})) return false;
    m.x0 = std::max(xmin, 0);
    m.x1 = std::min(xmax, l.ancho);
    m.yFin = std::min(m.ymax, l.alto);
    return true;
}

// One side of the polygon: the start edge walks the corners forward, the end edge backward.
struct Lado {
    int32_t objetivo;
    int32_t sentido;
};

// Walks the rows from the top corner down and calls fila (y, row pointer, first column, count)
// for every row at or below canvas row 0; the row pointer starts at canvas row max(ymin, 0) and
// moves one pitch per such row.
template <class FnFila>
void RecorreFilas(const MarcoPoligono& m, int32_t n, const PuntoPantalla* p, uint16_t* filaPtr, int32_t pitch,
                  FnFila fila)
{
    GEEstadoRelleno& e = g_EstadoRelleno;
    Lado lados[2] = {{m.arriba, 1}, {m.arriba, n - 1}};
    BordePoligono* bordes[2] = {&e.inicio, &e.final};
    for (int32_t y = m.ymin; y < m.yFin; ++y) {
        for (int k = 0; k < 2; ++k) {
            Lado& lado = lados[k];
            if (y != m.fy[lado.objetivo]) continue;
            int32_t i = lado.objetivo;
            for (int32_t pasos = 0; pasos < n && m.fy[(i + lado.sentido) % n] == y; ++pasos) i = (i + lado.sentido) % n;
            const int32_t j = (i + lado.sentido) % n;
            lado.objetivo = j;
            GERaster::IniciaBorde(*bordes[k], p[i].x, p[i].y, p[j].x, p[j].y);
        }
        if (y >= 0) {
            const int32_t a = std::max(e.inicio.x, m.x0);
            const int32_t b = std::min(e.final.x, m.x1);
            fila(y, filaPtr, a, b - a);
            filaPtr += pitch;
        }
        GERaster::PasaBorde(e.inicio);
        GERaster::PasaBorde(e.final);
    }
}

// Locks the canvas's surface for the walk; the row pointer is canvas column 0 of canvas row
// max(ymin, 0).
template <class FnFila>
void PintaFilas(const GELienzo& l, const MarcoPoligono& m, int32_t n, const PuntoPantalla* p, FnFila fila)
{
    if (l.superficie == nullptr) return;
    GEVistaSuperficie* v = nullptr;
    if (l.superficie->Bloquea(v) != 0 || v == nullptr || v->pixeles == nullptr) return;
    if (v->bytesPixel == 2) {
        const int32_t pitch = v->pitch / 2;
        uint16_t* inicio = reinterpret_cast<uint16_t*>(v->pixeles + int64_t(m.recorte.y) * v->pitch) + l.x;
        RecorreFilas(m, n, p, inicio, pitch, fila);
    }
    l.superficie->Desbloquea(v);
}

uint32_t Doble(uint32_t color) { return (color & 0xFFFF) | (color << 16); }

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

int32_t DesplazamientoNivel(const GEMascaraOclusion& mascara) { return static_cast<int32_t>((0u - uint32_t(mascara.nivelBase)) & 31); }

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

void GERaster::PasaBorde(BordePoligono& b)
{
    if (std::signbit(b.error)) {
        b.x += b.pasoAlt;
        b.error += b.errorSuma;
    } else {
        b.x += b.paso;
        b.error -= b.errorResta;
    }
}

void GERaster::PintaPoligono(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos, uint32_t color,
                             uint32_t modo, int32_t)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, false, m)) return;
    const PintorRelleno pintor = SeleccionaRelleno(TablaRellenoLineal, GRUPO_PLANO, modo);
    if (pintor == nullptr) return;
    g_EstadoRelleno.color = Doble(color);
    PintaFilas(l, m, cuenta, puntos, [&](int32_t, uint16_t* fila, int32_t x, int32_t n) {
        g_EstadoRelleno.destino = fila + x;
        g_EstadoRelleno.cuenta = n;
        pintor();
    });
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
    GEEstadoRelleno& e = g_EstadoRelleno;
    e.dz = 65536;
    e.color = Doble(color);
    e.filaMascara = FilaMascara;
    PintaFilas(l, m, cuenta, puntos, [&](int32_t y, uint16_t* fila, int32_t x, int32_t n) {
        if (n <= 0) return;
        e.destino = fila + x;
        e.cuenta = n;
        e.z = 0;
        e.filaMascara = FilaMascara;
        if (mascara.RellenaFila(int32_t(int64_t(y) - oy), int32_t(int64_t(x) - ox), n, FilaMascara, 0) != 0) {
            if (b != nullptr) b();
        } else {
            a();
        }
    });
}

void GERaster::PintaPoligonoMascaraEscalado(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                            const PuntoPantalla& origen, float escala, uint32_t color,
                                            GEMascaraOclusion& mascara, uint8_t soloCubiertos, uint32_t modo)
{
    MarcoPoligono m;
    if (!PreparaMarco(l, cuenta, puntos, true, m)) return;
    PintorRelleno a, b;
    if (!FillersMascara(soloCubiertos, modo, a, b)) return;
    if (!std::isfinite(origen.x) || !std::isfinite(origen.y) || !(escala > 0.0f) || !std::isfinite(escala)) return;
    const float k = 1.0f / escala;
    const float k16 = k * 65536.0f;
    if (!(k16 < 2147483520.0f)) return;
    const int32_t paso = Trunca(k16);
    // The longest mask run of any row must fit the row buffer at the mask's level.
    const float maxRun = std::ceil(static_cast<float>(m.recorte.ancho + 1) * k) + 1.0f;
    if (!(maxRun < 4096.0f) || RunDemasiadoLargo(static_cast<int64_t>(maxRun), DesplazamientoNivel(mascara))) return;
    GEEstadoRelleno& e = g_EstadoRelleno;
    e.dz = paso;
    e.color = Doble(color);
    int64_t filaMasc = Trunca((static_cast<float>(std::max(m.ymin, 0)) - origen.y) * k * 65536.0f);
    PintaFilas(l, m, cuenta, puntos, [&](int32_t, uint16_t* fila, int32_t x, int32_t n) {
        if (n > 0) {
            const int32_t run = static_cast<int32_t>(std::ceil(static_cast<float>(n + 1) * k)) + 1;
            const int32_t pos = Trunca((static_cast<float>(x + 1) - origen.x) * k * 65536.0f);
            e.destino = fila + x;
            e.cuenta = n;
            e.z = pos & 0xFFFF;
            e.filaMascara = FilaMascara;
            const int32_t filaM = static_cast<int32_t>(filaMasc >> 16);
            if (mascara.RellenaFila(filaM, pos >> 16, run, FilaMascara, 0) != 0) {
                if (b != nullptr) b();
            } else {
                a();
            }
        }
        filaMasc += paso;
    });
}

void GERaster::PintaPoligonoGeneral(const GELienzo& l, int32_t cuenta, const PuntoPantalla* puntos,
                                    const PuntoPantalla& origen, float escala, uint32_t color,
                                    GEMascaraOclusion* mascara, uint8_t soloCubiertos, uint32_t modo)
{
    if (mascara != nullptr && mascara->IsActiva()) {
        if (escala == 1.0f) PintaPoligonoMascara(l, cuenta, puntos, origen, color, *mascara, soloCubiertos, modo);
        else PintaPoligonoMascaraEscalado(l, cuenta, puntos, origen, escala, color, *mascara, soloCubiertos, modo);
    } else if (soloCubiertos == 0) {
        PintaPoligono(l, cuenta, puntos, color, modo, 32);
    }
}

void GERaster::PreparaTextura(int32_t nivelFiltro)
{
    GEEstadoRelleno& e = g_EstadoRelleno;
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

void GERaster::PreparaTexturaBandas(int32_t nivelFiltro)
{
    GEEstadoRelleno& e = g_EstadoRelleno;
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
