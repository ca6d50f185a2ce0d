// The occlusion mask interface: what image drawing and the masked polygon fills ask, row by row,
// so that scenery in front of a sprite hides it. A mask fills one byte per pixel of a row:
// 0 visible, 1 half covered (soft border), 2 hidden.
//
// Levels: a mask answers at its base level; a request at a level s above it asks for a row whose
// length is shifted left by s (the caller's buffer must hold that many bytes), one below it is
// answered with nothing written.
#pragma once

#include "EngineGrafico/Grafico2D/GESuperficie.h"

#include <cstdint>

class GEMascaraOclusion {
public:
    GEMascaraOclusion() = default;
    virtual ~GEMascaraOclusion() { creada = false; }
    GEMascaraOclusion(const GEMascaraOclusion&) = delete;
    GEMascaraOclusion& operator=(const GEMascaraOclusion&) = delete;

    // Back to the not-created state.
    virtual void Libera()
    {
        creada = false;
        nivelBase = 0;
    }
    // Prepares the mask for the rectangle about to be drawn; non-zero stops.
    virtual int32_t Prepara(const GERect& rect) = 0;
    // Fills n bytes for (fila, x .. x + n - 1); non-zero means the whole row is hidden.
    virtual int32_t RellenaFila(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, int32_t nivel) = 0;
    // The same for a mask looked up at a scale.
    virtual int32_t RellenaFilaEscalada(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, float escala) = 0;
    virtual bool IsActiva() const { return true; }
    virtual float GetEscala() const { return 1.0f; }
    virtual int32_t GetTipo() const { return 0; }
    // A new mask holding only what touches a rectangle; given back with LiberaSubMascara.
    virtual GEMascaraOclusion* CreaSubMascara(const GERect& rect, int32_t base) = 0;
    virtual void LiberaSubMascara(GEMascaraOclusion* mascara) = 0;
    virtual int32_t Consulta(int32_t) { return 0; }

    // Releases, then created at base level 0. Derived masks call it first when they are created.
    int32_t Inicia()
    {
        Libera();
        creada = true;
        nivelBase = 0;
        return 0;
    }

    bool IsCreada() const { return creada; }

    int32_t nivelBase = 0;

protected:
    bool creada = false;
};

// The left shift of a masked run's length for a request at `nivel` over a mask's base level, and
// whether the shifted run no longer fits the 4096-byte row buffer. A request below the base level
// shifts nothing (the mask then writes nothing).
inline bool RunDemasiadoLargo(int64_t n, int32_t desplazamiento)
{
    if (desplazamiento <= 0) return n >= 4096;
    if (desplazamiento >= 31) return n > 0;
    return (n << desplazamiento) >= 4096;
}
