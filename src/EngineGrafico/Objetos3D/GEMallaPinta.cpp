// Drawing a projected piece into a mesh render target: the sizing of the target, the choice of
// rasteriser by target kind, face kind and detail, the painter's order of colour-only targets,
// and the adaptive detail level.
#include "EngineGrafico/Objetos3D/GEMalla.h"

#include "EngineGrafico/Animacion/GEControlModelo.h"
#include "EngineGrafico/Objetos3D/GEDestinoMalla.h"
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GERegistrosRaster.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

// Case bits of the face loop.
enum : int32_t { CASO_DESPLAZAMIENTOS = 1, CASO_TRIANGULOS = 2, CASO_RAPIDO = 4, CASO_PROFUNDIDAD = 8 };

// The drawing mode of the textured faces of depth targets: copy.
constexpr uint32_t kModoMalla = 1;

// Whether every pixel a corner can make a face cover lies inside the target: a face covers
// pixel (c, r) when the point (c + 1, r + 1) lies in it, and the rasterisers clip nothing.
bool EsquinaDentro(const RegistroVertice& v, const GEDestinoMalla& d)
{
    const float x = v.x + float(d.origenX), y = v.y + float(d.origenY);
    return x >= 1.0f && y >= 1.0f && x <= float(d.ancho) - 1.0f && y <= float(d.alto) - 1.0f;
}

// A face made ready for the rasterisers: pointers to its corners and to texture coordinates
// (copied, with the material's offset added when there is one).
struct CaraPreparada {
    uint32_t n = 0;
    const RegistroVertice* esquinas[GERaster::MAX_ESQUINAS];
    RegistroUV uv[GERaster::MAX_ESQUINAS];
    const RegistroUV* puv[GERaster::MAX_ESQUINAS];
    RegistroVertice copia[GERaster::MAX_ESQUINAS];  // record form, for the members that take it

    // False for a face whose corners are out of range or fall outside the target.
    bool Prepara(const GEPoligonoMalla& cara, const GEProyeccionMalla& p, uint32_t numVertices,
                 const GEDestinoMalla& destino, float du, float dv)
    {
        n = cara.numEsquinas;
        if (n < 3 || n > uint32_t(GERaster::MAX_ESQUINAS)) return false;
        for (uint32_t k = 0; k < n; ++k) {
            const uint32_t v = cara.esquinas[k];
            if (v >= numVertices || v >= p.vertices.size()) return false;
            esquinas[k] = &p.vertices[v];
            if (!EsquinaDentro(*esquinas[k], destino)) return false;
            copia[k] = *esquinas[k];
            uv[k] = {cara.coordenadas[2 * k] + du, cara.coordenadas[2 * k + 1] + dv};
            puv[k] = &uv[k];
        }
        return true;
    }
};

// The material of a face, kept from one face to the next while it does not change.
struct MaterialActual {
    int32_t slot = -2;
    const GETextura* textura = nullptr;
    const uint16_t* fila = nullptr;
    float du = 0.0f, dv = 0.0f;

    // False when the face has no drawable material.
    bool Toma(int32_t material, const GEParametrosMalla& params, GestorMateriales* gestor, int32_t nivel,
              GEControlModelo* controlador, bool conDesplazamientos)
    {
        if (material >= 0 && params.sustitucion != nullptr) material = params.sustitucion[material];
        if (material == slot) return textura != nullptr;
        slot = material;
        textura = gestor != nullptr ? gestor->GetMaterial(material) : nullptr;
        fila = nullptr;
        // The rasterisers of mesh faces read the plain layout only.
        if (textura != nullptr && (textura->texels == nullptr || textura->paleta == nullptr ||
                                   (textura->flags & GETextura::kEntrelazada) != 0))
            textura = nullptr;
        if (textura == nullptr) return false;
        fila = textura->paleta->ActualizaNivel(nivel);
        if (fila == nullptr) fila = textura->paleta->ActualizaNivel(0);
        if (fila == nullptr) {
            textura = nullptr;
            return false;
        }
        du = dv = 0.0f;
        if (conDesplazamientos && controlador != nullptr && controlador->IsMaterialConDesplazamiento(material)) {
            controlador->GetDesplazamientoMaterial(material, du, dv);
            du *= textura->maxU;
            dv *= textura->maxV;
        }
        return true;
    }
};

// The faces a colour-only target keeps, with their sort keys, and the sort's scratch.
struct OrdenPintor {
    std::vector<uint32_t> claves, indices, auxClaves, auxIndices;
    std::vector<AristasCara> aristas;
};

OrdenPintor& Orden()
{
    static OrdenPintor o;
    return o;
}

