// The tank, the patrol boat and the walrus of the demo data set, made by code as boxes moved by
// the nodes their pose controllers bind ("PANZER3", "PATRULLERA" and "MORSA" names). Each has one
// piece and a still animation "QUIETO"; the tank's two track belts have materials of their own
// (MATERIAL_ORUGA_IZQ and MATERIAL_ORUGA_DER) striped along the track, so that their scroll shows.
#pragma once

#include "formatos/EscritorLDMB.h"

namespace demo {

constexpr int32_t MATERIAL_ORUGA_IZQ = 1;
constexpr int32_t MATERIAL_ORUGA_DER = 2;

ModeloLDMB ModeloTanque();
ModeloLDMB ModeloPatrullera();
ModeloLDMB ModeloMorsa();

}  // namespace demo
