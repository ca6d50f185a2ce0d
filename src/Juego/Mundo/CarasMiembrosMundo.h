// What the world's queries and forwarders ask of members whose classes belong to parts of the game
// built elsewhere: the names of cables and walls and the identifiers of facade descriptions, the
// witness marker and the vision-cone target (the event scripts are the world's own list, started
// directly). Each part hands its face over (`Pon...`); while a face is missing, the operations that need it give
// their neutral answer (null, 0, -1) and change nothing.
#pragma once

#include <cstdint>

class Bicho;
class Cable;
class DescImpacto;
class DescripcionFachada;
class Explosion;
class ParedGolpeableDatos;
class PoligonoMapa;

class CaraObjetosMundo {
public:
    virtual ~CaraObjetosMundo() = default;
    virtual const char* GetNombreCable(const Cable* cable) = 0;
    virtual int32_t GetIdFachada(const DescripcionFachada* descripcion) = 0;
    virtual const char* GetNombrePared(const ParedGolpeableDatos* pared) = 0;
};

void PonCaraObjetosMundo(CaraObjetosMundo* cara);
CaraObjetosMundo* GetCaraObjetosMundo();

// The event an explosion sends to a bicho it hits, and its parameter block.
constexpr int32_t EVENTO_EXPLOSION = 5;
// Impact template of a window hit by an explosion.
constexpr int32_t IMPACTO_EXPLOSION_VENTANA = 8;

// Its receivers read it as the impact on a bicho (ImpactoBicho), field for field: the word after the
// author is that impact's dummy source, so it is pointer-wide and always none (a narrower word left
// padding there that a struck soldier took for a dummy).
struct ParametrosExplosion {
    Bicho* autor = nullptr;
    void* reservado = nullptr;
    DescImpacto* impacto = nullptr;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    PoligonoMapa* poligono = nullptr;  // the centre's polygon
    int32_t reservado2 = 0;
};
