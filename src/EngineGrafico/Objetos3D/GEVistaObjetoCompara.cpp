// Which of two projected objects is drawn first. Planes first: an object whose top lies below the
// other's base, or the other standing above its plane, settles it; otherwise the footprints are
// compared in view space (y grows away from the viewer, so the farther object goes first).
#include "EngineGrafico/Objetos3D/GEVistaObjeto.h"

namespace {

using V = GEVistaObjeto;

// The side-flag answer of a plane that the other object stands above.
int32_t PorLado(const V& r) { return r.IsLado() ? -1 : 1; }

// The first footprint edge of q with the point strictly on its outer side; null when none is.
const LineaArista* BuscaArista(const V& q, float x, float y)
{
    const LineaArista* a = q.GetAristas();
    if (a == nullptr) return nullptr;
    for (uint32_t j = 0; j < q.numVertices; ++j)
        if (a[j].a * x + a[j].b * y + a[j].c > 0.0f) return &a[j];
    return nullptr;
}

// r's plane against q: -1 or +1 when it decides, 0 when it does not.
int32_t PlanoContra(const V& r, const V& q)
{
    if (r.IsPlanoGeneral()) {
        if (r.alturaMaxima < q.punto[2]) return -1;
        if (q.GetTipo() == V::TIPO_PUNTO) {
            if (r.ValorPlano(q.punto[0], q.punto[1], q.punto[2]) > 0.0f) return PorLado(r);
        } else if (q.GetTipo() == V::TIPO_CONTORNO) {
            if (r.ValorPlano(q.izquierdo[0], q.izquierdo[1], q.punto[2]) > 0.0f &&
                r.ValorPlano(q.derecho[0], q.derecho[1], q.punto[2]) > 0.0f)
                return PorLado(r);
        }
        return 0;
    }
    if (r.GetAlturaPlano() < q.punto[2]) return PorLado(r);
    return 0;
}

int32_t ComparaPuntos(const V& r, const V& q)
{
    if ((r.flags | q.flags) & V::MASCARA_FORZADO) {
        const float dx = r.punto[0] - q.punto[0], dy = r.punto[1] - q.punto[1];
        const float suma = r.radio + q.radio;
        if (suma * suma > dx * dx + dy * dy) {
            if (r.flags & V::DELANTE) return 1;
            if ((r.flags & V::DETRAS) || (q.flags & V::DELANTE)) return -1;
            return 1;  // q forced behind
        }
    }
    return r.punto[1] >= q.punto[1] ? -1 : 1;
}

// A point r against an outline q.
int32_t ComparaPuntoContorno(const V& r, const V& q)
{
    const float x = r.punto[0], y = r.punto[1];
    if (x <= q.izquierdo[0]) return y < q.izquierdo[1] ? 1 : -1;
    if (x >= q.derecho[0]) return y < q.derecho[1] ? 1 : -1;
    const LineaArista* a = BuscaArista(q, x, y);
    if (a == nullptr) return 0;
    return a->b < 0.0f ? 1 : -1;
}

int32_t ComparaContornos(const V& r, const V& q)
{
    if (r.derecho[0] <= q.izquierdo[0]) return r.derecho[1] < q.izquierdo[1] ? 1 : -1;
    if (r.izquierdo[0] >= q.derecho[0]) return r.izquierdo[1] < q.derecho[1] ? 1 : -1;
    if (r.izquierdo[0] < q.izquierdo[0] && r.derecho[0] > q.derecho[0]) {
        // r spans q: q's leftmost point against r's edges.
        const LineaArista* a = BuscaArista(r, q.izquierdo[0], q.izquierdo[1]);
        if (a == nullptr) return 0;
        return a->b >= 0.0f ? 1 : -1;
    }
    const float* p = r.izquierdo[0] > q.izquierdo[0] ? r.izquierdo : r.derecho;
    const LineaArista* a = BuscaArista(q, p[0], p[1]);
    if (a == nullptr) return 0;
    return a->b < 0.0f ? 1 : -1;
}

}  // namespace

int32_t GEVistaObjeto::ComparaPunto(const GEVistaObjeto& r, const float p[3])
{
    if (r.GetTipo() == TIPO_NINGUNO) return 0;
    const bool encima = r.IsPlanoGeneral() ? r.ValorPlano(p[0], p[1], p[2]) > 0.0f : p[2] > r.GetAlturaPlano();
    if (encima) return r.IsLado() ? -1 : 1;
    if (p[2] < r.punto[2]) return 1;
    if (r.GetTipo() == TIPO_PUNTO || r.GetTipo() == TIPO_CONTORNO) return r.punto[1] < p[1] ? 1 : -1;
    return 0;
}

int32_t GEVistaObjeto::Compara(const GEVistaObjeto& r, const GEVistaObjeto& q)
{
    if (r.GetTipo() == TIPO_NINGUNO || q.GetTipo() == TIPO_NINGUNO) return 0;
    if (const int32_t c = PlanoContra(r, q); c != 0) return c;
    if (const int32_t c = PlanoContra(q, r); c != 0) return -c;
    const bool rPunto = r.GetTipo() == TIPO_PUNTO, qPunto = q.GetTipo() == TIPO_PUNTO;
    if (rPunto && qPunto) return ComparaPuntos(r, q);
    if (rPunto) return ComparaPuntoContorno(r, q);
    if (qPunto) return -ComparaPuntoContorno(q, r);
    return ComparaContornos(r, q);
}
