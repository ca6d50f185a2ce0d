// What the polygon walk and the movement probe need of the world's scene geometry and movement
// planner. The world fills these in when it exists; until then they are absent (null), and the
// walk and the probe answer that there is nothing to walk and no movement.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class GeometriaEscenario;
class PoligonoMapa;
class ResultadoRuta;

class InterfazGeometriaEscenario {
public:
    virtual ~InterfazGeometriaEscenario() = default;
    // The scene geometry the polygon belongs to.
    virtual GeometriaEscenario* GetGeometria(const PoligonoMapa* poligono) = 0;
    // Advances the polygon visit stamp of the world's scene geometries (clearing all stamps when
    // the count would wrap): afterwards every polygon carries an old stamp.
    virtual void IncrementaMarcaVisitaPoligonos(GeometriaEscenario* geometria) = 0;
    virtual int32_t GetMarcaVisita(const GeometriaEscenario* geometria) = 0;
    virtual int32_t GetMarcaVisita(const PoligonoMapa* poligono) = 0;
    virtual void SetMarcaVisita(PoligonoMapa* poligono, int32_t marca) = 0;
    // The polygon's edges and the neighbour across each one (null when none).
    virtual int32_t GetNumAristas(const PoligonoMapa* poligono) = 0;
    virtual PoligonoMapa* GetVecino(const PoligonoMapa* poligono, int32_t arista) = 0;
};

class InterfazMovimiento {
public:
    virtual ~InterfazMovimiento() = default;
    // Whether the creature rides a vehicle as a passenger.
    virtual bool IsPasajero(Bicho* criatura) = 0;
    // Where a passenger would alight; non-zero when there is no such place.
    virtual int GetPosicionBajada(Bicho* criatura, Vector3D& posicion, PoligonoMapa*& poligono) = 0;
    virtual void ReiniciaResultado(ResultadoRuta* resultado) = 0;
    // Tests or plans the movement; 0 when it is possible. A null result record asks for an empty
    // record of the planner's own.
    virtual int CompruebaMovimiento(Bicho* criatura, PoligonoMapa* poligonoInicio, const Vector3D& inicio,
                                    const Vector3D& destino, PoligonoMapa* poligonoDestino, ResultadoRuta* resultado,
                                    int32_t opciones, int32_t mascara, void* registroResultado, int32_t a, int32_t b,
                                    float limiteDistancia) = 0;
};

// Set by the world subsystem; null while it is absent.
extern InterfazGeometriaEscenario* g_InterfazGeometriaEscenario;
extern InterfazMovimiento* g_InterfazMovimiento;
