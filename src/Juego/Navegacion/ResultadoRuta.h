// The answer of the route planner: the steps of a route (a buffer the record may own), its cost
// (-1 when there is no route), its two end points and polygons, and whether it is a straight walk
// with no steps.
#pragma once

#include <cstdint>

#include "Juego/Navegacion/LocalizacionMapa.h"
#include "base/PruebaMovimiento.h"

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
    LocalizacionMapa* GetPasos() const { return pasos; }
    bool IsPropio() const { return propio != 0; }

    uint8_t propio = 0;
    int32_t contadores[4] = {};  // the first is the number of steps
    float coste = -1.0f;
    float inicioDirecto[3] = {};
    float finDirecto[3] = {};
    uint8_t directa = 0;  // set for a straight walk with no steps
    uint8_t otro = 0;  // the ladder-user mark of the request
    PoligonoMapa* poligonoInicio = nullptr;
    PoligonoMapa* poligonoDestino = nullptr;
    Bicho* bicho = nullptr;

private:
    void Resetea();

    LocalizacionMapa* pasos = nullptr;
};

// Whether a bicho could walk from a point (or, riding as a passenger, from where it would get
// off) to a target: 0 when a route exists, 1 otherwise. It is the movement probe of the base
// library under the name the world's callers use.
inline int32_t CompruebaRutaBicho(Bicho* bicho, const Vector3D* inicio, PoligonoMapa* poligonoInicio,
                                  const Vector3D* destino, PoligonoMapa* poligonoDestino, ResultadoRuta* resultado)
{
    return PruebaMovimiento(bicho, inicio, poligonoInicio, destino, poligonoDestino, resultado);
}
