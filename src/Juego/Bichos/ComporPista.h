// The behaviour of a track: a line on the map with points in front of it and behind it. When an
// allied character crosses the line the track remembers for 75 ticks which way it was facing;
// enemy soldiers ask for the points of a side and for a character's crossing, to follow the
// trail.
#pragma once

#include <cstdint>
#include <vector>

#include "Juego/Bichos/Compor.h"
#include "base/Vectores.h"

class PoligonoMapa;

// The behaviour kind a track publishes, with its block.
constexpr int32_t TIPO_COMPOR_PISTA = 50;
// The event of a character crossing the line, and how long a crossing is remembered.
constexpr int32_t EVENTO_CRUCE_PISTA = 38;
constexpr int32_t TICKS_CRUCE_PISTA = 75;

struct PuntoPista {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
};

// The block published to the owner.
struct BloquePista {
    float inicioX = 0.0f;
    float inicioY = 0.0f;
    float finX = 0.0f;
    float finY = 0.0f;
    int32_t numDelante = 0;
    int32_t numDetras = 0;
};

struct CrucePista {
    Bicho* bicho = nullptr;
    int32_t ticks = 0;
    int32_t lado = 0;  // 0 front, 1 back
};

class ComporPista : public Compor {
public:
    ComporPista() = default;
    ~ComporPista() override;

    uint8_t Libera() override;
    void Actualiza() override;
    void RecibeEvento(int32_t codigo, void* parametro) override;
    int32_t Inicializa(const NodoDatos* nodo) override;
    int32_t SetDueno(Bicho* nuevoDueno) override;
    void QuitaDueno() override;
    void PublicaTipo() override;
    void PostActualiza() override;
    int32_t Serializa(int32_t direccion, FlujoGrabaCarga* flujo) override;

    // The points of side 0 (front) or 1 (back); 0 and null outside.
    int32_t GetNumPuntos(int32_t lado) const;
    const PuntoPista* GetPunto(int32_t lado, int32_t i) const;
    const CrucePista* BuscaCruce(const Bicho* bicho) const;
    // The answer of the crossing event (the character's current side), public for the event's
    // senders.
    int32_t RecibeCruce(Bicho* bicho);

    BloquePista bloque;
    std::vector<PuntoPista> delante;
    std::vector<PuntoPista> detras;
    std::vector<CrucePista> cruces;

private:
    void RegistraCruce(Bicho* bicho);
    void LeePuntos(const NodoDatos* nodo, std::vector<PuntoPista>& puntos);
    void LiberaDatos();
    int32_t SerializaPuntos(int32_t direccion, FlujoGrabaCarga* flujo, std::vector<PuntoPista>& puntos, int32_t cuenta);
};
