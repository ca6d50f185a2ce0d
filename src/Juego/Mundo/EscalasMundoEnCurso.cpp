#include "Juego/Bichos/EscalasMundoEnCurso.h"

#include "Juego/Mundo/Mundo.h"

bool ConectaEscalaMundo(Bicho* escala) { return g_Mundo != nullptr && g_Mundo->ConectaEscala(escala); }
bool DesconectaEscalaMundo(Bicho* escala) { return g_Mundo != nullptr && g_Mundo->DesconectaEscala(escala); }
bool AnadeAccesoEscalaMundo(PoligonoMapa* poligono, Bicho* acceso)
{
    return g_Mundo != nullptr && g_Mundo->AnadeAccesoEscala(poligono, acceso);
}
bool QuitaAccesoEscalaMundo(PoligonoMapa* poligono, Bicho* acceso)
{
    return g_Mundo != nullptr && g_Mundo->QuitaAccesoEscala(poligono, acceso);
}
bool ConectaCuerdaMundo(Bicho* gancho) { return g_Mundo != nullptr && g_Mundo->OcupaGanchos(gancho); }
bool DesconectaCuerdaMundo(Bicho* gancho) { return g_Mundo != nullptr && g_Mundo->LiberaGanchos(gancho); }
