// Rendering of the background model into a background layer: parallel projection of each vertex
// once per draw, back faces culled, faces kept where they overlap the view, the layer made on the
// box of what is kept (one pixel of margin all round, so that no face covers a pixel outside it:
// the rasteriser clips nothing), then the faces of the second-pass nodes far to near without
// depth and the others near to far with depth.
#include "EngineGrafico/Escena/GEFondo3D.h"

#include "EngineGrafico/Grafico2D/GEPaleta.h"
#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "EngineGrafico/Raster/GECapaFondo.h"
#include "EngineGrafico/Raster/GERaster.h"
#include "EngineGrafico/Raster/GERegistrosRaster.h"

#include <algorithm>
#include <cmath>

namespace {

// Depths farther than this from the view's origin are refused with the vertex.
constexpr float kMaxProfundidad = 16777216.0f;

// The rotation as rows: screen x, screen y, depth (larger is farther).
void Rotacion(const GETransformacion& t, float r[9])
{
    r[0] = t.m0, r[1] = t.m1, r[2] = t.m2;
    r[3] = t.m6, r[4] = t.m7, r[5] = t.m8;
    r[6] = -t.m3, r[7] = -t.m4, r[8] = t.m5;
}

float Cociente(float a, float b) { return b != 0.0f ? a / b : (a >= 0.0f ? INFINITY : -INFINITY); }

}  // namespace

const GEFondo3D::VerticeVista& GEFondo3D::Proyecta(uint32_t i)
{
    VerticeVista& p = vista[i];
    if (sellos[i] == sello) return p;
    sellos[i] = sello;
    const GETransformacion& t = *transformacion;
    const float* r = rotacion;
    const float* v = &vertices[size_t(i) * 3];
    p.x = (r[0] * v[0] + r[1] * v[1] + t.origen[0]) * escalaDibujo;
    p.y = (r[3] * v[0] + r[4] * v[1] + r[5] * v[2] + t.origen[1]) * escalaDibujo;
    p.z = (r[8] * v[2] + r[6] * v[0] + r[7] * v[1] + t.origen[2]) * escalaDibujo;
    p.valido = std::fabs(p.x) <= GERaster::MAX_COORDENADA && std::fabs(p.y) <= GERaster::MAX_COORDENADA &&
               std::fabs(p.z) <= kMaxProfundidad;
    return p;
}

bool GEFondo3D::RecogeCaras(const GERect& rectVista, float caja[4], float rangoProf[2])
{
    const bool conRect = rectVista.ancho != 0 && rectVista.alto != 0;
    const float vx0 = float(rectVista.x) * escalaDibujo, vy0 = float(rectVista.y) * escalaDibujo;
    const float vx1 = float(int64_t(rectVista.x) + rectVista.ancho) * escalaDibujo;
    const float vy1 = float(int64_t(rectVista.y) + rectVista.alto) * escalaDibujo;
    bool hay = false;
    for (size_t nodo = 0; nodo < nodos.size() && nodo < 64; ++nodo) {
        const uint64_t bit = uint64_t(1) << nodo;
        if ((mascaraNodos & bit) == 0) continue;
        for (uint32_t i = nodos[nodo].primeraCara; i < nodos[nodo].finCara; ++i) {
            const float* n = &normales[size_t(i) * 3];
            if (n[0] * ejeVista[0] + n[1] * ejeVista[1] + n[2] * ejeVista[2] < 0.0f) continue;
            const Cara& c = caras[i];
            float b[4] = {0, 0, 0, 0}, prof[2] = {0, 0};
            bool valida = true;
            for (uint32_t k = 0; k < c.numEsquinas && valida; ++k) {
                const VerticeVista& p = Proyecta(indices[c.primeraEsquina + k]);
                valida = p.valido;
                if (k == 0) {
                    b[0] = b[2] = p.x, b[1] = b[3] = p.y, prof[0] = prof[1] = p.z;
                    continue;
                }
                b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y);
                b[2] = std::max(b[2], p.x), b[3] = std::max(b[3], p.y);
                prof[0] = std::min(prof[0], p.z), prof[1] = std::max(prof[1], p.z);
            }
            if (!valida) continue;
            for (int k = 0; k < 2; ++k) b[k] = std::floor(b[k]), b[k + 2] = std::ceil(b[k + 2]);
            if (conRect && !(b[2] >= vx0 && b[0] <= vx1 && b[3] >= vy0 && b[1] <= vy1)) continue;
            if (!hay) {
                std::copy(b, b + 4, caja);
                std::copy(prof, prof + 2, rangoProf);
                hay = true;
            } else {
                caja[0] = std::min(caja[0], b[0]), caja[1] = std::min(caja[1], b[1]);
                caja[2] = std::max(caja[2], b[2]), caja[3] = std::max(caja[3], b[3]);
                rangoProf[0] = std::min(rangoProf[0], prof[0]), rangoProf[1] = std::max(rangoProf[1], prof[1]);
            }
            const Entrada e{int32_t(prof[1]), i};
            if ((mascaraSegunda & bit) != 0)
                listaSegunda.push_back(e);
            else
                listaPrimera.push_back(e);
        }
    }
    return hay;
}

