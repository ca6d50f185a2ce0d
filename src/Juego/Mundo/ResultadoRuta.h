// The answer of the route planner: the steps of a route (a buffer the record may own), its cost
// (-1 when there is no route) and, for a straight walk with no steps, its two end points.
#pragma once

#include <cstdint>

#include "base/PruebaMovimiento.h"

// Step kinds read outside the planner: a walk over a floor polygon, a fence crossing.
constexpr int32_t PASO_RUTA_SUELO = 0;
constexpr int32_t PASO_RUTA_VALLA = 7;

// One step of a route, as the planner fills it.
struct PasoRuta {
    int32_t tipo = 0;
    int32_t valor = 0;  // the step's floor polygon, as its index in the scene's numbering
    int32_t indices[4] = {-1, -1, -1, -1};
    int32_t extra = 0;
    uint8_t marca = 0;
    int32_t modo = 2;
    int32_t finales[3] = {};
};

class ResultadoRuta {
public:
    ResultadoRuta() = default;
    ~ResultadoRuta() { Libera(); }
    ResultadoRuta(const ResultadoRuta&) = delete;
    ResultadoRuta& operator=(const ResultadoRuta&) = delete;

    // Forgets the buffer without freeing it and marks the record as not owning one.
    void Inicializa();
    // Frees the buffer when the record owns it.
    void Libera();
    // Frees the buffer whatever the owned mark says.
    void LiberaBuffer();
    // Frees the buffer and resets the cost and the counters; 0.
    int32_t Vacia();
    // Frees an owned buffer, resets, and marks the record as owning its buffers; 0.
    int32_t Reinicia();
    // Resets, then takes a buffer of `n` fresh steps (owned from then on) and records `n`; 1 (the record left empty)
    // when `n` is negative or the buffer cannot be had.
    int32_t Reserva(int32_t n);

    int32_t GetNumPasos() const { return contadores[0]; }
    PasoRuta* GetPasos() const { return pasos; }
    bool IsPropio() const { return propio != 0; }

    uint8_t propio = 0;
    int32_t contadores[4] = {};  // the first is the number of steps
    float coste = -1.0f;
    float inicioDirecto[3] = {};
    float finDirecto[3] = {};
    uint8_t directa = 0;  // set for a straight walk with no steps
    uint8_t otro = 0;

private:
    void Resetea();

    PasoRuta* pasos = nullptr;
};

// Whether a bicho could walk from a point (or, riding as a passenger, from where it would get
// off) to a target: 0 when a route exists, 1 otherwise. It is the movement probe of the base
// library under the name the world's callers use.
inline int32_t CompruebaRutaBicho(Bicho* bicho, const Vector3D* inicio, PoligonoMapa* poligonoInicio,
                                  const Vector3D* destino, PoligonoMapa* poligonoDestino, ResultadoRuta* resultado)
{
    return PruebaMovimiento(bicho, inicio, poligonoInicio, destino, poligonoDestino, resultado);
}
