#include "EngineGrafico/Escena/SuavizadoCamara.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "EngineGrafico/Objetos3D/GETransformacion.h"
#include "data/GrabaCarga.h"

namespace {

float EnvuelveGrados(float d)
{
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
}

float Acota(float v, float limite) { return std::min(std::max(v, -limite), limite); }

}  // namespace

void ValorSuavizado::Actualiza(float valorActual)
{
    Valor = valorActual;
    float d = Objetivo - Valor;
    if (Angular) d = EnvuelveGrados(d);
    const float f = std::fabs(d);
    if (Cuenta == 0) {
        VelocidadMax = Duracion > 0 ? f / static_cast<float>(Duracion) : f;
        if (VelocidadMax < VelocidadMin) VelocidadMax = VelocidadMin;
        AceleracionMax =
            std::max({std::fabs(Velocidad), std::fabs(Velocidad - VelocidadMax), std::fabs(VelocidadMax)}) *
            0.33333334f;
        DistanciaParada = f * 0.01f;
        DistanciaFrenado = f * 0.16666667f;
    }
    if (f > DistanciaParada) {
        const float permitida =
            f > DistanciaFrenado ? VelocidadMax : VelocidadMax * (f / DistanciaFrenado * 0.9f + 0.1f);
        if (f >= permitida) {
            float paso = Acota(d, permitida);
            if (std::fabs(paso - Velocidad) > AceleracionMax)
                paso = Velocidad + Acota(paso - Velocidad, AceleracionMax);
            Velocidad = paso;
            Valor = valorActual + paso;
            if (Angular) Valor = EnvuelveGrados(Valor);
        } else {
            Valor = Objetivo;
        }
    } else {
        Terminado = 1;
    }
    if (Cuenta < INT32_MAX) ++Cuenta;
}

void PosicionSuavizada::Actualiza(const float centroActual[2], const GETransformacion& transformacion)
{
    Actual[0] = centroActual[0];
    Actual[1] = centroActual[1];
    float p[2];
    transformacion.Proyecta(p, Objetivo);
    const float d[2] = {p[0] - Actual[0], p[1] - Actual[1]};
    const float dist = std::hypot(d[0], d[1]);
    const int32_t restantes = static_cast<int32_t>(std::clamp<int64_t>(int64_t{Duracion} - Cuenta, 1, 1000));
    VelocidadMax = dist / static_cast<float>(restantes);
    AceleracionMax = VelocidadMax * 0.33333334f;
    MitadVelocidad = VelocidadMax * 0.5f;
    DistanciaFrenado = VelocidadMax * 0.16666667f;
    const float permitida =
        dist > DistanciaFrenado ? VelocidadMax : VelocidadMax * (dist / DistanciaFrenado * 0.9f + 0.1f);
    if (dist >= MitadVelocidad && dist > 0.0f) {
        if (dist >= permitida) {
            float deseado[2] = {d[0], d[1]};
            if (dist > permitida) {
                deseado[0] *= permitida / dist;
                deseado[1] *= permitida / dist;
            }
            const float cambio[2] = {deseado[0] - Velocidad[0], deseado[1] - Velocidad[1]};
            const float largo = std::hypot(cambio[0], cambio[1]);
            if (largo > AceleracionMax) {
                Velocidad[0] += cambio[0] * AceleracionMax / largo;
                Velocidad[1] += cambio[1] * AceleracionMax / largo;
            } else {
                Velocidad[0] = deseado[0];
                Velocidad[1] = deseado[1];
            }
            Actual[0] += Velocidad[0];
            Actual[1] += Velocidad[1];
        } else {
            Actual[0] = p[0];
            Actual[1] = p[1];
        }
    } else {
        Terminado = 1;
    }
    if (Cuenta < INT32_MAX) ++Cuenta;
}

namespace {

// A flag byte and its three bytes of padding.
int32_t GrabaCargaBandera(int32_t direccion, uint8_t* bandera, FlujoGrabaCarga* flujo)
{
    uint8_t bytes[4] = {*bandera, 0, 0, 0};
    if (GrabaCargaBytes(flujo, direccion, bytes, 4)) return 1;
    *bandera = bytes[0];
    return 0;
}

}  // namespace

int32_t ValorSuavizado::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    ValorSuavizado v = *this;
    if (GrabaCargaBandera(direccion, &v.Angular, flujo) || GrabaCargaValor(direccion, &v.Objetivo, flujo) ||
        GrabaCargaValor(direccion, &v.Valor, flujo) || GrabaCargaValor(direccion, &v.Velocidad, flujo) ||
        GrabaCargaBandera(direccion, &v.Terminado, flujo) || GrabaCargaValor(direccion, &v.Cuenta, flujo) ||
        GrabaCargaValor(direccion, &v.Duracion, flujo) || GrabaCargaValor(direccion, &v.VelocidadMax, flujo) ||
        GrabaCargaValor(direccion, &v.AceleracionMax, flujo) ||
        GrabaCargaValor(direccion, &v.DistanciaFrenado, flujo) ||
        GrabaCargaValor(direccion, &v.DistanciaParada, flujo) || GrabaCargaValor(direccion, &v.VelocidadMin, flujo))
        return 1;
    if (!direccion) *this = v;
    return 0;
}

int32_t PosicionSuavizada::GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo)
{
    PosicionSuavizada p = *this;
    for (float& f : p.Objetivo)
        if (GrabaCargaValor(direccion, &f, flujo)) return 1;
    for (float& f : p.Actual)
        if (GrabaCargaValor(direccion, &f, flujo)) return 1;
    for (float& f : p.Velocidad)
        if (GrabaCargaValor(direccion, &f, flujo)) return 1;
    uint8_t reservado[4] = {0, 0, 0, 0};
    if (GrabaCargaBandera(direccion, &p.Terminado, flujo) || GrabaCargaValor(direccion, &p.Cuenta, flujo) ||
        GrabaCargaValor(direccion, &p.Duracion, flujo) || GrabaCargaValor(direccion, &p.VelocidadMax, flujo) ||
        GrabaCargaValor(direccion, &p.AceleracionMax, flujo) ||
        GrabaCargaValor(direccion, &p.DistanciaFrenado, flujo) ||
        GrabaCargaValor(direccion, &p.MitadVelocidad, flujo) || GrabaCargaBytes(flujo, direccion, reservado, 4))
        return 1;
    if (!direccion) *this = p;
    return 0;
}
