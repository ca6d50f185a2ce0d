// What the hearing and the smell of the bichos ask of the running world: the developer switch
// that silences the enemy side, the active noise events with the gate that says whether any can
// reach an ear, the scene of a floor polygon, and the world's scent sources. The world fills it (`PonCaraMundoSentidos`);
// until then no noise reaches anyone and nothing can be smelled.
#pragma once

#include <cstdint>

#include "base/CLista.h"
#include "base/Vectores.h"

class Bicho;
class PoligonoMapa;
class Ruido;

// The fields of a noise event the hearing reads; the event itself stays the world's record.
struct DatosRuido {
    float radioCuadrado = 0.0f;  // RADIO_CUADRADO_OIDO_TOTAL: heard anywhere in its scene
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    Bicho* fuente = nullptr;
};

// The squared radius of a noise heard anywhere in its scene.
constexpr float RADIO_CUADRADO_OIDO_TOTAL = 1e8f;

// A scent source: where it is and the bicho it belongs to, and what made it (a trail), if anything.
struct FuenteOlor {
    Vector3D posicion;
    PoligonoMapa* poligono = nullptr;
    Bicho* bicho = nullptr;
    const void* origen = nullptr;
};

// The world's scent sources, owned by the list, in the order they were added.
class ListaOlores {
public:
    ListaOlores() = default;
    ~ListaOlores() { fuentes.VaciaLiberando(); }
    ListaOlores(const ListaOlores&) = delete;
    ListaOlores& operator=(const ListaOlores&) = delete;

    // A new source; null when it cannot be made or the list is being walked.
    FuenteOlor* Anade(const Vector3D& posicion, PoligonoMapa* poligono, Bicho* bicho, const void* origen = nullptr);
    // Removes and frees a source of the list; false when it is not in it. The smells that caught
    // it forget it first (through the world's face), so no smell keeps a freed source.
    bool Quita(FuenteOlor* fuente);
    // Removes and frees every source made by `origen` (never null); how many went.
    int32_t QuitaDe(const void* origen);
    CLista<FuenteOlor*>& GetFuentes() { return fuentes; }

private:
    CLista<FuenteOlor*> fuentes;
};

class CaraMundoSentidos {
public:
    virtual ~CaraMundoSentidos() = default;
    // The developer switch under which the enemy side perceives nothing.
    virtual bool IsInvisibles() { return false; }
    // The ear of a bicho (itself on a floor polygon, else what it rides) and whether a noise may
    // reach it: the ear has a floor polygon and an active hearing and its scene has noise.
    virtual bool HayRuidosParaOido(Bicho*, Bicho*& oreja)
    {
        oreja = nullptr;
        return false;
    }
    // Every active noise event in list order.
    using VisitaRuido = void (*)(void* datos, Ruido* ruido, const DatosRuido& campos);
    virtual void RecorreRuidos(VisitaRuido, void*) {}
    // The scene of a floor polygon; -1 for none.
    virtual int32_t GetEscenarioDePoligono(const PoligonoMapa*) { return -1; }
    // The world's scent sources; null without a world.
    virtual ListaOlores* GetOlores() { return nullptr; }
    // Every smell of the world drops a source from its catch (the source is about to be freed).
    virtual void OlvidaOlor(const FuenteOlor*) {}
};

void PonCaraMundoSentidos(CaraMundoSentidos* cara);
CaraMundoSentidos& GetCaraMundoSentidos();
