// The tank, the patrol boat, the walrus and the crocodile of the demo data set, made by code as
// boxes moved by the nodes their pose controllers bind ("PANZER3", "PATRULLERA", "MORSA" and
// "COCODRILO" names). Each has one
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
ModeloLDMB ModeloCocodrilo();
// The street lamp of the night exterior ("FAROLA"): an iron post, its arm and a lit lantern.
ModeloLDMB ModeloFarola();
// The same lamp's post once knocked down ("FAROLA_POSTE"): the post, arm and lantern above the
// foot, falling over (animation 0) and lying on the ground (1 and 2).
ModeloLDMB ModeloFarolaPoste();
// A breach blown in a wall ("ParedRota"): a sooty gap 16 wide and 14 high with a heap of broken
// stones at its foot, on both faces of the wall.
ModeloLDMB ModeloParedRota();

}  // namespace demo