// Least-significant-digit radix sort of the low 16 bits of the keys: four stable passes over
// 4-bit digits into 16 buckets.
void OrdenaRadix(OrdenPintor& o, size_t n)
{
    uint32_t* claves = o.claves.data();
    uint32_t* indices = o.indices.data();
    uint32_t* auxClaves = o.auxClaves.data();
    uint32_t* auxIndices = o.auxIndices.data();
    for (int32_t pasada = 0; pasada < 4; ++pasada) {
        const int32_t desplazamiento = 4 * pasada;
        size_t cuenta[17] = {};
        for (size_t i = 0; i < n; ++i) ++cuenta[((claves[i] >> desplazamiento) & 15u) + 1];
        for (int32_t d = 0; d < 16; ++d) cuenta[d + 1] += cuenta[d];
        for (size_t i = 0; i < n; ++i) {
            const size_t destino = cuenta[(claves[i] >> desplazamiento) & 15u]++;
            auxClaves[destino] = claves[i];
            auxIndices[destino] = indices[i];
        }
        std::swap(claves, auxClaves);
        std::swap(indices, auxIndices);
    }
    // Four passes: the sorted keys are back in the first arrays.
}

}  // namespace

int32_t GEMalla::AjustaDestino(const float minimo[3], const float maximo[3], GEDestinoMalla& destino,
                               bool conProfundidad)
{
    for (int i = 0; i < 2; ++i)
        if (!std::isfinite(minimo[i]) || !std::isfinite(maximo[i])) return 1;
    const double x0 = std::floor(double(minimo[0])), y0 = std::floor(double(minimo[1]));
    const double ancho = std::ceil(double(maximo[0])) - x0, alto = std::ceil(double(maximo[1])) - y0;
    if (!(ancho > 0.0) || !(alto > 0.0)) return 1;
    if (ancho + 2.0 > double(GEDestinoMalla::kAnchoMaximo) || alto + 2.0 > double(GEDestinoMalla::kAltoMaximo) ||
        std::fabs(x0) > 1e9 || std::fabs(y0) > 1e9) {
        destino.Reinicia();
        return 1;
    }
    if (destino.Crea(uint32_t(ancho) + 2, uint32_t(alto) + 2, conProfundidad) != 0) return 1;
    destino.origenX = 1 - int32_t(x0);
    destino.origenY = 1 - int32_t(y0);
    GEDestinoMalla::SetPuntoCaliente(destino.origenX, destino.origenY);
    return 0;
}

int32_t GEMalla::Pinta(int32_t nivel, const GEParametrosMalla* params, const GEProyeccionMalla* proyeccion,
                       const GEProyeccionMalla* proyeccionSombra, GEDestinoMalla& destino, int32_t pieza,
                       int32_t piezaSombra, bool calidadMaxima, GEControlModelo* controlador, int32_t nivelDetalle)
{
    if (params == nullptr || modelo == nullptr) return 1;
    if (!destino.activo || !GEDestinoMalla::HayGlobales()) return 1;
    if (piezaSombra >= 0 && proyeccionSombra != nullptr) PintaSombra(*proyeccionSombra, piezaSombra, *params, destino);

    int32_t caso = 0;
    if (destino.conProfundidad) caso |= CASO_PROFUNDIDAD;
    if (controlador != nullptr && controlador->TieneDesplazamientos()) caso |= CASO_DESPLAZAMIENTOS;
    if (modelo->IsSoloTriangulos()) caso |= CASO_TRIANGULOS;
    if (nivelDetalle > 0 && !calidadMaxima) caso |= CASO_RAPIDO;
    const int32_t filtro = (caso & CASO_RAPIDO) ? 0 : 2;
    if (pieza < 0 || uint32_t(pieza) >= modelo->GetNumPiezas() || proyeccion == nullptr) return 0;
    if (caso & CASO_PROFUNDIDAD)
        PintaConProfundidad(caso, nivel, *params, *proyeccion, pieza, destino, controlador, filtro);
    else
        PintaSinProfundidad(caso, nivel, *params, *proyeccion, pieza, destino, controlador, filtro);
    return 0;
}

