// The world's invasion map in the running game: the reader of the "MAPA_INVASION" step (it makes
// the world's graph and reads its nodes and edges; the world finds the edges' passages once the
// bank of positions is read), the tick step that rests the edges, and what the graph asks of the
// world (its scenarios, bichos, doors, fences and positions).
#pragma once

#include <cstdint>

#include "Juego/Comun/LectoresMundo.h"
#include "Juego/Comun/PasosTickMundo.h"
#include "Juego/Navegacion/EntornoMapaInvasion.h"

class FlujoGrabaCarga;
class MI_Mapa;
class NodoDatos;

class EntornoMapaInvasionMundo : public EntornoMapaInvasion {
public:
    void SetMundo(Mundo* m) { mundo = m; }

    int32_t GetNumEscenario(const char* nombre) override;
    PoligonoMapa* GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto) override;
    int32_t GetEscenarioPoligono(const PoligonoMapa* poligono) override;
    Bicho* BuscaBicho(const char* nombre) override;
    Vector3D GetPosicionBicho(const Bicho* bicho) override;
    PoligonoMapa* GetPoligonoBicho(const Bicho* bicho) override;
    int32_t GetTipoCompor(const Bicho* bicho) override;
    Bicho* GetPuertaOtroLado(Bicho* puerta) override;
    bool IsAlambradaRota(const Bicho* alambrada) override;
    bool IsAlambradaOcupada(const Bicho* alambrada) override;
    bool HayEsperaLibreAlambrada(const Bicho* alambrada) override;
    Posicion* BuscaPosicion(const char* nombre) override;
    bool IsPosicionOcupada(const Posicion* posicion) override;

private:
    Mundo* mundo = nullptr;
};

// Makes the world's graph when the mission has the section and reads it (`MI_Mapa::Lee`); a
// mission without one has none. 0, or 1 when the graph cannot be read.
class LectorMapaInvasion : public LectorSeccionMundo {
public:
    int32_t Lee(Mundo& mundo, const NodoDatos* seccion) override;

private:
    EntornoMapaInvasionMundo entorno;
};

// Each tick, the rest counters of the graph's edges go down by one.
class ActorMapaInvasion : public ActorTickMundo {
public:
    void Actualiza(Mundo& mundo) override;
};

// The second pass over the graph's edges, once the bichos and the bank of positions exist: 0
// without a graph, else `MI_Mapa::CompruebaAristas` over the section (null when the mission has
// none).
int32_t CompruebaAristasMapaInvasion(Mundo& mundo, const NodoDatos* seccion);
// The graph's part of the world's saved block: a presence word, then, when present, the graph's
// block. On load the graph has been read again from the mission, and the saved presence must
// agree with it. 0, or 1.
int32_t GrabaCargaMapaInvasion(Mundo& mundo, int32_t direccion, FlujoGrabaCarga* flujo);
