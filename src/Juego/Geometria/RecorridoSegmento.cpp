#include "Juego/Geometria/RecorridoSegmento.h"

#include <cmath>

#include "Juego/Geometria/GeometriaEscenario.h"

int32_t RecorridoSegmento::Empieza(const Vector3D& inicioSegmento, const Vector3D& fin, PoligonoMapa* poligono)
{
    *this = RecorridoSegmento();
    if (!poligono) return 1;
    delta = {fin.x - inicioSegmento.x, fin.y - inicioSegmento.y, fin.z - inicioSegmento.z};
    inicio = inicioSegmento;
    poligonoActual = poligono;
    geometria = poligono->geometria;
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
    if (poligono && !poligono->ContienePunto(inicioSegmento)) {
        *this = RecorridoSegmento();
        terminado = 1;
        return 1;
    }
    return Empieza({inicioSegmento.x, inicioSegmento.y, 0.0f}, {fin.x, fin.y, 0.0f}, poligono);
}

bool RecorridoSegmento::Paso(bool cayendo)
{
    if (!activo || t >= 1.0f || terminado) return false;
    const uint32_t limite = geometria ? geometria->GetNumPoligonosTotal() * 2u + 16u : 64u;
    if (++pasos > limite) {
        terminado = 1;
        return false;
    }
    tAnterior = t;
    t = poligonoActual->CruceRecta({inicio.x, inicio.y}, {delta.x, delta.y}, &tramoCruzado);
    if (t < tAnterior) t = tAnterior;  // a line that leaves nowhere ahead does not walk back
    if (t > 1.0f) return false;
    poligonoAnterior = poligonoActual;
    if (tramoCruzado && tramoCruzado->vecino) {
        poligonoActual = tramoCruzado->vecino;
        return true;
    }
    if (cayendo && tramoCruzado && poligonoActual->IsSuperior() && geometria) {
        const Punto2D c = GetPuntoCruce2d();
        const float h = poligonoActual->GetAlturaEn(c.x, c.y);
        PoligonoMapa* suelo = geometria->GetPoligonoBajoPunto(c.x, c.y, h - 1.0f);
        if (suelo) {
            poligonoActual = suelo;
            poligonoCaida = suelo;
            puntoCaida = {c.x, c.y, suelo->GetAlturaEn(c.x, c.y)};
            return true;
        }
    }
    terminado = 1;
    return false;
}

Vector3D RecorridoSegmento::PuntoEn(float u) const
{
    return {inicio.x + u * delta.x, inicio.y + u * delta.y, inicio.z + u * delta.z};
}

float RecorridoSegmento::GetLongitud2d() const { return std::sqrt(delta.x * delta.x + delta.y * delta.y); }

Vector3D RecorridoSegmento::GetPuntoTrasCruce() const
{
    const float l = GetLongitud2d();
    const Vector3D p = l > 0.0f ? PuntoEn(t + 0.2f / l) : PuntoEn(t);
    if (!poligonoActual || poligonoActual->ContienePunto(p.x, p.y)) return p;
    const float u = poligonoActual->CruceRecta({inicio.x, inicio.y}, {delta.x, delta.y}, nullptr);
    return u >= 0.0f ? PuntoEn((u + t) * 0.5f) : p;
}

Vector3D RecorridoSegmento::GetPuntoAntesCruce() const
{
    if (t < 0.001f) return inicio;
    PoligonoMapa* dejado = tramoCruzado && tramoCruzado->vecino ? poligonoAnterior : poligonoActual;
    const float l = GetLongitud2d();
    const Vector3D p = l > 0.0f ? PuntoEn(t - 0.2f / l) : PuntoEn(t);
    if (!dejado || dejado->ContienePunto(p.x, p.y)) return p;
    const float u = dejado->CruceRectaB({inicio.x, inicio.y}, {delta.x, delta.y}, nullptr);
    return u >= 0.0f ? PuntoEn((u + t) * 0.5f) : p;
}

Punto2D RecorridoSegmento::GetPuntoSalida() const
{
    const float u =
        poligonoActual ? poligonoActual->CruceRecta({inicio.x, inicio.y}, {delta.x, delta.y}, nullptr) : -1.0f;
    if (u < 0.0f) return GetPuntoCruce2d();  // it leaves nowhere ahead
    return {inicio.x + u * delta.x, inicio.y + u * delta.y};
}

void RecorridoSegmento::GetPuntoDestinoEnPoligono(Vector3D& salida, const Vector3D& objetivo) const
{
    if (!poligonoActual || poligonoActual->ContienePunto(objetivo.x, objetivo.y)) {
        salida = objetivo;
        return;
    }
    Punto2D c = GetPuntoCruce2d();
    poligonoActual->AcercaAlCentro(c.x, c.y);
    salida.x = c.x;
    salida.y = c.y;
}

Vector3D RecorridoSegmento::GetPuntoFinal(const Vector3D& fin) const
{
    Vector3D p{0.0f, 0.0f, fin.z};
    GetPuntoDestinoEnPoligono(p, fin);
    return p;
}

Vector3D RecorridoSegmento::GetPuntoFinRecorrido() const
{
    if (t < 0.001f) return inicio;
    const PoligonoMapa* p = poligonoAnterior ? poligonoAnterior : poligonoActual;
    Punto2D c = GetPuntoCruce2d();
    if (!p) return {c.x, c.y, inicio.z + t * delta.z};
    p->AcercaAlCentro(c.x, c.y);
    return {c.x, c.y, p->GetAlturaEn(c.x, c.y)};
}
