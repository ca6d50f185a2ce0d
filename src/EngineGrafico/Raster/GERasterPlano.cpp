// Flat faces (the shadow of a model, the clipping box of the mesh part) and the textured
// polygons of the scenario's background model, with the scan conversion of the mesh faces; and
// the flat polygon of whole-pixel corners into an 8-bit buffer.
#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Raster/GERasterCara.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace ge_raster;

namespace {

// The common frame of the flat faces: rows, culling on the corners in the roles of 0, 1 and
// n - 1, gradients, then the filler for every span. `entradas` are the 32-bit entries of the
// members that use them, `prof16` the 16-bit buffer of those that use it.
template <ProfCara P, class C>
bool CaraPlana(GEEstadoRelleno& e, const C& c, int32_t i0, int32_t i1, int32_t il, PintorRelleno pintor,
               uint16_t* destino, int32_t pitch, uint32_t color, uint32_t* entradas, uint16_t* prof16)
{
    FilasCara f;
    if (!PreparaFilasCara(c, f)) return false;
    const Aristas a = AristasDe(c, i0, i1, il);
    if (std::signbit(a.area) || pintor == nullptr || destino == nullptr) return false;
    if (a.area == 0.0f) return true;
    PreparaGradientes<P, false>(e, c, i0, i1, il, a);
    e.color = Doble(color);
    if (f.primera == f.ultima) return true;
    RecorreCara<P, false>(e, c, f, pitch, [&](int64_t o) {
        e.destino = destino + o;
        if (entradas != nullptr) e.profundidad32 = entradas + o;
        if (prof16 != nullptr) e.profundidad = prof16 + o;
        pintor(e);
    });
    return true;
}

// The flat faces with the 16-bit depth buffer or none.
template <class C>
void CaraPlana16(GEEstadoRelleno& e, const C& c, int32_t i0, int32_t i1, int32_t il, uint16_t* destino, int32_t pitch,
                 uint32_t color, uint32_t modo, uint16_t* prof16, uint8_t escribeZ)
{
    const int32_t grupo = GRUPO_PLANO + (prof16 != nullptr ? 1 : 0) + (escribeZ != 0 ? 2 : 0);
    const PintorRelleno pintor = SeleccionaRellenoEstricto(TablaRellenoLineal, grupo, modo);
    if (prof16 != nullptr)
        CaraPlana<ProfCara::PLANA>(e, c, i0, i1, il, pintor, destino, pitch, color, nullptr, prof16);
    else
        CaraPlana<ProfCara::NINGUNA>(e, c, i0, i1, il, pintor, destino, pitch, color, nullptr, nullptr);
}

template <class C>
bool CaraFija(GEEstadoRelleno& e, const C& c, uint16_t* destino, int32_t pitch, uint32_t color, uint32_t* entradas)
{
    if (entradas == nullptr) return false;
    const PintorRelleno pintor = SeleccionaRelleno(TablaRellenoBandas, GRUPO_BANDAS_ENTRADAS, 1);
    return CaraPlana<ProfCara::FIJA>(e, c, 0, 1, c.n - 1, pintor, destino, pitch, color, entradas, nullptr);
}

// The background model's textured polygons.
template <class C>
void CaraEscenario(GEEstadoRelleno& e, const C& c, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                   int32_t ancho, int32_t alto, const uint16_t* sombra, uint8_t bandas, int32_t filtro, uint32_t modo,
                   uint16_t* prof16)
{
    const int32_t extra = (prof16 != nullptr ? 1 : 0) + (filtro != 0 ? 2 : 0);
    const PintorRelleno pintor = bandas != 0
                                     ? SeleccionaRellenoEstricto(TablaRellenoBandas, GRUPO_BANDAS_TEXTURA + extra, modo)
                                     : SeleccionaRellenoEstricto(TablaRellenoLineal, GRUPO_TEXTURA + extra, modo);
    FilasCara f;
    if (!PreparaFilasCara(c, f) || destino == nullptr) return;
    const Aristas a = AristasDe(c, 0, 1, c.n - 1);
    if (std::signbit(a.area) || pintor == nullptr || a.area == 0.0f) return;
    if (!TexturaMallaValida(texeles, ancho, alto, sombra)) return;
    e.mascaraU = ancho;
    e.mascaraV = alto;
    if (prof16 != nullptr)
        PreparaGradientes<ProfCara::PLANA, true>(e, c, 0, 1, c.n - 1, a);
    else
        PreparaGradientes<ProfCara::NINGUNA, true>(e, c, 0, 1, c.n - 1, a);
    if (bandas != 0)
        GERaster::PreparaTexturaBandas(e, filtro);
    else
        GERaster::PreparaTextura(e, filtro);
    if (f.primera == f.ultima) return;
    e.texeles = texeles;
    e.paleta = sombra;
    auto span = [&](int64_t o) {
        e.destino = destino + o;
        if (prof16 != nullptr) e.profundidad = prof16 + o;
        pintor(e);
    };
    if (prof16 != nullptr)
        RecorreCara<ProfCara::PLANA, true>(e, c, f, pitch, span);
    else
        RecorreCara<ProfCara::NINGUNA, true>(e, c, f, pitch, span);
}

using CaraPunteros = CaraVertices<const RegistroVertice* const*, const RegistroUV*>;
using CaraCopia = CaraVertices<const RegistroVertice*, const RegistroUV*>;

}  // namespace

