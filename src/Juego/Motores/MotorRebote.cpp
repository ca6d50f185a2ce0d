// The bounce motor's flight: the step under gravity walked through the floor polygons, the
// bounces off walls and floor, and its save block.
#include "Juego/Motores/MotorRebote.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "data/FlujoGrabaCarga.h"
#include "data/GrabaCarga.h"

namespace {

// Walks of one step: each bounce walks again, and a step that keeps bouncing (a corner that sends
// the object back and forth) ends without moving it this tick.
constexpr int32_t MAX_TRAMOS_VUELO = 16;

float Modulo2D(float x, float y) { return std::sqrt(x * x + y * y); }

// The point mirrored across the line of the edge from `a` to `b` (2D; z kept). Beyond the ends of
// the edge the distance is taken to the nearer end, on the same side.
Vector3D Refleja(const Vector3D& e, const Punto2D& a, const Punto2D& b)
{
    const float bx = b.x - a.x, by = b.y - a.y;
    const float largo = Modulo2D(bx, by);
    if (!(largo > 0.0f)) return e;
    const float ex = e.x - a.x, ey = e.y - a.y;
    const float t = ex * bx + ey * by;
    // Positive on the side the normal (-by, bx) points to.
    const float cruz = bx * ey - by * ex;
    const float lado = cruz >= 0.0f ? 1.0f : -1.0f;
    float distancia;
    if (t < 0.0f)
        distancia = Modulo2D(ex, ey) * lado;
    else if (t > largo * largo)
        distancia = Modulo2D(e.x - b.x, e.y - b.y) * lado;
    else
        distancia = cruz / largo;
    const float nx = -by / largo, ny = bx / largo;
    return Vector3D{e.x - 2.0f * distancia * nx, e.y - 2.0f * distancia * ny, e.z};
}

}  // namespace

MotorRebote::MotorRebote() = default;

MotorRebote::~MotorRebote() = default;

int32_t MotorRebote::Libera() { return Motor::Libera(); }

int32_t MotorRebote::Inicia(Bicho* dueno)
{
    Libera();
    if (SetBicho(dueno) != 0) {
        Libera();
        return 1;
    }
    estado = MOV_EN_CURSO;
    return 0;
}

int32_t MotorRebote::InicioTick()
{
    if (estado != MOV_EN_CURSO || bicho == nullptr) return 0;
    velocidad.z -= REBOTE_GRAVEDAD;
    const Vector3D origen = bicho->GetPosicion();
    Vector3D inicio = origen;
    Vector3D fin{origen.x + velocidad.x, origen.y + velocidad.y, origen.z + velocidad.z};
    PoligonoMapa* poligono = bicho->GetPoligono();
    for (int32_t tramos = 0; tramos < MAX_TRAMOS_VUELO; ++tramos) {
        if (poligono == nullptr || poligono->geometria == nullptr) return 0;
        const GeometriaEscenario& geometria = *poligono->geometria;
        PoligonoMapa* ultimo = nullptr;
        Vector3D parada = inicio;
        TramoPoligono* tramo = nullptr;
        if (geometria.IsCaminoLibreAltura(inicio, fin, poligono, &ultimo, &parada, &tramo)) {
            bicho->SetPosicion(fin, ultimo, bicho->GetAngulo());
            return Motor::InicioTick();
        }
        if (ultimo == nullptr) return 0;  // the walk could not start from that polygon
        if (tramo != nullptr) {
            if (tramo->vecino == nullptr || tramo->origen == nullptr || tramo->destino == nullptr) {
                estado = MOV_BLOQUEADO;  // the border of the map
                return 0;
            }
            fin = Refleja(fin, *tramo->origen, *tramo->destino);
            const float rapidez = Modulo2D(velocidad.x, velocidad.y) * REBOTE_PARED;
            const float dx = fin.x - parada.x, dy = fin.y - parada.y;
            const float largo = Modulo2D(dx, dy);
            if (largo > 0.0f) {
                velocidad.x = dx / largo * rapidez;
                velocidad.y = dy / largo * rapidez;
            } else {
                velocidad.x *= REBOTE_PARED;
                velocidad.y *= REBOTE_PARED;
            }
            poligono = geometria.GetPoligonoDestino(parada, fin, ultimo);
            if (poligono == nullptr) {
                estado = MOV_BLOQUEADO;  // thrown back off the map
                return 0;
            }
            inicio = fin;
            continue;
        }
        // The end lies under the floor: it bounces up from it.
        fin.z += (parada.z - fin.z) * REBOTE_ALZA_SUELO;
        velocidad.x *= REBOTE_SUELO_HORIZONTAL;
        velocidad.y *= REBOTE_SUELO_HORIZONTAL;
        velocidad.z *= REBOTE_SUELO_VERTICAL;
        if (Modulo2D(velocidad.x, velocidad.y) <= REBOTE_VELOCIDAD_REPOSO) estado = MOV_TERMINADO;
        poligono = geometria.GetPoligonoDestino(parada, fin, ultimo);
        if (estado == MOV_TERMINADO) return 0;
    }
    return 0;
}

int32_t MotorRebote::Serializa(int32_t guardando, FlujoGrabaCarga* flujo)
{
    if (!guardando) velocidad = Vector3D();
    const int32_t base = SerializaBase(guardando, flujo);
    if (base != 0 || !configurado) return base;
    if (GrabaCargaVector(guardando, &velocidad, flujo) == 0 &&
        (guardando || (std::isfinite(velocidad.x) && std::isfinite(velocidad.y) && std::isfinite(velocidad.z))))
        return 0;
    if (!guardando) {
        Libera();
        velocidad = Vector3D();
    }
    return 1;
}
