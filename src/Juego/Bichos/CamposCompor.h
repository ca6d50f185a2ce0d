// Small field helpers the scenery behaviours share between their configuration and their save
// blocks.
#pragma once

#include <cstdint>

#include "base/Vectores.h"
#include "data/GrabaCarga.h"
#include "data/NodoDatos.h"

// The point of three coordinates under a key of a configuration node; (0, 0, 0) when absent.
inline Vector3D LeeVectorNodo(const NodoDatos& nodo, const char* clave)
{
    float p[3] = {};
    nodo.GetVector3(clave, p, 0.0f, 0.0f, 0.0f);
    return {p[0], p[1], p[2]};
}

// Several values of a save block in a row: 1 at the first that fails (the later ones untouched),
// else 0.
template <typename... T>
int32_t GrabaCargaValores(int32_t d, FlujoGrabaCarga* f, T*... campos)
{
    return ((GrabaCargaValor(d, campos, f) != 0) || ...) ? 1 : 0;
}
