// What a mask collection needs of each of its elements: the graphic masks of a camera view's
// occluders (delta-coded, owned by the scene renderer). Each kind supplies its release and the
// three row and rectangle operations; the scene renderer's masks add their own data.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <cstdint>

class GEMascara {
public:
    GEMascara() = default;
    virtual ~GEMascara() { Reset(); }
    GEMascara(const GEMascara&) = delete;
    GEMascara& operator=(const GEMascara&) = delete;

    // Releases what the kind holds; the mask stays a bare graphic mask.
    virtual void Libera() {}
    // Released, then active and marked (a member a collection takes in). 0.
    int32_t Activa()
    {
        Libera();
        activa = true;
        marcada = true;
        return 0;
    }
    // No longer active (the mark stays).
    void Reinicia() { activa = false; }
    // Back to a bare graphic mask.
    void Reset() { activa = false; }

    // Clips the mask to the rectangle about to be drawn; `indice` is its place in the collection.
    virtual int32_t Prepara(int32_t indice, const GERect& rect) = 0;
    // Writes n bytes of coverage for (fila, x .. x + n - 1); non-zero hides the whole row.
    virtual int32_t EscribeFila(int32_t indice, int32_t fila, int32_t x, int32_t n, uint8_t* bytes) = 0;
    // Merges its coverage into bytes already written (each byte keeps the larger value).
    virtual int32_t CombinaFila(int32_t indice, int32_t fila, int32_t x, int32_t n, uint8_t* bytes) = 0;

    GERect rect;  // where the mask lies on the screen
    bool activa = false;
    bool marcada = false;  // set when the mask is activated: only marked masks join a collection
};
