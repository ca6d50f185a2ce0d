// The animator a bicho holds, for the animation parts that hold the bicho only by pointer. Takes a
// bicho that is not null; answers null for one without an animator. The entity defines it
// (Bichos/AccesosBicho.cpp).
#pragma once

class Animador;
class Bicho;

Animador* GetAnimadorBicho(const Bicho* bicho);
