#include "Juego/Bichos/MarcoLocal.h"

#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Geometria/ReferenciaSolido.h"
#include "Juego/Mapa/VolumenColision.h"
#include "base/PuntoEnPoligono.h"

namespace {

// Radians per binary-angle unit.
constexpr double kRadianesPorUnidad = 1.4629181e-9;

void SenCos(uint32_t angulo, float& seno, float& coseno)
{
    const double a = double(angulo) * kRadianesPorUnidad;
    seno = float(std::sin(a));
    coseno = float(std::cos(a));
}

// Exactly one of the two optional angles given.
bool SoloUnAngulo(const uint32_t* entrada, const uint32_t* salida)
{
    return (entrada == nullptr) != (salida == nullptr);
}

}  // namespace

void TransformaLocalAMundo(const Vector3D* local, const uint32_t* anguloLocal, const Vector3D* basePosicion,
                           const PoligonoMapa* basePoligono, const uint32_t* baseAngulo, Vector3D* mundo,
                           uint32_t* anguloMundo)
{
    if (!local || !basePosicion || !basePoligono || !baseAngulo || !mundo || SoloUnAngulo(anguloLocal, anguloMundo))
        return;
    float s, c;
    SenCos(*baseAngulo, s, c);
    const float x = c * local->x - s * local->y + basePosicion->x;
    const float y = c * local->y + s * local->x + basePosicion->y;
    *mundo = {x, y, basePoligono->GetAlturaEn(x, y) + local->z};
    if (anguloMundo) *anguloMundo = *anguloLocal + *baseAngulo;
}

void TransformaLocalAMundoBicho(const Vector3D* local, const uint32_t* anguloLocal, const Bicho* base, Vector3D* mundo,
                                uint32_t* anguloMundo)
{
    if (!base) return;
    const uint32_t angulo = base->GetAngulo();
    TransformaLocalAMundo(local, anguloLocal, &base->GetPosicion(), base->GetPoligono(), &angulo, mundo, anguloMundo);
}

void TransformaMundoALocal(const Vector3D* mundo, const uint32_t* anguloMundo, const Vector3D* basePosicion,
                           const PoligonoMapa* basePoligono, const uint32_t* baseAngulo, Vector3D* local,
                           uint32_t* anguloLocal)
{
    if (!mundo || !basePosicion || !basePoligono || !baseAngulo || !local || SoloUnAngulo(anguloMundo, anguloLocal))
        return;
    float s, c;
    SenCos(*baseAngulo, s, c);
    const float dx = mundo->x - basePosicion->x, dy = mundo->y - basePosicion->y;
    *local = {s * dy + c * dx, c * dy - s * dx, mundo->z - basePosicion->z};
    if (anguloLocal) *anguloLocal = *anguloMundo - *baseAngulo;
}

void TransformaMundoALocalBicho(const Vector3D* mundo, const uint32_t* anguloMundo, const Bicho* base, Vector3D* local,
                                uint32_t* anguloLocal)
{
    if (!base || !base->GetPoligono()) return;
    const uint32_t angulo = base->GetAngulo();
    TransformaMundoALocal(mundo, anguloMundo, &base->GetPosicion(), base->GetPoligono(), &angulo, local, anguloLocal);
}

bool IsPuntoEnEsfera(VolumenColision* volumen, const Vector3D& punto, const Bicho& bicho)
{
    if (!volumen) return false;
    const Vector3D& p = bicho.GetPosicion();
    const float dx = punto.x - p.x, dy = punto.y - p.y, dz = punto.z - p.z;
    return dx * dx + dy * dy + dz * dz <= volumen->GetRadioCuadrado();
}

bool IsPuntoEnVehiculo(const Vector3D* punto, PoligonoMapa* poligono)
{
    if (!punto || !poligono) return false;
    for (int32_t i = 0; i < poligono->ocupantes.GetCuenta(); ++i) {
        const ReferenciaSolido* solido = poligono->ocupantes[i].get();
        if (!solido || !solido->TieneBicho()) continue;
        const Bicho* bicho = static_cast<const Bicho*>(solido->GetBicho());
        VolumenColision* volumen = bicho->GetVolumenColision();
        if (bicho->GetTipoCompor() != TIPO_COMPOR_VEHICULO || !volumen) continue;
        bool dentro = false;
        switch (volumen->GetTipo()) {
        case VOLUMEN_CILINDRO: dentro = IsPuntoEnEsfera(volumen, *punto, *bicho); break;
        case VOLUMEN_POLIGONO: {
            float s, c;
            SenCos(bicho->GetAngulo(), s, c);
            const float dx = punto->x - bicho->GetPosicion().x, dy = punto->y - bicho->GetPosicion().y;
            // Turned by minus the heading into the footprint's own frame.
            dentro = IsPuntoEnPoligono(volumen->GetContornoLocal(), Punto2D{c * dx + s * dy, c * dy - s * dx});
            break;
        }
        case VOLUMEN_NINGUNO:
        case VOLUMEN_PUNTO: dentro = punto->x == bicho->GetPosicion().x && punto->y == bicho->GetPosicion().y; break;
        default: break;
        }
        if (dentro) return true;
    }
    return false;
}
