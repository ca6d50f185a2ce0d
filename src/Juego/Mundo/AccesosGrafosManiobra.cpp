#include "Juego/Mundo/GestoresMundo.h"
#include "Juego/Mundo/Mundo.h"
#include "Juego/Navegacion/BancoGrafosManiobra.h"
#include "Juego/Navegacion/GrafosManiobraMundoEnCurso.h"

BancoGrafosManiobra* GetGrafosManiobraMundoEnCurso()
{
    return g_Mundo != nullptr ? g_Mundo->Gestores().GetGrafosManiobra().get() : nullptr;
}
