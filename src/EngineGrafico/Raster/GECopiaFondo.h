// What the lit polygon fills ask of the scene renderer of their view: a copy of its background
// picture into a 16-bit image, so that a light's footprint can show the background under it as
// if lit. The scene renderer implements it; nothing here draws a background of its own.
#pragma once

#include <cstdint>

class GEImagen;

class GECopiaFondo {
public:
    virtual ~GECopiaFondo() = default;

    // Fills the image (width x height pixels) with the background picture from the integer
    // background position (x, y), one picture pixel per image pixel; nocturno 0 asks for the
    // picture's plain colours.
    virtual void CopiaFondo(GEImagen& imagen, int32_t x, int32_t y, int32_t ancho, int32_t alto, uint8_t nocturno) = 0;
    // The same from a float background position, the picture advancing paso / 65536 picture
    // pixels per image pixel in both directions.
    virtual void CopiaFondoEscalado(GEImagen& imagen, float x, float y, int32_t ancho, int32_t alto, uint8_t nocturno,
                                    int32_t paso) = 0;
};
