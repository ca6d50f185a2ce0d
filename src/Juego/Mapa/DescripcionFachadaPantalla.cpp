// The facade under the cursor: exits, fences, the top, the foot and the elements on the top edge.
#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/MallaMapa.h"

namespace {

constexpr float ALTURA_RAYO = 100.0f;
constexpr float SOBRE_SUELO = 9.0f;
constexpr float DETRAS_VALLA = 22.15f;
constexpr float DETRAS_SALIDA = 4.71f;

struct Rayo {
    float u[3], d[3];
};

Rayo RayoPuntero(PuntoPantalla punto, const GETransformacion& vista)
{
    const float s[2] = {static_cast<float>(punto.x), static_cast<float>(punto.y)};
    Rayo r;
    vista.Desproyecta(r.u, s, ALTURA_RAYO);
    vista.Desproyecta(r.d, s, -ALTURA_RAYO);
    return r;
}

// The ray's ground track against the segment a-b: t along the segment, k along the ray.
bool Cruce(const Rayo& r, const float a[3], const float b[3], float& t, float& k)
{
    const float ex = b[0] - a[0], ey = b[1] - a[1], rx = r.d[0] - r.u[0], ry = r.d[1] - r.u[1];
    const float det = ex * ry - ey * rx;
    if (det == 0.0f || !std::isfinite(det)) return false;
    const float wx = r.u[0] - a[0], wy = r.u[1] - a[1];
    t = (wx * ry - wy * rx) / det;
    k = (wx * ey - wy * ex) / det;
    return std::isfinite(t) && std::isfinite(k);
}

PoligonoMapa* SueloBajo(int32_t escenario, const float p[3])
{
    GeometriaEscenario* g = GetMallaMapa().GetGeometriaEscenario(escenario);
    return g != nullptr ? g->GetPoligonoBajoPunto(p[0], p[1], p[2] + SOBRE_SUELO) : nullptr;
}

}  // namespace

bool DescripcionFachada::CruceBase(PuntoPantalla punto, const GETransformacion& vista, float& t, float& k) const
{
    if (puntos.size() < 2) return false;
    return Cruce(RayoPuntero(punto, vista), puntos[0].v, puntos[1].v, t, k);
}

int32_t DescripcionFachada::AristaBajoCursor(PuntoPantalla punto, const GETransformacion& vista, float cruce[3]) const
{
    const size_t n = puntos.size();
    if (n < 4) return -1;
    const Rayo r = RayoPuntero(punto, vista);
    for (size_t i = 2; i + 1 < n; ++i) {
        const float* a = puntos[i].v;
        const float* b = puntos[i + 1].v;
        float t = 0.0f, k = 0.0f;
        if (!Cruce(r, a, b, t, k) || t < 0.0f || t > 1.0f) continue;
        for (int j = 0; j < 3; ++j) cruce[j] = a[j] + t * (b[j] - a[j]);
        return static_cast<int32_t>(i) - 2;
    }
    return -1;
}

bool DescripcionFachada::IsSalidaBajoCursor(PuntoPantalla punto, const GETransformacion& vista)
{
    float c[3];
    const int32_t arista = elementos.empty() ? -1 : AristaBajoCursor(punto, vista, c);
    const ElementoFachada* e = arista >= 0 ? BuscaElementoPorArista(arista) : nullptr;
    return e != nullptr && e->tipo == ELEMENTO_SALIDA;
}

bool DescripcionFachada::IsVallaBajoCursor(PuntoPantalla punto, const GETransformacion& vista)
{
    float c[3];
    const int32_t arista = elementos.empty() ? -1 : AristaBajoCursor(punto, vista, c);
    const ElementoFachada* e = arista >= 0 ? BuscaElementoPorArista(arista) : nullptr;
    return e != nullptr && e->tipo == ELEMENTO_VALLA;
}

