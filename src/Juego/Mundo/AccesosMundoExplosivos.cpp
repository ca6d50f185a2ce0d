// The running world's side of what the explosives and traps ask of it (Armas/ExplosivosMundoEnCurso.h).
#include "Juego/Armas/ExplosivosMundoEnCurso.h"
#include "Juego/Mundo/Mundo.h"

void AnadeSolidoEstaticoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->AnadeSolidoEstatico(bicho);
}

void ApuntaSolidoEstaticoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->ApuntaSolidoEstatico(bicho);
}

void QuitaSolidoEstaticoMundo(Bicho* bicho)
{
    if (g_Mundo != nullptr) g_Mundo->QuitaSolidoEstatico(bicho);
}

CableDinamico* CreaCableDinamicoMundo() { return g_Mundo != nullptr ? g_Mundo->CreaCableDinamico() : nullptr; }

void QuitaCableDinamicoMundo(int32_t clave)
{
    if (g_Mundo != nullptr) g_Mundo->QuitaCablesDinamicos(clave);
}
