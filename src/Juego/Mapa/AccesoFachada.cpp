#include "Juego/Mapa/AccesoFachada.h"

#include "Juego/Mapa/DatosPublicadosMapa.h"
#include "Juego/Mapa/DescripcionFachada.h"
#include "Juego/Mapa/MallaMapa.h"
#include "Juego/Navegacion/Geometria2D.h"

namespace {

// The floor is looked for from this far above the point, so that a point lying on it finds it.
constexpr float SOBRE_SUELO_ACCESO = 1.0f;
// ... and this far in front of the facade: a facade standing on the edge of its floor has its base
// on that edge, which belongs to the floor on one side only, not always the front one.
constexpr float DELANTE_SUELO_ACCESO = 0.1f;

}  // namespace

bool PuntoAccesoFachada(const Vector3D& observador, const DescripcionFachada& fachada, AccesoFachada& resultado)
{
    resultado = AccesoFachada();
    if (fachada.GetNumPuntos() < 2) return false;
    float izquierda[3], derecha[3];
    fachada.GetBase3d(izquierda, derecha);
    const float t =
        ParametroAcceso({izquierda[0], izquierda[1]}, {derecha[0], derecha[1]}, {observador.x, observador.y});
    const float enBase[3] = {izquierda[0] + t * (derecha[0] - izquierda[0]),
                             izquierda[1] + t * (derecha[1] - izquierda[1]), fachada.GetAlturaBaseEn(t)};
    float w[3];
    if (fachada.AjustaPunto(enBase, w, false) != 0) return false;

    MallaMapa& malla = GetMallaMapa();
    PoligonoMapa* suelo = malla.GetPoligonoBajoPunto(
        malla.GetGeometriaEscenario(fachada.escenario), w[0] + DELANTE_SUELO_ACCESO * fachada.normalFrente[0],
        w[1] + DELANTE_SUELO_ACCESO * fachada.normalFrente[1], w[2] + SOBRE_SUELO_ACCESO);
    if (suelo == nullptr) return false;
    resultado.punto = {w[0], w[1], malla.GetAlturaEn(suelo, w[0], w[1])};
    resultado.poligono = suelo;

    // The fences, in the order the facade lists them: the first of two equally near ones is kept.
    float mejor = 0.0f;
    const Punto2D o{observador.x, observador.y};
    for (const ElementoFachada& e : fachada.elementos) {
        if (e.tipo != ELEMENTO_VALLA) continue;
        const DatosValla* datos = GetDatosValla(e.valla);
        if (datos == nullptr) continue;
        const float d =
            DistanciaCuadradaPuntoSegmento({datos->posIni.x, datos->posIni.y}, {datos->posFin.x, datos->posFin.y}, o);
        if (resultado.valla == nullptr || d < mejor) {
            mejor = d;
            resultado.valla = e.valla;
            resultado.datosValla = datos;
        }
    }
    return true;
}
