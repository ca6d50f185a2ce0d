// The map's managers that the world's section readers make and hand over to the world they load;
// the world keeps each until its teardown. Declared here, below the world, which defines them
// (Mundo/AccesosMundoBajo.cpp).
#pragma once

class GeneradorTokens;
class ListaPuertas;
class Mundo;

void PonGeneradorTokensMundo(Mundo& mundo, GeneradorTokens* generador);
void PonListaPuertasMundo(Mundo& mundo, ListaPuertas* lista);
