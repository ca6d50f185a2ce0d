#include "Juego/Mapa/RecorridoSegmento.h"

#include <cmath>

#include "Juego/Mapa/MallaMapa.h"

namespace {

constexpr float DISTANCIA_CRUCE = 0.2f;
constexpr float T_INICIAL = 0.001f;

}  // namespace

int32_t RecorridoSegmento::Empieza(const Vector3D& inicioSegmento, const Vector3D& fin, PoligonoMapa* poligono)
{
    activo = 0;
    t = tAnterior = 0.0f;
    poligonoCaida = nullptr;
    tramoCruzado = nullptr;
    terminado = 0;
    if (poligono == nullptr) return 1;
    delta = {fin.x - inicioSegmento.x, fin.y - inicioSegmento.y, fin.z - inicioSegmento.z};
    poligonoActual = poligono;
    poligonoAnterior = nullptr;
    // The start is kept even for a walk that is over at once: where it ends is its start.
    inicio = inicioSegmento;
    geometria = GetMallaMapa().GetGeometria(poligono);
    activo = 1;
    if (delta.x == 0.0f && delta.y == 0.0f) {
        t = 1.0f;
        return 0;
    }
    poligonoAnterior = poligono;
    return 0;
}

int32_t RecorridoSegmento::Empieza2d(Punto2D inicioSegmento, Punto2D fin, PoligonoMapa* poligono)
{
    if (poligono != nullptr && !GetMallaMapa().ContienePunto(poligono, inicioSegmento.x, inicioSegmento.y)) {
        activo = 0;
        terminado = 1;
        return 1;
    }
    const int32_t r = Empieza({inicioSegmento.x, inicioSegmento.y, 0.0f}, {fin.x, fin.y, 0.0f}, poligono);
    delta.z = 0.0f;
    return r;
}

bool RecorridoSegmento::Paso(bool cayendo)
{
    if (t >= 1.0f || terminado || poligonoActual == nullptr) return false;
    MallaMapa& malla = GetMallaMapa();
    tAnterior = t;
    TramoPoligono* tramo = nullptr;
    t = malla.CruceRecta(poligonoActual, {inicio.x, inicio.y}, {delta.x, delta.y}, &tramo);
    tramoCruzado = tramo;
    if (t < tAnterior) t = tAnterior;  // a line that leaves nowhere ahead does not walk back
    if (t > 1.0f) return false;
    poligonoAnterior = poligonoActual;
    if (PoligonoMapa* vecino = tramo != nullptr ? malla.GetVecino(tramo) : nullptr) {
        poligonoActual = vecino;
        return true;
    }
    if (cayendo && (malla.GetFlags(poligonoActual) & POLIGONO_SUPERIOR) != 0) {
        const float x = inicio.x + t * delta.x, y = inicio.y + t * delta.y;
        const float z = malla.GetAlturaEn(poligonoActual, x, y);
        if (PoligonoMapa* suelo = malla.GetPoligonoBajoPunto(geometria, x, y, z - 1.0f)) {
            poligonoActual = suelo;
            poligonoCaida = suelo;
            puntoCaida = {x, y, malla.GetAlturaEn(suelo, x, y)};
            return true;
        }
    }
    terminado = 1;
    return false;
}

bool RecorridoSegmento::Siguiente() { return Paso(false); }

bool RecorridoSegmento::Avanza() { return Paso(true); }

// ---- Points --------------------------------------------------------------------------------------

Vector3D RecorridoSegmento::PuntoEn(float u) const
{
    return {inicio.x + u * delta.x, inicio.y + u * delta.y, inicio.z + u * delta.z};
}

float RecorridoSegmento::LongitudDelta() const { return std::sqrt(delta.x * delta.x + delta.y * delta.y); }

void RecorridoSegmento::GetPuntoCruce2d(Punto2D& salida) const
{
    salida = {inicio.x + t * delta.x, inicio.y + t * delta.y};
}

void RecorridoSegmento::GetPunto(Vector3D& salida) const { salida = PuntoEn(t); }

void RecorridoSegmento::GetPuntoSalida(Punto2D& salida) const
{
    const float u = GetMallaMapa().CruceRecta(poligonoActual, {inicio.x, inicio.y}, {delta.x, delta.y}, nullptr);
    salida = {inicio.x + u * delta.x, inicio.y + u * delta.y};
}

void RecorridoSegmento::GetPuntoTrasCruce(Vector3D& salida) const
{
    const float longitud = LongitudDelta();
    if (longitud == 0.0f) {
        salida = inicio;
        return;
    }
    MallaMapa& malla = GetMallaMapa();
    salida = PuntoEn(t + DISTANCIA_CRUCE / longitud);
    if (malla.ContienePunto(poligonoActual, salida.x, salida.y)) return;
    const float u = malla.CruceRecta(poligonoActual, {inicio.x, inicio.y}, {delta.x, delta.y}, nullptr);
    salida = PuntoEn((u + t) / 2.0f);
}

void RecorridoSegmento::GetPuntoAntesCruce(Vector3D& salida) const
{
    MallaMapa& malla = GetMallaMapa();
    PoligonoMapa* dejado = poligonoActual;
    if (tramoCruzado != nullptr && malla.GetVecino(tramoCruzado) != nullptr && poligonoAnterior != nullptr)
        dejado = poligonoAnterior;
    const float longitud = LongitudDelta();
    if (t < T_INICIAL || longitud == 0.0f) {
        salida = inicio;
        return;
    }
    salida = PuntoEn(t - DISTANCIA_CRUCE / longitud);
    if (malla.ContienePunto(dejado, salida.x, salida.y)) return;
    const float u = malla.CruceRectaB(dejado, {inicio.x, inicio.y}, {delta.x, delta.y}, nullptr);
    salida = PuntoEn((u + t) / 2.0f);
}

void RecorridoSegmento::GetPuntoDestinoEnPoligono(Vector3D& salida, const Vector3D& objetivo) const
{
    MallaMapa& malla = GetMallaMapa();
    if (malla.ContienePunto(poligonoActual, objetivo.x, objetivo.y)) {
        salida = objetivo;
        return;
    }
    float x = inicio.x + t * delta.x, y = inicio.y + t * delta.y;
    malla.AcercaAlCentro(poligonoActual, x, y);
    salida.x = x;
    salida.y = y;
}

void GetPuntoFinRecorrido(const RecorridoSegmento& recorrido, Vector3D& salida)
{
    if (recorrido.t < T_INICIAL) {
        salida = recorrido.inicio;
        return;
    }
    MallaMapa& malla = GetMallaMapa();
    const PoligonoMapa* poligono =
        recorrido.poligonoAnterior != nullptr ? recorrido.poligonoAnterior : recorrido.poligonoActual;
    float x = recorrido.inicio.x + recorrido.t * recorrido.delta.x;
    float y = recorrido.inicio.y + recorrido.t * recorrido.delta.y;
    malla.AcercaAlCentro(poligono, x, y);
    salida = {x, y, malla.GetAlturaEn(poligono, x, y)};
}