bool GERaster::PintaPoligonoPlanoZ(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas, uint16_t* destino,
                                   int32_t pitch, uint32_t color, uint32_t modo, uint32_t* entradas, uint32_t tipo)
{
    if (tipo > 3 || esquinas == nullptr || entradas == nullptr) return false;
    const PintorRelleno pintor =
        SeleccionaRellenoEstricto(TablaRellenoBandas, GRUPO_BANDAS_ENTRADAS + int32_t(tipo), modo);
    const CaraCopia c{NumEsquinas(n), esquinas, nullptr};
    return CaraPlana<ProfCara::PALABRA>(e, c, 0, 1, c.n - 1, pintor, destino, pitch, color, entradas, nullptr);
}

bool GERaster::PintaPoligonoPlanoZFija(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                       uint16_t* destino, int32_t pitch, uint32_t color, uint32_t* entradas)
{
    if (esquinas == nullptr) return false;
    return CaraFija(e, CaraPunteros{NumEsquinas(n), esquinas, nullptr}, destino, pitch, color, entradas);
}

bool GERaster::PintaPoligonoPlanoZFijaCopia(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                            uint16_t* destino, int32_t pitch, uint32_t color, uint32_t* entradas)
{
    if (esquinas == nullptr) return false;
    return CaraFija(e, CaraCopia{NumEsquinas(n), esquinas, nullptr}, destino, pitch, color, entradas);
}

void GERaster::PintaPoligonoPlano(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                  uint16_t* destino, int32_t pitch, uint32_t color, uint32_t modo, uint16_t* prof16,
                                  uint8_t escribeZ)
{
    if (esquinas == nullptr) return;
    const CaraPunteros c{NumEsquinas(n), esquinas, nullptr};
    CaraPlana16(e, c, 0, 1, c.n - 1, destino, pitch, color, modo, prof16, escribeZ);
}

void GERaster::PintaPoligonoPlanoCopia(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                       uint16_t* destino, int32_t pitch, uint32_t color, uint32_t modo,
                                       uint16_t* prof16, uint8_t escribeZ)
{
    if (esquinas == nullptr) return;
    const CaraCopia c{NumEsquinas(n), esquinas, nullptr};
    CaraPlana16(e, c, 0, 1, c.n - 1, destino, pitch, color, modo, prof16, escribeZ);
}

void GERaster::PintaPoligonoPlanoMarcado(GEEstadoRelleno& e, uint32_t n, const RegistroMarcado* esquinas,
                                         uint16_t* destino, int32_t pitch, uint32_t color, uint32_t modo,
                                         uint16_t* prof16, uint8_t escribeZ)
{
    if (esquinas == nullptr || n < 3 || n > uint32_t(MAX_ESQUINAS)) return;
    const CaraRegistros<RegistroMarcado> c{int32_t(n), esquinas};
    int32_t b = 0;
    for (int32_t i = 0; i < c.n; ++i)
        if (esquinas[i].marca == 0) b = i;
    CaraPlana16(e, c, b, (b + 1) % c.n, (b + c.n - 1) % c.n, destino, pitch, color, modo, prof16, escribeZ);
}

