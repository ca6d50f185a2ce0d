// A colour converter: turns a palette's RGB entries into the 16-bit colours of one shade level.
// Levels computed with an older version of the converter are recomputed before use.
#pragma once

#include <cstdint>

class GEConversorColor {
public:
    explicit GEConversorColor(int32_t version = 1) : version(version) {}
    virtual ~GEConversorColor() = default;

    // The colour of one RGB entry (three bytes) at level `nivel` of `numNiveles`. The default ramp:
    // the middle level is the palette itself, lower levels go toward black and higher toward white
    // (exact sixteenths for 32 levels).
    virtual void Convierte(int32_t nivel, int32_t numNiveles, const uint8_t* rgb, uint8_t* salida) const;

    // Converts `cuenta` RGB entries into RGB565 pixels, whatever the surface's format.
    void ConviertePaleta(int32_t nivel, int32_t numNiveles, uint16_t* destino, const uint8_t* rgb,
                         int32_t cuenta) const;

    int32_t version;
};

// The shared default converter (version 1), there from start-up.
GEConversorColor& ConversorColorDefecto();
