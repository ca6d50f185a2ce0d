// A set of sprite animations as the animation directory keeps it: a directory of named
// animation records (the shape of a 3D model's) and, per animation, a group of image lists (one
// list per frame). The directory makes such sets empty, with 27 animations; and the player that
// walks one: the set it is bound to and a cursor on its animations.
#pragma once

#include "EngineGrafico/Animacion/GECursorAnimacion.h"
#include "EngineGrafico/Animacion/GEDatosAnimacion3d.h"
#include "EngineGrafico/Objetos3D/GEListaImagenes.h"

#include <cstdint>
#include <vector>

class GEConjuntoAnimSprites {
public:
    static constexpr uint32_t kAnimacionesIniciales = 27;

    // Releases, then reserves n animations with empty groups. 0, or 1 when memory runs out (the
    // set is then empty).
    int32_t Crea(uint32_t n = kAnimacionesIniciales);
    // Frees every group, then the animation records.
    void Libera();

    GECabeceraAnimaciones GetCabecera() { return {uint32_t(registros.size()), registros.data()}; }
    uint32_t GetNumAnimaciones() const { return uint32_t(registros.size()); }
    // The image lists of animation i (one per frame); empty outside the animations.
    std::vector<GEListaImagenes>* GetGrupo(uint32_t i) { return i < grupos.size() ? &grupos[i] : nullptr; }

private:
    std::vector<GERegistroAnimacion> registros;
    std::vector<std::vector<GEListaImagenes>> grupos;
};

class GEAnimacionSprites {
public:
    GEAnimacionSprites() = default;
    ~GEAnimacionSprites() { Desvincula(); }
    GEAnimacionSprites(const GEAnimacionSprites&) = delete;
    GEAnimacionSprites& operator=(const GEAnimacionSprites&) = delete;

    // Bound to a set, the cursor on its first animation at time 0 going forwards.
    void SetConjunto(GEConjuntoAnimSprites* conjuntoNuevo);
    // The set, the cursor's directory and its animation become null.
    void Desvincula();

    GEConjuntoAnimSprites* GetConjunto() const { return conjunto; }
    const GECursorAnimacion& GetCursor() const { return cursor; }

private:
    GEConjuntoAnimSprites* conjunto = nullptr;
    GECursorAnimacion cursor;
};
