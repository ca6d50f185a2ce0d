#include "Juego/Mapa/Linea.h"

#include <cfloat>
#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Comun/GrabaCargaReferencias.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/CableDinamico.h"
#include "Juego/Mapa/CuadrilateroPantalla.h"
#include "Juego/Mapa/MallaMapa.h"
#include "base/PuntoEnPoligono.h"
#include "data/GrabaCarga.h"

namespace {

constexpr float MEDIA_BANDA_LINEA = 8.0f;
constexpr float ALTURA_RAYO = 100.0f;

}  // namespace

Linea::~Linea()
{
    if (configurada) LiberaForma();
}

int32_t Linea::Configura(int32_t nuevoEscenario, CableDinamico* nuevoCable)
{
    if (configurada) LiberaForma();
    forma = nullptr;
    lineaPuesta = 1;
    if (Reinicia(nuevoEscenario) == 0) cable = nuevoCable;
    numTipo = TIPO_AREA_LINEA;
    return configurada ? 0 : 1;
}

int32_t Linea::Inicializa()
{
    lineaPuesta = 1;
    forma = nullptr;
    cable = nullptr;
    return 0;
}

bool Linea::GetCuadrilatero(const GETransformacion& vista, ArrayPuntosPequeno& salida) const
{
    float a[3], b[3];
    if (cable == nullptr || !cable->GetExtremos(a, b)) return false;
    const float nx = -(b[1] - a[1]), ny = b[0] - a[0];
    const float l = std::sqrt(nx * nx + ny * ny);
    const float n[2] = {l > 0.0f ? nx / l : 0.0f, l > 0.0f ? ny / l : 0.0f};
    const float m = MEDIA_BANDA_LINEA;
    const float q[4][3] = {{a[0] + m * n[0], a[1] + m * n[1], a[2]},
                           {a[0] - m * n[0], a[1] - m * n[1], a[2]},
                           {b[0] - m * n[0], b[1] - m * n[1], b[2]},
                           {b[0] + m * n[0], b[1] + m * n[1], b[2]}};
    return ProyectaCuadrilatero(vista, q, salida);
}

bool Linea::ContienePuntoPantalla(const GETransformacion& vista, PuntoPantalla punto)
{
    if (!lineaPuesta) return false;
    ArrayPuntosPequeno q;
    if (!GetCuadrilatero(vista, q)) return false;
    return IsPuntoEnPoligono(q.puntos, q.cuenta, Punto2D{static_cast<float>(punto.x), static_cast<float>(punto.y)});
}

bool Linea::GetPuntoBajoPantalla(PuntoPantalla punto, const GETransformacion& vista, Vector3D* salida,
                                 PoligonoMapa** poligono)
{
    return GetPuntoBajoPantalla(punto, vista, salida, poligono, nullptr, nullptr);
}

bool Linea::GetPuntoBajoPantalla(PuntoPantalla punto, const GETransformacion& vista, Vector3D* salida,
                                 PoligonoMapa** poligono, Vector3D* salida2, PoligonoMapa** poligono2)
{
    float a[3], b[3];
    if (cable == nullptr || !cable->GetExtremos(a, b)) return false;
    const float s[2] = {static_cast<float>(punto.x), static_cast<float>(punto.y)};
    float p1[3], p2[3];
    vista.Desproyecta(p1, s, ALTURA_RAYO);
    vista.Desproyecta(p2, s, -ALTURA_RAYO);
    // The sight line's ground track against the cable's: u along A -> B.
    const double ex = b[0] - a[0], ey = b[1] - a[1];
    const double rx = p2[0] - p1[0], ry = p2[1] - p1[1];
    const double det = ex * ry - ey * rx;
    double u = 0.5;
    if (std::fabs(det) > 0.0 && std::isfinite(det)) u = ((p1[0] - a[0]) * ry - (p1[1] - a[1]) * rx) / det;
    const double t = u < 0.0 ? 0.0 : (u > 1.0 ? 1.0 : u);
    Vector3D r{static_cast<float>(a[0] + t * ex), static_cast<float>(a[1] + t * ey),
               static_cast<float>(a[2] + u * (b[2] - a[2]))};
    PoligonoMapa* bajo = nullptr;
    if (poligono != nullptr || poligono2 != nullptr) {
        GeometriaEscenario* g = GetMallaMapa().GetGeometriaEscenario(escenario);
        bajo = g != nullptr ? g->GetPoligonoBajoPunto(r.x, r.y, r.z) : nullptr;
    }
    if (salida != nullptr) *salida = r;
    if (salida2 != nullptr) *salida2 = r;
    if (poligono != nullptr) *poligono = bajo;
    if (poligono2 != nullptr) *poligono2 = bajo;
    return true;
}

int32_t Linea::GrabaCarga(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) {
        cable = nullptr;
        lineaPuesta = 1;
    }
    const int32_t r = Area::GrabaCarga(guardando, flujo);
    if (r != 0 || !configurada) return r;
    if (GrabaCargaValor(guardando, &lineaPuesta, flujo) != 0) return 1;
    // A key that no run-time cable has leaves the line without one.
    return GrabaCargaPunteroCableDinamico(guardando, &cable, flujo) != 0 ? 1 : 0;
}
