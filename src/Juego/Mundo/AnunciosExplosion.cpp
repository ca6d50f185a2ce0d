#include "Juego/Mundo/AnunciosExplosion.h"

#include <algorithm>
#include <limits>

int32_t AnunciosExplosion::Anuncia(int32_t escenario, PoligonoMapa* sector, const Vector3D& posicion, float radio,
                                   float valor)
{
    const int32_t id = siguienteId;
    // The counter wraps past the largest id back to 0, never to the "none" value -1.
    siguienteId = siguienteId == std::numeric_limits<int32_t>::max() ? 0 : siguienteId + 1;
    anuncios.push_back({id, escenario, sector, posicion, radio, valor});
    return id;
}

bool AnunciosExplosion::Quita(int32_t id)
{
    const auto it =
        std::find_if(anuncios.begin(), anuncios.end(), [id](const AnuncioExplosion& a) { return a.id == id; });
    if (it == anuncios.end()) return false;
    anuncios.erase(it);
    return true;
}

const AnuncioExplosion* AnunciosExplosion::Busca(int32_t id) const
{
    for (const AnuncioExplosion& a : anuncios)
        if (a.id == id) return &a;
    return nullptr;
}
