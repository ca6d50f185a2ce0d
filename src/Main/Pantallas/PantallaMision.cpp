#include "Main/Pantallas/PantallaMision.h"

#include "Main/Aplicacion/GestorAplicacion.h"
#include "Main/Input/GestorRaton.h"
#include "Main/Input/MapeadorInput.h"

void PantallaMision::PasaEstadoTeclas()
{
    if (g_GestorRaton == nullptr || g_MapeadorInput == nullptr) return;
    if (g_GestorRaton->GetTeclas().IsCreado()) g_MapeadorInput->SetTeclas(g_GestorRaton->GetTeclas());
    if (g_GestorRaton->GetBotones().IsCreado()) g_MapeadorInput->SetBotones(g_GestorRaton->GetBotones());
}

void PantallaMision::Actualiza()
{
    if (app.GetMision() == nullptr) return;
    PasaEstadoTeclas();
    // The mission's own step follows here once the missions subsystem is part of the program.
}

int32_t PantallaMision::CreaPartes()
{
    sonidosPausados = 0;
    prepararVisores = 0;
    return 0;
}

void PantallaMision::PreparaMision()
{
    sonidosPausados = 0;
    prepararVisores = 1;
}
