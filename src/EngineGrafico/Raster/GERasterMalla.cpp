// Textured faces of posed models into mesh render targets: with 32-bit depth entries (culled by
// their winding, each pixel depth-tested) or colour only (culled and sorted by the caller).
#include "EngineGrafico/Raster/GERaster.h"

#include "EngineGrafico/Raster/GERasterCara.h"
#include "EngineGrafico/Raster/GETablasRelleno.h"

using namespace ge_raster;

namespace {

struct Destino {
    uint16_t* pixeles;
    int32_t pitch;
    uint32_t* entradas;  // null on colour-only targets
};

struct Textura {
    const uint8_t* texeles;
    int32_t ancho, alto;
    const uint16_t* sombra;
};

// The faces with depth entries: culling, the gradients of u, v and the depth word, the texture
// set-up with the filter level, then `pinta` for every span (a filler, or an own loop).
template <ProfCara P, class C, class FnPinta>
bool CaraConEntradas(GEEstadoRelleno& e, const C& c, const Destino& d, const Textura& t, int32_t filtro, bool hayPintor,
                     FnPinta pinta)
{
    FilasCara f;
    if (!PreparaFilasCara(c, f)) return false;
    const Aristas a = AristasDe(c, 0, 1, c.n - 1);
    if (std::signbit(a.area) || !hayPintor) return false;
    if (!TexturaMallaValida(t.texeles, t.ancho, t.alto, t.sombra) || d.pixeles == nullptr || d.entradas == nullptr)
        return false;
    // A face of area +0 has no gradients and covers nothing worth drawing.
    if (a.area == 0.0f) return true;
    e.mascaraU = t.ancho;
    e.mascaraV = t.alto;
    PreparaGradientes<P, true>(e, c, 0, 1, c.n - 1, a);
    GERaster::PreparaTextura(e, filtro);
    if (f.primera == f.ultima) return true;
    e.texeles = t.texeles;
    e.paleta = t.sombra;
    RecorreCara<P, true>(e, c, f, d.pitch, [&](int64_t o) {
        e.destino = d.pixeles + o;
        e.profundidad32 = d.entradas + o;
        pinta(e);
    });
    return true;
}

template <class C>
bool PoligonoConEntradas(GEEstadoRelleno& e, const C& c, const TablaRellenoM& tabla, const Destino& d, const Textura& t,
                         int32_t filtro, uint32_t modo, bool soloBaja)
{
    const PintorRelleno pintor = SeleccionaRellenoEstricto(tabla, 1 + (filtro != 0 ? 2 : 0), modo);
    if (soloBaja) return CaraConEntradas<ProfCara::PALABRA_BAJA>(e, c, d, t, filtro, pintor != nullptr, pintor);
    return CaraConEntradas<ProfCara::PALABRA>(e, c, d, t, filtro, pintor != nullptr, pintor);
}

// The faces of colour-only targets: the caller's edges and area, every covered pixel written
// solid by the member's own loop.
template <bool Filtrado, class C>
void CaraSinEntradas(GEEstadoRelleno& e, const C& c, const Destino& d, const Textura& t, const float* e2,
                     const float* e1, float area, int32_t filtro)
{
    FilasCara f;
    if (e2 == nullptr || e1 == nullptr || d.pixeles == nullptr || !PreparaFilasCara(c, f)) return;
    if (!(area != 0.0f) || !std::isfinite(area) || !TexturaMallaValida(t.texeles, t.ancho, t.alto, t.sombra)) return;
    const Aristas a{e1[0], e1[1], e2[0], e2[1], area};
    e.mascaraU = t.ancho;
    e.mascaraV = t.alto;
    PreparaGradientes<ProfCara::NINGUNA, true>(e, c, 0, 1, c.n - 1, a);
    GERaster::PreparaTextura(e, Filtrado ? filtro : 0);
    if (f.primera == f.ultima) return;
    e.texeles = t.texeles;
    e.paleta = t.sombra;
    // Filter level 0 sets no tap offsets: the filtered members then sample one texel.
    const bool conFiltro = Filtrado && filtro != 0;
    RecorreCara<ProfCara::NINGUNA, true>(e, c, f, d.pitch, [&](int64_t o) {
        e.destino = d.pixeles + o;
        if (conFiltro)
            ge_relleno::TexturaEntradas<1, ge_relleno::SIN_ENTRADAS, true>(e);
        else
            ge_relleno::TexturaEntradas<1, ge_relleno::SIN_ENTRADAS, false>(e);
    });
}

using CaraPunteros = CaraVertices<const RegistroVertice* const*, const RegistroUV* const*>;
using CaraCopia = CaraVertices<const RegistroVertice*, const RegistroUV*>;

}  // namespace

bool GERaster::PintaPoligonoZ(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                              const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                              int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                              uint32_t* entradas)
{
    if (esquinas == nullptr || uvs == nullptr) return false;
    return PoligonoConEntradas(e, CaraPunteros{NumEsquinas(n), esquinas, uvs}, TablaRellenoMallaEscribeZ,
                               {destino, pitch, entradas}, {texeles, ancho, alto, sombra}, filtro, modo, false);
}