int32_t GEFondo3D::Pinta(const GETransformacion& t, GECapaFondo& capa, const GERect& rectVista, bool filtrado,
                         bool conSegunda, float escala, float factorCapa, uint16_t colorFondo)
{
    escalaDibujo = escala;
    transformacion = &t;
    Rotacion(t, rotacion);
    const float* r = rotacion;
    for (int k = 0; k < 3; ++k) {
        ejeVista[k] = -r[6 + k];
        inversasEje[k] = ejeVista[k] != 0.0f ? 1.0f / ejeVista[k] : 0.0f;
    }
    // A fresh stamp for this draw (all stamps cleared when the counter wraps).
    if (++sello == 0) {
        std::fill(sellos.begin(), sellos.end(), 0u);
        sello = 1;
    }
    sellos.resize(GetNumVertices(), 0u);
    vista.resize(GetNumVertices());
    listaPrimera.clear();
    listaSegunda.clear();
    float caja[4], rango[2];
    if (!IsCargado() || !RecogeCaras(rectVista, caja, rango)) {
        capa.Libera();
        return 0;
    }
    const GERect rect{int32_t(caja[0]) - 1, int32_t(caja[1]) - 1, int32_t(caja[2] - caja[0]) + 2,
                      int32_t(caja[3] - caja[1]) + 2};
    const float cerca = std::round(rango[0]), lejos = std::round(rango[1]);
    if (capa.Crea(r, rect, conSegunda && nivelFiltrado != 0, cerca, lejos, Cociente(r[8], r[5]), Cociente(r[5], r[8]),
                  factorCapa) != 0)
        return 1;
    origenCapa[0] = float(rect.x);
    origenCapa[1] = float(rect.y);
    capa.puntoCaliente[0] = t.origen[0] * escala - origenCapa[0];
    capa.puntoCaliente[1] = t.origen[1] * escala - origenCapa[1];
    for (size_t i = 0; i < vista.size(); ++i)
        if (sellos[i] == sello) vista[i].prof = (vista[i].z - cerca) * capa.escalaProfundidad;

    const size_t pixeles = size_t(capa.GetAncho()) * size_t(capa.GetAlto());
    for (int32_t im : {GECapaFondo::IMAGEN_COLOR, GECapaFondo::IMAGEN_FILTRADA})
        if (uint16_t* p = capa.GetPixeles(im)) std::fill(p, p + pixeles, colorFondo);
    const int32_t nivel = filtrado && nivelFiltrado != 0 ? 1 : 0;
    const bool segunda = capa.GetPixeles(GECapaFondo::IMAGEN_FILTRADA) != nullptr;

    auto orden = [](bool ascendente) {
        return [ascendente](const Entrada& a, const Entrada& b) {
            if (a.clave != b.clave) return ascendente ? a.clave < b.clave : a.clave > b.clave;
            return a.cara < b.cara;
        };
    };
    std::sort(listaSegunda.begin(), listaSegunda.end(), orden(false));
    PintaLista(listaSegunda, capa, GECapaFondo::IMAGEN_COLOR, nivel, false);
    if (segunda) PintaLista(listaSegunda, capa, GECapaFondo::IMAGEN_FILTRADA, 1, false);
    std::sort(listaPrimera.begin(), listaPrimera.end(), orden(true));
    PintaLista(listaPrimera, capa, GECapaFondo::IMAGEN_COLOR, nivel, true);
    if (segunda) PintaLista(listaPrimera, capa, GECapaFondo::IMAGEN_FILTRADA, 1, true);
    return 0;
}

