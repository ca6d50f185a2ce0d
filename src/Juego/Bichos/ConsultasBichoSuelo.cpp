// Entity queries over the floor: points at a distance along a direction or beyond another point,
// free points next to a position, the projection off an edge, walks that say whether a line is
// blocked and rays from a position.
#include <cmath>

#include "Juego/Bichos/Bicho.h"
#include "Juego/Bichos/ColocacionBicho.h"
#include "Juego/Bichos/ConsultasBicho.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Geometria/PoligonoMapa.h"
#include "Juego/Mapa/VolumenColision.h"

namespace {

constexpr double RADIANES_POR_BINARIO = 3.14159265358979323846 / 2147483648.0;
// The step limits of the free-way tests of these queries.
constexpr float LIMITE_PASO = 10.0f;

const GeometriaEscenario* GeometriaDe(const PoligonoMapa* poligono)
{
    return poligono != nullptr ? poligono->geometria : nullptr;
}

// The polygon under the point, else the one above it, with the point's z set on it.
PoligonoMapa* PonEnSuelo(const GeometriaEscenario* geometria, Vector3D& p)
{
    PoligonoMapa* suelo = geometria->GetPoligonoBajoPunto(p.x, p.y, p.z);
    if (suelo == nullptr) suelo = geometria->GetPoligonoEncima(p.x, p.y, p.z);
    if (suelo != nullptr) p.z = suelo->GetAlturaEn(p.x, p.y);
    return suelo;
}

// One unit back from `p` toward `hacia` (nothing when they coincide).
Vector3D UnaUnidadHacia(const Vector3D& p, const Vector3D& hacia)
{
    const float dx = hacia.x - p.x, dy = hacia.y - p.y, dz = hacia.z - p.z;
    const float l = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (l <= 0.0f) return p;
    return {p.x + dx / l, p.y + dy / l, p.z + dz / l};
}

// Whether the floor walk of the bicho's mobility class from its place to the point is free.
bool CaminoLibre(const Bicho* bicho, const Vector3D& punto, const FlagsMovimiento* flags)
{
    const GeometriaEscenario* geometria = GeometriaDe(bicho->GetPoligono());
    if (geometria == nullptr) return true;
    PoligonoMapa* salida = nullptr;
    Vector3D alcanzado;
    return geometria->MueveHastaConVolumen(bicho->GetPosicion(), punto, bicho->GetPoligono(), bicho->GetTipoColision(),
                                           &salida, &alcanzado, flags, nullptr);
}

float RadioVolumen(const Bicho* bicho)
{
    return bicho->GetVolumenColision() != nullptr ? bicho->GetVolumenColision()->GetRadio() : 0.0f;
}

}  // namespace

PosicionObjetivo PuntoEnDireccion(const PosicionObjetivo& posicion, uint32_t anguloA, float distancia, uint32_t anguloB)
{
    const double angulo = static_cast<int32_t>(anguloA + anguloB) * RADIANES_POR_BINARIO;
    Vector3D punto{posicion.posicion.x + static_cast<float>(std::cos(angulo)) * distancia,
                   posicion.posicion.y + static_cast<float>(std::sin(angulo)) * distancia, posicion.posicion.z};
    const GeometriaEscenario* geometria = GeometriaDe(posicion.poligono);
    if (geometria == nullptr) return {punto, nullptr};
    PoligonoMapa* salida = nullptr;
    Vector3D alcanzado;
    if (!geometria->IsCaminoLibre(posicion.posicion, punto, posicion.poligono, LIMITE_PASO, LIMITE_PASO, &salida,
                                  &alcanzado, nullptr))
        punto = UnaUnidadHacia(punto, posicion.posicion);
    return {punto, salida};
}

PosicionObjetivo PuntoADistanciaHacia(const PosicionObjetivo& a, const PosicionObjetivo& b, float distancia)
{
    const float dx = b.posicion.x - a.posicion.x, dy = b.posicion.y - a.posicion.y, dz = b.posicion.z - a.posicion.z;
    const float l = std::sqrt(dx * dx + dy * dy + dz * dz);
    Vector3D punto = b.posicion;
    if (l > 0.0f)
        punto = {b.posicion.x + dx / l * distancia, b.posicion.y + dy / l * distancia,
                 b.posicion.z + dz / l * distancia};
    const GeometriaEscenario* geometria = GeometriaDe(b.poligono);
    if (geometria == nullptr) return {punto, nullptr};
    PoligonoMapa* suelo = PonEnSuelo(geometria, punto);
    if (!geometria->IsCaminoLibre(b.posicion, punto, b.poligono, LIMITE_PASO, LIMITE_PASO, nullptr, nullptr, nullptr)) {
        punto = UnaUnidadHacia(punto, b.posicion);
        suelo = PonEnSuelo(geometria, punto);
    }
    return {punto, suelo};
}

