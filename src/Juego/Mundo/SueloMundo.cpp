#include "Juego/Geometria/SueloMundo.h"

#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"

int32_t GetNumEscenarioMundo(const char* nombre) { return g_Mundo ? g_Mundo->GetNumEscenario(nombre) : -1; }

const char* GetNombreEscenarioDePoligonoMundo(const PoligonoMapa* poligono)
{
    if (!g_Mundo || !g_Mundo->Gestores().GetEscenarios()) return nullptr;
    const Escenario* e = g_Mundo->Gestores().GetEscenarios()->GetEscenario(g_Mundo->GetEscenarioDePoligono(poligono));
    return e ? e->nombre.c_str() : nullptr;
}

const char* GetNombreEscenarioMundo(int32_t escenario)
{
    return g_Mundo ? g_Mundo->GetNombreEscenario(escenario) : nullptr;
}

bool HayGeometriaMundo(int32_t escenario) { return g_Mundo && g_Mundo->GetGeometriaEscenario(escenario) != nullptr; }

PoligonoMapa* GetPoligonoBajoPuntoMundo(int32_t escenario, const Vector3D& punto)
{
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g ? g->GetPoligonoBajoPunto(punto.x, punto.y, punto.z) : nullptr;
}

PoligonoMapa* GetPoligonoEncimaMundo(int32_t escenario, const Vector3D& punto)
{
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g ? g->GetPoligonoEncima(punto.x, punto.y, punto.z) : nullptr;
}