void GERaster::PintaPoligonoEscenario(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                      const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                      int32_t ancho, int32_t alto, const uint16_t* sombra, uint8_t bandas,
                                      int32_t filtro, uint32_t modo, uint16_t* prof16)
{
    if (esquinas == nullptr || uvs == nullptr) return;
    CaraEscenario(e, CaraCopia{NumEsquinas(n), esquinas, uvs}, destino, pitch, texeles, ancho, alto, sombra, bandas,
                  filtro, modo, prof16);
}

void GERaster::PintaPoligonoEscenarioUV(GEEstadoRelleno& e, uint32_t n, const RegistroEscenario* esquinas,
                                        uint16_t* destino, int32_t pitch, const uint8_t* texeles, int32_t ancho,
                                        int32_t alto, const uint16_t* sombra, uint8_t bandas, int32_t filtro,
                                        uint32_t modo, uint16_t* prof16)
{
    if (esquinas == nullptr) return;
    CaraEscenario(e, CaraRegistros<RegistroEscenario>{NumEsquinas(n), esquinas}, destino, pitch, texeles, ancho, alto,
                  sombra, bandas, filtro, modo, prof16);
}

namespace {

// An edge of the 8-bit polygon: from its corner's own x, with the slope's error starting at 0.
void IniciaBorde8(BordePoligono& b, const PuntoEntero& p, const PuntoEntero& q)
{
    const float d = static_cast<float>(q.x - p.x) / static_cast<float>(q.y - p.y);
    b.x = p.x;
    b.paso = Trunca(d);
    b.pasoAlt = d >= 0 ? b.paso + 1 : b.paso - 1;
    b.errorResta = std::fabs(d - static_cast<float>(b.paso));
    b.errorSuma = 1.0f - b.errorResta;
    b.error = 0.0f;
}

// Single bytes up to a 4-byte boundary, 32-bit words, then the bytes left.
void Span8(uint8_t* d, int32_t n, uint32_t color)
{
    for (; n > 0 && (reinterpret_cast<uintptr_t>(d) & 3) != 0; --n) *d++ = static_cast<uint8_t>(color);
    for (; n >= 4; n -= 4, d += 4) std::memcpy(d, &color, 4);
    for (; n > 0; --n) *d++ = static_cast<uint8_t>(color);
}

}  // namespace

void GERaster::PintaPoligono8(GEEstadoRelleno& e, uint32_t n, const PuntoEntero* p, uint8_t* destino8, int32_t pitch,
                              uint32_t color)
{
    if (p == nullptr || destino8 == nullptr || n < 3 || n > uint32_t(INT32_MAX)) return;
    const int32_t k = int32_t(n);
    // Corners beyond the rasteriser's reach would overflow the edge walk.
    for (int32_t i = 0; i < k; ++i)
        if (std::abs(int64_t(p[i].x)) > int64_t(MAX_COORDENADA) || std::abs(int64_t(p[i].y)) > int64_t(MAX_COORDENADA))
            return;
    const PuntoEntero &p0 = p[0], &p1 = p[1], &pl = p[k - 1];
    if (int64_t(p1.y - p0.y) * (pl.x - p0.x) - int64_t(pl.y - p0.y) * (p1.x - p0.x) < 0) return;
    int32_t arriba = 0, abajo = p[0].y;
    for (int32_t i = 1; i < k; ++i) {
        if (p[i].y < p[arriba].y || (p[i].y == p[arriba].y && p[i].x < p[arriba].x)) arriba = i;
        abajo = std::max(abajo, p[i].y);
    }
    e.color = (color & 0xFF) * 0x01010101u;
    Lado lados[2] = {{arriba, 1}, {arriba, k - 1}};
    BordePoligono* bordes[2] = {&e.inicio, &e.final};
    for (int32_t y = p[arriba].y; y < abajo; ++y) {
        for (int s = 0; s < 2; ++s) {
            Lado& lado = lados[s];
            if (y != p[lado.objetivo].y) continue;
            int32_t i = lado.objetivo;
            for (int32_t pasos = 0; pasos < k && p[(i + lado.sentido) % k].y == y; ++pasos) i = (i + lado.sentido) % k;
            lado.objetivo = (i + lado.sentido) % k;
            IniciaBorde8(*bordes[s], p[i], p[lado.objetivo]);
        }
        e.destino8 = destino8 + int64_t(y) * pitch + e.inicio.x;
        Span8(e.destino8, e.final.x - e.inicio.x, e.color);
        PasaBorde(e.inicio);
        PasaBorde(e.final);
    }
}
