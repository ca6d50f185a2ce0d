#include "EngineGrafico/Escena/MovimientoCamara.h"

#include <algorithm>
#include <cmath>

#include "data/GrabaCarga.h"

namespace {

void Reinicia(ValorSuavizado& v, uint8_t angular, float velocidadMin)
{
    v = ValorSuavizado{};
    v.Angular = angular;
    v.Terminado = 1;
    v.VelocidadMin = velocidadMin;
}

void Apunta(ValorSuavizado& v, float objetivo, int32_t duracion)
{
    v.Objetivo = objetivo;
    v.Terminado = 0;
    v.Cuenta = 0;
    v.Duracion = duracion;
}

// The frame budget of a turn: a fifth of the signed turn in degrees, 10 to 30 frames.
int32_t Duracion(float giroZona, float giro)
{
    float d = giroZona - giro;
    if (!std::isfinite(d)) return 10;
    d = std::fmod(d, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return std::clamp(static_cast<int32_t>(d * 0.2f), 10, 30);
}

}  // namespace

void MovimientoCamara::Inicializa()
{
    Inicializado = 1;
    Activo = 0;
    NumEscenario = 0;
    Zona = -1;
    Objetivo = nullptr;
    Reinicia(Giro, 1, 1.0f);
    Reinicia(Inclinacion, 1, 1.0f);
    Reinicia(Zoom, 0, 0.006f);
    Posicion = PosicionSuavizada{};
    Posicion.Terminado = 1;
}

void MovimientoCamara::Paso(float giro, float inclinacion, float zoom, const float centro[2], const GETransformacion& t)
{
    Giro.Actualiza(giro);
    Inclinacion.Actualiza(inclinacion);
    Zoom.Actualiza(zoom);
    Posicion.Actualiza(centro, t);
    if (Giro.Terminado && Inclinacion.Terminado && Zoom.Terminado) Activo = 0;
}

void MovimientoCamara::SigueObjetivo(const MundoMovimientoCamara* mundo, float x, float y, float z,
                                     PoligonoMapa* poligono, float giro, float inclinacion, float zoom,
                                     const float centro[2], const GETransformacion& transformacion)
{
    if (!poligono || !mundo) {
        Activo = 0;
        return;
    }
    const int32_t escenario = mundo->GetIndiceGeometria(poligono);
    if (escenario < 0 || escenario >= mundo->GetNumGeometrias() || escenario >= mundo->GetNumEscenarios()) {
        Activo = 0;
        return;
    }
    ZonaCamaraMovimiento zona;
    if (!mundo->BuscaZona(escenario, poligono, &zona)) {
        Activo = 0;
        return;
    }
    if (escenario == NumEscenario && zona.zona == Zona && zona.tipo != 1) return;
    Zona = zona.zona;
    NumEscenario = escenario;
    Objetivo = poligono;
    if (!Activo) {
        Giro.Velocidad = Inclinacion.Velocidad = Zoom.Velocidad = 0.0f;
        Posicion.Velocidad[0] = Posicion.Velocidad[1] = 0.0f;
    }
    Activo = 1;
    const int32_t n = Duracion(zona.giro, giro);
    Apunta(Giro, zona.giro, n);
    Apunta(Inclinacion, zona.inclinacion, n);
    Apunta(Zoom, zona.zoom, n);
    const float punto[3] = {x, y, z};
    const float* objetivo = zona.tipo == 1 ? punto : zona.posicion;
    for (int32_t i = 0; i < 3; ++i) Posicion.Objetivo[i] = objetivo[i];
    Posicion.Terminado = 0;
    Posicion.Cuenta = 0;
    Posicion.Duracion = n;
    Paso(giro, inclinacion, zoom, centro, transformacion);
}

void MovimientoCamara::Actualiza(float giro, float inclinacion, float zoom, const float centro[2],
                                 const GETransformacion& transformacion)
{
    Paso(giro, inclinacion, zoom, centro, transformacion);
}

int32_t MovimientoCamara::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo, GrabaCargaPoligonoCamara poligono)
{
    MovimientoCamara m = *this;
    uint8_t cabecera[4] = {m.Inicializado, m.Activo, 0, 0};
    if (GrabaCargaBytes(flujo, direccion, cabecera, 4) || GrabaCargaValor(direccion, &m.NumEscenario, flujo) ||
        GrabaCargaValor(direccion, &m.Zona, flujo) || poligono(direccion, &m.Objetivo, flujo) ||
        m.Giro.GrabaCarga(direccion, flujo) || m.Inclinacion.GrabaCarga(direccion, flujo) ||
        m.Zoom.GrabaCarga(direccion, flujo) || m.Posicion.GrabaCarga(direccion, flujo))
        return 1;
    if (!direccion) {
        m.Inicializado = cabecera[0] ? 1 : 0;
        m.Activo = cabecera[1] ? 1 : 0;
        *this = m;
    }
    return 0;
}
