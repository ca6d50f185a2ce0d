// The demo's video, made by code: shapes moving over a gradient with a 440 Hz tone, and along the
// top edge the frame's number in binary (most significant bit first, one square block per bit,
// white for 1, black for 0), so that whoever shows a frame can tell which one it is.
#pragma once

#include <cstdint>

#include "formatos/EscritorVideo.h"

namespace demo {

constexpr int32_t kAnchoVideoDemo = 320;
constexpr int32_t kAltoVideoDemo = 240;
constexpr int32_t kFpsVideoDemo = 25;
constexpr int32_t kFotogramasVideoDemo = 75;
constexpr double kTonoVideoDemo = 440.0;
// The number strip: this many bits, blocks of this side (smaller when the picture is narrow).
constexpr int32_t kBitsNumeroVideo = 8;
constexpr int32_t kLadoNumeroVideo = 16;

// The side of a number block in a picture of that width.
int32_t LadoNumeroVideo(int32_t ancho);
// The demo video at a size and length (the demo data set's is the default one).
DescripcionVideo VideoDemo(int32_t ancho = kAnchoVideoDemo, int32_t alto = kAltoVideoDemo,
                           int32_t fotogramas = kFotogramasVideoDemo);

}  // namespace demo
