// What the animators and the parts they leave behind (footprints, effects) ask of the running world
// (`g_Mundo`): to take a new bicho or a graphic effect, the tone of the footprints and the ground
// marks of a scenario's graphic view. Without a world the additions fail, the tone is 0 and there
// are no marks. Declared here, below the world, which defines them
// (Mundo/AccesosMundoBajo.cpp).
#pragma once

#include <cstdint>

class Bicho;
class GEEfecto;
class GEMarcas;

bool AnadeBichoMundoEnCurso(Bicho* bicho);
bool AnadeBichoListasMundoEnCurso(Bicho* bicho, uint16_t listas);
// The world always takes the effect (it deletes it itself when it cannot keep it); false only
// without a world, and then the effect is not taken.
bool AnadeEfectoGraficoMundoEnCurso(GEEfecto* efecto);
int32_t GetTonoHuellasMundoEnCurso();
// Null for a scenario without a graphic view.
GEMarcas* GetMarcasSueloMundoEnCurso(int32_t escenario);