void GEFondo3D::PintaLista(const std::vector<Entrada>& lista, GECapaFondo& capa, int32_t imagen, int32_t nivel,
                           bool conProfundidad)
{
    uint16_t* destino = capa.GetPixeles(imagen);
    uint16_t* prof = conProfundidad ? capa.GetPixeles(GECapaFondo::IMAGEN_PROFUNDIDAD) : nullptr;
    if (destino == nullptr || (conProfundidad && prof == nullptr)) return;
    if (prof != nullptr) std::fill(prof, prof + size_t(capa.GetAncho()) * size_t(capa.GetAlto()), uint16_t(0xFFFF));
    GEEstadoRelleno relleno;
    for (const Entrada& e : lista) PintaCara(relleno, caras[e.cara], capa, destino, nivel, prof);
}

void GEFondo3D::PintaCara(GEEstadoRelleno& relleno, const Cara& c, GECapaFondo& capa, uint16_t* destino, int32_t nivel,
                          uint16_t* prof)
{
    const GETextura* t = materiales.GetMaterial(int32_t(c.material));
    if (t == nullptr || t->paleta == nullptr || c.numEsquinas < 3 || c.numEsquinas > uint32_t(GERaster::MAX_ESQUINAS))
        return;
    const uint16_t* sombra = t->paleta->GetNivel(nivel);
    if (sombra == nullptr) return;
    const float ancho = float(capa.GetAncho()), alto = float(capa.GetAlto());
    RegistroVertice v[GERaster::MAX_ESQUINAS];
    RegistroUV uv[GERaster::MAX_ESQUINAS];
    for (uint32_t k = 0; k < c.numEsquinas; ++k) {
        const uint32_t iv = indices[c.primeraEsquina + k];
        const VerticeVista& p = vista[iv];
        v[k].x = p.x - origenCapa[0];
        v[k].y = p.y - origenCapa[1];
        v[k].profundidad = p.prof;
        // Every pixel the face covers must lie in the layer.
        if (!(v[k].x >= 1.0f && v[k].y >= 1.0f && v[k].x <= ancho - 1.0f && v[k].y <= alto - 1.0f)) return;
        if ((t->flags & FLAG_PLANAR) != 0) {
            const float* m = &vertices[size_t(iv) * 3];
            const float dz = m[2] - t->z0Planar;
            uv[k].u = (m[0] - dz * ejeVista[0] * inversasEje[2]) * t->escalaPlanar[0] * 65536.0f;
            uv[k].v = (m[1] - dz * ejeVista[1] * inversasEje[2]) * t->escalaPlanar[1] * 65536.0f;
        } else if ((t->flags & FLAG_SIN_TEXTURA) == 0) {
            const int16_t* q = &coordenadas[size_t(c.primeraEsquina + k) * 2];
            uv[k].u = t->maxU * float(q[0]) + 32768.0f;
            uv[k].v = t->maxV * float(q[1]) + 32768.0f;
        }
    }
    GERaster::PintaPoligonoEscenario(relleno, c.numEsquinas, v, uv, destino, capa.GetAncho(), t->texels, t->ancho,
                                     t->alto, sombra, uint8_t(t->flags & 1u), nivelFiltro, modoRelleno, prof);
}
