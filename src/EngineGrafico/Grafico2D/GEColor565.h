// Pixel arithmetic on RGB565 values (red in bits 11-15, green 5-10, blue 0-4), shared by the
// blitters and the primitives. Written without branches: guard bits above each channel (0x10020
// for red and blue, 0x0800 for green) absorb borrows and carries, and masks built from them
// saturate each channel.
#pragma once

#include <cstdint>

// The opacity of drawing mode 6 brought within 0..32 (32 is fully the new colour).
constexpr uint32_t AcotaOpacidad(int32_t opacidad)
{
    return static_cast<uint32_t>(opacidad < 0 ? 0 : opacidad > 32 ? 32 : opacidad);
}

// An 8-bit-per-channel colour packed to RGB565, each channel keeping its top bits.
constexpr uint16_t Color565(uint32_t r, uint32_t g, uint32_t b)
{
    return static_cast<uint16_t>(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | ((b & 0xFF) >> 3));
}

// Per channel a - b, 0 when negative.
constexpr uint32_t RestaColor565(uint32_t a, uint32_t b)
{
    const uint32_t x = ((a & 0xF81F) | 0x10020) - (b & 0xF81F);
    const uint32_t y = ((a & 0x07E0) | 0x0800) - (b & 0x07E0);
    return (x & ((x & 0x10020) - ((x & 0x10020) >> 5))) | (y & ((y & 0x0800) - ((y & 0x0800) >> 6)));
}

// Per channel a + b, saturating at 31, 63, 31.
constexpr uint32_t SumaColor565(uint32_t a, uint32_t b)
{
    const uint32_t x = (a & 0xF81F) + (b & 0xF81F);
    const uint32_t y = (a & 0x07E0) + (b & 0x07E0);
    return ((x | ((x & 0x10020) - ((x & 0x10020) >> 5))) & 0xF81F) |
           ((y | ((y & 0x0800) - ((y & 0x0800) >> 6))) & 0x07E0);
}

// The 50% blend: each channel halved before adding (the lowest bit of each is lost).
constexpr uint32_t MediaColor565(uint32_t a, uint32_t b) { return ((a & 0xF7DE) + (b & 0xF7DE)) >> 1; }

// Per channel (a + b) / 2 rounded down.
constexpr uint32_t MediaExactaColor565(uint32_t a, uint32_t b)
{
    const uint32_t f = ((a & 0xF81F) + (b & 0xF81F)) >> 1;
    const uint32_t g = ((a & 0x07E0) + (b & 0x07E0)) >> 1;
    return (f & 0xF81F) | (g & 0x07E0);
}

// The same exact average under the name the run-length drawers use.
constexpr uint32_t PromedioColor565(uint32_t a, uint32_t b)
{
    return ((((a & 0xF81F) + (b & 0xF81F)) >> 1) & 0xF81F) | (((((a >> 5) & 0x3F) + ((b >> 5) & 0x3F)) * 16) & 0x07E0);
}

// Opacity mix of new colour s over old colour d with an explicit opacity a (0..32).
constexpr uint32_t MezclaColor565Con(uint32_t d, uint32_t s, uint32_t a)
{
    const uint32_t na = 32 - a;
    return ((((s & 0xF81F) * a + (d & 0xF81F) * na) >> 5) & 0xF81F) |
           ((((s & 0x07E0) * a + (d & 0x07E0) * na) >> 5) & 0x07E0);
}

// Paired forms: two pixels in one 32-bit word (low pixel in the low half); each equals the
// single-pixel rule on each half.
constexpr uint32_t MediaColor565Par(uint32_t a, uint32_t b)
{
    return ((a >> 1) & 0x7BEF7BEF) + ((b >> 1) & 0x7BEF7BEF);
}

constexpr uint32_t PromedioColor565Par(uint32_t a, uint32_t b)
{
    return ((((a >> 1) & 0x7C0F83F0) + ((b >> 1) & 0x7C0F83F0)) & 0xF81F07E0) |
           ((((a & 0x07E0F81F) + (b & 0x07E0F81F)) >> 1) & 0x07E0F81F);
}

// Add and subtract work on each half with the single-pixel rule: the guard bits of one pixel
// need the room that the other pixel's channels occupy.
constexpr uint32_t SumaColor565Par(uint32_t a, uint32_t b)
{
    return SumaColor565(a & 0xFFFF, b & 0xFFFF) | (SumaColor565(a >> 16, b >> 16) << 16);
}

constexpr uint32_t RestaColor565Par(uint32_t a, uint32_t b)
{
    return RestaColor565(a & 0xFFFF, b & 0xFFFF) | (RestaColor565(a >> 16, b >> 16) << 16);
}

constexpr uint32_t MezclaColor565Par(uint32_t d, uint32_t s, uint32_t a)
{
    return MezclaColor565Con(d & 0xFFFF, s & 0xFFFF, a) | (MezclaColor565Con(d >> 16, s >> 16, a) << 16);
}
