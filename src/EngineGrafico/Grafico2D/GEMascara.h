// What a mask collection needs of each of its elements: the graphic masks of a camera view's
// occluders (delta-coded, owned by the scene renderer). Each kind supplies its release and the
// three row and rectangle operations; the base holds the clipping step they share.
//
// Coordinates: after `RecortaRect` (which `Prepara` runs) the rows and columns that the row
// operations are asked for are relative to the rectangle the mask was prepared for, the way the
// collection's callers draw a sprite whose top-left corner is that rectangle's.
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

    // Clips the mask's rectangle against r: the visible part, made relative to r, and where it
    // starts inside the mask. The vertical values are left as they were when nothing is visible
    // across. 0.
    int32_t RecortaRect(const GERect& r);

    // The part of a requested row (relative to the rectangle last clipped against) that the mask
    // covers: the row and first column inside the mask, where they start in the request and how
    // many columns. False when the request does not meet the visible part.
    bool TramoVisible(int32_t fila, int32_t x, int32_t n, int32_t& filaMascara, int32_t& columnaMascara, int32_t& desde,
                      int32_t& cuenta) const;

    GERect rect;  // where the mask lies on the screen
    bool activa = false;
    bool marcada = false;  // set when the mask is activated: only marked masks join a collection
    int32_t visibleX = 0, visibleY = 0;
    int32_t visibleAncho = 0, visibleAlto = 0;
    int32_t desplazamientoX = 0, desplazamientoY = 0;  // of the visible part inside the mask
};
