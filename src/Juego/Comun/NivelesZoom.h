// The fixed camera zoom levels the viewers step through, from the closest view (level 0, zoom
// 4.0) to the farthest (level 9, zoom 0.17). Level 4 is zoom 1.0; a relative level is the level
// minus 4 (-4 to 5).
#pragma once

#include <cstdint>

constexpr int32_t NUM_NIVELES_ZOOM = 10;
constexpr int32_t NIVEL_ZOOM_UNO = 4;

int32_t GetNumNivelesZoom();
// The zoom of a level, 0.0 for a level outside 0-9.
float GetZoomNivel(int32_t nivel);
// The first level whose zoom equals `zoom` exactly, else -1.
int32_t BuscaNivelZoom(float zoom);
// The level minus 4 for a level 0-9, else -1.
int32_t GetNivelZoomRelativo(int32_t nivel);
// The relative level of the first exact match, else -1 (which is also the relative level of
// zoom 1.4: tell them apart with `BuscaNivelZoom`).
int32_t BuscaNivelZoomRelativo(float zoom);
// The next farther level: the first level whose zoom is below `zoom`; -1 when none is.
int32_t GetNivelZoomMenor(float zoom);
// The next closer level: the last level whose zoom is above `zoom`; -1 when none is.
int32_t GetNivelZoomMayor(float zoom);
