// The glide of a viewer's camera toward the values a camera zone prescribes: each value moves at a
// speed fixed from the remaining distance and a frame budget, changes its step by at most a third
// of that speed per frame, slows down in the last sixth of the way and stops within 1% of it.
#pragma once

#include <cstdint>

struct GETransformacion;
class FlujoGrabaCarga;

// One eased scalar; angles are in degrees and wrap into (-180, 180].
struct ValorSuavizado {
    uint8_t Angular = 0;
    float Objetivo = 0.0f;
    float Valor = 0.0f;
    float Velocidad = 0.0f;
    uint8_t Terminado = 1;
    int32_t Cuenta = 0;
    int32_t Duracion = 0;
    float VelocidadMax = 0.0f;
    float AceleracionMax = 0.0f;
    float DistanciaFrenado = 0.0f;
    float DistanciaParada = 0.0f;
    float VelocidadMin = 0.0f;

    // One step from the caller's current value.
    void Actualiza(float valorActual);
    // The stored form: 48 bytes, little-endian, the two flags each followed by three zero bytes.
    // Non-zero on failure; a failed load changes nothing.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};

// The eased view centre: a world target followed in projection space.
struct PosicionSuavizada {
    float Objetivo[3] = {};
    float Actual[2] = {};
    float Velocidad[2] = {};
    uint8_t Terminado = 1;
    int32_t Cuenta = 0;
    int32_t Duracion = 0;
    float VelocidadMax = 0.0f;
    float AceleracionMax = 0.0f;
    float DistanciaFrenado = 0.0f;
    float MitadVelocidad = 0.0f;

    void Actualiza(const float centroActual[2], const GETransformacion& transformacion);
    // The stored form: 60 bytes, little-endian; the flag is followed by three zero bytes and the
    // block ends with four reserved zero bytes. Non-zero on failure; a failed load changes nothing.
    int32_t GrabaCarga(int32_t direccion, FlujoGrabaCarga* flujo);
};
