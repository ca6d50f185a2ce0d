// The depth mask of a scaled background layer: a 16-bit depth image of the layer (smaller is
// nearer) hides every sprite pixel where the layer's depth is lower than a threshold that depends
// on the sprite row. Rows above the pivot row measure their distance up from the bottom of the
// base rectangle, rows from the pivot down measure it from the pivot; each side has its slope:
//     T(a) = base depth - slope x D(a).
// The layer keeps one mask; the renderer clones it for each sprite rectangle and gives the clone
// back after drawing.
#pragma once

#include "EngineGrafico/Grafico2D/GEMascaraOclusion.h"

class GEImagen;

class GEMascaraProfundidad : public GEMascaraOclusion {
public:
    // Starts the mask over a depth image (16-bit bitmap, not owned) that begins at (origenX,
    // origenY) of the view. 0.
    int32_t Crea(const GEImagen* imagen, int32_t origenX, int32_t origenY, int32_t profundidadBase, float escala,
                 int32_t filaPivote, int32_t pendienteArriba, int32_t pendienteAbajo);

    void Libera() override;
    // The mask's place: the rectangle moved by the origin; it becomes the base rectangle too. 0.
    int32_t Prepara(const GERect& rect) override;
    // One byte per sprite column: 2 where the depth column it stands for lies in the image and is
    // nearer than the row's threshold, else 0 (never a whole row at once).
    int32_t RellenaFila(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, int32_t nivel) override;
    int32_t RellenaFilaEscalada(int32_t fila, int32_t x, int32_t n, uint8_t* bytes, float escala) override;
    bool IsActiva() const override { return true; }
    float GetEscala() const override { return escala; }
    int32_t GetTipo() const override { return 2; }
    // A mask for a sprite rectangle: the same image, origin, scale, slopes and level, the given
    // depth base (or this one for 0), the pivot kept on the same row of the view. Null when it
    // cannot be had.
    GEMascaraOclusion* CreaSubMascara(const GERect& rect, int32_t profundidadBase) override;
    void LiberaSubMascara(GEMascaraOclusion* mascara) override { delete mascara; }
    // D(fila).
    int32_t Consulta(int32_t fila) override;

    // The threshold of a mask row.
    int64_t Umbral(int64_t fila) const;

    const GEImagen* GetImagen() const { return imagen; }
    const GERect& GetRect() const { return rect; }
    const GERect& GetRectBase() const { return rectBase; }
    int32_t GetProfundidadBase() const { return profundidadBase; }
    int32_t GetFilaPivote() const { return filaPivote; }

    // The layer's own values, kept here and copied by CreaSubMascara: 65499 over its height range
    // and its lowest height.
    float escalaProfundidad = 0.0f;
    float alturaMinima = 0.0f;

private:
    int64_t Distancia(int64_t fila) const;
    // The depth row to read, or null when the image is not a 16-bit bitmap.
    const uint16_t* FilaImagen(int64_t fila) const;
    // Whether depth column c of a row lies in the image and is nearer than t.
    bool Oculta(const uint16_t* fila, int64_t c, int64_t t) const;
    // Zeroes the bytes of a row that misses the image.
    static void Vacia(uint8_t* bytes, int32_t n, int32_t desplazamiento);

    const GEImagen* imagen = nullptr;
    GERect rect;
    GERect rectBase;
    int32_t origenX = 0, origenY = 0;
    float escala = 1.0f, inversaEscala = 1.0f;
    int32_t profundidadBase = 0;
    int32_t filaPivote = 0;
    int32_t pendienteArriba = 0, pendienteAbajo = 0;
};
