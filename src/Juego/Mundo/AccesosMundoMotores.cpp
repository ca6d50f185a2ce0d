// The world's lists as the motors reach them (Motores/ColisionesMundoEnCurso.h).
#include "Juego/Motores/ColisionesMundoEnCurso.h"
#include "Juego/Mundo/Mundo.h"

CListaProtegida<Bicho*>* GetListaChocMundoEnCurso()
{
    return g_Mundo != nullptr ? &g_Mundo->Listas().GetListaChoc() : nullptr;
}