bool DescripcionFachada::IsCimaBajoCursor(PuntoPantalla punto, const GETransformacion& vista, float salida[3])
{
    float t = 0.0f, k = 0.0f;
    if (mapa == nullptr || !CruceBase(punto, vista, t, k) || t < 0.0f || t > 1.0f) return false;
    const float p[3] = {puntos[0].v[0] + t * (puntos[1].v[0] - puntos[0].v[0]),
                        puntos[0].v[1] + t * (puntos[1].v[1] - puntos[0].v[1]), ALTURA_RAYO - 2.0f * ALTURA_RAYO * k};
    if (!mapa->IsPuntoSobreCima(p)) return false;
    if (salida != nullptr) {
        for (int i = 0; i < 3; ++i) salida[i] = p[i];
    }
    return true;
}

int32_t DescripcionFachada::GetPoligonoEnFachada(PuntoPantalla punto, const GETransformacion& vista, float salida[3],
                                                 PoligonoMapa** poligono)
{
    float t = 0.0f, k = 0.0f;
    if (salida == nullptr || !CruceBase(punto, vista, t, k)) return 0;
    const float p[3] = {puntos[0].v[0] + t * (puntos[1].v[0] - puntos[0].v[0]),
                        puntos[0].v[1] + t * (puntos[1].v[1] - puntos[0].v[1]), GetAlturaBaseEn(t)};
    if (AjustaPunto(p, salida, true) != 0) return 0;
    PoligonoMapa* suelo = SueloBajo(escenario, salida);
    if (suelo == nullptr) return 0;
    salida[2] = suelo->GetAlturaEn(salida[0], salida[1]);
    if (poligono != nullptr) *poligono = suelo;
    return (flags & FACHADA_BASE_INACCESIBLE) ? 0 : 1;
}

bool DescripcionFachada::BuscaPuntoEnFachada(PuntoPantalla punto, const GETransformacion& vista, float salida[3],
                                             void** objeto, int32_t* tipo, PoligonoMapa** poligono)
{
    if (elementos.empty() || salida == nullptr) return false;
    float c[3];
    const int32_t arista = AristaBajoCursor(punto, vista, c);
    if (arista < 0) return false;
    const ElementoFachada* e = BuscaElementoPorArista(arista);
    if (e == nullptr) {
        // The element whose edge end lies nearest the crossing; that end becomes the point.
        float mejor = 0.0f, extremoMejor[3] = {c[0], c[1], c[2]};
        const size_t n = puntos.size();
        for (const ElementoFachada& otro : elementos) {
            const size_t i = static_cast<size_t>(otro.arista) + 2;
            if (otro.GetObjeto() == nullptr || otro.arista < 0 || i + 1 >= n) continue;
            for (const float* x : {puntos[i].v, puntos[i + 1].v}) {
                const float dx = x[0] - c[0], dy = x[1] - c[1], dz = x[2] - c[2];
                const float d2 = dx * dx + dy * dy + dz * dz;
                if (e == nullptr || d2 < mejor) {
                    e = &otro, mejor = d2;
                    for (int j = 0; j < 3; ++j) extremoMejor[j] = x[j];
                }
            }
        }
        if (e == nullptr) return false;
        for (int j = 0; j < 3; ++j) c[j] = extremoMejor[j];
    }
    const float atras = e->tipo == ELEMENTO_VALLA ? DETRAS_VALLA : e->tipo == ELEMENTO_SALIDA ? DETRAS_SALIDA : 0.0f;
    c[0] += atras * normalDetras[0];
    c[1] += atras * normalDetras[1];
    if (objeto != nullptr) *objeto = e->GetObjeto();
    if (tipo != nullptr) *tipo = e->tipo;
    if (poligono != nullptr) {
        PoligonoMapa* suelo = SueloBajo(escenario, c);
        if (suelo == nullptr) return false;
        c[2] = suelo->GetAlturaEn(c[0], c[1]);
        *poligono = suelo;
    }
    for (int j = 0; j < 3; ++j) salida[j] = c[j];
    return true;
}
