// What a background block cache needs of the loader that fills it: the directory and colour
// tables of a registered block file, the level scales, and the cancelling of its queued reads.
// The scene's dynamic loader implements it; the cache sees nothing else of it.
#pragma once

#include <cstdint>

class GERenderPerspectiva;
class TablasColorFondo;
class VistaCargaDinamica;

class GEProveedorBloques {
public:
    virtual ~GEProveedorBloques() = default;

    // Set up and usable.
    virtual bool IsIniciado() const = 0;
    // Streams blocks on demand (true) or keeps every block in memory (false).
    virtual bool IsDinamico() const = 0;
    // The directory and colour tables of the file registered under a view key; null when none.
    virtual VistaCargaDinamica* GetDirectorio(int32_t clave) = 0;
    virtual TablasColorFondo* GetTablaColor(int32_t clave) = 0;
    // Voids every queued read into one of the cache's buffers and waits for a read in progress:
    // once it returns, nothing writes into them any more. False for a null cache or a loader not
    // set up.
    virtual bool CancelaConsumidor(GERenderPerspectiva* cache) = 0;
    // A cache going away: it leaves the list of caches registered for this frame's serving pass.
    virtual void OlvidaConsumidor(GERenderPerspectiva*) {}

    // The scale of a zoom level code: 1.0, 0.7, 0.5, 0.35, 0.25, 0.17 for codes 0 to 5, else -1.
    static float EscalaDeCodigo(uint32_t codigo);
    // The scale of a level entry; -1 when not set up, no file has the key, no such entry or an
    // unknown code.
    float GetEscalaNivel(int32_t clave, int32_t filaVista, int32_t entrada);
    // The entry whose scale is the largest not above `escala` (the first of equal ones); 0 when
    // none qualifies, the loader is not set up or no file has the key.
    int32_t GetMejorNivel(int32_t clave, int32_t filaVista, float escala);
    // Whether one of the camera view's entries carries that level code.
    bool TieneNivel(int32_t clave, int32_t filaVista, uint32_t codigo);
};