bool PuntoLibreJuntoAFlags(const PosicionObjetivo& posicion, const Bicho* bicho, int32_t flag1, int32_t flag2,
                           PosicionObjetivo& salida)
{
    if (bicho == nullptr || posicion.poligono == nullptr) return false;
    // The point itself when its floor suits the bicho, else the one the world finds near it.
    PoligonoMapa* poligono = nullptr;
    Vector3D punto;
    if (!BuscaPosicionValidaBicho(posicion.posicion, posicion.poligono, bicho, &poligono, &punto, flag1,
                                  static_cast<uint32_t>(flag2)) ||
        poligono == nullptr)
        return false;
    salida.posicion = punto;
    salida.poligono = poligono;
    return true;
}

bool PuntoLibreJuntoA(const PosicionObjetivo& posicion, const Bicho* bicho, PosicionObjetivo& salida)
{
    return PuntoLibreJuntoAFlags(posicion, bicho, 0, 0, salida);
}

bool ProyectaSobreTramo(const Vector3D& punto, const RegistroTramo& tramo, float distancia,
                        const FlagsMovimiento* flags, Vector3D& puntoSalida, PoligonoMapa*& poligonoSalida,
                        int32_t clase)
{
    poligonoSalida = nullptr;
    const GeometriaEscenario* geometria = GeometriaDe(tramo.poligono);
    if (geometria == nullptr) return false;
    const float ex = tramo.fin.x - tramo.inicio.x, ey = tramo.fin.y - tramo.inicio.y;
    const float largo2 = ex * ex + ey * ey;
    if (largo2 <= 0.0f) return false;
    float t = ((punto.x - tramo.inicio.x) * ex + (punto.y - tramo.inicio.y) * ey) / largo2;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    Vector3D pie{tramo.inicio.x + t * ex, tramo.inicio.y + t * ey, tramo.inicio.z};
    // A little inside the polygon, toward its centre.
    const float cx = tramo.poligono->centro.x - pie.x, cy = tramo.poligono->centro.y - pie.y;
    const float d2 = cx * cx + cy * cy;
    if (d2 > 0.0f) {
        const float paso = d2 >= 0.2f ? 0.2f : d2 * 0.5f;
        const float l = std::sqrt(d2);
        pie.x += cx / l * paso;
        pie.y += cy / l * paso;
    }
    pie.z = tramo.poligono->GetAlturaEn(pie.x, pie.y);
    const float l = std::sqrt(largo2);
    const Vector3D destino{pie.x - ey / l * distancia, pie.y + ex / l * distancia, pie.z};
    // A free walk reaches the destination; a stopped one says where it stopped.
    puntoSalida = destino;
    geometria->MueveHastaConVolumen(pie, destino, tramo.poligono, clase, &poligonoSalida, &puntoSalida, flags, nullptr);
    return poligonoSalida != nullptr;
}

bool PruebaRayoDesdePos(const PosicionObjetivo& posicion, uint32_t angulo, const Bicho* bicho)
{
    const GeometriaEscenario* geometria = GeometriaDe(posicion.poligono);
    if (geometria == nullptr || bicho == nullptr) return false;
    PoligonoMapa* salida = nullptr;
    Vector3D punto;
    TramoPoligono* tramo = nullptr;
    return geometria->IntersectaRayoAngulo(posicion.posicion, angulo, 0, posicion.poligono, &salida, &punto, &tramo);
}

bool LineaBloqueadaHastaPunto(const Bicho* bicho, const Vector3D& punto, const FlagsMovimiento* flags)
{
    return bicho != nullptr && !CaminoLibre(bicho, punto, flags);
}

bool LineaBloqueadaEntreBichos(const Bicho* bicho, const Bicho* otro, const FlagsMovimiento* flags)
{
    return bicho != nullptr && otro != nullptr && !CaminoLibre(bicho, otro->GetPosicion(), flags);
}

bool BichoAlAlcanceYVisible(const Bicho* bicho, const Bicho* otro, const FlagsMovimiento* flags, float distanciaCuad)
{
    return bicho != nullptr && otro != nullptr && DistanciaCuadBichos(bicho, otro) < distanciaCuad &&
           CaminoLibre(bicho, otro->GetPosicion(), flags);
}

bool PosAlAlcanceYVisible(const Bicho* bicho, const PosicionObjetivo& posicion, const FlagsMovimiento* flags,
                          float distanciaCuad)
{
    return bicho != nullptr && BichoEnEscenarioDePos(bicho, posicion) &&
           DistanciaCuadBichoPos(bicho, posicion) < distanciaCuad && CaminoLibre(bicho, posicion.posicion, flags);
}

bool BichosEnContacto(const Bicho* bicho, const Bicho* otro, const FlagsMovimiento* flags)
{
    if (bicho == nullptr || otro == nullptr) return false;
    const float alcance = RadioVolumen(bicho) + RadioVolumen(otro) + 7.0f;
    return DistanciaCuadBichos(bicho, otro) < alcance * alcance && CaminoLibre(bicho, otro->GetPosicion(), flags);
}
