#include "Juego/Comun/NivelesZoom.h"

namespace {

const float NivelesZoom[NUM_NIVELES_ZOOM] = {4.0f, 2.8f, 2.0f, 1.4f, 1.0f, 0.7f, 0.5f, 0.35f, 0.25f, 0.17f};

bool IsNivelValido(int32_t nivel) { return nivel >= 0 && nivel < NUM_NIVELES_ZOOM; }

}  // namespace

int32_t GetNumNivelesZoom() { return NUM_NIVELES_ZOOM; }

float GetZoomNivel(int32_t nivel) { return IsNivelValido(nivel) ? NivelesZoom[nivel] : 0.0f; }

int32_t BuscaNivelZoom(float zoom)
{
    for (int32_t i = 0; i < NUM_NIVELES_ZOOM; ++i)
        if (NivelesZoom[i] == zoom) return i;
    return -1;
}

int32_t GetNivelZoomRelativo(int32_t nivel) { return IsNivelValido(nivel) ? nivel - NIVEL_ZOOM_UNO : -1; }

int32_t BuscaNivelZoomRelativo(float zoom) { return GetNivelZoomRelativo(BuscaNivelZoom(zoom)); }

int32_t GetNivelZoomMenor(float zoom)
{
    for (int32_t i = 0; i < NUM_NIVELES_ZOOM; ++i)
        if (NivelesZoom[i] < zoom) return i;
    return -1;
}

int32_t GetNivelZoomMayor(float zoom)
{
    for (int32_t i = NUM_NIVELES_ZOOM - 1; i >= 0; --i)
        if (NivelesZoom[i] > zoom) return i;
    return -1;
}
