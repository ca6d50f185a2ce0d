#include "Juego/Mapa/Fachada.h"

#include <cmath>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/FormaFachada.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Registros/Registros.h"
#include "data/TablaTextos.h"

namespace {

constexpr float ALTURA_RAYO = 100.0f;

}  // namespace

Fachada::~Fachada()
{
    if (configurada) LiberaForma();
}

DescripcionFachada* GetDescripcionDeSolido(const Area* area)
{
    const auto* forma = area != nullptr ? dynamic_cast<const FormaFachada*>(area->forma) : nullptr;
    return forma != nullptr ? forma->descripcion : nullptr;
}

int32_t Fachada::Configura(DescripcionFachada* descripcion)
{
    if (configurada) LiberaForma();
    Reinicia(descripcion != nullptr ? descripcion->escenario : 0);
    FormaVolumen* nueva = RegistroFormasVolumen::CreaPorNombre("Fachada");
    auto* zona = dynamic_cast<FormaFachada*>(nueva);
    if (zona == nullptr || zona->SetFachada(descripcion) != 0) {
        delete nueva;
        LiberaForma();
        return 1;
    }
    forma = zona;
    flags |= AREA_FACHADA;
    numTipo = TIPO_AREA_FACHADA;
    return 0;
}

const char* Fachada::GetTextoTipo() const
{
    return g_TablaTextos != nullptr ? g_TablaTextos->GetTextoNombre("FACH") : nullptr;
}

bool Fachada::ContienePuntoPantalla(const GETransformacion& vista, PuntoPantalla punto)
{
    const DescripcionFachada* d = GetDescripcionDeSolido(this);
    return d != nullptr && (d->flags & FACHADA_LEIDA) && Area::ContienePuntoPantalla(vista, punto);
}

bool Fachada::GetPuntoBajoPantalla(PuntoPantalla punto, const GETransformacion& vista, Vector3D* salida,
                                   PoligonoMapa** poligono)
{
    DescripcionFachada* d = GetDescripcionDeSolido(this);
    if (d == nullptr || d->mapa == nullptr) return false;
    const float pantalla[2] = {static_cast<float>(punto.x), static_cast<float>(punto.y)};
    float u[3], b[3];
    vista.Desproyecta(u, pantalla, ALTURA_RAYO);
    vista.Desproyecta(b, pantalla, -ALTURA_RAYO);
    float l[3], r[3];
    d->GetBase3d(l, r);
    const float bx = r[0] - l[0], by = r[1] - l[1], rx = b[0] - u[0], ry = b[1] - u[1];
    const float det = bx * ry - by * rx;
    if (det == 0.0f || !std::isfinite(det)) return false;
    const float wx = u[0] - l[0], wy = u[1] - l[1];
    const float t = (wx * ry - wy * rx) / det, k = (wx * by - wy * bx) / det;
    float p[3];
    if (t < 0.0f) {
        p[0] = l[0], p[1] = l[1], p[2] = l[2];
    } else if (t > 1.0f) {
        p[0] = r[0], p[1] = r[1], p[2] = r[2];
    } else {
        p[0] = l[0] + t * bx, p[1] = l[1] + t * by, p[2] = ALTURA_RAYO - 2.0f * ALTURA_RAYO * k;
    }
    float delante[3], w[3];
    d->PuntoDelante(p, delante);
    d->mapa->AjustaAPosicionValida(delante, w, nullptr, false);
    GeometriaEscenario* g = GetMallaMapa().GetGeometriaEscenario(d->escenario);
    PoligonoMapa* bajo = g != nullptr ? g->GetPoligonoBajoPunto(w[0], w[1], w[2]) : nullptr;
    if (bajo == nullptr) return false;
    if (salida != nullptr) *salida = Vector3D{w[0], w[1], w[2]};
    if (poligono != nullptr) *poligono = bajo;
    return true;
}