void GEMalla::PintaSombra(const GEProyeccionMalla& sombra, int32_t piezaSombra, const GEParametrosMalla& params,
                          GEDestinoMalla& destino)
{
    if (uint32_t(piezaSombra) >= modelo->GetNumPiezas()) return;
    const GEPiezaEsqueleto& p = modelo->GetPieza(uint32_t(piezaSombra));
    const uint32_t color = uint32_t((params.rojo >> 3) << 11 | (params.verde >> 2) << 5 | (params.azul >> 3));
    uint16_t* pixeles = GEDestinoMalla::GetColores() + int64_t(destino.origenY) * destino.ancho + destino.origenX;
    uint32_t* entradas = GEDestinoMalla::GetEntradas() + int64_t(destino.origenY) * destino.ancho + destino.origenX;
    if (!destino.conProfundidad) destino.colorSombra = uint16_t(color);
    CaraPreparada c;
    GEEstadoRelleno relleno;
    for (uint32_t i = 0; i < p.numPoligonos && i < p.poligonos.size(); ++i) {
        const GEPoligonoMalla& cara = p.poligonos[i];
        if (cara.numEsquinas == 0 || cara.esquinas[0] >= sombra.vertices.size() ||
            sombra.vertices[cara.esquinas[0]].profundidad == GEProyeccionMalla::kOculto)
            continue;
        if (!c.Prepara(cara, sombra, p.numVertices, destino, 0.0f, 0.0f)) continue;
        if (destino.conProfundidad)
            GERaster::PintaPoligonoPlanoZFija(relleno, c.n, c.esquinas, pixeles, int32_t(destino.ancho), color,
                                              entradas);
        else
            GERaster::PintaPoligonoPlano(relleno, c.n, c.esquinas, pixeles, int32_t(destino.ancho),
                                         GEDestinoMalla::kColorSombra, 1, nullptr, 0);
    }
}

void GEMalla::PintaConProfundidad(int32_t caso, int32_t nivel, const GEParametrosMalla& params,
                                  const GEProyeccionMalla& proyeccion, int32_t pieza, GEDestinoMalla& destino,
                                  GEControlModelo* controlador, int32_t filtro)
{
    const GEPiezaEsqueleto& p = modelo->GetPieza(uint32_t(pieza));
    const int32_t pitch = int32_t(destino.ancho);
    uint16_t* pixeles = GEDestinoMalla::GetColores() + int64_t(destino.origenY) * pitch + destino.origenX;
    uint32_t* entradas = GEDestinoMalla::GetEntradas() + int64_t(destino.origenY) * pitch + destino.origenX;
    const uint32_t modo = kModoMalla;
    const bool conDesplazamientos = (caso & (CASO_DESPLAZAMIENTOS | CASO_TRIANGULOS)) == CASO_DESPLAZAMIENTOS;
    MaterialActual m;
    CaraPreparada c;
    GEEstadoRelleno relleno;
    for (uint32_t i = 0; i < p.numPoligonos && i < p.poligonos.size(); ++i) {
        const GEPoligonoMalla& cara = p.poligonos[i];
        if (cara.numEsquinas == 0 || cara.esquinas[0] >= proyeccion.vertices.size() ||
            proyeccion.vertices[cara.esquinas[0]].profundidad == GEProyeccionMalla::kOculto)
            continue;
        if (!m.Toma(cara.material, params, materiales, nivel, controlador, conDesplazamientos)) continue;
        if (!c.Prepara(cara, proyeccion, p.numVertices, destino, m.du, m.dv)) continue;
        const GETextura& t = *m.textura;
        switch (caso & ~CASO_RAPIDO) {
        case CASO_PROFUNDIDAD:
            GERaster::PintaPoligonoZ(relleno, c.n, c.esquinas, c.puv, pixeles, pitch, t.texels, t.ancho, t.alto, m.fila,
                                     filtro, modo, entradas);
            break;
        case CASO_PROFUNDIDAD | CASO_DESPLAZAMIENTOS:
            GERaster::PintaPoligonoZCopia(relleno, c.n, c.copia, c.uv, pixeles, pitch, t.texels, t.ancho, t.alto,
                                          m.fila, filtro, modo, entradas);
            break;
        default:
            if (c.n != 3) break;
            if (caso & CASO_RAPIDO)
                GERaster::PintaTrianguloZ(relleno, c.esquinas, c.puv, pixeles, pitch, t.texels, t.ancho, t.alto, m.fila,
                                          filtro, entradas);
            else
                GERaster::PintaTrianguloZFiltrado(relleno, c.esquinas, c.puv, pixeles, pitch, t.texels, t.ancho, t.alto,
                                                  m.fila, filtro, entradas);
            break;
        }
    }
}

