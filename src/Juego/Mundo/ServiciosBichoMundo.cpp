#include "Juego/Mundo/ServiciosBichoMundo.h"

#include "Juego/Escenarios/Escenario.h"
#include "Juego/Escenarios/ListaEscenarios.h"
#include "Juego/Geometria/GeometriaEscenario.h"
#include "Juego/Mundo/Mundo.h"

int32_t ServiciosBichoMundo::GetNumEscenario(const char* nombre)
{
    return g_Mundo ? g_Mundo->GetNumEscenario(nombre) : -1;
}

const char* ServiciosBichoMundo::GetNombreEscenarioDePoligono(const PoligonoMapa* poligono)
{
    if (!g_Mundo || !g_Mundo->escenarios) return nullptr;
    const Escenario* e = g_Mundo->escenarios->GetEscenario(g_Mundo->GetEscenarioDePoligono(poligono));
    return e ? e->nombre.c_str() : nullptr;
}

bool ServiciosBichoMundo::HayGeometria(int32_t escenario)
{
    return g_Mundo && g_Mundo->GetGeometriaEscenario(escenario) != nullptr;
}

PoligonoMapa* ServiciosBichoMundo::GetPoligonoBajoPunto(int32_t escenario, const Vector3D& punto)
{
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g ? g->GetPoligonoBajoPunto(punto.x, punto.y, punto.z) : nullptr;
}

PoligonoMapa* ServiciosBichoMundo::GetPoligonoEncima(int32_t escenario, const Vector3D& punto)
{
    const GeometriaEscenario* g = g_Mundo ? g_Mundo->GetGeometriaEscenario(escenario) : nullptr;
    return g ? g->GetPoligonoEncima(punto.x, punto.y, punto.z) : nullptr;
}

float ServiciosBichoMundo::GetAlturaEn(const PoligonoMapa* poligono, float x, float y, float z)
{
    return poligono ? poligono->GetAlturaEn(x, y) : z;
}

int32_t ServiciosBichoMundo::LeeBichos(const NodoDatos* nodo, Bicho* portador)
{
    return g_Mundo ? g_Mundo->LeeBichos(nodo, portador) : 1;
}
