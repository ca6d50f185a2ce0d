// What the mission's map graph asks of the parts above it: the scenarios and their floor, the
// bichos that edges name as passage objects, the named positions of the world's bank, and what
// doors and barbed-wire fences publish. The world implements it for the graph it owns; the graph
// reads nothing of theirs directly.
#pragma once

#include <cstdint>

#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class Posicion;

// The behaviour kind a barbed-wire fence publishes.
constexpr int32_t TIPO_COMPOR_ALAMBRADA = 31;

class EntornoMapaInvasion {
public:
    virtual ~EntornoMapaInvasion() = default;

    // The index of the scenario of that name; -1 when there is none.
    virtual int32_t GetNumEscenario(const char* nombre) = 0;
    // The floor polygon under a point of a scenario; null when none.
    virtual PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto) = 0;
    // The scenario that holds a floor polygon; -1 without one.
    virtual int32_t GetEscenarioPoligono(const PoligonoMapa* poligono) = 0;

    // The bicho of that name; null when none.
    virtual Bicho* BuscaBicho(const char* nombre) = 0;
    // Where a bicho stands: its position and floor polygon (null when it has none).
    virtual Vector3D GetPosicionBicho(const Bicho* bicho) = 0;
    virtual PoligonoMapa* GetPoligonoBicho(const Bicho* bicho) = 0;
    // The behaviour kind the bicho publishes (2 a door, 31 a barbed-wire fence).
    virtual int32_t GetTipoCompor(const Bicho* bicho) = 0;
    // The door of the other side of a door bicho (behaviour kind 2); null for a bicho that is no
    // door or a door without one.
    virtual Bicho* GetPuertaOtroLado(Bicho* puerta) = 0;
    // A barbed-wire fence: broken, busy (someone is crossing it), and whether one of its waiting
    // positions is free.
    virtual bool IsAlambradaRota(const Bicho* alambrada) = 0;
    virtual bool IsAlambradaOcupada(const Bicho* alambrada) = 0;
    virtual bool HayEsperaLibreAlambrada(const Bicho* alambrada) = 0;

    // The named position of that name in the world's bank; null when none.
    virtual Posicion* BuscaPosicion(const char* nombre) = 0;
    // Whether someone occupies or has reserved the position.
    virtual bool IsPosicionOcupada(const Posicion* posicion) = 0;
};
