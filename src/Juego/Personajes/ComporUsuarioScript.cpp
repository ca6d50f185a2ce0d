// The player behaviour's side of its member script runner: the runner steps while the character
// is under script control, and its report tells the script group whether the character is
// available for a script.
#include "Juego/Personajes/ComporUsuario.h"
#include "Juego/Personajes/EjecutorMiembroUsuario.h"
#include "Juego/Script/EjecutorScript.h"

bool ComporUsuario::PasoEjecutor()
{
    if (!ejecutorMiembro) return false;
    ejecutorMiembro->Paso();
    return ejecutorMiembro->IsActivo();
}

void ComporUsuario::ArrancaEjecutor(bool reinicia)
{
    if (!ejecutorMiembro) return;
    if (reinicia) ejecutorMiembro->Detiene();
    ejecutorMiembro->SetDisponible(reinicia);
}

void ComporUsuario::ParaEjecutor()
{
    if (ejecutorMiembro) ejecutorMiembro->Detiene();
}

void ComporUsuario::LanzaScriptMiembro(void* datos)
{
    if (ejecutorMiembro && datos != nullptr) ejecutorMiembro->LanzaScript(*static_cast<PeticionLanzamiento*>(datos));
}

EstadoMiembroScript* ComporUsuario::GetEstadoEjecutor()
{
    return ejecutorMiembro ? ejecutorMiembro->GetInforme() : nullptr;
}