bool GERaster::PintaPoligonoZCopia(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                   const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                   int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                                   uint32_t* entradas)
{
    if (esquinas == nullptr || uvs == nullptr) return false;
    return PoligonoConEntradas(e, CaraCopia{NumEsquinas(n), esquinas, uvs}, TablaRellenoMallaEscribeZ,
                               {destino, pitch, entradas}, {texeles, ancho, alto, sombra}, filtro, modo, false);
}

bool GERaster::PintaPoligonoZPrueba(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                    const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                    int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                                    uint32_t* entradas)
{
    if (esquinas == nullptr || uvs == nullptr) return false;
    return PoligonoConEntradas(e, CaraCopia{NumEsquinas(n), esquinas, uvs}, TablaRellenoMallaPruebaZ,
                               {destino, pitch, entradas}, {texeles, ancho, alto, sombra}, filtro, modo, false);
}

bool GERaster::PintaPoligonoZAlto(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* esquinas,
                                  const RegistroUV* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                  int32_t ancho, int32_t alto, const uint16_t* sombra, int32_t filtro, uint32_t modo,
                                  uint32_t* entradas)
{
    if (esquinas == nullptr || uvs == nullptr) return false;
    return PoligonoConEntradas(e, CaraCopia{NumEsquinas(n), esquinas, uvs}, TablaRellenoMallaEscribeAlta,
                               {destino, pitch, entradas}, {texeles, ancho, alto, sombra}, filtro, modo, true);
}

bool GERaster::PintaTrianguloZ(GEEstadoRelleno& e, const RegistroVertice* const* esquinas, const RegistroUV* const* uvs,
                               uint16_t* destino, int32_t pitch, const uint8_t* texeles, int32_t ancho, int32_t alto,
                               const uint16_t* sombra, int32_t, uint32_t* entradas)
{
    if (esquinas == nullptr || uvs == nullptr) return false;
    return CaraConEntradas<ProfCara::PALABRA>(
        e, CaraPunteros{3, esquinas, uvs}, {destino, pitch, entradas}, {texeles, ancho, alto, sombra}, 0, true,
        [](GEEstadoRelleno& s) { ge_relleno::TexturaEntradas<1, ge_relleno::ENTRADA_GUARDA, false>(s); });
}

bool GERaster::PintaTrianguloZFiltrado(GEEstadoRelleno& e, const RegistroVertice* const* esquinas,
                                       const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                       const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                       int32_t filtro, uint32_t* entradas)
{
    if (esquinas == nullptr || uvs == nullptr) return false;
    const CaraPunteros c{3, esquinas, uvs};
    const Destino d{destino, pitch, entradas};
    const Textura t{texeles, ancho, alto, sombra};
    // Filter level 0 sets no tap offsets: the member then samples one texel.
    if (filtro == 0)
        return CaraConEntradas<ProfCara::PALABRA>(e, c, d, t, 0, true, [](GEEstadoRelleno& s) {
            ge_relleno::TexturaEntradas<1, ge_relleno::ENTRADA_GUARDA, false>(s);
        });
    return CaraConEntradas<ProfCara::PALABRA>(e, c, d, t, filtro, true, [](GEEstadoRelleno& s) {
        ge_relleno::TexturaEntradas<1, ge_relleno::ENTRADA_GUARDA, true>(s);
    });
}

void GERaster::PintaPoligonoSinZ(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                 const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch, const uint8_t* texeles,
                                 int32_t ancho, int32_t alto, const uint16_t* sombra, const float* e2, const float* e1,
                                 float area)
{
    if (esquinas == nullptr || uvs == nullptr) return;
    CaraSinEntradas<false>(e, CaraPunteros{NumEsquinas(n), esquinas, uvs}, {destino, pitch, nullptr},
                           {texeles, ancho, alto, sombra}, e2, e1, area, 0);
}

void GERaster::PintaPoligonoSinZFiltrado(GEEstadoRelleno& e, uint32_t n, const RegistroVertice* const* esquinas,
                                         const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                         const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                         const float* e2, const float* e1, float area, int32_t filtro)
{
    if (esquinas == nullptr || uvs == nullptr) return;
    CaraSinEntradas<true>(e, CaraPunteros{NumEsquinas(n), esquinas, uvs}, {destino, pitch, nullptr},
                          {texeles, ancho, alto, sombra}, e2, e1, area, filtro);
}

void GERaster::PintaTrianguloSinZ(GEEstadoRelleno& e, const RegistroVertice* const* esquinas,
                                  const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                  const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                  const float* e2, const float* e1, float area)
{
    if (esquinas == nullptr || uvs == nullptr) return;
    CaraSinEntradas<false>(e, CaraPunteros{3, esquinas, uvs}, {destino, pitch, nullptr}, {texeles, ancho, alto, sombra},
                           e2, e1, area, 0);
}

void GERaster::PintaTrianguloSinZFiltrado(GEEstadoRelleno& e, const RegistroVertice* const* esquinas,
                                          const RegistroUV* const* uvs, uint16_t* destino, int32_t pitch,
                                          const uint8_t* texeles, int32_t ancho, int32_t alto, const uint16_t* sombra,
                                          const float* e2, const float* e1, float area, int32_t filtro)
{
    if (esquinas == nullptr || uvs == nullptr) return;
    CaraSinEntradas<true>(e, CaraPunteros{3, esquinas, uvs}, {destino, pitch, nullptr}, {texeles, ancho, alto, sombra},
                          e2, e1, area, filtro);
}
