// Key tracks of a model: per node and animation, position keys (8.8 fixed point) and rotation
// keys (quaternion components x 32767) at byte frame times. All keys of a model live in one
// store of four arrays; a track points into it once loading is over.
#pragma once

#include "EngineGrafico/Animacion/GECuaternion.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct GEPista {
    uint16_t numPos = 0;
    uint16_t numRot = 0;
    const uint8_t* tiemposPos = nullptr;
    const uint8_t* tiemposRot = nullptr;
    const int16_t* clavesPos = nullptr;  // three per key
    const int16_t* clavesRot = nullptr;  // four per key
    // Positions in the store while loading.
    uint32_t inicioPos = 0;
    uint32_t inicioRot = 0;
};

class GEAlmacenClaves {
public:
    static constexpr size_t kInicial = 7000;
    static constexpr size_t kCrecimiento = 2000;

    void Crea();
    void Libera();
    // Room for n more keys; the index of the first one.
    uint32_t ReservaPos(uint32_t n);
    uint32_t ReservaRot(uint32_t n);
    uint8_t* TiemposPos(uint32_t i) { return &tiemposPos[i]; }
    uint8_t* TiemposRot(uint32_t i) { return &tiemposRot[i]; }
    int16_t* ClavePos(uint32_t i) { return &clavesPos[3 * size_t(i)]; }
    int16_t* ClaveRot(uint32_t i) { return &clavesRot[4 * size_t(i)]; }
    // Trims the arrays and points every track into them.
    void Fija(std::vector<GEPista>& pistas);

private:
    std::vector<uint8_t> tiemposPos, tiemposRot;
    std::vector<int16_t> clavesPos, clavesRot;
};

// The tracks of one animation, one entry per skeleton node (null: the node has no track).
struct GETablaPistas {
    uint32_t numNodos = 0;
    const GEPista* const* pistas = nullptr;

    bool IsPresente() const { return pistas != nullptr; }
    const GEPista* GetPista(uint32_t nodo) const
    {
        return pistas != nullptr && nodo < numNodos ? pistas[nodo] : nullptr;
    }
    // Value of a node's track at time t (frames). A looping track wraps over `periodo` frames,
    // its last key standing for its first. No track, or no key: the identity and (0, 0, 0).
    GECuaternion EvaluaRotacion(uint32_t nodo, float t, float periodo, bool bucle) const;
    void EvaluaPosicion(float salida[3], uint32_t nodo, float t, float periodo, bool bucle) const;
};
