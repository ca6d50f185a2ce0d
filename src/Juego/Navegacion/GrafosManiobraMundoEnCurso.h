// The running world's bank of manoeuvre graphs, for the parts below the world that drive vehicles
// on them (the rail motor, the rail patrols). Null without a world or without a bank. Declared
// here, below every part that asks; the world defines it (Mundo/AccesosGrafosManiobra.cpp).
#pragma once

class BancoGrafosManiobra;

BancoGrafosManiobra* GetGrafosManiobraMundoEnCurso();
