// Explosions announced before they happen: a soldier about to throw a grenade tells the world
// where it will burst, and withdraws the announcement when it has run its course. Each
// announcement gets the next id of the world's counter.
#pragma once

#include <cstdint>
#include <vector>

#include "base/Vectores.h"

class PoligonoMapa;

struct AnuncioExplosion {
    int32_t id = -1;
    int32_t escenario = -1;
    PoligonoMapa* sector = nullptr;
    Vector3D posicion;
    float radio = 0.0f;
    float valor = 0.0f;
};

class AnunciosExplosion {
public:
    // Registers an announcement; its id (never -1).
    int32_t Anuncia(int32_t escenario, PoligonoMapa* sector, const Vector3D& posicion, float radio, float valor);
    // Withdraws the announcement with that id; false when there is none.
    bool Quita(int32_t id);
    // The announcement with that id, or null.
    const AnuncioExplosion* Busca(int32_t id) const;
    const std::vector<AnuncioExplosion>& GetAnuncios() const { return anuncios; }
    // Forgets every announcement (with the world's content); ids keep counting up.
    void Vacia() { anuncios.clear(); }

private:
    std::vector<AnuncioExplosion> anuncios;
    int32_t siguienteId = 0;
};