void GEMalla::PintaSinProfundidad(int32_t caso, int32_t nivel, const GEParametrosMalla& params,
                                  const GEProyeccionMalla& proyeccion, int32_t pieza, GEDestinoMalla& destino,
                                  GEControlModelo* controlador, int32_t filtro)
{
    const GEPiezaEsqueleto& p = modelo->GetPieza(uint32_t(pieza));
    OrdenPintor& o = Orden();
    const size_t numCaras = std::min<size_t>(p.numPoligonos, p.poligonos.size());
    try {
        if (o.claves.size() < numCaras) {
            o.claves.resize(numCaras);
            o.indices.resize(numCaras);
            o.auxClaves.resize(numCaras);
            o.auxIndices.resize(numCaras);
            o.aristas.resize(numCaras);
        }
    } catch (const std::bad_alloc&) {
        return;
    }
    // Culling: a face whose area has its sign bit set (negative or -0) faces away.
    size_t n = 0;
    for (size_t i = 0; i < numCaras; ++i) {
        const GEPoligonoMalla& cara = p.poligonos[i];
        if (cara.numEsquinas < 3 || cara.numEsquinas > GERaster::MAX_ESQUINAS) continue;
        uint32_t clave = 0xFFFFFFFFu;
        bool valida = true;
        for (uint32_t k = 0; k < cara.numEsquinas && valida; ++k) {
            if (cara.esquinas[k] >= proyeccion.vertices.size())
                valida = false;
            else
                clave = std::min(clave, proyeccion.vertices[cara.esquinas[k]].palabra);
        }
        if (!valida) continue;
        const RegistroVertice& v0 = proyeccion.vertices[cara.esquinas[0]];
        if (v0.profundidad == GEProyeccionMalla::kOculto) continue;
        const RegistroVertice& v1 = proyeccion.vertices[cara.esquinas[1]];
        const RegistroVertice& vn = proyeccion.vertices[cara.esquinas[cara.numEsquinas - 1]];
        AristasCara a;
        a.e2[0] = vn.x - v0.x;
        a.e2[1] = vn.y - v0.y;
        a.e1[0] = v1.x - v0.x;
        a.e1[1] = v1.y - v0.y;
        a.area = a.e1[1] * a.e2[0] - a.e1[0] * a.e2[1];
        if (std::signbit(a.area)) continue;
        o.claves[n] = clave & 0xFFFFu;
        o.indices[n] = uint32_t(i);
        o.aristas[i] = a;
        ++n;
    }
    OrdenaRadix(o, n);

    const int32_t pitch = int32_t(destino.ancho);
    uint16_t* pixeles = GEDestinoMalla::GetColores() + int64_t(destino.origenY) * pitch + destino.origenX;
    MaterialActual m;
    CaraPreparada c;
    GEEstadoRelleno relleno;
    // Farthest first; faces of equal keys in the reverse of their stored order.
    for (size_t j = n; j-- > 0;) {
        const uint32_t i = o.indices[j];
        const GEPoligonoMalla& cara = p.poligonos[i];
        if (!m.Toma(cara.material, params, materiales, nivel, controlador, (caso & CASO_DESPLAZAMIENTOS) != 0))
            continue;
        if (!c.Prepara(cara, proyeccion, p.numVertices, destino, m.du, m.dv)) continue;
        const GETextura& t = *m.textura;
        const AristasCara& a = o.aristas[i];
        const bool triangulos = (caso & CASO_TRIANGULOS) != 0;
        if (triangulos && c.n != 3) continue;
        if (caso & CASO_RAPIDO) {
            if (triangulos)
                GERaster::PintaTrianguloSinZ(relleno, c.esquinas, c.puv, pixeles, pitch, t.texels, t.ancho, t.alto,
                                             m.fila, a.e2, a.e1, a.area);
            else
                GERaster::PintaPoligonoSinZ(relleno, c.n, c.esquinas, c.puv, pixeles, pitch, t.texels, t.ancho, t.alto,
                                            m.fila, a.e2, a.e1, a.area);
        } else if (triangulos) {
            GERaster::PintaTrianguloSinZFiltrado(relleno, c.esquinas, c.puv, pixeles, pitch, t.texels, t.ancho, t.alto,
                                                 m.fila, a.e2, a.e1, a.area, filtro);
        } else {
            GERaster::PintaPoligonoSinZFiltrado(relleno, c.n, c.esquinas, c.puv, pixeles, pitch, t.texels, t.ancho,
                                                t.alto, m.fila, a.e2, a.e1, a.area, filtro);
        }
    }
}

void GEMalla::AjustaNivelDetalle(EstadoDibujoMalla& e, float ms)
{
    static constexpr float kUmbral[4] = {18.0f, 18.0f, 18.0f, 18.0f};
    const int32_t indice = std::clamp(int32_t(e.nivelDetalleReal), 0, 3);
    const float t = kUmbral[indice];
    const float margen = t * 0.2f;
    if (ms > t + margen)
        ++e.contadorDetalle;
    else if (ms < t - margen)
        --e.contadorDetalle;
    if (e.contadorDetalle > 10) {
        e.contadorDetalle = 0;
        e.nivelDetalleReal += 1.0f;
        if (e.nivelDetalleReal >= 4.0f) {
            e.nivelDetalleReal = 3.0f;
            return;
        }
    } else if (e.contadorDetalle < -10) {
        e.contadorDetalle = 0;
        e.nivelDetalleReal -= 1.0f;
        if (e.nivelDetalleReal < 0.0f) {
            e.nivelDetalleReal = 0.0f;
            return;
        }
    } else {
        return;
    }
    e.nivelDetalle = int32_t(e.nivelDetalleReal);
}
